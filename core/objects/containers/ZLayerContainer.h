#pragma once
// The blend container (object type 7): an audio node whose children all play at once, with an
// ordered list of blend tracks it owns. It keeps the tracks through copies and deletion, removes
// a child's associations with the child, cleans associations whose child is gone when loaded,
// and spans the longest of its children. Everything else comes from the MIDI-node chain. Main
// thread only.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/objects/containers/IZLayerContainer.h"
#include "core/objects/media/ZMidiNode.h"

class ZLayerContainer final : public ZMidiNode<IZLayerContainer>
{
    using Base = ZMidiNode<IZLayerContainer>;

public:
    explicit ZLayerContainer(std::uint32_t in_creationFlags);
    // The tracks left lose their owner; they are not deleted.
    ~ZLayerContainer() override;

    ZObjectType GetType() const override { return ZObjectType_BlendContainer; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_Generated; }
    CStdStr<wchar_t> GetTypeName() const override { return L"BlendContainer"; }
    bool GetNodeFlag() const override { return true; }

    void AddLayer(std::size_t in_index, IZLayer* in_pLayer) override;
    void RemoveLayer(IZLayer* in_pLayer) override;
    void GetLayers(std::vector<CSmartPtr<IZLayer>>& out_layers) const override;

    // The largest bounds of the included children; an infinite child makes both the largest
    // float.
    void GetDuration(const GUID& in_platform, std::int32_t in_mode, std::int32_t& out_kind, float& out_min,
                     float& out_max) override;
    // The child's associations leave with it, in one undo step named after its last event.
    bool RemoveChild(IZObject* in_pChild) override;
    // Deletes the tracks, then the chain, each in a deletion group.
    bool Delete() override;
    // False for a target of another class. The target's tracks become copies of these; with
    // children, their associations follow, matched to the target's children by position.
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override;
    // The chain's properties; a blend container target gets copies of the tracks without
    // associations.
    bool CopyPropertiesTo(IZObject* in_pTarget) override;

protected:
    // Gives each track a valid name and drops (logged) associations whose child is not one of
    // this container's.
    void OnLoaded() override;

private:
    void DeleteAllLayers();
    void CopyLayersTo(ZLayerContainer& io_target, bool in_bWithAssocs) const;

    std::vector<CSmartPtr<IZLayer>> m_layers;
};
