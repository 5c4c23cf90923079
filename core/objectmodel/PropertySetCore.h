#pragma once
// The state and algorithms of the generic property set, compiled once. PropertySetImpl
// forwards to it, passing the set itself so that the algorithms reach the overridable
// operations through its virtual table.
#include <bit>
#include <cstdint>
#include <map>
#include <vector>

#include "core/objectmodel/IPropertySet.h"
#include "core/objectmodel/LazyMultimap.h"
#include "core/objectmodel/PropertySetHooks.h"
#include "core/objectmodel/PropertyValueStore.h"
#include "core/objectmodel/SmartPtr.h"

namespace PropertySetDeclarations
{
// The declared flags of a property: from the declaration when given, else from the class;
// false when undeclared.
bool GetFlags(const PluginProperty* in_pDecl, std::uint32_t in_classId, const ROString& in_name,
              std::uint32_t& out_flags);
bool GetRange(const PluginProperty* in_pDecl, za::Variant& out_min, za::Variant& out_max);
std::pair<bool, bool> GetUIRange(const PluginProperty* in_pDecl, double& out_min, double& out_max);
// The declaration's display name when not empty, else PropHelpers::DisplayNameForProp (which
// may be empty).
CStdStr<wchar_t> GetDisplayName(const PluginProperty* in_pDecl, const ROString& in_name);
// The declaration's value names, else those PropHelpers::DisplayNameForValues gives the name.
bool GetEnumerationDisplayNames(const PluginProperty* in_pDecl, const ROString& in_name,
                                std::vector<IPropertySet::ValueDisplayName>& io_names);
// The declaration's user-interface attributes onto the editing value; nothing without either.
void SetUserInterfaceAttributesToProp(const PluginProperty* in_pDecl, CProp* io_pProp);
// The sound engine's id of a declared property; 0xFFFFFFFF when undeclared.
std::uint32_t GetAudioEngineID(const PluginProperty* in_pDecl);
} // namespace PropertySetDeclarations

class PropertySetCore
{
public:
    using SinkTable =
        LazyMultimap<std::multimap<PropertyDescriptor, IPropertySet::PropertySink, PropertyDescriptorLess>>;

    explicit PropertySetCore(bool in_bPerPlatform) : m_bPerPlatform(in_bPerPlatform) {}
    // A copy has the values and defaults of the source and no sinks or states.
    PropertySetCore(const PropertySetCore& in_other);
    PropertySetCore& operator=(const PropertySetCore&) = delete;

    bool IsPerPlatform() const { return m_bPerPlatform; }

    bool GetValue(const PropertyDescriptor& in_desc, za::Variant& out_value) const;
    bool SetValue(IPropertySet& io_self, PropertySetHooks& io_hooks, const PropertyDescriptor& in_desc,
                  const za::Variant& in_value);
    bool RawSetValue(IPropertySet& io_self, PropertySetHooks& io_hooks, const PropertyDescriptor& in_desc,
                     const za::Variant& in_value);
    bool ClearValue(IPropertySet& io_self, const PropertyDescriptor& in_desc);
    bool RemoveValue(IPropertySet& io_self, const PropertyDescriptor& in_desc);
    bool GetDeclaredDefaultValue(const PropertyDescriptor& in_desc, za::Variant& out_value) const;
    bool GetValueType(const ROString& in_name, za::VariantType& out_type) const;
    void ResetToDeclaredDefaults(IPropertySet& io_self);
    bool GetPropertyNames(std::vector<ROString>& io_names) const;
    bool HasProperty(const ROString& in_name) const;

    bool IsLinked(const PropertyDescriptor& in_desc) const;
    bool SetLinked(IPropertySet& io_self, PropertySetHooks& io_hooks, const PropertyDescriptor& in_desc,
                   bool in_bLinked);
    bool IsUnlinkedOnAnyPlatform(const IPropertySet& in_self, const ROString& in_name) const;
    bool IsLinkedOnAnyPlatform(const IPropertySet& in_self, const ROString& in_name) const;

    void AddPropertySink(IPropertySet& io_self, const PropertyDescriptor& in_desc,
                         const IPropertySet::PropertySink& in_sink, bool in_bNotifyNow);
    void RemovePropertySink(const PropertyDescriptor& in_desc, const IPropertySet::PropertySink& in_sink);
    void FirePropertyChanged(IPropertySet& io_self, const PropertyDescriptor& in_desc, const za::Variant& in_old,
                             const za::Variant& in_new, std::int32_t in_reason);
    // A platform key fires once with its current value; the shared key of a per-platform set
    // fires for every platform on which the name is linked (so its own sinks hear nothing).
    void NotifyPropertyChanged(IPropertySet& io_self, PropertySetHooks& io_hooks, const PropertyDescriptor& in_desc,
                               std::int32_t in_reason);
    // The key's change for the sinks of every other platform on which the name is linked;
    // nothing for the shared key or a key whose platform is unlinked.
    void NotifyLinkedPlatforms(IPropertySet& io_self, PropertySetHooks& io_hooks, const PropertyDescriptor& in_desc,
                               const za::Variant& in_old, const za::Variant& in_new);

    void PushStateFlags(PropertySetHooks& io_hooks, std::uint32_t in_bits);
    void PopStateFlags(PropertySetHooks& io_hooks, std::uint32_t in_bits);
    std::uint32_t GetStateFlags() const;
    bool HasState(std::uint32_t in_bit) const
    {
        return std::has_single_bit(in_bit) && std::countr_zero(in_bit) < 9
                   ? m_stateCounters[std::countr_zero(in_bit)] != 0
                   : (GetStateFlags() & in_bit) != 0;
    }
    // The plain set's handling of the value-setting state: one undo group per value set.
    void EnterSettingValue(IPropertySet& io_self);
    void LeaveSettingValue();

    bool CopyValueTo(const IPropertySet& in_self, const ROString& in_name, IPropertySet* in_pOther) const;
    bool CopyValuesTo(IPropertySet* in_pOther) const;
    void CopyPlatformSettings(IPropertySet& io_self, PropertySetHooks& io_hooks, const GUID& in_from,
                              const GUID& in_to);
    bool GetValues(IPropertySet::ValueTable& out_values);
    bool GetAllValues(IPropertySet::ValueTable& io_values) const;
    bool IsEqualTo(const IPropertySet& in_self, IPropertySet* in_pOther) const;
    void AssignValues(const IPropertySet::ValueTable& in_values) { m_values.Assign(in_values); }

    void SetClassId(std::uint32_t in_classId);
    // The id alone: a set that never has default sets of its own.
    void StoreClassId(std::uint32_t in_classId) { m_classId = in_classId; }
    void AttachDefaultSets(std::uint32_t in_classId);
    void SetDefaultSets(IPropertySet* in_pProjectDefaults, IPropertySet* in_pDeclaredDefaults);
    const std::uint32_t& GetClassId() const { return m_classId; }
    CStdStr<wchar_t> GetClassName() const;
    void ResetToDefaults(IPropertySet& io_self, const std::vector<CStdStr<wchar_t>>& in_except);
    bool HasNonDefaultValues();
    void RemoveDefaultValues();

    // State 0x2 off and the undo manager records.
    bool IsUndoEnabled() const;
    void PushSetValueUndo(PropertySetHooks& io_hooks, const PropertyDescriptor& in_desc,
                          const za::Variant& in_value) const;

    // The stored values as a table (a copy).
    IPropertySet::ValueTable GetValueTable() const { return m_values.ToTable(); }

private:
    PropertyDescriptor WorkingDescriptor(const PropertyDescriptor& in_desc) const;

    // Ordered so that the small members share one word (every object has a set).
    SinkTable m_propertySinks;
    SinkTable m_allPropertySinks;
    PropertyValueStore m_values;
    CSmartPtr<IPropertySet> m_projectDefaults;
    CSmartPtr<IPropertySet> m_declaredDefaults;
    std::uint32_t m_classId = 0xFFFFFFFFu;
    std::uint8_t m_stateCounters[9] = {};
    bool m_bPerPlatform;
    // Whether entering the value-setting state opened an undo group, so that leaving it never
    // closes a group somebody else opened.
    bool m_bValueGroupOpen = false;
};
