#pragma once
// The association of a child of a blend container with one of its blend tracks (object type 35):
// the box's two sides (mode, edge, fade point, fade shape), the child's name as last known and
// whether the box carries crossfading information. The blend track owns it and arranges the
// boxes; the association only stores, records undo and announces. Main thread only.
#include <cstdint>
#include <map>
#include <memory>

#include "core/objects/associations/ZObjectSettingAssocBase.h"
#include "core/objects/containers/CrossfadeBoxes.h"
#include "core/objects/containers/IZLayerAssoc.h"
#include "core/repository/undo/IUndoEvent.h"

class ZLayerAssoc final : public ZObjectSettingAssocBase<IZLayerAssoc>
{
    using Base = ZObjectSettingAssocBase<IZLayerAssoc>;

public:
    explicit ZLayerAssoc(std::uint32_t in_creationFlags);
    ~ZLayerAssoc() override;

    ZObjectType GetType() const override { return ZObjectType_LayerAssoc; }
    IZObject::ShortIdMode GetShortIdMode() const override;
    // No persist name of its own: the blend track writes its associations.
    CStdStr<wchar_t> GetTypeName() const override { return L"NotYetImplemented"; }

    void SetChildID(const GUID& in_child) override { SetAssociatedObjectID(in_child); }
    GUID GetChildID() const override { return m_associatedGuid; }
    void SetChildName(const CStdStr<wchar_t>& in_name) override { m_childName = in_name; }
    CStdStr<wchar_t> GetChildName() const override;
    bool IsBoxInfoValid() const override { return m_bBoxInfoValid; }
    void SetBoxInfoValid(bool in_bValid) override;
    std::int32_t GetEdgeMode(std::int32_t in_edge) const override { return Side(in_edge).mode; }
    void SetEdgeMode(std::int32_t in_edge, std::int32_t in_mode) override;
    void BeginChanges() override { ++m_batchDepth; }
    // Unbalanced calls are a caller's fault: the depth never goes below 0.
    void EndChanges() override;
    double GetEdgePos(std::int32_t in_edge) const override { return Side(in_edge).edge; }
    void SetEdgePos(std::int32_t in_edge, double in_position) override;
    double GetFadingPos(std::int32_t in_edge) const override { return Side(in_edge).fade; }
    void SetFadingPos(std::int32_t in_edge, double in_position) override;
    std::int32_t GetFadingSegmentShape(std::int32_t in_edge) const override { return Side(in_edge).shape; }
    void SetFadingSegmentShape(std::int32_t in_edge, std::int32_t in_shape) override;

    // Leaves its track first, in one deletion group.
    bool Delete() override;
    // False for a target of another class; the target gets the child, both sides, the name and
    // the validity as they are, without undo or notification.
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override;

private:
    CrossfadeSide& Side(std::int32_t in_edge) { return m_sides[in_edge == 0 ? 0 : 1]; }
    const CrossfadeSide& Side(std::int32_t in_edge) const { return m_sides[in_edge == 0 ? 0 : 1]; }
    // Undo of a move: held under its kind inside a batch (the first one wins), else recorded.
    void RecordMove(int in_kind, IUndoEvent* in_pEvent);

    CrossfadeSide m_sides[2];
    CStdStr<wchar_t> m_childName;
    bool m_bBoxInfoValid = false;
    std::int32_t m_batchDepth = 0;
    std::map<int, std::unique_ptr<IUndoEvent>> m_heldMoves;
};
