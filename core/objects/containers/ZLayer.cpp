#include "core/objects/containers/ZLayer.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "base/strings/DisplayText.h"
#include "core/objectmodel/MixinUndo.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objects/containers/IZLayerContainer.h"
#include "core/objects/containers/LayerNotifications.h"
#include "core/repository/IDataManager.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/repository/undo/AutoComplexUndo.h"
#include "core/repository/undo/LayerUndo.h"
#include "core/services/constants/PropNames.h"
#include "core/services/constants/RefNames.h"
#include "core/services/loadlog/LoadLogEntries.h"
#include "core/services/notifications/NotifyChannels.h"

namespace
{
const std::uint32_t& LayerClassId()
{
    static const std::uint32_t s_classId = GetZObjectTypeInfo(ZObjectType_BlendTrack)->ClassId();
    return s_classId;
}

const ROString& LayerRefMgrChannel()
{
    static const ROString s_channel("ObjectReferenceMgrUpAndRunning");
    return s_channel;
}

const wchar_t* const kCreateAssocsName = L"Create Blend Track Association(s)";

CSmartPtr<IZObject> LayerLookup(const GUID& in_guid)
{
    CSmartPtr<IZObject> object;
    if (!(in_guid == GUID{}))
        if (IDataManager* pRepository = IDataManager::Get())
            object.Attach(pRepository->GetObject(in_guid));
    return object;
}

// A group of association changes, between the brace notifications, recorded as one step named
// after its first event.
class LayerChangeScope
{
public:
    explicit LayerChangeScope(bool in_bUndo) : m_group(in_bUndo, new LayerAssoc_MultipleChangesComplexUndo())
    {
        LayerNotify::FireMultipleChangesBrace(true);
    }
    ~LayerChangeScope() { LayerNotify::FireMultipleChangesBrace(false); }
    LayerChangeScope(const LayerChangeScope&) = delete;
    LayerChangeScope& operator=(const LayerChangeScope&) = delete;

private:
    MixinUndo::ScopedGroup m_group;
};

void LogLayerIssue(const char* in_szId, IZObject* in_pLayer, IZObject* in_pContainer, const CStdStr<wchar_t>* in_pChild)
{
    IProjectLoadLogger::SubItems items{
        LoadLogEntries::Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(in_pLayer, true),
        LoadLogEntries::Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(in_pContainer, true)};
    if (in_pChild)
        items.push_back(LoadLogEntries::Text(*in_pChild));
    LoadLogEntries::Add(in_szId, items);
}

// The association's child and both sides as the box geometry sees them; validity is left to the caller.
CrossfadeBox LayerBoxOf(const IZLayerAssoc& in_assoc)
{
    CrossfadeBox box;
    box.child = in_assoc.GetChildID();
    for (std::int32_t edge : {CrossfadeBoxes::kLeft, CrossfadeBoxes::kRight})
    {
        box.side[edge].mode = in_assoc.GetEdgeMode(edge);
        box.side[edge].edge = in_assoc.GetEdgePos(edge);
        box.side[edge].fade = in_assoc.GetFadingPos(edge);
        box.side[edge].shape = in_assoc.GetFadingSegmentShape(edge);
    }
    return box;
}
} // namespace

ZLayer::ZLayer(std::uint32_t in_creationFlags) : Base(&LayerClassId(), in_creationFlags)
{
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
        pNotify->Register(LayerRefMgrChannel(), NotifyHandler(this, &ZLayer::OnReferenceMgrUpAndRunning));
}

ZLayer::~ZLayer()
{
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
        pNotify->Unregister(LayerRefMgrChannel(), NotifyHandler(this, &ZLayer::OnReferenceMgrUpAndRunning));
    for (const CSmartPtr<IZLayerAssoc>& assoc : m_assocs)
        assoc->SetOwner(nullptr);
}

IZObject::ShortIdMode ZLayer::GetShortIdMode() const
{
    return static_cast<IZObject::ShortIdMode>(GetShortIdModeOfType(ZObjectType_BlendTrack, GetCreationFlags()));
}

CStdStr<wchar_t> ZLayer::GetDynamicName() const
{
    const CSmartPtr<IZObject> input = LayerLookup(GetControlInputID());
    const CStdStr<wchar_t> parameter = input ? input->GetName() : StringHelp::Localize(L"No Game Parameter");
    CStdStr<wchar_t> label = StringHelp::Localize(L"Crossfading Blend Track: {0}");
    const std::size_t at = label.find(L"{0}");
    if (at != CStdStr<wchar_t>::npos)
        label.replace(at, 3, parameter);
    return label;
}

void ZLayer::BeginMultipleChanges()
{
    if (m_changeDepth == 0)
    {
        IUndoMgr* pUndo = IUndoMgr::m_instance;
        m_bBracketGroupOpen = pUndo && pUndo->OpenGroup(new LayerAssoc_MultipleChangesComplexUndo());
        LayerNotify::FireMultipleChangesBrace(true);
    }
    ++m_changeDepth;
}

void ZLayer::EndMultipleChanges()
{
    assert(m_changeDepth > 0 && "EndMultipleChanges without BeginMultipleChanges");
    if (m_changeDepth <= 0)
        return;
    if (--m_changeDepth > 0)
        return;
    const CSmartPtr<IZObject> hold(this);
    if (m_bSpreadPending)
    {
        SpreadBoxes(true);
        m_bSpreadPending = false;
    }
    if (m_bBracketGroupOpen)
    {
        m_bBracketGroupOpen = false;
        IUndoMgr* pUndo = IUndoMgr::m_instance;
        if (pUndo && !pUndo->CloseGroup(StringHelp::Localize(kCreateAssocsName), false))
            pUndo->CancelGroup();
    }
    LayerNotify::FireMultipleChangesBrace(false);
}

std::int32_t ZLayer::AddAssoc(std::size_t in_index, IZLayerAssoc* in_pAssoc)
{
    if (!in_pAssoc)
        return Add_Null;
    if (!CanAddAssocs(1))
        return Add_Full;
    const CSmartPtr<IZObject> hold(this);
    const CSmartPtr<IZLayerAssoc> assoc(in_pAssoc);
    const std::size_t index = std::min(in_index, m_assocs.size());
    LayerChangeScope scope(IsUndoEnabled());
    if (IsUndoEnabled())
        MixinUndo::Record(new LayerUndo_AddRemoveAssoc(this, in_pAssoc->GetGuid(), index, true));

    const bool bArrange = !IsLoading() && !MixinUndo::IsBusy() && m_bAutoArrange;
    bool bPlaced = false;
    if (bArrange)
    {
        in_pAssoc->SetBoxInfoValid(false);
        const bool bCanPlace = GetControlInput() && !m_assocs.empty() && !(m_changeDepth > 0 && m_bSpreadPending);
        if (bCanPlace)
        {
            std::vector<CSmartPtr<IZLayerAssoc>> assocs(m_assocs);
            assocs.insert(assocs.begin() + static_cast<std::ptrdiff_t>(index), assoc);
            std::vector<CrossfadeBox> before = Snapshot();
            before.insert(before.begin() + static_cast<std::ptrdiff_t>(index), LayerBoxOf(*in_pAssoc));
            double min = 0.0, max = 1.0;
            GetRange(min, max);
            CrossfadeBoxes boxes(min, max, before);
            bPlaced = boxes.Place(index);
            if (bPlaced)
                Apply(assocs, before, boxes.Boxes());
        }
    }

    in_pAssoc->SetOwner(this);
    m_assocs.insert(m_assocs.begin() + static_cast<std::ptrdiff_t>(index), assoc);
    LayerNotify::FireAssocAddedOrRemoved(LayerNotify::rosAssocAdded, GetOwner(), GetGuid(), in_pAssoc->GetGuid());
    if (bArrange && !bPlaced && !(m_changeDepth > 0 && m_bSpreadPending))
        SpreadBoxes(true);
    MarkModified();
    return Add_Done;
}

void ZLayer::CreateAssoc(CSmartPtr<IZLayerAssoc>& out_assoc, const CStdStr<wchar_t>& in_childName,
                         const GUID& in_childId)
{
    const CSmartPtr<IZObject> hold(this);
    AutoComplexUndo group(StringHelp::Localize(kCreateAssocsName).c_str());
    if (IsUndoEnabled())
        group.Open(nullptr);
    out_assoc = IZLayerAssoc::Create(this, in_childName, in_childId, GetCreationFlags());
    if (!out_assoc)
        return;
    if (AddAssoc(m_assocs.size(), out_assoc.Get()) == Add_Done)
        return;
    out_assoc->SetOwner(nullptr);
    out_assoc->Delete();
    out_assoc.Reset();
    if (IsLoading())
        LoadLogEntries::Add("LayerTooManyAssocs",
                            {LoadLogEntries::Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(this, true),
                             LoadLogEntries::Text(in_childName)});
}

std::size_t ZLayer::RemoveAssoc(IZLayerAssoc* in_pAssoc)
{
    const std::size_t index = GetAssocIndex(in_pAssoc);
    if (index == kNotFound)
        return kNotFound;
    const CSmartPtr<IZObject> hold(this);
    // Kept alive until its announcement and undo event are done.
    const CSmartPtr<IZLayerAssoc> assoc(in_pAssoc);
    LayerChangeScope scope(IsUndoEnabled());
    if (!IsLoading() && !MixinUndo::IsBusy() && m_bAutoArrange)
        EditInRange([&](CrossfadeBoxes& io_boxes) {
            io_boxes.Collapse(index);
            return true;
        });
    assoc->SetOwner(nullptr);
    m_assocs.erase(m_assocs.begin() + static_cast<std::ptrdiff_t>(index));
    LayerNotify::FireAssocAddedOrRemoved(LayerNotify::rosAssocRemoved, GetOwner(), GetGuid(), assoc->GetGuid());
    if (IsUndoEnabled())
        MixinUndo::Record(new LayerUndo_AddRemoveAssoc(this, assoc->GetGuid(), index, false));
    MarkModified();
    return index;
}

std::size_t ZLayer::GetAssocIndex(const IZLayerAssoc* in_pAssoc) const
{
    for (std::size_t i = 0; i < m_assocs.size(); ++i)
        if (m_assocs[i].Get() == in_pAssoc)
            return i;
    return kNotFound;
}

void ZLayer::GetAssocs(std::vector<CSmartPtr<IZLayerAssoc>>& out_assocs) const
{
    if (&out_assocs != &m_assocs)
        out_assocs = m_assocs;
}

bool ZLayer::IsCrossfadingEnabled() const
{
    za::Variant value;
    if (!GetValue(PropertyDescriptor(GUID{}, PropNames::EnableCrossFading), value) ||
        !za::VariantChangeType(value, za::VT_BOOL))
        return false;
    return value.m_value.boolVal != 0;
}

bool ZLayer::IsCrossfadingActive() const
{
    return IsCrossfadingEnabled() && GetControlInput() != nullptr;
}

GUID ZLayer::GetControlInputID() const
{
    CSmartPtr<IObjectReference> ref;
    GetReference(ref, PropertyDescriptor(GUID{}, RefNames::LayerCrossFadeControlInput));
    return ref ? ref->GetTargetGuid() : GUID{};
}

IZControlInput* ZLayer::GetControlInput() const
{
    // The repository keeps the object alive; the caller uses the pointer at once.
    const CSmartPtr<IZObject> input = LayerLookup(GetControlInputID());
    return dynamic_cast<IZControlInput*>(input.Get());
}

void ZLayer::GetRange(double& out_min, double& out_max) const
{
    out_min = 0.0;
    out_max = 1.0;
    if (const IZControlInput* pInput = GetControlInput())
        pInput->GetRange(out_min, out_max);
}

std::vector<CrossfadeBox> ZLayer::Snapshot() const
{
    std::vector<CrossfadeBox> boxes;
    boxes.reserve(m_assocs.size());
    for (const CSmartPtr<IZLayerAssoc>& assoc : m_assocs)
    {
        CrossfadeBox box = LayerBoxOf(*assoc);
        box.valid = assoc->IsBoxInfoValid();
        boxes.push_back(box);
    }
    return boxes;
}

void ZLayer::Apply(const std::vector<CSmartPtr<IZLayerAssoc>>& in_assocs, const std::vector<CrossfadeBox>& in_before,
                   const std::vector<CrossfadeBox>& in_after) const
{
    for (std::size_t i = 0; i < in_assocs.size() && i < in_before.size() && i < in_after.size(); ++i)
    {
        const CrossfadeBox& before = in_before[i];
        const CrossfadeBox& after = in_after[i];
        if (before == after)
            continue;
        IZLayerAssoc& assoc = *in_assocs[i];
        for (std::int32_t edge : {CrossfadeBoxes::kLeft, CrossfadeBoxes::kRight})
        {
            const CrossfadeSide& was = before.side[edge];
            const CrossfadeSide& now = after.side[edge];
            if (was.mode != now.mode)
                assoc.SetEdgeMode(edge, now.mode);
            if (!(was.edge == now.edge))
                assoc.SetEdgePos(edge, now.edge);
            if (!(was.fade == now.fade))
                assoc.SetFadingPos(edge, now.fade);
            if (was.shape != now.shape)
                assoc.SetFadingSegmentShape(edge, now.shape);
        }
        if (assoc.IsBoxInfoValid() != after.valid)
            assoc.SetBoxInfoValid(after.valid);
    }
}

template <class F>
bool ZLayer::Edit(double in_min, double in_max, F&& in_edit)
{
    const std::vector<CSmartPtr<IZLayerAssoc>> assocs(m_assocs);
    const std::vector<CrossfadeBox> before = Snapshot();
    CrossfadeBoxes boxes(in_min, in_max, before);
    const bool bResult = in_edit(boxes);
    Apply(assocs, before, boxes.Boxes());
    return bResult;
}

template <class F>
bool ZLayer::EditInRange(F&& in_edit)
{
    double min = 0.0, max = 1.0;
    GetRange(min, max);
    return Edit(min, max, std::forward<F>(in_edit));
}

void ZLayer::SpreadBoxes(bool in_bForce)
{
    if (!GetControlInput() || m_assocs.empty() || (!in_bForce && !IsCrossfadingActive()))
        return;
    if (m_changeDepth > 0)
    {
        m_bSpreadPending = true;
        return;
    }
    if (!in_bForce && std::all_of(m_assocs.begin(), m_assocs.end(), [](const CSmartPtr<IZLayerAssoc>& in_assoc) {
            return in_assoc->IsBoxInfoValid();
        }))
        return;
    const CSmartPtr<IZObject> hold(this);
    LayerChangeScope scope(IsUndoEnabled());
    EditInRange([](CrossfadeBoxes& io_boxes) {
        io_boxes.Spread();
        return true;
    });
}

void ZLayer::MoveBox(IZLayerAssoc* in_pAssoc, double& io_left)
{
    const std::size_t index = GetAssocIndex(in_pAssoc);
    if (index == kNotFound || !GetControlInput())
        return;
    const CSmartPtr<IZObject> hold(this);
    LayerChangeScope scope(IsUndoEnabled());
    EditInRange([&](CrossfadeBoxes& io_boxes) { return io_boxes.MoveBox(index, io_left); });
}

void ZLayer::MoveEdge(IZLayerAssoc* in_pAssoc, std::int32_t in_edge, double& io_position, double in_minWidth)
{
    const std::size_t index = GetAssocIndex(in_pAssoc);
    if (index == kNotFound || !GetControlInput())
        return;
    const CSmartPtr<IZObject> hold(this);
    LayerChangeScope scope(IsUndoEnabled());
    EditInRange([&](CrossfadeBoxes& io_boxes) { return io_boxes.MoveEdge(index, in_edge, io_position, in_minWidth); });
}

void ZLayer::SetEdgeMode(IZLayerAssoc* in_pAssoc, std::int32_t in_edge, std::int32_t in_mode)
{
    const std::size_t index = GetAssocIndex(in_pAssoc);
    if (index == kNotFound)
        return;
    const CSmartPtr<IZObject> hold(this);
    LayerChangeScope scope(IsUndoEnabled());
    EditInRange([&](CrossfadeBoxes& io_boxes) {
        io_boxes.SetEdgeMode(index, in_edge, in_mode);
        return true;
    });
}

void ZLayer::SetManualFadingPos(IZLayerAssoc* in_pAssoc, std::int32_t in_edge, double in_position)
{
    const std::size_t index = GetAssocIndex(in_pAssoc);
    if (index == kNotFound)
        return;
    const CSmartPtr<IZObject> hold(this);
    EditInRange([&](CrossfadeBoxes& io_boxes) {
        io_boxes.SetManualFadingPos(index, in_edge, in_position);
        return true;
    });
}

void ZLayer::ValidateBoxes(double in_min, double in_max, bool in_bLog)
{
    std::vector<CrossfadeBoxes::Issue> issues;
    const std::vector<CSmartPtr<IZLayerAssoc>> assocs(m_assocs);
    Edit(in_min, in_max, [&](CrossfadeBoxes& io_boxes) {
        issues = io_boxes.Validate(IsCrossfadingActive());
        return true;
    });
    if (!in_bLog)
        return;
    IZObject* pContainer = GetOwner();
    for (const CrossfadeBoxes::Issue& issue : issues)
    {
        switch (issue.kind)
        {
        case CrossfadeBoxes::Issue_InvalidRange:
        case CrossfadeBoxes::Issue_OverlapSameChild:
        {
            const CStdStr<wchar_t> child = issue.index < assocs.size() ? assocs[issue.index]->GetChildName()
                                                                        : CStdStr<wchar_t>();
            LogLayerIssue(issue.kind == CrossfadeBoxes::Issue_InvalidRange ? "LayerCrossfadingBoxInvalidRange"
                                                                           : "LayerCrossfadingBoxOverlapSameObject",
                          this, pContainer, &child);
            break;
        }
        case CrossfadeBoxes::Issue_Spread:
            LogLayerIssue("LayerCrossfadingBoxesSpread", this, pContainer, nullptr);
            break;
        case CrossfadeBoxes::Issue_InvalidShape:
            LogLayerIssue("LayerCrossfadingBoxesInvalidSegmentShape", this, pContainer, nullptr);
            break;
        }
    }
}

void ZLayer::InvalidateAll()
{
    for (const CSmartPtr<IZLayerAssoc>& assoc : std::vector<CSmartPtr<IZLayerAssoc>>(m_assocs))
        assoc->SetBoxInfoValid(false);
}

void ZLayer::OnControlInputRangeChanged(const double* in_pOldMin, const double* in_pOldMax, const double* in_pNewMin,
                                        const double* in_pNewMax, int in_mode)
{
    if (!in_pOldMin || !in_pOldMax || !in_pNewMin || !in_pNewMax || m_assocs.empty())
        return;
    if (*in_pOldMin == *in_pNewMin && *in_pOldMax == *in_pNewMax)
        return;
    const CSmartPtr<IZObject> hold(this);
    if (in_mode == 1)
    {
        // A range of no width gives no factor: the boxes stay where they are.
        if (*in_pOldMax - *in_pOldMin == 0.0)
            return;
        LayerChangeScope scope(IsUndoEnabled());
        Edit(*in_pNewMin, *in_pNewMax, [&](CrossfadeBoxes& io_boxes) {
            io_boxes.Rescale(*in_pOldMin, *in_pOldMax);
            return true;
        });
        ValidateBoxes(*in_pNewMin, *in_pNewMax, false);
        return;
    }
    const std::vector<CSmartPtr<IZLayerAssoc>> assocs(m_assocs);
    const CrossfadeBoxes boxes(*in_pNewMin, *in_pNewMax, Snapshot());
    for (std::size_t index : boxes.OutOfRange())
        assocs[index]->Delete();
}

bool ZLayer::SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value)
{
    const CSmartPtr<IZObject> hold(this);
    const bool bCrossfading = in_desc.name == PropNames::EnableCrossFading;
    AutoComplexUndo group(nullptr, true);
    if (bCrossfading && IsUndoEnabled())
        group.Open(new LayerAssoc_MultipleChangesComplexUndoWithSpecificName());
    const bool bResult = Base::SetValue(in_desc, in_value);
    if (bResult && bCrossfading && !IsLoading())
        LayerNotify::FireLayerObjectNotification(LayerNotify::rosEnableCrossfadingChanged, this);
    if (group.GetState() == AutoComplexUndo::State_Open)
    {
        CStdStr<wchar_t> name;
        name.Format(StringHelp::Localize(L"Change %s").c_str(), GetDisplayName(in_desc.name).c_str());
        group.Close(name.c_str());
    }
    return bResult;
}

bool ZLayer::Delete()
{
    if (IsDeleted())
        return true;
    const CSmartPtr<IZObject> hold(this);
    AutoZObjectDeleteComplexUndo outer(this);
    for (const CSmartPtr<IZLayerAssoc>& assoc : std::vector<CSmartPtr<IZLayerAssoc>>(m_assocs))
        assoc->Delete();
    if (auto* pContainer = dynamic_cast<IZLayerContainer*>(GetOwner()))
        pContainer->RemoveLayer(this);
    AutoZObjectDeleteComplexUndo inner(this);
    return Base::Delete();
}

void ZLayer::OnReferenceChanged(const PropertyDescriptor& in_key, const IZObject::ReferenceData& in_old,
                                const GUID& in_new)
{
    Base::OnReferenceChanged(in_key, in_old, in_new);
    if (!(in_key.name == RefNames::LayerCrossFadeControlInput))
        return;
    const CSmartPtr<IZObject> hold(this);
    const CSmartPtr<IZObject> oldObject = LayerLookup(in_old.target);
    const CSmartPtr<IZObject> newObject = LayerLookup(in_new);
    auto* pOld = dynamic_cast<IZControlInput*>(oldObject.Get());
    auto* pNew = dynamic_cast<IZControlInput*>(newObject.Get());
    if (pOld != pNew)
    {
        if (pNew)
            SpreadBoxes(false);
        else if (!IsLoading() && !MixinUndo::IsBusy())
        {
            SetValue(PropertyDescriptor(GUID{}, PropNames::EnableCrossFading), za::Variant(false));
            InvalidateAll();
        }
        LayerNotify::FireLayerObjectNotification(LayerNotify::rosCrossfadingGameParamChanged, this);
    }
    if (pOld && pNew && !MixinUndo::IsBusy())
    {
        double oldMin = 0.0, oldMax = 0.0, newMin = 0.0, newMax = 0.0;
        pOld->GetRange(oldMin, oldMax);
        pNew->GetRange(newMin, newMax);
        OnControlInputRangeChanged(&oldMin, &oldMax, &newMin, &newMax, m_rangeChangeMode);
    }
}

void ZLayer::OnReferenceMgrUpAndRunning(CNotifyItemBase* in_pItem)
{
    if (!in_pItem)
        return;
    const CSmartPtr<IZObject> hold(this);
    PushStateFlags(IPropertySet::State_ModificationTrackingOff);
    LayerNotify::FireMultipleChangesBrace(true);
    if (const IZControlInput* pInput = GetControlInput())
    {
        double min = 0.0, max = 0.0;
        pInput->GetRange(min, max);
        ValidateBoxes(min, max, true);
    }
    else
        InvalidateAll();
    LayerNotify::FireMultipleChangesBrace(false);
    PopStateFlags(IPropertySet::State_ModificationTrackingOff);
}
