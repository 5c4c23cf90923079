#include "core/editing/curves/AttenuationHelpers.h"

#include <limits>
#include <string_view>

#include "core/objectmodel/IObjectReference.h"
#include "core/objectmodel/IPositionAware.h"
#include "core/objectmodel/MixinValues.h"
#include "core/objects/gamesyncs/IZEventAction.h"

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
struct AttenuationReach
{
    float radius = std::numeric_limits<float>::max();
    GUID attenuation{};
};

bool ReadTrueOn(const IZObject* in_pObject, const char* in_szName, const GUID& in_platform)
{
    bool bValue = false;
    return MixinValues::ReadBool(*in_pObject, PropertyDescriptor(in_platform, ROString(in_szName)), bValue) && bValue;
}

// The radius of the object's own attenuation when it routes relative to the listener with
// attenuation on; else unlimited.
AttenuationReach OwnReach(const IZObject* in_pObject, const GUID& in_platform)
{
    AttenuationReach reach;
    IPositionAware* pAware = in_pObject ? const_cast<IZObject*>(in_pObject)->GetPositionAware() : nullptr;
    if (!pAware || !ReadTrueOn(in_pObject, "ListenerRelativeRouting", in_platform) ||
        !ReadTrueOn(in_pObject, "EnableAttenuation", in_platform))
        return reach;
    CSmartPtr<IZObject> attenuation;
    pAware->GetAttenuation(in_platform, attenuation);
    double radius = 0.0;
    const auto* pAttenuation = dynamic_cast<const IZAttenuation*>(attenuation.Get());
    if (pAttenuation && ReadRadiusMax(*pAttenuation, in_platform, radius))
        reach = {static_cast<float>(radius), attenuation->GetGuid()};
    return reach;
}

AttenuationReach ReachThroughHierarchy(const IZObject* in_pObject, AttenuationReach in_incoming, const GUID& in_platform)
{
    if (ReadTrueOn(in_pObject, "OverridePositioning", in_platform))
        in_incoming = OwnReach(in_pObject, in_platform);
    if (in_pObject->GetChildCount() == 0)
        return in_incoming;
    AttenuationReach widest{0.0f, GUID{}};
    for (const IZObject* pChild : in_pObject->GetChildList())
    {
        const AttenuationReach reach = ReachThroughHierarchy(pChild, in_incoming, in_platform);
        if (reach.radius == std::numeric_limits<float>::max())
            return AttenuationReach{};
        if (reach.radius > widest.radius)
            widest = reach;
    }
    return widest.radius > 0.0f ? widest : AttenuationReach{};
}

// The reach of an object that inherits its positioning from where its override comes from.
AttenuationReach ReachOfPlayed(const IZObject* in_pObject, const GUID& in_platform)
{
    const IZObject* pSource = in_pObject->GetSourceOfOverride(PropertyDescriptor(in_platform, ROString("OverridePositioning")));
    return ReachThroughHierarchy(in_pObject, OwnReach(pSource ? pSource : in_pObject, in_platform), in_platform);
}
} // namespace

void AttenuationHelpers::GetMaxRadiusAttenuation(const IZObject* in_pObject, GUID& out_attenuation, float& out_radius,
                                                 const GUID& in_platform)
{
    if (!in_pObject)
        return;
    AttenuationReach reach;
    const ZObjectType type = in_pObject->GetType();
    if (type == ZObjectType_Event)
    {
        reach = {0.0f, GUID{}};
        for (const IZObject* pChild : in_pObject->GetChildList())
        {
            const auto* pAction = dynamic_cast<const IZEventAction*>(pChild);
            if (!pAction || !pChild->IsIncluded(in_platform, true) || pAction->GetActionType() != ZEventActionEnum::Play)
                continue;
            CSmartPtr<IObjectReference> ref;
            pChild->GetReference(ref, PropertyDescriptor(GUID{}, ROString("Target")));
            CSmartPtr<IZObject> target;
            if (ref)
                ref->GetTarget(target);
            if (!target)
                continue;
            const AttenuationReach played = ReachOfPlayed(target.Get(), in_platform);
            if (played.radius > reach.radius)
                reach = played;
        }
    }
    else if (type == ZObjectType_Bus || type == ZObjectType_AuxBus)
        reach = OwnReach(in_pObject, in_platform);
    else
        reach = ReachOfPlayed(in_pObject, in_platform);
    out_radius = reach.radius;
    out_attenuation = reach.attenuation;
}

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
