#pragma once
// The search criteria about one named property of an object: its value, whether it is linked
// across platforms, whether the object supplies its own value (the source of its override), and
// its randomizer: whether one is used, and its minimum and maximum. Criteria on a property with
// an override flag look at the object that really supplies the value, except the one that asks
// about the override itself. Main thread only.
#include "core/query/SearchProcessorBase.h"

class IZModifier;
class IZObject;

class PropertySearchProcessor : public SearchProcessorBase
{
public:
    static const GUID s_guidValue;
    static const GUID s_guidSourceOfOverride;
    static const GUID s_guidLink;
    static const GUID s_guidModifierMin;
    static const GUID s_guidModifierMax;
    static const GUID s_guidModifierUsage;

    PropertySearchProcessor(const IPropertySet* in_pCriterion, const GUID& in_operation);
    PropertySearchProcessor(const PropertySearchProcessor&) = default;
    PropertySearchProcessor& operator=(const PropertySearchProcessor&) = default;

    // True for the six operations above.
    static bool DoesSupportOperation(const GUID& in_operation);

    void Destroy() override;
    // False for null, for an operation outside the six, and whenever a piece the criterion needs
    // is missing (property, declaration, override rule, modifier, criterion value).
    bool Match(const IZObject* in_pObject, const GUID& in_platform) const override;

private:
    // The object that supplies the property's value on the platform: the object itself when it
    // lacks the property or the property has no override rule; null when no object supplies it.
    const IZObject* GetSourceOfOverride(const IZObject* in_pObject, const GUID& in_platform) const;
    bool CompareSourceOfOverride(const IZObject* in_pObject, const GUID& in_platform) const;
    bool ValueMatch(const IZObject* in_pObject) const;
    bool LinkMatch(const IZObject* in_pObject) const;
    bool ModifierMinMatch(const IZObject* in_pObject) const;
    bool ModifierMaxMatch(const IZObject* in_pObject) const;
    bool ModifierRangeMatch(const IZObject* in_pObject, const ROString& in_bound) const;
    bool ModifierUsageMatch(const IZObject* in_pObject) const;
    // The property's enabled randomizer on the match platform; null without one.
    const IZModifier* GetPropertyModifier(const IZObject* in_pObject) const;
    // The name of the flag that decides whether the object supplies the property's own value;
    // empty when the object lacks the property or its declaration has no such rule.
    ROString GetOverrideProperty(const IZObject* in_pObject, const ROString& in_property) const;

    GUID m_operation;
    // Only meaningful during one Match.
    mutable GUID m_platform{};
};
