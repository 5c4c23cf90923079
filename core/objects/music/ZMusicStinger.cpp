#include "core/objects/music/ZMusicStinger.h"

#include <string>

#include "base/strings/DisplayText.h"
#include "base/strings/WideFormat.h"
#include "core/editing/music/MusicStingerUndo.h"
#include "core/objectmodel/IMusicStingerAware.h"
#include "core/objectmodel/MediaNotifications.h"
#include "core/objectmodel/MixinUndo.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/repository/IDataManager.h"
#include "core/repository/undo/AutoComplexUndo.h"
#include "core/services/loadlog/LoadLogEntries.h"
#include "core/services/notifications/NotifyChannels.h"

namespace
{
// The class of "MusicStinger" in the object definitions.
const std::uint32_t kMusicStingerClassId = 0x260010u;

const ROString& StingerTriggerName()
{
    static const ROString s_name("Trigger");
    return s_name;
}

const ROString& StingerSegmentName()
{
    static const ROString s_name("Segment");
    return s_name;
}

// A reference's target as its record keeps it; all empty for none.
struct StingerTarget
{
    GUID target{};
    CStdStr<wchar_t> name;
    GUID workUnit{};
};

StingerTarget StingerTargetOf(IObjectReference* in_pRef)
{
    StingerTarget held;
    if (in_pRef)
    {
        held.target = in_pRef->GetTargetGuid();
        held.name = in_pRef->GetTargetName();
        held.workUnit = in_pRef->GetTargetWorkUnitGuid();
    }
    return held;
}

CSmartPtr<IZObject> StingerLookup(const GUID& in_guid)
{
    CSmartPtr<IZObject> object;
    if (IDataManager* pRepository = IDataManager::Get(); pRepository && !(in_guid == GUID{}))
        object.Attach(pRepository->GetObject(in_guid));
    return object;
}

// "MusicStingerReference": the owner's type and the owner (type 0 without one), the type of the
// missing target and the name the reference kept.
void LogStingerReference(IZObject* in_pOwner, ZObjectType in_targetType, const CStdStr<wchar_t>& in_name)
{
    using namespace LoadLogEntries;
    if (!Logger())
        return;
    Add("MusicStingerReference", {TypeOf(in_pOwner), Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(in_pOwner, true),
                                  Item<ProjectLoadLogSubItems::ZObjectTypeLogSubItem>(in_targetType), Text(in_name)});
}
} // namespace

ZMusicStinger::ZMusicStinger(std::uint32_t in_creationFlags) : Base(&kMusicStingerClassId, in_creationFlags)
{
}

ZMusicStinger::~ZMusicStinger()
{
    m_segment.Reset();
    m_trigger.Reset();
}

IZObject::ShortIdMode ZMusicStinger::GetShortIdMode() const
{
    return static_cast<IZObject::ShortIdMode>(GetShortIdModeOfType(ZObjectType_MusicStinger, this->GetCreationFlags()));
}

void ZMusicStinger::SetTrigger(const GUID& in_trigger, const CStdStr<wchar_t>& in_name, const GUID& in_workUnit)
{
    const StingerTarget previous = StingerTargetOf(m_trigger.Get());
    if (in_trigger == previous.target)
        return;
    const CSmartPtr<IZObject> hold(this);
    m_trigger.Reset();
    if (!(in_trigger == GUID{}))
        m_trigger.Attach(new ObjectReference<IZTrigger>(this, in_trigger, in_name, in_workUnit, kTriggerReferenceKind,
                                                        ROString(), GUID{}, ROString(), 0));
    MarkModified();
    if (IsUndoEnabled())
        MixinUndo::Record(new MusicStingerUndo_SetTrigger(this, previous.target, previous.workUnit, previous.name));
    MusicNotify::FireInteractiveMusic(MusicNotify::rosStingerTriggerChanged, this);
}

void ZMusicStinger::SetSegment(const GUID& in_segment, const CStdStr<wchar_t>& in_name, const GUID& in_workUnit)
{
    const StingerTarget previous = StingerTargetOf(m_segment.Get());
    if (in_segment == previous.target)
        return;
    const CSmartPtr<IZObject> hold(this);
    m_segment.Reset();
    if (!(in_segment == GUID{}))
    {
        m_segment.Attach(new ObjectReference<IZMusicSegment>(this, in_segment, in_name, in_workUnit,
                                                             kSegmentReferenceKind, ROString(), GUID{}, ROString(), 0));
        CSmartPtr<IZObject> segment;
        m_segment->GetTarget(segment);
        ZObjNotify::FireRelationChanged(ZObjNotify::rosRelationAdded, GetOwner(), segment.Get());
    }
    else if (const CSmartPtr<IZObject> former = StingerLookup(previous.target))
    {
        ZObjNotify::FireRelationChanged(ZObjNotify::rosRelationRemoved, GetOwner(), former.Get());
    }
    MarkModified();
    if (IsUndoEnabled())
        MixinUndo::Record(new MusicStingerUndo_SetSegment(this, previous.target, previous.workUnit, previous.name));
    MusicNotify::FireInteractiveMusic(MusicNotify::rosStingerSegmentChanged, this);
}

bool ZMusicStinger::SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value)
{
    const bool bChanged = Base::SetValue(in_desc, in_value);
    if (bChanged)
        MusicNotify::FireInteractiveMusic(MusicNotify::rosStingerPropertyChanged, this);
    return bChanged;
}

bool ZMusicStinger::Delete()
{
    if (IsDeleted())
        return true;
    const CSmartPtr<IZObject> hold(this);
    AutoZObjectDeleteComplexUndo group(this);
    SetSegment(GUID{}, CStdStr<wchar_t>(), GUID{});
    SetTrigger(GUID{}, CStdStr<wchar_t>(), GUID{});
    if (IZObject* pOwner = GetOwner())
        if (IMusicStingerAware* pAware = pOwner->GetMusicStingerAware())
            pAware->RemoveStinger(this);
    return Base::Delete();
}

bool ZMusicStinger::CopyTo(IZObject* in_pTarget, bool in_bWithChildren)
{
    if (!Base::CopyTo(in_pTarget, in_bWithChildren))
        return false;
    if (auto* pTarget = dynamic_cast<IZMusicStinger*>(in_pTarget))
    {
        // With their names and work units, so that a target not loaded stays known as it was.
        const StingerTarget trigger = StingerTargetOf(m_trigger.Get());
        const StingerTarget segment = StingerTargetOf(m_segment.Get());
        pTarget->SetTrigger(trigger.target, trigger.name, trigger.workUnit);
        pTarget->SetSegment(segment.target, segment.name, segment.workUnit);
    }
    return true;
}

CStdStr<wchar_t> ZMusicStinger::GetNameQualifier() const
{
    const std::wstring trigger = m_trigger ? m_trigger->GetTargetName() : StringHelp::Localize(L"No Trigger");
    const std::wstring segment = m_segment ? m_segment->GetTargetName() : StringHelp::Localize(L"No Segment");
    const CStdStr<wchar_t> format = StringHelp::Localize(L"Stinger : {0},{1}");
    std::wstring text;
    za::VFormatWide(std::wstring_view(format), za::MakeWideFormatArgs(trigger, segment), text);
    return CStdStr<wchar_t>(text.c_str());
}

bool ZMusicStinger::SetReference(const PropertyDescriptor& in_key, const GUID& in_target,
                                 const CStdStr<wchar_t>& in_targetName, const GUID& in_targetWorkUnit,
                                 const ROString& in_pluginName, std::uint32_t in_pluginClassId,
                                 bool in_bDeleteOldEmbedded)
{
    const bool bTrigger = in_key.name == StingerTriggerName();
    if (!bTrigger && !(in_key.name == StingerSegmentName()))
        return Base::SetReference(in_key, in_target, in_targetName, in_targetWorkUnit, in_pluginName,
                                  in_pluginClassId, in_bDeleteOldEmbedded);
    // An existing object of another kind is refused; an unknown GUID is kept as a missing target.
    if (const CSmartPtr<IZObject> target = StingerLookup(in_target))
        if (bTrigger ? dynamic_cast<IZTrigger*>(target.Get()) == nullptr
                     : dynamic_cast<IZMusicSegment*>(target.Get()) == nullptr)
            return false;
    if (bTrigger)
        SetTrigger(in_target, in_targetName, in_targetWorkUnit);
    else
        SetSegment(in_target, in_targetName, in_targetWorkUnit);
    return true;
}

void ZMusicStinger::GetReference(CSmartPtr<IObjectReference>& out_ref, const PropertyDescriptor& in_key) const
{
    if (in_key.name == StingerTriggerName())
        out_ref = m_trigger.Get();
    else if (in_key.name == StingerSegmentName())
        out_ref = m_segment.Get();
    else
        Base::GetReference(out_ref, in_key);
}

bool ZMusicStinger::IsOwnReference(const IObjectReference* in_pRef) const
{
    return in_pRef && (in_pRef == m_trigger.Get() || in_pRef == m_segment.Get());
}

void ZMusicStinger::ClearOwnReference(IObjectReference* in_pRef)
{
    if (in_pRef == m_trigger.Get())
        SetTrigger(GUID{}, CStdStr<wchar_t>(), GUID{});
    else if (in_pRef == m_segment.Get())
        SetSegment(GUID{}, CStdStr<wchar_t>(), GUID{});
}

void ZMusicStinger::OnReferenceTargetRenamed(IObjectReference* in_pRef)
{
    // The stored name follows the target's.
    if (IsOwnReference(in_pRef))
        MarkModified();
    else
        Base::OnReferenceTargetRenamed(in_pRef);
}

void ZMusicStinger::OnReferenceResolved(IObjectReference* in_pRef)
{
    if (!in_pRef || in_pRef != m_segment.Get())
    {
        Base::OnReferenceResolved(in_pRef);
        return;
    }
    CSmartPtr<IZObject> segment;
    in_pRef->GetTarget(segment);
    ZObjNotify::FireRelationChanged(ZObjNotify::rosRelationAdded, GetOwner(), segment.Get());
    MusicNotify::FireInteractiveMusic(MusicNotify::rosStingerSegmentChanged, this);
}

void ZMusicStinger::OnReferenceTargetRemoved(IObjectReference* in_pRef)
{
    if (IsOwnReference(in_pRef))
        ClearOwnReference(in_pRef);
    else
        Base::OnReferenceTargetRemoved(in_pRef);
}

void ZMusicStinger::OnReferenceUnresolved(IObjectReference* in_pRef)
{
    if (!IsOwnReference(in_pRef))
    {
        Base::OnReferenceUnresolved(in_pRef);
        return;
    }
    if (in_pRef->GetStatus() != ReferenceStatus_Missing)
        return;
    const CSmartPtr<IObjectReference> hold(in_pRef);
    LogStingerReference(GetOwner(), in_pRef == m_trigger.Get() ? ZObjectType_Trigger : ZObjectType_MusicSegment,
                        in_pRef->GetTargetName());
    ClearOwnReference(in_pRef);
}
