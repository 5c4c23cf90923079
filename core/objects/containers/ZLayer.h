#pragma once
// The blend track (object type 34): binds one game parameter ("LayerCrossFadeControlInput") and
// places children of its blend container on it as crossfading boxes, its associations. It keeps
// the boxes in order and valid through CrossfadeBoxes, groups series of changes into one undo
// step and one redraw, and follows its game parameter's replacement and range changes. Its own
// properties can be driven by game parameters. Main thread only.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/objects/containers/CrossfadeBoxes.h"
#include "core/objects/containers/IZLayer.h"
#include "core/objects/containers/node/ZParamControlAware.h"
#include "core/objectmodel/ZObjectBase.h"

class CNotifyItemBase;

class ZLayer final : public ZParamControlAware<ZObjectBase<IZLayerPrivate, 0>>
{
    using Base = ZParamControlAware<ZObjectBase<IZLayerPrivate, 0>>;

public:
    explicit ZLayer(std::uint32_t in_creationFlags);
    // Stops listening; the associations left lose their owner.
    ~ZLayer() override;

    ZObjectType GetType() const override { return ZObjectType_BlendTrack; }
    IZObject::ShortIdMode GetShortIdMode() const override;
    CStdStr<wchar_t> GetTypeName() const override { return L"BlendTrack"; }
    // "Crossfading Blend Track: " and the game parameter's name (or "No Game Parameter").
    CStdStr<wchar_t> GetDynamicName() const override;

    bool CanAddAssocs(std::size_t in_count) const override { return m_assocs.size() + in_count <= kMaxAssocs; }
    void BeginMultipleChanges() override;
    void EndMultipleChanges() override;
    std::int32_t AddAssoc(std::size_t in_index, IZLayerAssoc* in_pAssoc) override;
    void CreateAssoc(CSmartPtr<IZLayerAssoc>& out_assoc, const CStdStr<wchar_t>& in_childName,
                     const GUID& in_childId) override;
    std::size_t RemoveAssoc(IZLayerAssoc* in_pAssoc) override;
    std::size_t GetAssocIndex(const IZLayerAssoc* in_pAssoc) const override;
    void GetAssocs(std::vector<CSmartPtr<IZLayerAssoc>>& out_assocs) const override;
    void SetRangeChangeMode(std::int32_t in_mode) override { m_rangeChangeMode = in_mode; }
    bool IsCrossfadingActive() const override;
    bool IsCrossfadingEnabled() const override;
    GUID GetControlInputID() const override;
    IZControlInput* GetControlInput() const override;
    void MoveBox(IZLayerAssoc* in_pAssoc, double& io_left) override;
    void MoveEdge(IZLayerAssoc* in_pAssoc, std::int32_t in_edge, double& io_position, double in_minWidth) override;
    void SetEdgeMode(IZLayerAssoc* in_pAssoc, std::int32_t in_edge, std::int32_t in_mode) override;
    void SetManualFadingPos(IZLayerAssoc* in_pAssoc, std::int32_t in_edge, double in_position) override;
    void SetAutoArrange(bool in_bOn) override { m_bAutoArrange = in_bOn; }
    // Mode 1 rescales the boxes onto the new range (not from a range of no width); any other mode
    // deletes the boxes that leave it.
    void OnControlInputRangeChanged(const double* in_pOldMin, const double* in_pOldMax, const double* in_pNewMin,
                                    const double* in_pNewMax, int in_mode) override;

    // "EnableCrossFading" is one undo step named "Change <display name>" and is announced.
    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override;
    // Deletes the associations, leaves the container, then deletes the track.
    bool Delete() override;
    void OnReferenceChanged(const PropertyDescriptor& in_key, const IZObject::ReferenceData& in_old,
                            const GUID& in_new) override;

private:
    void SpreadBoxes(bool in_bForce);
    // The game parameter's range; 0 and 1 without one.
    void GetRange(double& out_min, double& out_max) const;
    std::vector<CrossfadeBox> Snapshot() const;
    // Writes what changed between the two into the associations (same order as the list).
    void Apply(const std::vector<CSmartPtr<IZLayerAssoc>>& in_assocs, const std::vector<CrossfadeBox>& in_before,
               const std::vector<CrossfadeBox>& in_after) const;
    // Runs the geometry edit over the current boxes and writes the changes back.
    template <class F>
    bool Edit(double in_min, double in_max, F&& in_edit);
    // The same over the game parameter's current range.
    template <class F>
    bool EditInRange(F&& in_edit);
    void ValidateBoxes(double in_min, double in_max, bool in_bLog);
    void InvalidateAll();
    void OnReferenceMgrUpAndRunning(CNotifyItemBase* in_pItem);
    bool IsLoading() const { return (GetStateFlags() & IPropertySet::State_Loading) != 0; }

    std::vector<CSmartPtr<IZLayerAssoc>> m_assocs;
    bool m_bAutoArrange = true;
    std::int32_t m_changeDepth = 0;
    bool m_bBracketGroupOpen = false;
    bool m_bSpreadPending = false;
    // Rescaling keeps what the user placed when a range changes before the editors chose a mode.
    std::int32_t m_rangeChangeMode = 1;
};
