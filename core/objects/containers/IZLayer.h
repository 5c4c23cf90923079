#pragma once
// A blend track: binds one game parameter and places children of its blend container on it as
// crossfading boxes (associations, at most 128). The blend container owns it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/objectmodel/IParamControlAware.h"
#include "core/objectmodel/IZObject.h"
#include "core/objects/containers/IZLayerAssoc.h"
#include "core/objects/modulators/IZControlInput.h"

class IZLayer : public IZObject, public IControlInputClient, public IParamControlAware
{
public:
    static constexpr std::size_t kMaxAssocs = 128;
    // Results of AddAssoc.
    enum AddResult : std::int32_t
    {
        Add_Done = 0,
        Add_Null = 1,
        Add_Full = 2,
    };
    static constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

    // Whether n more associations fit.
    virtual bool CanAddAssocs(std::size_t in_count) const = 0;
    // A bracket around several association changes: one undo step, one outer brace pair, and a
    // spread asked for inside it happens once at the end. Calls must balance.
    virtual void BeginMultipleChanges() = 0;
    virtual void EndMultipleChanges() = 0;
    // Inserts the association (at the end for an index past it) and places its box; refuses null
    // and a full track before changing anything.
    virtual std::int32_t AddAssoc(std::size_t in_index, IZLayerAssoc* in_pAssoc) = 0;
    // A new association of the child at the end; null (logged while loading) when the track is
    // full.
    virtual void CreateAssoc(CSmartPtr<IZLayerAssoc>& out_assoc, const CStdStr<wchar_t>& in_childName,
                             const GUID& in_childId) = 0;
    // The index it had; kNotFound (nothing changed) when it is not on the track.
    virtual std::size_t RemoveAssoc(IZLayerAssoc* in_pAssoc) = 0;
    virtual std::size_t GetAssocIndex(const IZLayerAssoc* in_pAssoc) const = 0;
    virtual void GetAssocs(std::vector<CSmartPtr<IZLayerAssoc>>& out_assocs) const = 0;
    // 1 rescales the boxes when the game parameter's range changes; anything else deletes the
    // boxes left outside.
    virtual void SetRangeChangeMode(std::int32_t in_mode) = 0;
    virtual bool IsCrossfadingActive() const = 0;
    virtual bool IsCrossfadingEnabled() const = 0;
    // The referenced game parameter; null when none answers. Not counted.
    virtual IZControlInput* GetControlInput() const = 0;
    // The box geometry edits; the positions become the ones applied. Nothing for an association
    // that is not on the track.
    virtual void MoveBox(IZLayerAssoc* in_pAssoc, double& io_left) = 0;
    virtual void MoveEdge(IZLayerAssoc* in_pAssoc, std::int32_t in_edge, double& io_position,
                          double in_minWidth) = 0;
    virtual void SetEdgeMode(IZLayerAssoc* in_pAssoc, std::int32_t in_edge, std::int32_t in_mode) = 0;
    virtual void SetManualFadingPos(IZLayerAssoc* in_pAssoc, std::int32_t in_edge, double in_position) = 0;
    // Off: adding and removing associations leaves every box where it is.
    virtual void SetAutoArrange(bool in_bOn) = 0;
};

class IZLayerPrivate : public IZLayer
{
};
