#include "core/editing/curves/AttenuationHelpers.h"

#include <string_view>

namespace
{
struct AttenuationCurveTypeRow
{
    const wchar_t* text;
    const char* narrowText;
    const wchar_t* curveName;
};

constexpr AttenuationCurveTypeRow kAttenuationCurveTypes[IZAttenuation::kCurveTypeCount] = {
    {L"VolumeDryUsage", "VolumeDryUsage", L"VolumeDry"},
    {L"VolumeWetGameUsage", "VolumeWetGameUsage", L"VolumeWetGame"},
    {L"VolumeWetUserUsage", "VolumeWetUserUsage", L"VolumeWetUser"},
    {L"LowPassFilterUsage", "LowPassFilterUsage", L"LowPassFilter"},
    {L"HighPassFilterUsage", "HighPassFilterUsage", L"HighPassFilter"},
    {L"SpreadUsage", "SpreadUsage", L"Spread"},
    {L"FocusUsage", "FocusUsage", L"Focus"},
};

constexpr const char* kAttenuationCurveUses[] = {"None", "UseVolumeDry", "Custom"};

bool IsAttenuationCurveType(std::int32_t in_type)
{
    return in_type >= 0 && in_type < IZAttenuation::kCurveTypeCount;
}

bool ReadRadiusMax(const IZAttenuation& in_attenuation, const GUID& in_platform, double& out_radius)
{
    za::Variant value;
    if (!in_attenuation.GetValue(PropertyDescriptor(in_platform, ROString("RadiusMax")), value) ||
        !za::VariantChangeType(value, za::VT_R8))
        return false;
    out_radius = value.m_value.r8;
    return true;
}
} // namespace

void AttenuationHelpers::GetYRange(IZAttenuation::CurveType in_type, double& out_min, double& out_max)
{
    if (in_type >= IZAttenuation::VolumeDry && in_type <= IZAttenuation::VolumeWetUser)
    {
        out_min = -200.0;
        out_max = 0.0;
    }
    else if (in_type >= IZAttenuation::LowPassFilter && in_type <= IZAttenuation::Focus)
    {
        out_min = 0.0;
        out_max = 100.0;
    }
}

CStdStr<wchar_t> AttenuationHelpers::CurveTypeEnumToStr(IZAttenuation::CurveType in_type)
{
    return IsAttenuationCurveType(in_type) ? CStdStr<wchar_t>(kAttenuationCurveTypes[in_type].text) : CStdStr<wchar_t>();
}

IZAttenuation::CurveType AttenuationHelpers::CurveTypeStrToEnum(za::BasicStringView<char> in_text)
{
    const std::string_view text(in_text);
    for (std::int32_t type = 0; type < IZAttenuation::kCurveTypeCount; ++type)
        if (text == kAttenuationCurveTypes[type].narrowText)
            return static_cast<IZAttenuation::CurveType>(type);
    return IZAttenuation::CurveTypeInvalid;
}

CStdStr<wchar_t> AttenuationHelpers::CurveUseEnumToStr(IZAttenuation::CurveToUse in_use)
{
    if (in_use < IZAttenuation::None || in_use > IZAttenuation::Custom)
        return {};
    const std::string_view text(kAttenuationCurveUses[in_use]);
    return CStdStr<wchar_t>(std::wstring(text.begin(), text.end()).c_str());
}

IZAttenuation::CurveToUse AttenuationHelpers::CurveUseStrToEnum(za::BasicStringView<char> in_text)
{
    const std::string_view text(in_text);
    for (std::int32_t use = IZAttenuation::None; use <= IZAttenuation::Custom; ++use)
        if (text == kAttenuationCurveUses[use])
            return static_cast<IZAttenuation::CurveToUse>(use);
    return IZAttenuation::CurveToUseInvalid;
}

void AttenuationHelpers::SetCurveName(IZCurve* in_pCurve, IZAttenuation::CurveType in_type)
{
    if (in_pCurve && IsAttenuationCurveType(in_type))
        in_pCurve->SetName(kAttenuationCurveTypes[in_type].curveName);
}

void AttenuationHelpers::InitCurveStyle(IZCurve* in_pCurve, IZAttenuation::CurveType in_type)
{
    if (!in_pCurve)
        return;
    if (in_type >= IZAttenuation::VolumeDry && in_type <= IZAttenuation::VolumeWetUser)
        in_pCurve->ChangeCurveStyle(0, IBaseCurve::kStyleDecibels);
    else if (in_type == IZAttenuation::LowPassFilter || in_type == IZAttenuation::HighPassFilter)
        in_pCurve->ChangeCurveStyle(0, IBaseCurve::kStyleIntegerY);
}

bool AttenuationHelpers::IsCurvePointValid(const IZAttenuation* in_pAttenuation, IZAttenuation::CurveType in_type,
                                           const GUID& in_platform, double in_x, double in_y)
{
    double radius = 0.0;
    if (!in_pAttenuation || !IsAttenuationCurveType(in_type) || !ReadRadiusMax(*in_pAttenuation, in_platform, radius))
        return false;
    double yMin = 0.0, yMax = 0.0;
    GetYRange(in_type, yMin, yMax);
    return in_x >= 0.0 && in_x <= radius && in_y >= yMin && in_y <= yMax;
}

bool AttenuationHelpers::IsCurveValid(const IZAttenuation* in_pAttenuation, const IZCurve* in_pCurve,
                                      IZAttenuation::CurveType, const GUID& in_platform)
{
    double radius = 0.0;
    if (!in_pAttenuation || !in_pCurve || in_pCurve->GetPointCount() == 0 ||
        !ReadRadiusMax(*in_pAttenuation, in_platform, radius))
        return false;
    double firstX = 0.0, lastX = 0.0, y = 0.0;
    return in_pCurve->GetPointXY(0, firstX, y) && in_pCurve->GetPointXY(in_pCurve->GetPointCount() - 1, lastX, y) &&
           firstX == 0.0 && lastX == radius;
}
