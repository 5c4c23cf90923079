#pragma once
// The named, typed, per-platform values of one thing: a data-model object or a class's table
// of default values. Names are interned, so every lookup compares pointers.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "base/data/Variant.h"
#include "base/strings/ROString.h"
#include "base/strings/StdStr.h"
#include "base/system/FastDelegate.h"
#include "core/objectmodel/IRefCount.h"
#include "core/objectmodel/PropertyDescriptor.h"

class CProp;
class IZObject;
class IParamControlAware;
class IStateAware;
class PluginProperty;

// What the persistence service reads and writes.
class IPersistable : public virtual IRefCount
{
public:
    // The element name under which the thing is persisted.
    virtual CStdStr<wchar_t> GetTypeName() const = 0;
    // The data-model object behind the thing; null for anything else (a plain property set, a
    // media id). Answers what a cross-cast to IZObject would, without walking the class tree.
    virtual IZObject* AsObject() { return nullptr; }
    virtual const IZObject* AsObject() const { return nullptr; }
};

class IPropertySet : public IPersistable
{
public:
    // A value and its display name.
    using ValueDisplayName = std::pair<za::Variant, CStdStr<wchar_t>>;
    // Name -> (platform -> value); the null platform (first) is the linked, shared value.
    using PlatformValues = std::map<GUID, za::Variant, GuidLess>;
    using ValueTable = std::map<ROString, PlatformValues, ROStringLess>;

    // Processing states: nesting counters pushed and popped by bit.
    enum StateFlags : std::uint32_t
    {
        State_NotificationsOff = 0x1,
        State_UndoOff = 0x2,
        State_SettingValue = 0x4,
        State_ChildListBatch = 0x8,
        State_CopyingPlatformSettings = 0x10,
        State_ModificationTrackingOff = 0x20,
        State_CreateOnDemand = 0x40,
        State_ConvertTypes = 0x80,
        State_Loading = 0x100,
    };

    // Why a sink is called.
    enum ChangeReason : std::int32_t
    {
        Reason_ValueSet = 1,
        Reason_LinkChanged = 2,
        Reason_Relinked = 3,
        Reason_Initial = 1023,
    };

    struct PropertyChangeInfo
    {
        // Platform-independent sets always report the null platform.
        PropertyDescriptor descriptor;
        IPropertySet* source = nullptr;
        za::Variant oldValue;
        za::Variant newValue;
        std::int32_t reason = Reason_ValueSet;
    };
    using PropertySink = fastdelegate::FastDelegate<void(const PropertyChangeInfo*)>;

    // Replaces the values by the class's declared defaults; nothing without them.
    virtual void ResetToDeclaredDefaults() = 0;
    // The stored value for the platform (or the shared one), else the project default;
    // false (out unchanged) when neither exists.
    virtual bool GetValue(const PropertyDescriptor& in_desc, za::Variant& out_value) const = 0;
    // False when the name is not declared, the value is unchanged (and not empty) or its
    // type cannot be brought to the stored type; then nothing is stored or recorded.
    virtual bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) = 0;
    // Removes every platform's entry of the name; false when nothing was stored.
    virtual bool ClearValue(const PropertyDescriptor& in_desc) = 0;
    // Removes the stored value of exactly that key (name and platform); false when there was none.
    virtual bool RemoveValue(const PropertyDescriptor& in_desc) = 0;
    virtual bool GetDeclaredDefaultValue(const PropertyDescriptor& in_desc, za::Variant& out_value) const = 0;
    // False (flags unchanged) when the name is not declared.
    virtual bool GetPropertyFlags(const ROString& in_name, std::uint32_t& out_flags) const = 0;
    virtual bool GetValueType(const ROString& in_name, za::VariantType& out_type) const = 0;
    // The declared range; false when not declared (see PluginProperty::GetPropertyRange).
    virtual bool GetPropertyRange(const ROString& in_name, za::Variant& out_min, za::Variant& out_max) const = 0;
    // Whether the declaration gives a lower and an upper user-interface bound, with their values.
    virtual std::pair<bool, bool> GetUIRange(const ROString& in_name, double& out_min, double& out_max) const = 0;
    // The declared display name when it is not empty, else PropHelpers::DisplayNameForProp
    // (empty when no description names it).
    virtual CStdStr<wchar_t> GetDisplayName(const ROString& in_name) const = 0;
    // Appends the declared values with their display names, else those PropHelpers gives the name.
    virtual bool GetEnumerationDisplayNames(const ROString& in_name, std::vector<ValueDisplayName>& io_names) const = 0;
    // Gives the editing value the declaration's user-interface attributes; nothing when the name
    // is not declared or the value is null.
    virtual void SetUserInterfaceAttributesToProp(const ROString& in_name, CProp* io_pProp) const = 0;

    // Sinks: a sink for one name is only registered when the name has a value or default;
    // the same delegate is never registered twice under one key.
    virtual void AddPropertySink(const PropertyDescriptor& in_desc, const PropertySink& in_sink,
                                 bool in_bNotifyNow) = 0;
    virtual void RemovePropertySink(const PropertyDescriptor& in_desc, const PropertySink& in_sink) = 0;

    virtual bool SupportsPlatformLinking() const = 0;
    virtual bool IsLinked(const PropertyDescriptor& in_desc) const = 0;
    // False when the link state is already the one asked for.
    virtual bool SetLinked(const PropertyDescriptor& in_desc, bool in_bLinked) = 0;
    virtual bool IsUnlinkedOnAnyPlatform(const ROString& in_name) const = 0;
    virtual bool IsLinkedOnAnyPlatform(const ROString& in_name) const = 0;
    virtual bool IsLinkMixed(const PropertyDescriptor& in_desc) const = 0;

    virtual void PushStateFlags(std::uint32_t in_bits) = 0;
    virtual void PopStateFlags(std::uint32_t in_bits) = 0;
    // A bit for every state whose counter is above 0.
    virtual std::uint32_t GetStateFlags() const = 0;

    // Appends; true when the vector is not empty afterwards.
    virtual bool GetPropertyNames(std::vector<ROString>& io_names) const = 0;
    virtual bool HasProperty(const ROString& in_name) const = 0;

    virtual bool Delete() = 0;
    virtual bool IsDeleted() const = 0;
    virtual void MarkModified() = 0;
    virtual bool AncestorHasValue(const PropertyDescriptor& in_desc) const = 0;

    // False for a null other; true without effect when the other lacks the property.
    virtual bool CopyValueTo(const ROString& in_name, IPropertySet* in_pOther) const = 0;
    // False for a null other or another class id; copies the whole table silently.
    virtual bool CopyValuesTo(IPropertySet* in_pOther) const = 0;
    virtual void CopyPlatformSettings(const GUID& in_from, const GUID& in_to) = 0;
    virtual bool GetValues(ValueTable& out_values) = 0;
    // Project defaults first, then this set's names the map lacks; not cleared first.
    virtual bool GetAllValues(ValueTable& io_values) const = 0;
    virtual bool IsEqualTo(IPropertySet* in_pOther) const = 0;

    virtual void SetClassId(const std::uint32_t& in_classId) = 0;
    virtual const std::uint32_t& GetClassId() const = 0;
    virtual CStdStr<wchar_t> GetClassName() const = 0;
    virtual void ResetToDefaults(const std::vector<CStdStr<wchar_t>>& in_except) = 0;
    virtual bool HasNonDefaultValues() = 0;
    virtual bool IsUndoEnabled() const = 0;
    virtual void AttachDefaultSets(const std::uint32_t& in_classId) = 0;
    // The declaration of the name in the class's description; null when undeclared.
    virtual PluginProperty* GetPluginProperty(const ROString& in_name) const = 0;
    // The game-parameter and state mix-ins of an object; null when it has none (a plain set
    // never has them).
    virtual IParamControlAware* GetParamControlAware() = 0;
    virtual const IParamControlAware* GetParamControlAware() const = 0;
    virtual IStateAware* GetStateAware() = 0;
    virtual const IStateAware* GetStateAware() const = 0;
};

// Private access of the property-set layer: whole-table replacement.
class IPropertySetImplPrivate
{
public:
    virtual void AssignValues(const IPropertySet::ValueTable& in_values) = 0;

protected:
    ~IPropertySetImplPrivate() = default;
};
