#include "core/editing/multiswitch/MultiSwitchEntry.h"

#include <cstring>

#include "core/editing/multiswitch/MultiSwitchUndo.h"
#include "core/objectmodel/IMultiSwitchAware.h"
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/KernelSeam.h"
#include "core/objectmodel/MultiSwitchCore.h"
#include "core/objectmodel/ObjectLoading.h"
#include "core/objectmodel/MixinUndo.h"
#include "core/objectmodel/ObjectReference.h"
#include "core/objectmodel/PropertyDeclarations.h"
#include "core/objectmodel/TopicNotify.h"
#include "core/repository/IDataManager.h"
#include "core/repository/undo/ComplexUndoEvent.h"
#include "core/services/notifications/NotifyChannels.h"

namespace
{
// The record kind of an entry's target references.
constexpr std::int32_t kEntryTargetKind = 6;

struct TargetData
{
    GUID target{};
    CStdStr<wchar_t> name;
    GUID workUnit{};
};

TargetData DataOf(IObjectReference* in_pRef)
{
    if (!in_pRef)
        return {};
    return {in_pRef->GetTargetGuid(), in_pRef->GetTargetName(), in_pRef->GetTargetWorkUnitGuid()};
}

CSmartPtr<IZObject> LookupEntryObject(const GUID& in_guid)
{
    CSmartPtr<IZObject> object;
    if (IDataManager* pRepository = IDataManager::Get(); pRepository && !(in_guid == GUID{}))
        object.Attach(pRepository->GetObject(in_guid));
    return object;
}
} // namespace

MultiSwitchEntry::MultiSwitchEntry(IZObject* in_pOwner) : m_pOwner(in_pOwner)
{
    SetClassId(kClassId);
}

MultiSwitchEntry::~MultiSwitchEntry() = default;

IMultiSwitchAware* MultiSwitchEntry::OwnerAware() const
{
    return m_pOwner ? m_pOwner->GetMultiSwitchAware() : nullptr;
}

bool MultiSwitchEntry::OwnerRecords() const
{
    return m_pOwner && m_pOwner->IsUndoEnabled();
}

void MultiSwitchEntry::SetPath(const Path& in_path)
{
    IMultiSwitchAware* pAware = OwnerAware();
    if (pAware)
    {
        // Two entries with one path could no longer be told apart by undo.
        const CSmartPtr<IMultiSwitchEntry> holder =
            pAware->FindEntry(MultiSwitchCore::FitPath(pAware->GetArgumentList(), in_path));
        if (holder && holder.Get() != this)
            return;
    }
    MarkModified();
    if (!pAware)
        return;
    const CSmartPtr<IZObject> hold(m_pOwner);
    const CSmartPtr<IMultiSwitchEntry> self(this);
    const Path old = m_path;
    if (OwnerRecords())
        MixinUndo::Record(new MultiSwitchUndo_SetPath(m_pOwner, old, in_path));
    pAware->UnregisterEntryPath(this, old);
    pAware->RegisterEntryPath(this, in_path);
    DialogueEventNotify::FireEntryChanged(DialogueEventNotify::rosPathChanged, m_pOwner, this);
}

void MultiSwitchEntry::GetPathObjects(std::vector<CSmartPtr<IZObject>>& out_objects) const
{
    out_objects.clear();
    for (const GUID& value : m_path)
        if (CSmartPtr<IZObject> object = LookupEntryObject(value))
            out_objects.push_back(object);
}

CStdStr<wchar_t> MultiSwitchEntry::GetPathText() const
{
    CStdStr<wchar_t> text;
    IMultiSwitchAware* pAware = OwnerAware();
    if (!pAware)
        return text;
    for (const GUID& value : m_path)
    {
        const CSmartPtr<IZObject> object = LookupEntryObject(value);
        if (!text.empty())
            text += L".";
        // A value whose object is gone shows as "?".
        if (!object)
            text += L"?";
        else if (pAware->IsArgumentType(object->GetType()))
            text += L"*";
        else
            text += object->GetName();
    }
    return text;
}

void MultiSwitchEntry::InsertPathElement(const GUID& in_value, std::uint16_t in_index)
{
    const std::size_t at = in_index < m_path.size() ? in_index : m_path.size();
    m_path.insert(m_path.begin() + static_cast<std::ptrdiff_t>(at), in_value);
}

void MultiSwitchEntry::MovePathElement(std::uint16_t in_from, std::uint16_t in_to)
{
    if (in_from >= m_path.size())
        return;
    const GUID value = m_path[in_from];
    m_path.erase(m_path.begin() + in_from);
    std::size_t at = in_to > in_from + 1 ? in_to - 1u : in_to;
    if (at > m_path.size())
        at = m_path.size();
    m_path.insert(m_path.begin() + static_cast<std::ptrdiff_t>(at), value);
}

void MultiSwitchEntry::RemovePathElement(std::uint16_t in_index)
{
    if (in_index < m_path.size())
        m_path.erase(m_path.begin() + in_index);
}

void MultiSwitchEntry::GetObjectReference(const GUID& in_platform, CSmartPtr<IObjectReference>& out_ref) const
{
    out_ref = m_targets.Get(in_platform);
}

void MultiSwitchEntry::GetObjectReferences(ReferenceMap& io_refs) const
{
    for (const auto& [platform, ref] : m_targets.GetObjects())
        io_refs[platform] = ref;
}

void MultiSwitchEntry::SetObject(const GUID& in_platform, const GUID& in_target, const CStdStr<wchar_t>& in_name,
                                 const GUID& in_targetWorkUnit)
{
    const CSmartPtr<IMultiSwitchEntry> self(this);
    const TargetData old = DataOf(m_targets.Get(in_platform));
    MarkModified();
    if (OwnerRecords())
        MixinUndo::Record(new MultiSwitchUndo_Set(m_pOwner, m_path, in_platform, old.target, old.name, old.workUnit));
    CSmartPtr<IObjectReference> ref;
    if (!(in_target == GUID{}))
        ref.Attach(new ObjectReference<IZObject>(this, in_target, in_name, in_targetWorkUnit, kEntryTargetKind,
                                                 ROString(), in_platform, ROString(), 0));
    m_targets.Set(in_platform, ref.Get());
    AnnounceTarget();
}

void MultiSwitchEntry::ChangeLink(const GUID& in_platform, bool in_bLink)
{
    if (in_platform == GUID{} || m_targets.IsLinked(in_platform) == in_bLink)
        return;
    const CSmartPtr<IMultiSwitchEntry> self(this);
    const TargetData old = DataOf(m_targets.Get(in_platform));
    if (in_bLink)
        m_targets.Link(in_platform);
    else
        m_targets.Unlink(in_platform);
    MarkModified();
    if (!m_pOwner)
        return;
    if (OwnerRecords())
        MixinUndo::Record(new MultiSwitchUndo_LinkUnlink(m_pOwner, m_path, old.target, old.name, old.workUnit,
                                                         in_platform, in_bLink));
    AnnounceTarget();
}

void MultiSwitchEntry::AnnounceTarget()
{
    if (m_pOwner)
        DialogueEventNotify::FireEntryChanged(DialogueEventNotify::rosAudioNodeChanged, m_pOwner, this);
}

void MultiSwitchEntry::OnReferenceTargetAttached(IObjectReference* in_pRef)
{
    if (!m_pOwner || m_pOwner->GetType() != ZObjectType_MusicSwitchContainer || IsObjectLoading(*m_pOwner) ||
        !in_pRef || !in_pRef->IsResolved())
        return;
    CSmartPtr<IZObject> target;
    in_pRef->GetTarget(target);
    if (!target)
        return;
    const IZObject* pAncestor = target->GetParent();
    while (pAncestor && pAncestor->GetType() == ZObjectType_Folder)
        pAncestor = pAncestor->GetParent();
    if (pAncestor == m_pOwner)
        return;
    const CSmartPtr<IZObject> hold(m_pOwner);
    const CSmartPtr<IMultiSwitchEntry> self(this);
    MixinUndo::ScopedGroup group(OwnerRecords(), new ComplexUndoWithLastEventName());
    if (MixinUndo::IsBusy())
        return;
    ReferenceMap refs;
    GetObjectReferences(refs);
    for (const auto& [platform, ref] : refs)
        if (ref.Get() == in_pRef)
            SetObject(platform, GUID{}, CStdStr<wchar_t>(), GUID{});
}

bool MultiSwitchEntry::SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value)
{
    const CSmartPtr<IMultiSwitchEntry> self(this);
    const bool bChanged = Base::SetValue(in_desc, in_value);
    if (bChanged && m_pOwner)
        DialogueEventNotify::FireEntryChanged(DialogueEventNotify::rosEntryPropertyChanged, m_pOwner, this);
    return bChanged;
}

bool MultiSwitchEntry::CopyValuesTo(IPropertySet* in_pOther) const
{
    if (!in_pOther || in_pOther->GetClassId() != GetClassId())
        return false;
    return Base::CopyValuesTo(in_pOther);
}

void MultiSwitchEntry::CopyPlatformSettings(const GUID& in_from, const GUID& in_to)
{
    const CSmartPtr<IMultiSwitchEntry> self(this);
    Base::CopyPlatformSettings(in_from, in_to);
    if (!m_targets.IsLinked(in_from))
    {
        UnlinkTarget(in_to);
        const TargetData source = DataOf(m_targets.Get(in_from));
        SetObject(in_to, source.target, source.name, source.workUnit);
    }
    else
        LinkTarget(in_to);
}

void MultiSwitchEntry::MarkModified()
{
    if (m_pOwner)
        m_pOwner->MarkModified();
}

bool MultiSwitchEntry::IsUndoEnabled() const
{
    return OwnerRecords() && Base::IsUndoEnabled();
}

std::pair<bool, bool> MultiSwitchEntry::GetUIRange(const ROString& in_name, double& out_min, double& out_max) const
{
    if (!GetPluginProperty(in_name))
        return {false, false};
    za::VariantType type = za::VT_EMPTY;
    GetValueType(in_name, type);
    if (type == za::VT_BOOL)
    {
        out_min = 0.0;
        out_max = 1.0;
        return {true, true};
    }
    if (type == za::VT_BSTR)
        return {true, true};
    za::Variant min, max;
    if (GetPropertyRange(in_name, min, max) && za::VariantChangeType(min, za::VT_R8) &&
        za::VariantChangeType(max, za::VT_R8))
    {
        out_min = min.m_value.r8;
        out_max = max.m_value.r8;
        return {true, true};
    }
    za::Variant value;
    double current = 0.0;
    if (GetValue(PropertyDescriptor(GUID{}, in_name), value) && za::VariantChangeType(value, za::VT_R8))
        current = value.m_value.r8;
    out_min = current - 100000.0;
    out_max = current + 100000.0;
    return {false, false};
}

PluginProperty* MultiSwitchEntry::GetPluginProperty(const ROString& in_name) const
{
    return KernelSeam<IPropertyDeclarations>::Get().GetPluginProperty(GetClassId(), in_name);
}

void MultiSwitchEntry::GetPropertySetGetter(CSmartPtr<IPropertySetGetter>& out_getter)
{
    out_getter.Attach(new MultiSwitchEntryPropertySetGetter(m_pOwner ? m_pOwner->GetGuid() : GUID{}, m_path));
}

void MultiSwitchEntry::CopyEntry(IMultiSwitchEntry* in_pSource, IMultiSwitchEntry* in_pDestination,
                                 bool in_bWithPath)
{
    if (!in_pSource || !in_pDestination)
        return;
    if (in_bWithPath)
        for (const GUID& value : in_pSource->GetPath())
            in_pDestination->InsertPathElement(value, 0xFFFF);
    ReferenceMap refs;
    in_pSource->GetObjectReferences(refs);
    for (const auto& [platform, ref] : refs)
    {
        if (!(platform == GUID{}))
            in_pDestination->UnlinkTarget(platform);
        const TargetData data = DataOf(ref.Get());
        in_pDestination->SetObject(platform, data.target, data.name, data.workUnit);
    }
    in_pSource->CopyValuesTo(in_pDestination);
}

bool MultiSwitchEntryPropertySetGetter::GetPropertySet(CSmartPtr<IPropertySet>& out_set)
{
    out_set = nullptr;
    const CSmartPtr<IZObject> owner = LookupEntryObject(m_owner);
    IMultiSwitchAware* pAware = owner ? owner->GetMultiSwitchAware() : nullptr;
    const CSmartPtr<IMultiSwitchEntry> entry = pAware ? pAware->FindEntry(m_path) : CSmartPtr<IMultiSwitchEntry>();
    out_set = entry.Get();
    return out_set != nullptr;
}

int MultiSwitchEntryPropertySetGetter::Compare(IPropertySetGetter* in_pOther)
{
    if (auto* pOther = dynamic_cast<MultiSwitchEntryPropertySetGetter*>(in_pOther))
    {
        if (const int owner = std::memcmp(&m_owner, &pOther->m_owner, sizeof(GUID)))
            return owner;
        if (pOther->m_path.size() != m_path.size())
            return static_cast<int>(pOther->m_path.size()) - static_cast<int>(m_path.size());
        for (std::size_t i = 0; i < m_path.size(); ++i)
            if (const int value = std::memcmp(&m_path[i], &pOther->m_path[i], sizeof(GUID)))
                return value;
        return 0;
    }
    CSmartPtr<IPropertySet> mine;
    CSmartPtr<IPropertySet> other;
    GetPropertySet(mine);
    if (in_pOther)
        in_pOther->GetPropertySet(other);
    if (mine.Get() == other.Get())
        return 0;
    return mine.Get() < other.Get() ? -1 : 1;
}
