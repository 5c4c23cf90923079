#include "core/objects/containers/ZLayerAssoc.h"

#include <cassert>

#include "core/objectmodel/MixinUndo.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objects/containers/IZLayer.h"
#include "core/objects/containers/LayerNotifications.h"
#include "core/repository/IDataManager.h"
#include "core/repository/undo/AutoComplexUndo.h"
#include "core/repository/undo/LayerUndo.h"
#include "core/services/notifications/NotifyChannels.h"

namespace
{
// The kinds under which a batch holds move events, in the order it records them.
constexpr int kHeldLeftEdge = 1;
constexpr int kHeldLeftFade = 2;
constexpr int kHeldRightEdge = 3;
constexpr int kHeldRightFade = 4;
} // namespace

CSmartPtr<IZLayerAssoc> IZLayerAssoc::Create(IZObject* in_pOwner, const CStdStr<wchar_t>& in_childName,
                                             const GUID& in_childId, std::uint32_t in_creationFlags)
{
    CSmartPtr<IZLayerAssoc> assoc =
        ZObjectSettingAssocBase<IZLayerAssoc>::CreateOwned(ZObjectType_LayerAssoc, in_pOwner, in_creationFlags);
    if (!assoc)
        return assoc;
    assoc->SetChildID(in_childId);
    assoc->SetChildName(in_childName);
    return assoc;
}

ZLayerAssoc::ZLayerAssoc(std::uint32_t in_creationFlags) : Base(ZObjectType_LayerAssoc, in_creationFlags) {}

ZLayerAssoc::~ZLayerAssoc() = default;

IZObject::ShortIdMode ZLayerAssoc::GetShortIdMode() const
{
    return static_cast<IZObject::ShortIdMode>(GetShortIdModeOfType(ZObjectType_LayerAssoc, GetCreationFlags()));
}

CStdStr<wchar_t> ZLayerAssoc::GetChildName() const
{
    if (!(m_associatedGuid == GUID{}))
        if (IDataManager* pRepository = IDataManager::Get())
        {
            CSmartPtr<IZObject> child;
            child.Attach(pRepository->GetObject(m_associatedGuid));
            if (child)
                return child->GetName();
        }
    return m_childName;
}

void ZLayerAssoc::SetBoxInfoValid(bool in_bValid)
{
    if (m_bBoxInfoValid == in_bValid)
        return;
    if (IsUndoEnabled())
        MixinUndo::Record(new LayerAssoc_UndoValidateBoxInfo(this, m_bBoxInfoValid));
    m_bBoxInfoValid = in_bValid;
    MarkModified();
}

void ZLayerAssoc::SetEdgeMode(std::int32_t in_edge, std::int32_t in_mode)
{
    SetBoxInfoValid(true);
    CrossfadeSide& side = Side(in_edge);
    if (side.mode == in_mode)
        return;
    const CSmartPtr<IZObject> hold(this);
    if (IsUndoEnabled())
        MixinUndo::Record(new LayerAssoc_UndoEdgeMode(this, in_edge, side.mode));
    side.mode = in_mode;
    MarkModified();
    LayerNotify::FireBoxModeChanged(this, in_edge, in_mode);
}

void ZLayerAssoc::EndChanges()
{
    assert(m_batchDepth > 0 && "EndChanges without BeginChanges");
    if (m_batchDepth <= 0)
        return;
    if (--m_batchDepth > 0)
        return;
    std::map<int, std::unique_ptr<IUndoEvent>> held;
    held.swap(m_heldMoves);
    for (auto& entry : held)
        MixinUndo::Record(entry.second.release());
}

void ZLayerAssoc::RecordMove(int in_kind, IUndoEvent* in_pEvent)
{
    std::unique_ptr<IUndoEvent> event(in_pEvent);
    if (m_batchDepth <= 0)
    {
        MixinUndo::Record(event.release());
        return;
    }
    // The first event of a kind keeps the value from before the batch.
    m_heldMoves.emplace(in_kind, std::move(event));
}

void ZLayerAssoc::SetEdgePos(std::int32_t in_edge, double in_position)
{
    SetBoxInfoValid(true);
    CrossfadeSide& side = Side(in_edge);
    if (side.edge == in_position)
        return;
    const CSmartPtr<IZObject> hold(this);
    if (IsUndoEnabled())
        RecordMove(in_edge == 0 ? kHeldLeftEdge : kHeldRightEdge, new LayerAssoc_UndoEdgePos(this, in_edge, side.edge));
    side.edge = in_position;
    MarkModified();
    LayerNotify::FireLayerObjectNotification(LayerNotify::rosCrossfadingBoxMoved, this);
}

void ZLayerAssoc::SetFadingPos(std::int32_t in_edge, double in_position)
{
    SetBoxInfoValid(true);
    CrossfadeSide& side = Side(in_edge);
    if (side.fade == in_position)
        return;
    const CSmartPtr<IZObject> hold(this);
    if (IsUndoEnabled())
        RecordMove(in_edge == 0 ? kHeldLeftFade : kHeldRightFade,
                   new LayerAssoc_UndoFadingPos(this, in_edge, side.fade));
    side.fade = in_position;
    MarkModified();
    LayerNotify::FireLayerObjectNotification(LayerNotify::rosCrossfadingBoxMoved, this);
}

void ZLayerAssoc::SetFadingSegmentShape(std::int32_t in_edge, std::int32_t in_shape)
{
    SetBoxInfoValid(true);
    CrossfadeSide& side = Side(in_edge);
    if (side.shape == in_shape)
        return;
    const CSmartPtr<IZObject> hold(this);
    if (IsUndoEnabled())
        MixinUndo::Record(new LayerAssoc_UndoFadingSegmentShape(this, in_edge, side.shape));
    side.shape = in_shape;
    MarkModified();
    LayerNotify::FireBoxShapeChanged(this, in_edge, in_shape);
}

bool ZLayerAssoc::Delete()
{
    if (IsDeleted())
        return true;
    const CSmartPtr<IZObject> hold(this);
    AutoZObjectDeleteComplexUndo outer(this);
    if (auto* pLayer = dynamic_cast<IZLayer*>(GetOwner()))
        pLayer->RemoveAssoc(this);
    AutoZObjectDeleteComplexUndo inner(this);
    return Base::Delete();
}

bool ZLayerAssoc::CopyTo(IZObject* in_pTarget, bool in_bWithChildren)
{
    auto* pTarget = dynamic_cast<ZLayerAssoc*>(in_pTarget);
    if (!pTarget || !Base::CopyTo(in_pTarget, in_bWithChildren))
        return false;
    pTarget->SetChildID(m_associatedGuid);
    pTarget->m_sides[0] = m_sides[0];
    pTarget->m_sides[1] = m_sides[1];
    pTarget->m_childName = m_childName;
    pTarget->m_bBoxInfoValid = m_bBoxInfoValid;
    return true;
}
