#include "core/repository/helpers/CSliderBase.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/objectmodel/IPropertySet.h"
#include "core/repository/helpers/Geometry.h"
#include "core/services/plugins/PluginProperty.h"

namespace
{
constexpr double kDefaultMin = -2147483648.0;
constexpr double kDefaultMax = 2147483647.0;

struct Point
{
    double position;
    double value;
};

using Curve = std::vector<Point>;

// The curve of slider types 1 to 16; null for any other type.
const Curve* GetCurve(std::int32_t in_type)
{
    static const Curve s_curves[16] = {
        {{0, -96.3}, {0.05, -60}, {0.25, -30}, {0.4, -18}, {1, 0}},
        {{0, -96.3}, {0.025, -60}, {0.125, -30}, {0.2, -18}, {0.5, 0}, {0.7, 18}, {0.825, 30}, {0.975, 60}, {1, 96.3}},
        {{0, 0.1}, {0.5, 1}, {1, 10}},
        {{0, 20}, {0.22, 100}, {0.55, 1000}, {0.88, 10000}, {1, 20000}},
        {{0, 20}, {0.25, 100}, {0.5, 1000}, {0.75, 5000}, {1, 12000}},
        {{0, -96.3}, {0.05, -60}, {0.25, -30}, {0.4, -18}, {0.9, 0}, {1, 12}},
        {{0, 0.01}, {0.5, 1}, {1, 100}},
        {{0, 0.1},
         {0.1, 0.186},
         {0.2, 0.347},
         {0.3, 0.645},
         {0.4, 1.201},
         {0.5, 2.236},
         {0.6, 4.163},
         {0.7, 7.75},
         {0.8, 14.427},
         {0.9, 26.858},
         {1, 50}},
        {{0, 2},
         {0.1, 2.639},
         {0.2, 3.4822},
         {0.3, 4.5948},
         {0.4, 6.0629},
         {0.5, 8},
         {0.6, 10.5561},
         {0.7, 13.9288},
         {0.8, 18.3792},
         {0.9, 24.2515},
         {1, 32}},
        {{0, 50}, {0.5, 100}, {1, 200}},
        {{0, 0.02}, {0.333, 2}, {0.666, 20}, {0.9, 2000}, {0.975, 10000}, {1, 20000}},
        {{0, 0}, {0.5, 2}, {1, 20}},
        {{0, 25}, {0.25, 50}, {0.5, 100}, {0.75, 200}, {0.875, 400}, {0.9375, 800}, {1, 1600}},
        {{0, -144}, {0.1, -90}, {0.2, -70}, {1, -30}},
        {{0, -24}, {0.125, -12}, {0.25, -6}, {0.5, 0}, {0.75, 6}, {0.825, 12}, {1, 24}},
        {{0, -96.3}, {0.05, -60}, {0.2, -24}, {0.4, -6}, {0.6, 0}, {0.8, 6}, {1, 24}},
    };
    return (in_type >= 1 && in_type <= 16) ? &s_curves[in_type - 1] : nullptr;
}

// The segment that holds the key: the first whose end is not below it (the last one for keys
// beyond the curve, the first for keys before it).
std::size_t FindSegment(const Curve& in_curve, double in_key, double Point::*in_field)
{
    std::size_t segment = 0;
    while (in_key > in_curve[segment + 1].*in_field && segment + 2 < in_curve.size())
        ++segment;
    return segment;
}

bool Near(double in_value, double in_target, double in_tolerance = 0.1)
{
    return std::fabs(in_value - in_target) <= in_tolerance;
}

double DecibelFactor(double in_uiMin, double in_uiMax)
{
    return std::max(std::fabs(in_uiMin), std::fabs(in_uiMax)) / 2.5;
}

bool ToDouble(const za::Variant& in_value, double& out_value)
{
    za::Variant value(in_value);
    if (!za::VariantChangeType(value, za::VT_R8))
        return false;
    out_value = value.m_value.r8;
    return true;
}
} // namespace

std::int32_t CSliderBase::ValueToPixel(std::int32_t in_length, double in_value, bool in_bClamp) const
{
    const double range = m_uiMax - m_uiMin;
    double fraction = 0.0;
    if (m_propertyFlags & kDecibelFlag)
    {
        const double linear = Geometry::LogToLinear_dB(in_value, m_uiMin, m_uiMax, DecibelFactor(m_uiMin, m_uiMax));
        fraction = (linear - m_uiMin) / range;
    }
    else if (m_sliderType == 0)
    {
        fraction = (in_value - m_uiMin) / range;
    }
    else if (const Curve* pCurve = GetCurve(m_sliderType))
    {
        const std::size_t segment = FindSegment(*pCurve, in_value, &Point::value);
        const Point& a = (*pCurve)[segment];
        const Point& b = (*pCurve)[segment + 1];
        fraction = a.position + (in_value - a.value) / (b.value - a.value) * (b.position - a.position);
    }
    // An empty or non-finite UI range, or a NaN value, has no position but the start.
    if (!std::isfinite(fraction))
        fraction = 0.0;
    double pixel = std::trunc(static_cast<double>(in_length) * fraction + 0.5);
    pixel = std::clamp(pixel, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                       static_cast<double>(std::numeric_limits<std::int32_t>::max()));
    std::int32_t result = static_cast<std::int32_t>(pixel);
    if (in_bClamp)
        result = std::clamp(result, std::min(0, in_length), std::max(0, in_length));
    return result;
}

double CSliderBase::PixelToValue(std::int32_t in_length, std::int32_t in_pixel) const
{
    const double fraction = in_length != 0 ? static_cast<double>(in_pixel) / static_cast<double>(in_length) : 0.0;
    if (m_propertyFlags & kDecibelFlag)
        return Geometry::LinearToLog_dB((m_uiMax - m_uiMin) * fraction + m_uiMin, m_uiMin, m_uiMax,
                                        DecibelFactor(m_uiMin, m_uiMax));
    if (m_sliderType == 0)
        return (m_uiMax - m_uiMin) * fraction + m_uiMin;
    const Curve* pCurve = GetCurve(m_sliderType);
    if (!pCurve)
        return 0.0;
    const std::size_t segment = FindSegment(*pCurve, fraction, &Point::position);
    const Point& a = (*pCurve)[segment];
    const Point& b = (*pCurve)[segment + 1];
    return a.value + (fraction - a.position) / (b.position - a.position) * (b.value - a.value);
}

void CSliderBase::SetSliderAttr(const Attributes& in_attributes, std::uint32_t in_propertyFlags)
{
    m_min = in_attributes.min.value_or(kDefaultMin);
    m_mid = in_attributes.mid.value_or(0.0);
    m_max = in_attributes.max.value_or(kDefaultMax);
    // Upper bound first, then lower bound.
    m_uiMin = std::max(std::min(in_attributes.uiMin.value_or(m_min), m_max), m_min);
    m_uiMax = std::max(std::min(in_attributes.uiMax.value_or(m_max), m_max), m_min);
    m_decimals = in_attributes.decimals.value_or(0);
    m_sliderType = in_attributes.sliderType.value_or(0);
    m_propertyFlags = in_propertyFlags;
    m_bShowFeedback = in_attributes.showFeedback.value_or(0) != 0;
}

void CSliderBase::SetSliderAttr(const IPropertySet& in_set, const PropertyDescriptor& in_desc,
                                std::uint32_t in_propertyFlags)
{
    m_min = kDefaultMin;
    m_max = kDefaultMax;
    za::Variant low;
    za::Variant high;
    if (in_set.GetPropertyRange(in_desc.name, low, high))
    {
        double value = 0.0;
        if (ToDouble(low, value))
            m_min = value;
        if (ToDouble(high, value))
            m_max = value;
    }
    m_mid = 0.0;
    m_uiMin = m_min;
    m_uiMax = m_max;
    m_sliderType = 0;
    double uiMin = 0.0;
    double uiMax = 0.0;
    const std::pair<bool, bool> limits = in_set.GetUIRange(in_desc.name, uiMin, uiMax);
    if (limits.first)
        m_uiMin = uiMin;
    if (limits.second)
        m_uiMax = uiMax;
    m_uiMin = std::max(m_min, m_uiMin);
    m_uiMax = std::min(m_uiMax, m_max);
    const PluginProperty* pDeclaration = in_set.GetPluginProperty(in_desc.name);
    const PluginPropertyUserInterfaceInfo* pUi = pDeclaration ? &pDeclaration->GetUserInterfaceInfo() : nullptr;
    if (pUi && pUi->m_mid)
        m_mid = *pUi->m_mid;
    if (pUi && pUi->m_sliderType)
        m_sliderType = *pUi->m_sliderType;
    else
        GetSliderType(m_min, m_max, in_propertyFlags, m_sliderType);
    m_propertyFlags = in_propertyFlags;
}

bool CSliderBase::GetSliderType(double in_min, double in_max, std::uint32_t in_flags, std::int32_t& out_type)
{
    out_type = 0;
    if (in_flags & kDecibelFlag)
    {
        if (Near(in_min, -96.3))
        {
            if (Near(in_max, 96.3))
                out_type = 2;
            else if (Near(in_max, 0.0))
                out_type = 1;
            else if (Near(in_max, 24.0))
                out_type = 16;
            else if (Near(in_max, 12.0))
                out_type = 6;
        }
        else if (Near(in_min, -24.0) && Near(in_max, 24.0))
        {
            out_type = 15;
        }
    }
    else if (in_flags & kFrequencyFlag)
    {
        if (Near(in_min, 20.0))
        {
            if (Near(in_max, 20000.0))
                out_type = 4;
            else if (Near(in_max, 12000.0))
                out_type = 5;
        }
        else if (Near(in_min, 0.02, 0.001) && Near(in_max, 20000.0))
        {
            out_type = 11;
        }
        else if (Near(in_min, 0.0, 0.03) && Near(in_max, 20.0))
        {
            out_type = 12;
        }
    }
    return out_type != 0;
}
