#include "core/editing/multiswitch/MultiSwitchUndo.h"

#include "base/strings/DisplayText.h"
#include "core/editing/multiswitch/MultiSwitchEntry.h"

MultiSwitchUndo::MultiSwitchUndo(const IZObject* in_pOwner, const wchar_t* in_pszName)
    : TypedObjectUndo<IZObject>(in_pOwner), m_pszName(in_pszName)
{
}

bool MultiSwitchUndo::GetName(CStdStr<wchar_t>& out_name)
{
    out_name = StringHelp::Localize(m_pszName);
    return true;
}

IMultiSwitchAware* MultiSwitchUndo::Owner(CSmartPtr<IZObject>& out_hold) const
{
    out_hold = GetObjectW();
    return out_hold ? out_hold->GetMultiSwitchAware() : nullptr;
}

CSmartPtr<IMultiSwitchEntry> MultiSwitchUndo::Entry(const IMultiSwitchAware::Path& in_path,
                                                    CSmartPtr<IZObject>& out_hold) const
{
    IMultiSwitchAware* pOwner = Owner(out_hold);
    return pOwner ? pOwner->FindEntry(in_path) : CSmartPtr<IMultiSwitchEntry>();
}

MultiSwitchUndo_Set::MultiSwitchUndo_Set(const IZObject* in_pOwner, const IMultiSwitchAware::Path& in_path,
                                         const GUID& in_platform, const GUID& in_target,
                                         const CStdStr<wchar_t>& in_name, const GUID& in_workUnit)
    : MultiSwitchUndo(in_pOwner, L"Change Audio Node"), m_path(in_path), m_platform(in_platform), m_target(in_target),
      m_workUnit(in_workUnit), m_targetName(in_name)
{
}

bool MultiSwitchUndo_Set::Exchange()
{
    CSmartPtr<IZObject> hold;
    const CSmartPtr<IMultiSwitchEntry> entry = Entry(m_path, hold);
    if (!entry)
        return true;
    CSmartPtr<IObjectReference> current;
    entry->GetObjectReference(m_platform, current);
    const GUID target = current ? current->GetTargetGuid() : GUID{};
    const CStdStr<wchar_t> name = current ? current->GetTargetName() : CStdStr<wchar_t>();
    const GUID workUnit = current ? current->GetTargetWorkUnitGuid() : GUID{};
    entry->SetObject(m_platform, m_target, m_targetName, m_workUnit);
    m_target = target;
    m_targetName = name;
    m_workUnit = workUnit;
    return true;
}

MultiSwitchUndo_SetPath::MultiSwitchUndo_SetPath(const IZObject* in_pOwner, const IMultiSwitchAware::Path& in_old,
                                                 const IMultiSwitchAware::Path& in_new)
    : MultiSwitchUndo(in_pOwner, L"Update Path"), m_old(in_old), m_new(in_new)
{
}

bool MultiSwitchUndo_SetPath::Apply(const IMultiSwitchAware::Path& in_from, const IMultiSwitchAware::Path& in_to)
{
    CSmartPtr<IZObject> hold;
    if (const CSmartPtr<IMultiSwitchEntry> entry = Entry(in_from, hold))
        entry->SetPath(in_to);
    return true;
}

MultiSwitchUndo_LinkUnlink::MultiSwitchUndo_LinkUnlink(const IZObject* in_pOwner,
                                                       const IMultiSwitchAware::Path& in_path, const GUID& in_target,
                                                       const CStdStr<wchar_t>& in_name, const GUID& in_workUnit,
                                                       const GUID& in_platform, bool in_bLink)
    : MultiSwitchUndo(in_pOwner, in_bLink ? L"Link" : L"Unlink"), m_path(in_path), m_target(in_target),
      m_workUnit(in_workUnit), m_platform(in_platform), m_targetName(in_name), m_bLink(in_bLink)
{
}

bool MultiSwitchUndo_LinkUnlink::Relink()
{
    CSmartPtr<IZObject> hold;
    if (const CSmartPtr<IMultiSwitchEntry> entry = Entry(m_path, hold))
        entry->LinkTarget(m_platform);
    return true;
}

bool MultiSwitchUndo_LinkUnlink::Restore()
{
    CSmartPtr<IZObject> hold;
    const CSmartPtr<IMultiSwitchEntry> entry = Entry(m_path, hold);
    if (!entry)
        return true;
    entry->UnlinkTarget(m_platform);
    if (m_target == GUID{})
        entry->SetObject(m_platform, GUID{}, CStdStr<wchar_t>(), GUID{});
    else
        entry->SetObject(m_platform, m_target, m_targetName, m_workUnit);
    return true;
}

MultiSwitchUndo_AddRemoveEntry::MultiSwitchUndo_AddRemoveEntry(const IZObject* in_pOwner, IMultiSwitchEntry* in_pEntry,
                                                               bool in_bAdd)
    : MultiSwitchUndo(in_pOwner, in_bAdd ? L"Add Entry" : L"Remove Entry"), m_bAdd(in_bAdd)
{
    m_copy.Attach(new MultiSwitchEntry(nullptr));
    MultiSwitchEntry::CopyEntry(in_pEntry, m_copy.Get(), true);
}

bool MultiSwitchUndo_AddRemoveEntry::ReAdd()
{
    CSmartPtr<IZObject> hold;
    IMultiSwitchAware* pOwner = Owner(hold);
    if (!pOwner)
        return true;
    CSmartPtr<IMultiSwitchEntry> entry;
    pOwner->CreateEntry(entry, m_copy->GetPath());
    if (entry)
        MultiSwitchEntry::CopyEntry(m_copy.Get(), entry.Get(), false);
    return true;
}

bool MultiSwitchUndo_AddRemoveEntry::Remove()
{
    CSmartPtr<IZObject> hold;
    IMultiSwitchAware* pOwner = Owner(hold);
    if (!pOwner)
        return true;
    CSmartPtr<IMultiSwitchEntry> entry = pOwner->FindEntry(m_copy->GetPath());
    if (entry)
        pOwner->DeleteEntry(entry);
    return true;
}

MultiSwitchUndo_MoveArgument::MultiSwitchUndo_MoveArgument(const IZObject* in_pOwner, std::uint16_t in_from,
                                                           std::uint16_t in_to)
    : MultiSwitchUndo(in_pOwner, L"Change Switch/State Order"), m_from(in_from), m_to(in_to)
{
}

bool MultiSwitchUndo_MoveArgument::Exchange()
{
    CSmartPtr<IZObject> hold;
    IMultiSwitchAware* pOwner = Owner(hold);
    if (!pOwner)
        return true;
    // The argument now sits at the gap it was moved to; moving it before its old place
    // reverses the move, and the reversed pair is kept for the next step.
    if (m_from < m_to)
        --m_to;
    else
        ++m_from;
    pOwner->MoveArgument(m_to, m_from);
    std::swap(m_from, m_to);
    return true;
}

MultiSwitchUndo_AddRemoveArgument::MultiSwitchUndo_AddRemoveArgument(const IZObject* in_pOwner, const GUID& in_group,
                                                                     std::uint16_t in_position, bool in_bAdd)
    : MultiSwitchUndo(in_pOwner, in_bAdd ? L"Add Switch/State Group" : L"Remove Switch/State Group"),
      m_group(in_group), m_position(in_position), m_bAdd(in_bAdd)
{
}

bool MultiSwitchUndo_AddRemoveArgument::ReAdd()
{
    CSmartPtr<IZObject> hold;
    IMultiSwitchAware* pOwner = Owner(hold);
    const CSmartPtr<IZObject> group = FindUndoObject<IZObject>(m_group);
    if (pOwner && group)
        pOwner->AddArgument(group->GetGuid(), group->GetName(), m_position);
    return true;
}

bool MultiSwitchUndo_AddRemoveArgument::Remove()
{
    CSmartPtr<IZObject> hold;
    if (IMultiSwitchAware* pOwner = Owner(hold))
        pOwner->RemoveArgumentAt(m_position);
    return true;
}
