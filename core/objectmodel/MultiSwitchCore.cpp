#include "core/objectmodel/MultiSwitchCore.h"

#include <algorithm>

#include "base/strings/DisplayText.h"
#include "core/editing/multiswitch/MultiSwitchEntry.h"
#include "core/editing/multiswitch/MultiSwitchUndo.h"
#include "core/objectmodel/MixinLoadLog.h"
#include "core/objectmodel/MixinUndo.h"
#include "core/objectmodel/ObjectLoadLog.h"
#include "core/objectmodel/ObjectLoading.h"
#include "core/objectmodel/ObjectReference.h"
#include "core/objectmodel/TopicNotify.h"
#include "core/repository/IDataManager.h"
#include "core/repository/undo/AutoComplexUndo.h"
#include "core/services/loadlog/LoadLogEntries.h"
#include "core/services/notifications/NotifyChannels.h"

namespace
{
// The record kind of the table's references.
constexpr std::int32_t kMultiSwitchReferenceKind = 5;

CSmartPtr<IZObject> LookupMultiSwitchObject(const GUID& in_guid)
{
    CSmartPtr<IZObject> object;
    if (IDataManager* pRepository = IDataManager::Get(); pRepository && !(in_guid == GUID{}))
        object.Attach(pRepository->GetObject(in_guid));
    return object;
}

// A scoped undo group under a localised name, opened only when the object records.
class MultiSwitchUndoGroup
{
public:
    MultiSwitchUndoGroup(const IZObject& in_self, const wchar_t* in_pszName)
        : m_name(StringHelp::Localize(in_pszName)), m_group(m_name.c_str())
    {
        if (in_self.IsUndoEnabled())
            m_group.Open(nullptr);
    }

private:
    CStdStr<wchar_t> m_name;
    AutoComplexUndo m_group;
};

void LogPathIssue(const char* in_szId, IZObject* in_pObject)
{
    using namespace LoadLogEntries;
    if (ObjectLoadLog::IsLogging())
        Add(in_szId, {Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(in_pObject, true)});
}
} // namespace

MultiSwitchCore::~MultiSwitchCore()
{
    m_references.clear();
    m_arguments.clear();
    m_entries.clear();
}

void MultiSwitchCore::GetArguments(std::vector<CSmartPtr<IZObject>>& out_groups) const
{
    out_groups.clear();
    for (const MultiSwitchArgument& argument : m_arguments)
        if (CSmartPtr<IZObject> group = LookupMultiSwitchObject(argument.groupId))
            out_groups.push_back(group);
}

bool MultiSwitchCore::HasArgument(const GUID& in_group) const
{
    return std::any_of(m_arguments.begin(), m_arguments.end(),
                       [&](const MultiSwitchArgument& in_argument) { return in_argument.groupId == in_group; });
}

bool MultiSwitchCore::AddArgument(const GUID& in_group, const CStdStr<wchar_t>& in_name, std::uint16_t in_position)
{
    if (!m_aware.AllowsDuplicateArguments() && HasArgument(in_group))
        return false;
    const CSmartPtr<IZObject> hold(&m_self);
    MultiSwitchUndoGroup group(m_self, L"Add Switch/State Group");
    std::uint16_t position = in_position;
    if (position < m_arguments.size())
        m_arguments.insert(m_arguments.begin() + position, MultiSwitchArgument{in_group, {}});
    else
    {
        m_arguments.push_back(MultiSwitchArgument{in_group, {}});
        position = static_cast<std::uint16_t>(m_arguments.size() - 1);
    }
    AddReference(in_group, in_name);
    if (!IsObjectLoading(m_self))
    {
        const std::vector<CSmartPtr<IMultiSwitchEntry>> entries(m_entries.begin(), m_entries.end());
        for (const CSmartPtr<IMultiSwitchEntry>& entry : entries)
            AddEntryValue(in_group, entry.Get(), position);
        m_self.MarkModified();
        if (m_self.IsUndoEnabled())
            MixinUndo::Record(new MultiSwitchUndo_AddRemoveArgument(&m_self, in_group, position, true));
        DialogueEventNotify::FireArgumentsChanged(DialogueEventNotify::rosArgumentAdded, &m_self, position, 0);
    }
    return true;
}

void MultiSwitchCore::RemoveArgument(const GUID& in_group)
{
    const CSmartPtr<IZObject> hold(&m_self);
    MultiSwitchUndoGroup group(m_self, L"Remove Switch/State Group");
    for (std::size_t n = m_arguments.size(); n-- > 0;)
    {
        if (n >= m_arguments.size() || !(m_arguments[n].groupId == in_group))
            continue;
        const auto position = static_cast<std::uint16_t>(n);
        ReleaseReference(in_group);
        const auto index = m_arguments[n].valueIndex;
        for (const auto& [value, pEntry] : index)
        {
            if (m_aware.IsArgumentType(TypeOf(value)))
                RemoveEntryValue(pEntry, position);
            else
            {
                CSmartPtr<IMultiSwitchEntry> entry(pEntry);
                DeleteEntry(entry);
            }
        }
        m_arguments.erase(m_arguments.begin() + static_cast<std::ptrdiff_t>(n));
        m_self.MarkModified();
        if (m_self.IsUndoEnabled())
            MixinUndo::Record(new MultiSwitchUndo_AddRemoveArgument(&m_self, in_group, position, false));
        DialogueEventNotify::FireArgumentsChanged(DialogueEventNotify::rosArgumentRemoved, &m_self, position, 0);
    }
}

void MultiSwitchCore::RemoveArgumentAt(std::uint16_t in_position)
{
    if (in_position >= m_arguments.size())
        return;
    const CSmartPtr<IZObject> hold(&m_self);
    MultiSwitchUndoGroup group(m_self, L"Remove Switch/State Group");
    const GUID groupId = m_arguments[in_position].groupId;
    ReleaseReference(groupId);
    std::vector<CSmartPtr<IMultiSwitchEntry>> removals;
    const std::vector<CSmartPtr<IMultiSwitchEntry>> entries(m_entries.begin(), m_entries.end());
    for (const CSmartPtr<IMultiSwitchEntry>& entry : entries)
    {
        const Path& path = entry->GetPath();
        if (in_position < path.size() && m_aware.IsArgumentType(TypeOf(path[in_position])))
            RemoveEntryValue(entry.Get(), in_position);
        else
            removals.push_back(entry);
    }
    m_self.PushStateFlags(IPropertySet::State_NotificationsOff);
    for (CSmartPtr<IMultiSwitchEntry>& entry : removals)
        DeleteEntry(entry);
    m_self.PopStateFlags(IPropertySet::State_NotificationsOff);
    m_arguments.erase(m_arguments.begin() + in_position);
    m_self.MarkModified();
    if (m_self.IsUndoEnabled())
        MixinUndo::Record(new MultiSwitchUndo_AddRemoveArgument(&m_self, groupId, in_position, false));
    DialogueEventNotify::FireArgumentsChanged(DialogueEventNotify::rosArgumentRemoved, &m_self, in_position, 0);
    if (!removals.empty())
        DialogueEventNotify::FireEntryChanged(DialogueEventNotify::rosEntryRemoved, &m_self, nullptr);
}

void MultiSwitchCore::MoveArgument(std::uint16_t in_from, std::uint16_t in_to)
{
    if (in_to == in_from || in_to == in_from + 1 || in_from >= m_arguments.size() || in_to > m_arguments.size())
        return;
    const CSmartPtr<IZObject> hold(&m_self);
    const std::size_t at = in_from + 1 < in_to ? in_to - 1u : in_to;
    MultiSwitchArgument moved = std::move(m_arguments[in_from]);
    m_arguments.erase(m_arguments.begin() + in_from);
    m_arguments.insert(m_arguments.begin() + static_cast<std::ptrdiff_t>(at), std::move(moved));
    for (const CSmartPtr<IMultiSwitchEntry>& entry : m_entries)
        entry->MovePathElement(in_from, in_to);
    m_self.MarkModified();
    if (m_self.IsUndoEnabled())
        MixinUndo::Record(new MultiSwitchUndo_MoveArgument(&m_self, in_from, in_to));
    DialogueEventNotify::FireArgumentsChanged(DialogueEventNotify::rosArgumentMoved, &m_self, in_from, in_to);
}

void MultiSwitchCore::RemoveEntriesWithValue(const GUID& in_value)
{
    const CSmartPtr<IZObject> hold(&m_self);
    MultiSwitchUndoGroup group(m_self, L"Remove Switch/State Group");
    for (std::size_t i = 0; i < m_arguments.size(); ++i)
    {
        const auto index = m_arguments[i].valueIndex;
        const auto range = index.equal_range(in_value);
        for (auto it = range.first; it != range.second; ++it)
        {
            CSmartPtr<IMultiSwitchEntry> entry(it->second);
            DeleteEntry(entry);
        }
    }
    m_self.MarkModified();
}

void MultiSwitchCore::FindEntriesMatching(const std::vector<std::vector<GUID>>& in_lists,
                                          std::set<IMultiSwitchEntry*>& out_entries) const
{
    out_entries.clear();
    bool bFiltered = false;
    for (std::size_t i = 0; i < in_lists.size() && i < m_arguments.size(); ++i)
    {
        if (in_lists[i].empty())
            continue;
        std::set<IMultiSwitchEntry*> found;
        for (const GUID& value : in_lists[i])
        {
            const auto range = m_arguments[i].valueIndex.equal_range(value);
            for (auto it = range.first; it != range.second; ++it)
                found.insert(it->second);
        }
        if (!bFiltered)
            out_entries = std::move(found);
        else
        {
            std::set<IMultiSwitchEntry*> both;
            std::set_intersection(out_entries.begin(), out_entries.end(), found.begin(), found.end(),
                                  std::inserter(both, both.begin()));
            out_entries = std::move(both);
        }
        bFiltered = true;
        if (out_entries.empty())
            return;
    }
}

void MultiSwitchCore::GetEntriesUsing(const GUID& in_guid, std::vector<CSmartPtr<IMultiSwitchEntry>>& io_entries) const
{
    if (m_references.count(in_guid) == 0)
        return;
    const CSmartPtr<IZObject> object = LookupMultiSwitchObject(in_guid);
    if (!object)
        return;
    const GUID groupId = m_aware.IsArgumentType(object->GetType()) ? in_guid : object->GetParentGuid();
    for (const MultiSwitchArgument& argument : m_arguments)
    {
        if (!(argument.groupId == groupId))
            continue;
        const auto range = argument.valueIndex.equal_range(in_guid);
        for (auto it = range.first; it != range.second; ++it)
            io_entries.emplace_back(it->second);
    }
}

CSmartPtr<IMultiSwitchEntry> MultiSwitchCore::FindEntry(const Path& in_path) const
{
    for (const CSmartPtr<IMultiSwitchEntry>& entry : m_entries)
        if (entry->GetPath() == in_path)
            return entry;
    return CSmartPtr<IMultiSwitchEntry>();
}

void MultiSwitchCore::CreateEntry(CSmartPtr<IMultiSwitchEntry>& out_entry, const Path& in_path)
{
    out_entry = nullptr;
    // Entries are found again (by undo steps and property editors) by their path alone: a second
    // entry with the same path would make them reach the wrong one.
    if (FindEntry(FitPath(m_arguments, in_path)))
        return;
    const CSmartPtr<IZObject> hold(&m_self);
    out_entry.Attach(new MultiSwitchEntry(&m_self));
    m_entries.push_back(out_entry);
    RegisterEntryPath(out_entry.Get(), in_path);
    m_self.MarkModified();
    if (m_self.IsUndoEnabled())
        MixinUndo::Record(new MultiSwitchUndo_AddRemoveEntry(&m_self, out_entry.Get(), true));
    DialogueEventNotify::FireEntryChanged(DialogueEventNotify::rosEntryAdded, &m_self, out_entry.Get());
}

void MultiSwitchCore::DeleteEntry(CSmartPtr<IMultiSwitchEntry>& io_entry)
{
    const CSmartPtr<IMultiSwitchEntry> entry = io_entry;
    io_entry = nullptr;
    const auto it = std::find(m_entries.begin(), m_entries.end(), entry);
    if (!entry || it == m_entries.end())
        return;
    const CSmartPtr<IZObject> hold(&m_self);
    if (m_self.IsUndoEnabled())
        MixinUndo::Record(new MultiSwitchUndo_AddRemoveEntry(&m_self, entry.Get(), false));
    UnregisterEntryPath(entry.Get(), entry->GetPath());
    m_entries.erase(std::find(m_entries.begin(), m_entries.end(), entry));
    m_self.MarkModified();
    DialogueEventNotify::FireEntryChanged(DialogueEventNotify::rosEntryRemoved, &m_self, entry.Get());
}

bool MultiSwitchCore::HasMissingTarget(const GUID& in_platform) const
{
    for (const CSmartPtr<IMultiSwitchEntry>& entry : m_entries)
    {
        CSmartPtr<IObjectReference> ref;
        entry->GetObjectReference(in_platform, ref);
        if (ref && ref->GetStatus() == ReferenceStatus_Missing)
            return true;
    }
    return false;
}

void MultiSwitchCore::UnregisterEntryPath(IMultiSwitchEntry* in_pEntry, const Path& in_path)
{
    if (!in_pEntry)
        return;
    for (std::size_t i = std::min(in_path.size(), in_pEntry->GetPath().size()); i-- > 0;)
        RemoveEntryValue(in_pEntry, static_cast<std::uint16_t>(i));
}

void MultiSwitchCore::RegisterEntryPath(IMultiSwitchEntry* in_pEntry, const Path& in_path)
{
    if (!in_pEntry)
        return;
    for (std::size_t i = 0; i < in_path.size(); ++i)
        AddEntryValue(in_path[i], in_pEntry, static_cast<std::uint16_t>(std::min<std::size_t>(i, 0xFFFF)));
    // A path shorter than the arguments (a stored project can hold one) is completed with the
    // wildcard, so that every path keeps one value per argument.
    if (in_path.size() < m_arguments.size())
    {
        for (std::size_t i = in_path.size(); i < m_arguments.size(); ++i)
            AddEntryValue(m_arguments[i].groupId, in_pEntry, static_cast<std::uint16_t>(i));
        LogPathIssue("MultiSwitchPathTooShort", &m_self);
    }
}

MultiSwitchCore::Path MultiSwitchCore::FitPath(const IMultiSwitchAware::ArgumentList& in_arguments, const Path& in_path)
{
    Path fitted(in_path.begin(), in_path.begin() + static_cast<std::ptrdiff_t>(std::min(in_path.size(), in_arguments.size())));
    for (std::size_t i = fitted.size(); i < in_arguments.size(); ++i)
        fitted.push_back(in_arguments[i].groupId);
    return fitted;
}

bool MultiSwitchCore::OwnsReference(IObjectReference* in_pRef) const
{
    if (!in_pRef)
        return false;
    const auto it = m_references.find(in_pRef->GetTargetGuid());
    return it != m_references.end() && it->second.reference.Get() == in_pRef;
}

void MultiSwitchCore::OnReferenceResolved(IObjectReference* in_pRef)
{
    auto it = m_references.find(in_pRef->GetTargetGuid());
    if (it == m_references.end() || it->second.type != ZObjectType_None)
        return;
    CSmartPtr<IZObject> target;
    in_pRef->GetTarget(target);
    if (target)
        it->second.type = target->GetType();
}

void MultiSwitchCore::OnReferenceTargetRemoved(IObjectReference* in_pRef)
{
    // The repair may drop the row, and with it the last hold on the record.
    const CSmartPtr<IObjectReference> keep(in_pRef);
    const GUID target = in_pRef->GetTargetGuid();
    const ZObjectType type = TypeOf(target);
    const CSmartPtr<IZObject> hold(&m_self);
    if (m_aware.IsArgumentType(type))
        RemoveArgument(target);
    else if (m_aware.IsArgumentValueType(type))
        RemoveEntriesWithValue(target);
}

void MultiSwitchCore::OnReferenceManagerReady()
{
    const CSmartPtr<IZObject> hold(&m_self);
    ReferenceTable missing;
    for (auto& [guid, row] : m_references)
    {
        if (!row.reference || row.reference->IsResolved())
            continue;
        if (HasArgument(guid))
            row.type = ZObjectType_SwitchGroup;
        if (row.type == ZObjectType_None)
            row.type = ZObjectType_Switch;
        missing.emplace(guid, row);
    }
    for (const auto& [guid, row] : missing)
    {
        if (m_aware.IsArgumentType(row.type))
        {
            const CStdStr<wchar_t> name = row.reference->GetTargetName();
            RemoveArgument(guid);
            MixinLoadLog::LogInvalidArgumentUsed(&m_self, name);
        }
        else
        {
            RemoveEntriesWithValue(guid);
            MixinLoadLog::LogObjectRepaired("InvalidArgumentValueUsed", &m_self);
        }
    }
}

void MultiSwitchCore::RemoveAll()
{
    for (std::size_t n = m_arguments.size(); n-- > 0;)
        RemoveArgumentAt(static_cast<std::uint16_t>(n));
    std::vector<CSmartPtr<IMultiSwitchEntry>> entries(m_entries.begin(), m_entries.end());
    for (CSmartPtr<IMultiSwitchEntry>& entry : entries)
        DeleteEntry(entry);
}

void MultiSwitchCore::CopyTo(IMultiSwitchAware& io_target) const
{
    for (std::size_t i = 0; i < m_arguments.size(); ++i)
        if (const CSmartPtr<IZObject> group = LookupMultiSwitchObject(m_arguments[i].groupId))
            io_target.AddArgument(group->GetGuid(), group->GetName(), static_cast<std::uint16_t>(i));
    for (const CSmartPtr<IMultiSwitchEntry>& source : m_entries)
    {
        CSmartPtr<IMultiSwitchEntry> copy;
        io_target.CreateEntry(copy, source->GetPath());
        if (copy)
            MultiSwitchEntry::CopyEntry(source.Get(), copy.Get(), false);
    }
}

void MultiSwitchCore::CopyPlatformSettings(const GUID& in_from, const GUID& in_to)
{
    const std::vector<CSmartPtr<IMultiSwitchEntry>> entries(m_entries.begin(), m_entries.end());
    for (const CSmartPtr<IMultiSwitchEntry>& entry : entries)
        entry->CopyPlatformSettings(in_from, in_to);
}

std::vector<CSmartPtr<IZObject>> MultiSwitchCore::ResolvedTargets() const
{
    std::vector<CSmartPtr<IZObject>> targets;
    for (const CSmartPtr<IMultiSwitchEntry>& entry : m_entries)
    {
        IMultiSwitchEntry::ReferenceMap refs;
        entry->GetObjectReferences(refs);
        for (const auto& [platform, ref] : refs)
        {
            CSmartPtr<IZObject> target;
            if (ref && ref->IsResolved())
                ref->GetTarget(target);
            if (target)
                targets.push_back(target);
        }
    }
    return targets;
}

void MultiSwitchCore::ForwardToTargets(std::set<CStdStr<wchar_t>>& io_files) const
{
    for (const CSmartPtr<IZObject>& target : ResolvedTargets())
        target->ForwardToChildren(io_files);
}

bool MultiSwitchCore::AnyTargetTrue() const
{
    for (const CSmartPtr<IZObject>& target : ResolvedTargets())
        if (target->AnyChildTrue())
            return true;
    return false;
}

void MultiSwitchCore::AddReference(const GUID& in_guid, const CStdStr<wchar_t>& in_name)
{
    const auto it = m_references.find(in_guid);
    if (it != m_references.end())
    {
        ++it->second.useCount;
        return;
    }
    Reference row;
    row.reference.Attach(new ObjectReference<IZObject>(&m_owner, in_guid, in_name, GUID{}, kMultiSwitchReferenceKind,
                                                       ROString(), GUID{}, ROString(), 0));
    row.useCount = 1;
    CSmartPtr<IZObject> target;
    row.reference->GetTarget(target);
    if (target)
        row.type = target->GetType();
    m_references.emplace(in_guid, row);
}

void MultiSwitchCore::ReleaseReference(const GUID& in_guid)
{
    const auto it = m_references.find(in_guid);
    if (it == m_references.end())
        return;
    if (--it->second.useCount == 0)
        m_references.erase(it);
}

void MultiSwitchCore::AddEntryValue(const GUID& in_value, IMultiSwitchEntry* in_pEntry, std::uint16_t in_position)
{
    if (in_position >= m_arguments.size())
    {
        LogPathIssue("InvalidMultiSwitchPath", &m_self);
        return;
    }
    m_arguments[in_position].valueIndex.emplace(in_value, in_pEntry);
    AddReference(in_value, CStdStr<wchar_t>());
    in_pEntry->InsertPathElement(in_value, in_position);
}

void MultiSwitchCore::RemoveEntryValue(IMultiSwitchEntry* in_pEntry, std::uint16_t in_position)
{
    const Path& path = in_pEntry->GetPath();
    if (in_position >= path.size())
        return;
    const GUID value = path[in_position];
    if (in_position < m_arguments.size())
    {
        auto& index = m_arguments[in_position].valueIndex;
        const auto range = index.equal_range(value);
        for (auto it = range.first; it != range.second; ++it)
            if (it->second == in_pEntry)
            {
                index.erase(it);
                break;
            }
    }
    ReleaseReference(value);
    in_pEntry->RemovePathElement(in_position);
}

ZObjectType MultiSwitchCore::TypeOf(const GUID& in_guid) const
{
    const auto it = m_references.find(in_guid);
    return it == m_references.end() ? ZObjectType_None : it->second.type;
}
