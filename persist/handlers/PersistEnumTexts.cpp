#include "persist/handlers/PersistEnumTexts.h"

#include <cstring>
#include <string>

namespace PersistEnumTexts
{
namespace
{
constexpr const char* kFadeCurveTexts[] = {"FadeLog3",   "FadeLog2", "FadeLog1", "FadeInvSCurve", "FadeLinear",
                                           "FadeSCurve", "FadeExp1", "FadeExp2", "FadeExp3"};
constexpr std::uint32_t kFadeCurveCount = sizeof(kFadeCurveTexts) / sizeof(kFadeCurveTexts[0]);
} // namespace

std::uint32_t FadeCurveFromText(const char* in_szUtf8)
{
    if (in_szUtf8 == nullptr)
        return 0;
    for (std::uint32_t shape = 0; shape < kFadeCurveCount; ++shape)
    {
        if (std::strcmp(in_szUtf8, kFadeCurveTexts[shape]) == 0)
            return shape;
    }
    return 0;
}

CStdStr<wchar_t> FadeCurveToText(std::uint32_t in_shape)
{
    return CStdStr<wchar_t>(std::string(kFadeCurveTexts[in_shape < kFadeCurveCount ? in_shape : 0]));
}

CStdStr<wchar_t> DuckTargetPropToText(std::uint32_t in_propertyId)
{
    return CStdStr<wchar_t>(in_propertyId == 5 ? L"BusVolume" : L"Volume");
}
} // namespace PersistEnumTexts
