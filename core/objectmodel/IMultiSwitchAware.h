#pragma once
// The multi-switch layer of a dialogue event or music switch container: an ordered list of
// arguments (switch and state groups), the entries whose paths hold one value per argument,
// and a table of references to every group and value they use. Positions are 16-bit.
#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <vector>

#include "base/strings/StdStr.h"
#include "core/objectmodel/IMultiSwitchEntry.h"
#include "core/objectmodel/PropertyDescriptor.h"
#include "core/objectmodel/SmartPtr.h"
#include "core/objectmodel/ZObjectType.h"

class IZObject;

struct MultiSwitchArgument
{
    GUID groupId{};
    // One pair per registered entry: its value at this argument's position. Equal keys keep
    // their insertion order.
    std::multimap<GUID, IMultiSwitchEntry*, GuidLess> valueIndex;
};

class IMultiSwitchAware
{
public:
    using Path = IMultiSwitchEntry::Path;
    using ArgumentList = std::vector<MultiSwitchArgument>;
    using EntryList = std::list<CSmartPtr<IMultiSwitchEntry>>;

    virtual const ArgumentList& GetArgumentList() const = 0;
    // Replaces the content with the argument groups that exist, in argument order.
    virtual void GetArguments(std::vector<CSmartPtr<IZObject>>& out_groups) const = 0;
    virtual bool HasArgument(const GUID& in_group) const = 0;
    // Inserts at the position (appends past the end); every entry gets the wildcard there.
    // False, changing nothing, for a group already there when duplicates are not allowed.
    virtual bool AddArgument(const GUID& in_group, const CStdStr<wchar_t>& in_name, std::uint16_t in_position) = 0;
    // Every argument of the group: entries with the wildcard there lose the position, the
    // others are deleted.
    virtual void RemoveArgument(const GUID& in_group) = 0;
    // As RemoveArgument for one position; nothing for a position out of range.
    virtual void RemoveArgumentAt(std::uint16_t in_position) = 0;
    // To is the gap before which the argument goes (0 to count); every path moves alike.
    // Nothing when the order would not change or a position is out of range.
    virtual void MoveArgument(std::uint16_t in_from, std::uint16_t in_to) = 0;
    // Deletes every entry whose path uses the value.
    virtual void RemoveEntriesWithValue(const GUID& in_value) = 0;
    virtual bool IsArgumentType(ZObjectType in_type) const = 0;
    virtual bool IsArgumentValueType(ZObjectType in_type) const = 0;
    virtual bool AllowsDuplicateArguments() const = 0;
    // One value list per position from 0 (not more than the arguments); empty lists do not
    // filter; the result is the intersection, empty when nothing filtered.
    virtual void FindEntriesMatching(const std::vector<std::vector<GUID>>& in_lists,
                                     std::set<IMultiSwitchEntry*>& out_entries) const = 0;
    // For a group: the entries with its wildcard; for a switch or state: the entries naming it.
    virtual void GetEntriesUsing(const GUID& in_guid, std::vector<CSmartPtr<IMultiSwitchEntry>>& io_entries) const = 0;
    virtual const EntryList& GetEntryList() const = 0;
    // The first entry with exactly that path; null when none.
    virtual CSmartPtr<IMultiSwitchEntry> FindEntry(const Path& in_path) const = 0;
    // A new entry with the path, fitted to the arguments: surplus values are dropped and missing
    // ones become the wildcard (both logged while a project loads). Null, changing nothing, when
    // an entry already has that path: entries are known by their path.
    virtual void CreateEntry(CSmartPtr<IMultiSwitchEntry>& out_entry, const Path& in_path) = 0;
    // Releases and clears the caller's pointer; nothing for an entry not in the list.
    virtual void DeleteEntry(CSmartPtr<IMultiSwitchEntry>& io_entry) = 0;
    // Some entry's target for the platform is missing.
    virtual bool HasMissingTarget(const GUID& in_platform) const = 0;
    // The entry's own path changes go through these: every value leaves (last first) or joins
    // (first first) the index and the entry's path.
    virtual void UnregisterEntryPath(IMultiSwitchEntry* in_pEntry, Path in_path) = 0;
    virtual void RegisterEntryPath(IMultiSwitchEntry* in_pEntry, const Path& in_path) = 0;
    // The object under which targets are chosen, counted; null when none.
    virtual void GetTargetRoot(CSmartPtr<IZObject>& out_root) const = 0;
    virtual bool IsValidTarget(const GUID& in_object) const = 0;

protected:
    virtual ~IMultiSwitchAware() = default;
};
