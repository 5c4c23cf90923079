#pragma once
// The state and algorithms of the multi-switch layer, compiled once. ZMultiSwitchAware forwards
// to it with the object itself, its multi-switch view (for the class hooks) and its reference
// owner (the owner of the table's references).
#include <map>

#include "core/objectmodel/IMultiSwitchAware.h"
#include "core/objectmodel/IObjectReference.h"
#include "core/objectmodel/IZObject.h"

class MultiSwitchCore
{
public:
    using Path = IMultiSwitchAware::Path;

    // One row of the reference table.
    struct Reference
    {
        CSmartPtr<IObjectReference> reference;
        ZObjectType type = ZObjectType_None;
        std::uint32_t useCount = 0;
    };
    using ReferenceTable = std::map<GUID, Reference, GuidLess>;

    MultiSwitchCore(IZObject& io_self, IMultiSwitchAware& io_aware, IObjectReferenceOwner& io_owner)
        : m_self(io_self), m_aware(io_aware), m_owner(io_owner)
    {
    }
    MultiSwitchCore(const MultiSwitchCore&) = delete;
    MultiSwitchCore& operator=(const MultiSwitchCore&) = delete;
    // Releases the references, then the arguments, then the entries.
    ~MultiSwitchCore();

    const IMultiSwitchAware::ArgumentList& GetArgumentList() const { return m_arguments; }
    void GetArguments(std::vector<CSmartPtr<IZObject>>& out_groups) const;
    bool HasArgument(const GUID& in_group) const;
    bool AddArgument(const GUID& in_group, const CStdStr<wchar_t>& in_name, std::uint16_t in_position);
    void RemoveArgument(const GUID& in_group);
    void RemoveArgumentAt(std::uint16_t in_position);
    void MoveArgument(std::uint16_t in_from, std::uint16_t in_to);
    void RemoveEntriesWithValue(const GUID& in_value);
    void FindEntriesMatching(const std::vector<std::vector<GUID>>& in_lists,
                             std::set<IMultiSwitchEntry*>& out_entries) const;
    void GetEntriesUsing(const GUID& in_guid, std::vector<CSmartPtr<IMultiSwitchEntry>>& io_entries) const;
    const IMultiSwitchAware::EntryList& GetEntryList() const { return m_entries; }
    CSmartPtr<IMultiSwitchEntry> FindEntry(const Path& in_path) const;
    void CreateEntry(CSmartPtr<IMultiSwitchEntry>& out_entry, const Path& in_path);
    void DeleteEntry(CSmartPtr<IMultiSwitchEntry>& io_entry);
    bool HasMissingTarget(const GUID& in_platform) const;
    void UnregisterEntryPath(IMultiSwitchEntry* in_pEntry, const Path& in_path);
    void RegisterEntryPath(IMultiSwitchEntry* in_pEntry, const Path& in_path);
    // The path an entry gets from the given one under these arguments: values past the last
    // argument dropped, missing positions filled with the wildcard.
    static Path FitPath(const IMultiSwitchAware::ArgumentList& in_arguments, const Path& in_path);

    const ReferenceTable& GetReferenceTable() const { return m_references; }
    // Whether the record is the table's row for its GUID.
    bool OwnsReference(IObjectReference* in_pRef) const;
    void OnReferenceResolved(IObjectReference* in_pRef);
    // A group that went takes its arguments along; a switch or state, the entries naming it.
    void OnReferenceTargetRemoved(IObjectReference* in_pRef);
    // The reference manager is up: what no longer resolves is repaired and logged.
    void OnReferenceManagerReady();

    // Removes every argument (last first) and then every entry, before the object goes.
    void RemoveAll();
    // Gives the target (of the same class) this object's arguments and entries.
    void CopyTo(IMultiSwitchAware& io_target) const;
    void CopyPlatformSettings(const GUID& in_from, const GUID& in_to);
    // The requests the object base hands to the children go to the entries' resolved targets.
    void ForwardToTargets(std::set<CStdStr<wchar_t>>& io_files) const;
    bool AnyTargetTrue() const;

private:
    void AddReference(const GUID& in_guid, const CStdStr<wchar_t>& in_name);
    void ReleaseReference(const GUID& in_guid);
    void AddEntryValue(const GUID& in_value, IMultiSwitchEntry* in_pEntry, std::uint16_t in_position);
    void RemoveEntryValue(IMultiSwitchEntry* in_pEntry, std::uint16_t in_position);
    // The recorded type of the GUID; none without a row.
    ZObjectType TypeOf(const GUID& in_guid) const;
    // The entries whose resolved targets receive the forwarded requests.
    std::vector<CSmartPtr<IZObject>> ResolvedTargets() const;

    IZObject& m_self;
    IMultiSwitchAware& m_aware;
    IObjectReferenceOwner& m_owner;
    ReferenceTable m_references;
    IMultiSwitchAware::ArgumentList m_arguments;
    IMultiSwitchAware::EntryList m_entries;
};
