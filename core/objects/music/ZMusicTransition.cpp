#include "core/objects/music/ZMusicTransition.h"

#include <vector>

#include "base/strings/DisplayText.h"
#include "base/strings/WideFormat.h"
#include "core/objectmodel/IMusicTransitionAware.h"
#include "core/objectmodel/MediaNotifications.h"
#include "core/objectmodel/MixinUndo.h"
#include "core/objectmodel/ObjectLoading.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objectmodel/ZObjNotify.h"
#include "core/objects/music/IZMusicFade.h"
#include "core/objects/music/IZMusicRndSeqContainer.h"
#include "core/objects/music/MusicTransitionHelpers.h"
#include "core/editing/music/MusicTransitionUndo.h"
#include "core/project/IProjectManager.h"
#include "core/repository/IDataManager.h"
#include "core/repository/undo/AutoComplexUndo.h"
#include "core/repository/undo/ComplexUndoEvent.h"
#include "core/services/loadlog/LoadLogEntries.h"
#include "core/services/notifications/NotifyChannels.h"

namespace
{
// The class of "MusicTransition" in the object definitions.
const std::uint32_t kMusicTransitionClassId = 0x250010u;
// The kinds of the transition's own reference records.
constexpr std::int32_t kJumpToItemReferenceKind = 9;
constexpr std::int32_t kTransitionSegmentReferenceKind = 10;

// Index 0 the source, 1 the destination.
const ROString& ContextObjectName(int in_context)
{
    static const ROString s_names[] = {ROString("SourceContextObject"), ROString("DestinationContextObject")};
    return s_names[in_context];
}

const ROString& ContextTypeName(int in_context)
{
    static const ROString s_names[] = {ROString("SourceContextType"), ROString("DestinationContextType")};
    return s_names[in_context];
}

PropertyDescriptor SharedTransitionKey(const ROString& in_name)
{
    return PropertyDescriptor(GUID{}, in_name);
}

GUID CurrentTransitionPlatform()
{
    return IProjectManager::m_pInstance ? GUID(IProjectManager::m_pInstance->CurrentPlatformGUID()) : GUID{};
}

std::int32_t ReadTransitionInt(const IZObject& in_object, const PropertyDescriptor& in_key)
{
    za::Variant value;
    if (!in_object.GetValue(in_key, value) || !za::VariantChangeType(value, za::VT_I4))
        return 0;
    return value.m_value.i4;
}

bool ReadTransitionBool(const IZObject& in_object, const PropertyDescriptor& in_key)
{
    za::Variant value;
    return in_object.GetValue(in_key, value) && za::VariantChangeType(value, za::VT_BOOL) &&
           value.m_value.boolVal != 0;
}

CSmartPtr<IZObject> FindTransitionTarget(const GUID& in_guid)
{
    CSmartPtr<IZObject> object;
    if (IDataManager* pRepository = IDataManager::Get(); pRepository && !(in_guid == GUID{}))
        object.Attach(pRepository->GetObject(in_guid));
    return object;
}

CSmartPtr<IZObject> TargetOf(const IObjectReference* in_pRef)
{
    CSmartPtr<IZObject> target;
    if (in_pRef)
        in_pRef->GetTarget(target);
    return target;
}

bool IsProperAncestorOf(const IZObject* in_pAncestor, const IZObject* in_pObject)
{
    if (!in_pAncestor || !in_pObject)
        return false;
    for (const IZObject* p = in_pObject->GetParent(); p; p = p->GetParent())
        if (p == in_pAncestor)
            return true;
    return false;
}

// The playlist root of a playlist-container destination; null for any other destination.
CSmartPtr<IZObject> DestinationPlaylistRoot(const IZObject* in_pDestination)
{
    const auto* pContainer = dynamic_cast<const IZMusicRndSeqContainer*>(in_pDestination);
    if (!pContainer || in_pDestination->GetType() != ZObjectType_MusicPlaylistContainer)
        return {};
    return CSmartPtr<IZObject>(pContainer->GetPlaylistRoot().Get());
}

// The name a context reference keeps, else the text of its kind.
CStdStr<wchar_t> ContextText(const IZObject& in_transition, int in_context)
{
    CSmartPtr<IObjectReference> ref;
    in_transition.GetReference(ref, SharedTransitionKey(ContextObjectName(in_context)));
    if (ref)
        return ref->GetTargetName();
    const auto type = static_cast<IMusicTransitionAware::TransitionSourceDestinationType>(
        ReadTransitionInt(in_transition, SharedTransitionKey(ContextTypeName(in_context))));
    return MusicHelpers::GetTransitionSourceDestinationTypeName(type);
}
} // namespace

ZMusicTransition::ZMusicTransition(std::uint32_t in_creationFlags) : Base(&kMusicTransitionClassId, in_creationFlags)
{
}

ZMusicTransition::~ZMusicTransition()
{
    for (CSmartPtr<IZObject>& fade : m_fades)
    {
        if (fade)
            fade->SetOwner(nullptr);
        fade.Reset();
    }
    m_pJumpToPlaylistItem.Reset();
    m_pTransitionObject.Reset();
}

IZObject::ShortIdMode ZMusicTransition::GetShortIdMode() const
{
    return static_cast<IZObject::ShortIdMode>(GetShortIdModeOfType(ZObjectType_MusicTransition, this->GetCreationFlags()));
}

void ZMusicTransition::SetJumpToPlaylistItem(const GUID& in_item, const CStdStr<wchar_t>& in_name)
{
    const GUID previous = m_pJumpToPlaylistItem ? m_pJumpToPlaylistItem->GetTargetGuid() : GUID{};
    if (in_item == previous)
        return;
    const CSmartPtr<IZObject> hold(this);
    CSmartPtr<ObjectReference<IZMusicPlaylistItem>> ref;
    if (!(in_item == GUID{}))
        ref.Attach(new ObjectReference<IZMusicPlaylistItem>(this, in_item, in_name, GUID{}, kJumpToItemReferenceKind,
                                                            ROString(), GUID{}, ROString(), 0));
    m_pJumpToPlaylistItem = ref;
    MarkModified();
    if (IsUndoEnabled())
        MixinUndo::Record(new MusicTransitionUndo_JumpToPlaylistItem(this, previous));
    MusicNotify::FireInteractiveMusic(MusicNotify::rosTransitionJumpToPlaylistItemChanged, this);
}

void ZMusicTransition::SetTransitionObject(const GUID& in_segment, const CStdStr<wchar_t>& in_name,
                                           const GUID& in_workUnit)
{
    const GUID previous = m_pTransitionObject ? m_pTransitionObject->GetTargetGuid() : GUID{};
    const GUID previousWorkUnit = m_pTransitionObject ? m_pTransitionObject->GetTargetWorkUnitGuid() : GUID{};
    const CStdStr<wchar_t> previousName = m_pTransitionObject ? m_pTransitionObject->GetTargetName() : CStdStr<wchar_t>();
    if (in_segment == previous)
        return;
    const CSmartPtr<IZObject> hold(this);
    // Only the root has an owner of its own: the relation is the node's.
    const CSmartPtr<IZObject> node = GetTransitionRootOwner();
    if (!(in_segment == GUID{}))
    {
        CSmartPtr<ObjectReference<IZMusicSegment>> ref;
        ref.Attach(new ObjectReference<IZMusicSegment>(this, in_segment, in_name, in_workUnit,
                                                       kTransitionSegmentReferenceKind, ROString(), GUID{}, ROString(),
                                                       0));
        m_pTransitionObject = ref;
        ZObjNotify::FireRelationChanged(ZObjNotify::rosRelationAdded, node.Get(), TargetOf(ref.Get()).Get());
    }
    else
    {
        const CSmartPtr<IZObject> former = FindTransitionTarget(previous);
        ZObjNotify::FireRelationChanged(ZObjNotify::rosRelationRemoved, node.Get(),
                                        dynamic_cast<IZMusicSegment*>(former.Get()) ? former.Get() : nullptr);
        m_pTransitionObject.Reset();
    }
    MarkModified();
    if (IsUndoEnabled())
        MixinUndo::Record(new MusicTransitionUndo_SetTransitionObject(this, previous, previousWorkUnit, previousName));
    MusicNotify::FireInteractiveMusic(MusicNotify::rosTransitionTransitionObjectChanged, this);
}

CSmartPtr<IZMusicPlaylistItem> ZMusicTransition::GetJumpToPlaylistItem() const
{
    return CSmartPtr<IZMusicPlaylistItem>(m_pJumpToPlaylistItem ? m_pJumpToPlaylistItem->GetTypedTarget() : nullptr);
}

CSmartPtr<IObjectReference> ZMusicTransition::GetTransitionObjectReference() const
{
    return CSmartPtr<IObjectReference>(m_pTransitionObject.Get());
}

CSmartPtr<IZObject> ZMusicTransition::GetTransitionRootOwner() const
{
    const IZObject* pTop = this;
    while (pTop->GetParent())
        pTop = pTop->GetParent();
    return CSmartPtr<IZObject>(pTop->GetOwner());
}

void ZMusicTransition::SetFade(std::int32_t in_type, IZObject* in_pFade)
{
    // The type indexes the slots and may come from a document or an undo record.
    if (!IsFadeSlot(in_type))
        return;
    const CSmartPtr<IZObject> hold(this);
    CSmartPtr<IZObject>& slot = m_fades[in_type];
    if (slot)
        slot->SetOwner(nullptr);
    if (IsUndoEnabled())
        MixinUndo::Record(new MusicTransitionUndo_SetFade(this, slot ? slot->GetGuid() : GUID{}, in_type));
    auto* pFade = dynamic_cast<IZMusicFade*>(in_pFade);
    slot = pFade ? in_pFade : nullptr;
    MarkModified();
    if (pFade)
    {
        pFade->SetTransitionFadeType(in_type);
        pFade->SetOwner(this);
    }
}

void ZMusicTransition::CreateFade(std::int32_t in_type)
{
    IDataManager* pRepository = IDataManager::Get();
    if (!IsFadeSlot(in_type) || m_fades[in_type] || !pRepository)
        return;
    const CSmartPtr<IZObject> hold(this);
    MixinUndo::ScopedGroup group(IsUndoEnabled(), new ComplexUndoWithFirstEventName());
    CSmartPtr<IZObject> fade;
    fade.Attach(pRepository->CreateObject(ZObjectType_MusicFade, 0, GUID{}, 0));
    if (!dynamic_cast<IZMusicFade*>(fade.Get()))
        return;
    fade->SetName(MusicHelpers::GetFadeName(static_cast<FadeType>(in_type)));
    const bool bFadeOut = in_type == FadeType_SourceFadeOut || in_type == FadeType_TransitionFadeOut;
    fade->SetValue(SharedTransitionKey(ROString("FadeType")), za::Variant(std::int16_t(bFadeOut ? 1 : 0)));
    SetFade(in_type, fade.Get());
}

CSmartPtr<IZObject> ZMusicTransition::GetFade(std::int32_t in_type, bool in_bFallback) const
{
    if (!IsFadeSlot(in_type))
        return {};
    if (m_fades[in_type] || !in_bFallback)
        return m_fades[in_type];
    IZProject* pProject = IProjectManager::m_pInstance ? IProjectManager::m_pInstance->GetProject() : nullptr;
    return pProject ? pProject->GetDefaultMusicFade() : CSmartPtr<IZObject>();
}

bool ZMusicTransition::SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value)
{
    const CSmartPtr<IZObject> hold(this);
    const bool bResult = Base::SetValue(in_desc, in_value);
    if (!bResult || IsObjectLoading(*this))
        return bResult;
    MusicNotify::FireInteractiveMusic(MusicNotify::rosTransitionPropertyChanged, this);
    if (in_desc.name == ContextTypeName(0) || in_desc.name == ContextTypeName(1))
        MusicNotify::FireInteractiveMusic(MusicNotify::rosTransitionContextChanged, this);
    return bResult;
}

bool ZMusicTransition::Delete()
{
    if (IsDeleted() || m_bDeleting)
        return true;
    const CSmartPtr<IZObject> hold(this);
    m_bDeleting = true;
    AutoZObjectDeleteComplexUndo group(this);
    SetTransitionObject(GUID{}, CStdStr<wchar_t>(), GUID{});
    for (std::int32_t type = 0; type < kFadeSlotCount; ++type)
        if (const CSmartPtr<IZObject> fade = m_fades[type])
            fade->Delete();
    if (auto* pNode = dynamic_cast<IMusicTransitionAware*>(GetOwner()))
        pNode->SetTransitionRoot(nullptr);
    // The descendants go first, deepest and last first, each on its own: a stored tree may nest
    // folders deeper than a recursive deletion could follow.
    std::vector<CSmartPtr<IZObject>> preorder;
    std::vector<IZObject*> pending(GetChildList().rbegin(), GetChildList().rend());
    while (!pending.empty())
    {
        IZObject* pElement = pending.back();
        pending.pop_back();
        preorder.emplace_back(pElement);
        const std::vector<IZObject*>& children = pElement->GetChildList();
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    bool bResult = true;
    for (auto it = preorder.rbegin(); it != preorder.rend(); ++it)
        bResult = (*it)->Delete() && bResult;
    bResult = Base::Delete() && bResult;
    m_bDeleting = false;
    return bResult;
}

void ZMusicTransition::SetOwner(IZObject* in_pOwner)
{
    if (in_pOwner == GetOwner())
        return;
    const CSmartPtr<IZObject> hold(this);
    Base::SetOwner(in_pOwner);
    // Replaying history brings these adjustments back through the events recorded with them.
    if (!IsUndoEnabled() || MixinUndo::IsBusy())
        return;
    if (!in_pOwner)
    {
        ResetContexts();
        return;
    }
    CSmartPtr<IObjectReference> destinationRef;
    GetReference(destinationRef, SharedTransitionKey(ContextObjectName(1)));
    const CSmartPtr<IZObject> destination = TargetOf(destinationRef.Get());
    if (destination && destination->GetType() == ZObjectType_MusicPlaylistContainer)
    {
        const CSmartPtr<IZMusicPlaylistItem> item = GetJumpToPlaylistItem();
        if (item && item->GetOwner() == destination.Get())
            return;
        const CSmartPtr<IZObject> root = DestinationPlaylistRoot(destination.Get());
        SetJumpToPlaylistItem(root ? root->GetGuid() : GUID{}, root ? root->GetName() : CStdStr<wchar_t>());
        return;
    }
    SetJumpToPlaylistItem(GUID{}, CStdStr<wchar_t>());
}

void ZMusicTransition::ResetContexts()
{
    // Pre-order without recursion: a stored tree may nest folders without limit.
    std::vector<CSmartPtr<IZObject>> pending{CSmartPtr<IZObject>(this)};
    while (!pending.empty())
    {
        const CSmartPtr<IZObject> element = pending.back();
        pending.pop_back();
        if (auto* pTransition = dynamic_cast<ZMusicTransition*>(element.Get()))
            pTransition->ResetOwnContexts();
        const std::vector<IZObject*>& children = element->GetChildList();
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
}

void ZMusicTransition::ResetOwnContexts()
{
    ResetContext(0);
    ResetContext(1);
    SetJumpToPlaylistItem(GUID{}, CStdStr<wchar_t>());
}

void ZMusicTransition::ResetContext(int in_context)
{
    SetValue(SharedTransitionKey(ContextTypeName(in_context)),
             za::Variant(std::int16_t(IMusicTransitionAware::TransitionContext_Any)));
    SetReference(SharedTransitionKey(ContextObjectName(in_context)), GUID{}, CStdStr<wchar_t>(), GUID{}, ROString(), 0,
                 false);
}

bool ZMusicTransition::CopyTo(IZObject* in_pTarget, bool in_bWithChildren)
{
    if (!Base::CopyTo(in_pTarget, in_bWithChildren))
        return false;
    auto* pTarget = dynamic_cast<ZMusicTransition*>(in_pTarget);
    if (!pTarget)
        return true;
    pTarget->SetJumpToPlaylistItem(m_pJumpToPlaylistItem ? m_pJumpToPlaylistItem->GetTargetGuid() : GUID{},
                                   CStdStr<wchar_t>());
    pTarget->SetTransitionObject(m_pTransitionObject ? m_pTransitionObject->GetTargetGuid() : GUID{},
                                 CStdStr<wchar_t>(), GUID{});
    IDataManager* pRepository = IDataManager::Get();
    for (std::int32_t type = 0; type < kFadeSlotCount && pRepository; ++type)
    {
        if (!m_fades[type])
            continue;
        CSmartPtr<IZObject> copy;
        copy.Attach(pRepository->CopyObject(m_fades[type].Get(), in_pTarget->GetCreationFlags(), true, GUID{}, 0, 0,
                                            false));
        if (copy)
            pTarget->SetFade(type, copy.Get());
    }
    return true;
}

CStdStr<wchar_t> ZMusicTransition::GetNameQualifier() const
{
    const GUID platform = CurrentTransitionPlatform();
    const auto Kind = [&](int in_context) {
        const auto type = static_cast<IMusicTransitionAware::TransitionSourceDestinationType>(
            ReadTransitionInt(*this, PropertyDescriptor(platform, ContextTypeName(in_context))));
        return std::wstring(MusicHelpers::GetTransitionSourceDestinationTypeName(type));
    };
    return CStdStr<wchar_t>(za::FormatWide(L"Transition : {0},{1}", Kind(0), Kind(1)).c_str());
}

IZObject* ZMusicTransition::GetNamingOwner() const
{
    if (IZObject* pParent = GetParent())
        return pParent;
    if (IZObject* pOwner = GetOwner())
        return pOwner;
    return const_cast<ZMusicTransition*>(this);
}

int ZMusicTransition::ContextOf(const IObjectReference* in_pRef) const
{
    if (!in_pRef)
        return -1;
    for (int context = 0; context < 2; ++context)
    {
        CSmartPtr<IObjectReference> current;
        GetReference(current, SharedTransitionKey(ContextObjectName(context)));
        if (current.Get() == in_pRef)
            return context;
    }
    return -1;
}

void ZMusicTransition::ValidateReference(IObjectReference* in_pRef, std::set<IZObject*>& io_toDelete)
{
    const CSmartPtr<IZObject> hold(this);
    if (ContextOf(in_pRef) >= 0)
    {
        const CSmartPtr<IZObject> node = GetTransitionRootOwner();
        if (in_pRef->IsResolved() && node && IsProperAncestorOf(node.Get(), TargetOf(in_pRef).Get()))
        {
            Base::ValidateReference(in_pRef, io_toDelete);
            return;
        }
        // One message per transition, however many of its contexts are wrong.
        if (!io_toDelete.insert(this).second)
            return;
        using namespace LoadLogEntries;
        Add("MusicTransitionAwareInvalidContext",
            {TypeOf(node.Get()), Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(node.Get(), true),
             Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(this, false), Text(ContextText(*this, 0)),
             Text(ContextText(*this, 1)), Text(in_pRef->GetTargetName())});
        return;
    }
    if (in_pRef == m_pJumpToPlaylistItem.Get())
    {
        if (const CSmartPtr<IZMusicPlaylistItem> item = GetJumpToPlaylistItem())
        {
            CSmartPtr<IObjectReference> destinationRef;
            GetReference(destinationRef, SharedTransitionKey(ContextObjectName(1)));
            const CSmartPtr<IZObject> destination = TargetOf(destinationRef.Get());
            const CSmartPtr<IZObject> root = DestinationPlaylistRoot(destination.Get());
            if (!root || !(root.Get() == item.Get() || IsProperAncestorOf(root.Get(), item.Get())))
            {
                using namespace LoadLogEntries;
                Add("MusicTransitionInvalidJumpToPlaylistItem",
                    {Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(GetTransitionRootOwner().Get(), false),
                     Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(this, true),
                     Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(destination.Get(), false)});
                SetJumpToPlaylistItem(root ? root->GetGuid() : GUID{}, root ? root->GetName() : CStdStr<wchar_t>());
            }
        }
    }
    Base::ValidateReference(in_pRef, io_toDelete);
}

void ZMusicTransition::OnReferenceResolved(IObjectReference* in_pRef)
{
    if (!in_pRef || in_pRef != m_pTransitionObject.Get())
    {
        Base::OnReferenceResolved(in_pRef);
        return;
    }
    const CSmartPtr<IZObject> hold(this);
    ZObjNotify::FireRelationChanged(ZObjNotify::rosRelationAdded, GetTransitionRootOwner().Get(),
                                    TargetOf(in_pRef).Get());
    MusicNotify::FireInteractiveMusic(MusicNotify::rosTransitionTransitionObjectChanged, this);
}

void ZMusicTransition::OnReferenceTargetRemoved(IObjectReference* in_pRef)
{
    const CSmartPtr<IZObject> hold(this);
    if (in_pRef && in_pRef == m_pTransitionObject.Get())
        SetTransitionObject(GUID{}, CStdStr<wchar_t>(), GUID{});
    else if (in_pRef && in_pRef == m_pJumpToPlaylistItem.Get())
        SetJumpToPlaylistItem(GUID{}, CStdStr<wchar_t>());
    else if (const int context = ContextOf(in_pRef); context >= 0)
        ResetContext(context);
    else
        Base::OnReferenceTargetRemoved(in_pRef);
}

void ZMusicTransition::OnReferenceUnresolved(IObjectReference* in_pRef)
{
    const bool bSegment = in_pRef && in_pRef == m_pTransitionObject.Get();
    const bool bJumpTo = in_pRef && in_pRef == m_pJumpToPlaylistItem.Get();
    if (!bSegment && !bJumpTo)
    {
        // The check after loading judges the contexts.
        if (ContextOf(in_pRef) < 0)
            Base::OnReferenceUnresolved(in_pRef);
        return;
    }
    if (in_pRef->GetStatus() != ReferenceStatus_Missing)
        return;
    const CSmartPtr<IZObject> hold(this);
    const CSmartPtr<IObjectReference> ref(in_pRef);
    const CSmartPtr<IZObject> node = GetTransitionRootOwner();
    using namespace LoadLogEntries;
    IProjectLoadLogger::SubItems items{TypeOf(node.Get()),
                                       Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(node.Get(), true)};
    if (bSegment)
    {
        items.push_back(Text(ref->GetTargetName()));
        Add("MusicTransitionTransitionObjectReference", items);
        SetTransitionObject(GUID{}, CStdStr<wchar_t>(), GUID{});
    }
    else
    {
        Add("MusicTransitionJumpToPlaylistItemReference", items);
        SetJumpToPlaylistItem(GUID{}, CStdStr<wchar_t>());
    }
}

void ZMusicTransition::OnReferenceTargetAttached(IObjectReference* in_pRef)
{
    const int context = ContextOf(in_pRef);
    if (context < 0 || MixinUndo::IsBusy() || !in_pRef->IsResolved())
    {
        Base::OnReferenceTargetAttached(in_pRef);
        return;
    }
    const CSmartPtr<IZObject> hold(this);
    const CSmartPtr<IZObject> node = GetTransitionRootOwner();
    if (!node || !IsProperAncestorOf(node.Get(), TargetOf(in_pRef).Get()))
        ResetContext(context);
}

bool ZMusicTransition::IsReferenceInEffect(IObjectReference* in_pRef)
{
    if (in_pRef && in_pRef == m_pTransitionObject.Get())
        return ReadTransitionBool(*this, PropertyDescriptor(CurrentTransitionPlatform(), ROString("UseTransitionObject")));
    if (in_pRef && in_pRef == m_pJumpToPlaylistItem.Get())
        return true;
    if (const int context = ContextOf(in_pRef); context >= 0)
        return ReadTransitionInt(*this, SharedTransitionKey(ContextTypeName(context))) ==
               IMusicTransitionAware::TransitionContext_Object;
    return Base::IsReferenceInEffect(in_pRef);
}

void ZMusicTransition::OnReferenceChanged(const PropertyDescriptor& in_key, const IZObject::ReferenceData& in_old,
                                          const GUID& in_newTarget)
{
    Base::OnReferenceChanged(in_key, in_old, in_newTarget);
    if (IsObjectLoading(*this) || !(in_key.name == ContextObjectName(1)) || !GetJumpToPlaylistItem() ||
        MixinUndo::IsBusy())
        return;
    SetJumpToPlaylistItem(GUID{}, CStdStr<wchar_t>());
}
