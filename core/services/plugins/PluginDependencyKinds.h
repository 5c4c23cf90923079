#pragma once
// The four kinds of dependency that description documents declare.
#include <vector>

#include "core/services/plugins/IValueRestrictions.h"
#include "core/services/plugins/PluginDependency.h"

// Holds while the value of another property passes every condition (ranges or enumerations).
class PropertyDependency : public PluginDependency
{
public:
    PropertyDependency() = default;
    // A Condition holding one Range or Enumeration element; other content is skipped.
    bool LoadConditionsFromXml(za::IXmlReader& io_reader) override;
    // True when the dependency names the descriptor's own property, or the context object is
    // missing or has no such property; else every condition must accept the property's value
    // on the context object for the descriptor's platform (no value: false).
    bool Evaluate(IZObject* in_pObject, const PropertyDescriptor& in_descriptor) const override;
    // {"type": "property", "context", "property", "action", "conditions": [{"restriction"}]}
    DvJsonBase ToJson() const override;

    const std::vector<IValueRestrictions*>& Conditions() const { return m_conditions; }

protected:
    ~PropertyDependency() override;

    std::vector<IValueRestrictions*> m_conditions;
};

// Holds while another reference is set (or not set, by its condition).
class ReferenceDependency : public PluginDependency
{
public:
    ReferenceDependency() = default;
    // A Condition holding ReferenceIsSet: its Value attribute ("1" or "true" in any case) is the
    // expected state; the last one read wins.
    bool LoadConditionsFromXml(za::IXmlReader& io_reader) override;
    // True when the object has no definition of the reference; false when the context object is
    // missing; else whether "the context's reference is set to an existing object" equals the
    // expected state.
    bool Evaluate(IZObject* in_pObject, const PropertyDescriptor& in_descriptor) const override;
    // {"type": "reference", "context", "property", "action", "conditions": [{"referenceIsSet"}]}
    DvJsonBase ToJson() const override;

    bool ExpectedState() const { return m_bExpectedState; }

protected:
    ~ReferenceDependency() override = default;

private:
    bool m_bExpectedState = true;
};

// Holds while the context object's type number passes every condition.
class ObjectTypeDependency : public PropertyDependency
{
public:
    ObjectTypeDependency() = default;
    // False when the context object is missing; else every condition must accept its type number
    // as an int32 value.
    bool Evaluate(IZObject* in_pObject, const PropertyDescriptor& in_descriptor) const override;
    // {"type": "objectType", "context", "action", "conditions": [{"restriction"}]}
    DvJsonBase ToJson() const override;

protected:
    ~ObjectTypeDependency() override = default;
};

// Holds while the context object overrides the named property itself. Its action is "Enable"
// unless the element gives one; it reads no condition.
class OverrideDependency : public PluginDependency
{
public:
    OverrideDependency();
    // True when the object has no definition of the property; false when the context object is
    // missing; for the descriptor's own property, whether an ancestor of the context has a value
    // for it; else whether the context object is its own source of override.
    bool Evaluate(IZObject* in_pObject, const PropertyDescriptor& in_descriptor) const override;
    // {"type": "override", "context", "property", "action"}
    DvJsonBase ToJson() const override;

protected:
    ~OverrideDependency() override = default;
};
