// Fader ranges and the mapping between values and pixel positions.
#include "core/repository/helpers/CSliderBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/ObjectHelperDoubles.h"
#include "core/repository/helpers/Geometry.h"
#include "core/tests/plugins/PluginTestSupport.h"

namespace
{
class Probe : public CSliderBase
{
public:
    std::int32_t SliderType() const { return m_sliderType; }
    std::int32_t Decimals() const { return m_decimals; }
    bool ShowsFeedback() const { return m_bShowFeedback; }
    std::pair<double, double> Range() const { return {m_min, m_max}; }
};

Probe WithType(std::int32_t in_type)
{
    Probe slider;
    CSliderBase::Attributes attributes;
    attributes.sliderType = in_type;
    slider.SetSliderAttr(attributes, 0);
    return slider;
}

// An object whose declarations come from description snippets.
class Described : public ZTestObject
{
public:
    PluginProperty* GetPluginProperty(const ROString& in_name) const override
    {
        const auto it = m_declarations.find(in_name);
        return it == m_declarations.end() ? nullptr : it->second.Get();
    }
    void Describe(const char* in_pszName, const std::string& in_element)
    {
        m_declarations[ROString(in_pszName)] = PluginTestSupport::ReadDefinition(in_element);
    }
    std::map<ROString, CSmartPtr<PluginProperty>, ROStringLess> m_declarations;
};

std::string Range(const char* in_pszMin, const char* in_pszMax)
{
    return std::string("<Restrictions><ValueRestriction><Range Type=\"real64\"><Min>") + in_pszMin + "</Min><Max>" +
           in_pszMax + "</Max></Range></ValueRestriction></Restrictions>";
}
} // namespace

TEST(SliderMapping, EveryCurvePointMapsBothWays)
{
    const std::vector<std::vector<std::pair<double, double>>> curves = {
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
    constexpr std::int32_t kLength = 10000;
    for (std::size_t c = 0; c < curves.size(); ++c)
    {
        const Probe slider = WithType(static_cast<std::int32_t>(c + 1));
        for (const auto& [position, value] : curves[c])
        {
            const std::int32_t pixel = static_cast<std::int32_t>(std::lround(position * kLength));
            EXPECT_EQ(slider.ValueToPixel(kLength, value, false), pixel) << "type " << c + 1 << " value " << value;
            EXPECT_NEAR(slider.PixelToValue(kLength, pixel), value, 1e-9 * std::max(1.0, std::fabs(value)))
                << "type " << c + 1 << " position " << position;
        }
        // Between points the travel is linear within the segment.
        const auto& a = curves[c][0];
        const auto& b = curves[c][1];
        const double middle = (a.second + b.second) / 2;
        EXPECT_EQ(slider.ValueToPixel(kLength, middle, false),
                  static_cast<std::int32_t>(std::trunc(kLength * (a.first + b.first) / 2 + 0.5)))
            << "type " << c + 1;
    }
    // On curve 15 the value 0 sits at the middle and 12 at 0.825.
    const Probe curve15 = WithType(15);
    EXPECT_EQ(curve15.ValueToPixel(1000, 0, true), 500);
    EXPECT_EQ(curve15.ValueToPixel(1000, 12, true), 825);
    // Values beyond a curve extrapolate on its first or last segment.
    EXPECT_EQ(curve15.ValueToPixel(1000, 36, false), 1175);
    EXPECT_EQ(curve15.ValueToPixel(1000, 36, true), 1000);
    EXPECT_EQ(curve15.ValueToPixel(1000, -36, false), -124); // truncated towards 0
}

TEST(SliderMapping, LinearAndDecibelTravel)
{
    Probe linear;
    CSliderBase::Attributes attributes;
    attributes.min = 0;
    attributes.max = 100;
    linear.SetSliderAttr(attributes, 0);
    EXPECT_EQ(linear.ValueToPixel(200, 50, false), 100);
    EXPECT_EQ(linear.ValueToPixel(200, -10, true), 0);
    EXPECT_EQ(linear.ValueToPixel(200, 110, true), 200);
    EXPECT_EQ(linear.ValueToPixel(200, -10, false), -19); // truncated towards 0
    EXPECT_EQ(linear.ValueToPixel(200, 110, false), 220);
    EXPECT_DOUBLE_EQ(linear.PixelToValue(200, 50), 25.0);

    Probe volume;
    attributes.min = -96.3;
    attributes.max = 12;
    volume.SetSliderAttr(attributes, CSliderBase::kDecibelFlag);
    EXPECT_EQ(volume.ValueToPixel(1000, -96.3, true), 0);
    EXPECT_EQ(volume.ValueToPixel(1000, 12, true), 1000);
    EXPECT_DOUBLE_EQ(volume.PixelToValue(1000, 0), -96.3);
    EXPECT_DOUBLE_EQ(volume.PixelToValue(1000, 1000), 12.0);
    std::int32_t previous = -1;
    for (double value : {-80.0, -40.0, -12.0, -6.0, 0.0, 6.0})
    {
        const std::int32_t pixel = volume.ValueToPixel(100000, value, true);
        EXPECT_GT(pixel, previous) << value;
        previous = pixel;
        EXPECT_NEAR(volume.PixelToValue(100000, pixel), value, 0.05) << value;
    }
}

TEST(SliderMapping, DegenerateRangesAndValuesStayFinite)
{
    // A decibel range starting at 0 cannot be bent: the travel stays linear.
    EXPECT_DOUBLE_EQ(Geometry::LogToLinear_dB(6, 0, 12, 4.8), 6.0);
    EXPECT_DOUBLE_EQ(Geometry::LinearToLog_dB(6, 0, 12, 4.8), 6.0);
    EXPECT_DOUBLE_EQ(Geometry::LogToLinear_dB(-200, -96.3, 12, 38.52), -96.3);
    EXPECT_DOUBLE_EQ(Geometry::LinearToLog_dB(50, -96.3, 12, 38.52), 12.0);

    Probe gain;
    CSliderBase::Attributes attributes;
    attributes.min = 0;
    attributes.max = 12;
    gain.SetSliderAttr(attributes, CSliderBase::kDecibelFlag);
    EXPECT_EQ(gain.ValueToPixel(1200, 6, true), 600);
    EXPECT_DOUBLE_EQ(gain.PixelToValue(1200, 600), 6.0);

    Probe empty;
    attributes.min = 5;
    attributes.max = 5;
    empty.SetSliderAttr(attributes, 0);
    EXPECT_EQ(empty.ValueToPixel(100, 7, false), 0);
    empty.SetSliderAttr(attributes, CSliderBase::kDecibelFlag);
    EXPECT_EQ(empty.ValueToPixel(100, 7, false), 0);
    EXPECT_DOUBLE_EQ(empty.PixelToValue(100, 50), 5.0);

    EXPECT_EQ(WithType(0).ValueToPixel(100, std::numeric_limits<double>::quiet_NaN(), false), 0);
    EXPECT_EQ(WithType(3).ValueToPixel(100, std::numeric_limits<double>::quiet_NaN(), false), 0);
    EXPECT_DOUBLE_EQ(WithType(3).PixelToValue(0, 0), 0.1); // no length: the start of the travel
    EXPECT_EQ(WithType(17).ValueToPixel(100, 3, false), 0);
    EXPECT_DOUBLE_EQ(WithType(17).PixelToValue(100, 30), 0.0);
    // A value far outside the range does not overflow the position.
    EXPECT_EQ(WithType(0).ValueToPixel(100, 1e300, false), std::numeric_limits<std::int32_t>::max());
}

TEST(SliderMapping, AttributesOfABoundProperty)
{
    Probe slider;
    EXPECT_EQ(slider.SliderType(), 0);
    double low = 1, high = 1;
    slider.GetUIRange(low, high);
    EXPECT_EQ(low, 0.0);
    EXPECT_EQ(high, 0.0);

    CSliderBase::Attributes attributes;
    slider.SetSliderAttr(attributes, 0);
    EXPECT_EQ(slider.Range(), std::make_pair(-2147483648.0, 2147483647.0));
    attributes.min = 0;
    attributes.max = 10;
    attributes.uiMin = -5;
    attributes.uiMax = 20;
    attributes.mid = 4;
    attributes.decimals = 2;
    attributes.showFeedback = 1;
    slider.SetSliderAttr(attributes, 0x2000);
    slider.GetUIRange(low, high);
    EXPECT_EQ(low, 0.0);
    EXPECT_EQ(high, 10.0);
    EXPECT_EQ(slider.GetMid(), 4.0);
    EXPECT_EQ(slider.Decimals(), 2);
    EXPECT_TRUE(slider.ShowsFeedback());
    EXPECT_EQ(slider.GetPropertyFlags(), 0x2000u);
    // A UI minimum above the maximum is brought down to it.
    attributes.uiMin = 50;
    slider.SetSliderAttr(attributes, 0);
    slider.GetUIRange(low, high);
    EXPECT_EQ(low, 10.0);
}

TEST(SliderMapping, CurvesInferredFromRanges)
{
    struct Case
    {
        double min, max;
        std::uint32_t flags;
        std::int32_t type;
    };
    const Case cases[] = {
        {-96.3, 12, 0x800, 6},  {-96.3, 0, 0x800, 1},        {-96.35, 96.3, 0x800, 2}, {-96.3, 24, 0x800, 16},
        {-24, 24, 0x800, 15},   {-96.3, 50, 0x800, 0},       {-24, 12, 0x800, 0},      {20, 20000, 0x2000, 4},
        {20, 12000, 0x2000, 5}, {0.0205, 20000, 0x2000, 11}, {0.025, 20, 0x2000, 12},  {20, 20000, 0, 0},
        {-96.3, 12, 0x2800, 6},
    };
    for (const Case& c : cases)
    {
        std::int32_t type = -1;
        EXPECT_EQ(CSliderBase::GetSliderType(c.min, c.max, c.flags, type), c.type != 0) << c.min << " " << c.max;
        EXPECT_EQ(type, c.type) << c.min << " " << c.max;
    }
}

TEST(SliderMapping, AttributesFromAPropertySetDeclaration)
{
    CSmartPtr<Described> object;
    object.Attach(new Described());
    object->Describe("Volume", "<Property Name=\"Volume\" Type=\"real64\"><UserInterface UIMax=\"6\"/>" +
                                   Range("-96.3", "12") + "</Property>");
    object->Describe("Cutoff", "<Property Name=\"Cutoff\" Type=\"real64\">" + Range("20", "20000") + "</Property>");
    object->Describe("Pan", "<Property Name=\"Pan\" Type=\"real64\"><UserInterface SliderType=\"3\" Mid=\"1\" "
                            "UIMin=\"-500\"/>" +
                                Range("-100", "100") + "</Property>");

    Probe slider;
    CSliderBase::Attributes kept;
    kept.decimals = 3;
    slider.SetSliderAttr(kept, 0);
    slider.SetSliderAttr(*object, PropertyDescriptor(GUID{}, ROString("Volume")), CSliderBase::kDecibelFlag);
    EXPECT_EQ(slider.SliderType(), 6);
    EXPECT_EQ(slider.Range(), std::make_pair(-96.3, 12.0));
    double low = 0, high = 0;
    slider.GetUIRange(low, high);
    EXPECT_EQ(low, -96.3);
    EXPECT_EQ(high, 6.0);
    EXPECT_EQ(slider.Decimals(), 3); // left as it was

    slider.SetSliderAttr(*object, PropertyDescriptor(GUID{}, ROString("Cutoff")), CSliderBase::kFrequencyFlag);
    EXPECT_EQ(slider.SliderType(), 4);
    slider.SetSliderAttr(*object, PropertyDescriptor(GUID{}, ROString("Cutoff")), 0);
    EXPECT_EQ(slider.SliderType(), 0);

    slider.SetSliderAttr(*object, PropertyDescriptor(GUID{}, ROString("Pan")), 0);
    EXPECT_EQ(slider.SliderType(), 3);
    EXPECT_EQ(slider.GetMid(), 1.0);
    slider.GetUIRange(low, high);
    EXPECT_EQ(low, -100.0);

    slider.SetSliderAttr(*object, PropertyDescriptor(GUID{}, ROString("Undeclared")), 0);
    EXPECT_EQ(slider.Range(), std::make_pair(-2147483648.0, 2147483647.0));
}

TEST(FrequencyScale, FrequenciesLieLogarithmicallyOnTheirRange)
{
    EXPECT_EQ(Geometry::LogToLinear_Frequency(20000, 0.02, 20000), 20000.0);
    EXPECT_EQ(Geometry::LogToLinear_Frequency(0, 0.02, 20000), 0.0);
    EXPECT_EQ(Geometry::LogToLinear_Frequency(0.0005, 0.0001, 20000), 0.0005);
    // 200 Hz is half-way (in decades) between 20 Hz and 2 kHz.
    EXPECT_NEAR(Geometry::LogToLinear_Frequency(200, 20, 2000), 1010.0, 1e-9);
    for (double f : {30.0, 440.0, 1999.0})
        EXPECT_NEAR(Geometry::LinearToLog_Frequency(Geometry::LogToLinear_Frequency(f, 20, 2000), 20, 2000), f, 1e-9);
    EXPECT_EQ(Geometry::LinearToLog_Frequency(2000, 20, 2000), 2000.0);
}
