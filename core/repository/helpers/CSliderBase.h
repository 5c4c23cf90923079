#pragma once
// The value range and scale of a fader, slider or range control, and the conversion between a
// property value and a pixel position along the control: linear, decibel (properties with the
// decibel flag 0x800) or one of 16 piecewise-linear curves (the slider type). Every field is 0
// until one of the SetSliderAttr forms fills it.
#include <cstdint>
#include <optional>

#include "core/objectmodel/PropertyDescriptor.h"

class IPropertySet;

class CSliderBase
{
public:
    // The attributes of a bound property ("Min", "Mid", "Max", "UIMin", "UIMax", "Decimals",
    // "SliderType", "ShowFeedback"); an absent one takes its default.
    struct Attributes
    {
        std::optional<double> min;
        std::optional<double> mid;
        std::optional<double> max;
        std::optional<double> uiMin;
        std::optional<double> uiMax;
        std::optional<std::int32_t> decimals;
        std::optional<std::int32_t> sliderType;
        std::optional<std::int32_t> showFeedback;
    };

    static constexpr std::uint32_t kDecibelFlag = 0x800;
    static constexpr std::uint32_t kFrequencyFlag = 0x2000;

    CSliderBase() = default;
    CSliderBase(const CSliderBase&) = default;
    CSliderBase& operator=(const CSliderBase&) = default;
    virtual ~CSliderBase() = default;

    // The position of the value along a control of that many pixels; with the clamp flag
    // limited to 0 ... length. An empty UI range, a NaN value or an unknown slider type gives 0.
    virtual std::int32_t ValueToPixel(std::int32_t in_length, double in_value, bool in_bClamp) const;
    // The value at the position (a control of no length reads as position 0); 0 for an unknown
    // slider type.
    virtual double PixelToValue(std::int32_t in_length, std::int32_t in_pixel) const;

    // Range and scale from a bound property's attributes and flags (0 when not bound): the UI
    // range defaults to the property range and is kept inside it; no curve is inferred.
    void SetSliderAttr(const Attributes& in_attributes, std::uint32_t in_propertyFlags);
    // Range and scale from the property set's declaration of the property, with the given flags:
    // the declared range and UI limits, "Mid" and "SliderType", else a curve inferred from the
    // range. Decimals and show feedback stay as they were.
    void SetSliderAttr(const IPropertySet& in_set, const PropertyDescriptor& in_desc, std::uint32_t in_propertyFlags);

    // The curve that suits a decibel or frequency range; false (type 0) when none does.
    static bool GetSliderType(double in_min, double in_max, std::uint32_t in_flags, std::int32_t& out_type);

    void GetUIRange(double& out_min, double& out_max) const
    {
        out_min = m_uiMin;
        out_max = m_uiMax;
    }
    double GetMid() const { return m_mid; }
    std::uint32_t GetPropertyFlags() const { return m_propertyFlags; }
    void SetPropertyFlags(std::uint32_t in_flags) { m_propertyFlags = in_flags; }

protected:
    double m_uiMin = 0.0;
    double m_uiMax = 0.0;
    double m_min = 0.0;
    double m_mid = 0.0;
    double m_max = 0.0;
    std::int32_t m_decimals = 0;
    std::int32_t m_sliderType = 0;
    std::uint32_t m_propertyFlags = 0;
    bool m_bShowFeedback = false;
};
