// Setting a value down the layers with one hold: a layer skips the hold of the layer below only
// when that layer's SetValue is the one whose body it calls.
#include <gtest/gtest.h>

#include <string>

#include "core/objects/containers/node/HeldValueSet.h"
#include "core/objects/media/ZSound.h"

namespace
{
struct HeldLayer
{
    virtual ~HeldLayer() = default;
    virtual bool SetValue(const PropertyDescriptor&, const za::Variant&)
    {
        m_calls += "held layer's SetValue;";
        return true;
    }
    using HeldValueSetLayer = HeldLayer;
    bool SetValueHeld(const PropertyDescriptor&, const za::Variant&)
    {
        m_calls += "held layer's body;";
        return true;
    }
    std::string m_calls;
};

struct NoOverrideAbove : HeldLayer
{
};

struct OverrideAbove : HeldLayer
{
    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override
    {
        m_calls += "override above;";
        return HeldLayer::SetValue(in_desc, in_value);
    }
};

struct NoHeldLayer
{
    bool SetValue(const PropertyDescriptor&, const za::Variant&) { return true; }
};

static_assert(HeldValueSet::HasHeldBody<HeldLayer>);
static_assert(HeldValueSet::HasHeldBody<NoOverrideAbove>);
static_assert(!HeldValueSet::HasHeldBody<OverrideAbove>);
static_assert(!HeldValueSet::HasHeldBody<NoHeldLayer>);

// A sound takes one hold per value: each layer of its stack down to the routing layers runs
// without its own.
static_assert(HeldValueSet::HasHeldBody<ZMidiNode<IZSound>>);
static_assert(HeldValueSet::HasHeldBody<ZAudioNode<IZSound>>);
static_assert(HeldValueSet::HasHeldBody<ZBaseMediaNode<ZRoutable<ZAuxRoutable<ZObjectBase<IZSound, 1>>>>>);

template <class T> std::string CallsBelow()
{
    T object;
    EXPECT_TRUE(HeldValueSet::SetBelow<T>(object, PropertyDescriptor(GUID{}, ROString("Volume")), za::Variant(1.0)));
    return object.m_calls;
}

TEST(HeldValueSet, AnOverrideAboveTheHeldLayerStillRuns)
{
    EXPECT_EQ(CallsBelow<HeldLayer>(), "held layer's body;");
    EXPECT_EQ(CallsBelow<NoOverrideAbove>(), "held layer's body;");
    EXPECT_EQ(CallsBelow<OverrideAbove>(), "override above;held layer's SetValue;");
}
} // namespace
