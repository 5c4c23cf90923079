#pragma once
// The association of one child of a blend container with one of its blend tracks: a box over a
// span of the track's game parameter, with a fade on each side. The blend track owns it.
#include <cstdint>

#include "base/strings/StdStr.h"
#include "core/objectmodel/IModifierAware.h"
#include "core/objectmodel/IZObject.h"

class IZLayerAssoc : public IZObject, public IModifierAware, public IZObjectSettingAssoc
{
public:
    enum Edge : std::int32_t
    {
        Edge_Left = 0,
        Edge_Right = 1,
    };
    enum EdgeMode : std::int32_t
    {
        EdgeMode_None = 0,      // no fade: the fade point stays on the edge
        EdgeMode_Automatic = 1, // the fade point follows the overlap with the neighbouring box
        EdgeMode_Manual = 2,    // placed by the user, kept inside the box
    };

    // A new association of the child, owned by the owner, made through the repository (without
    // undo for temporary creation flags); null without a repository.
    static CSmartPtr<IZLayerAssoc> Create(IZObject* in_pOwner, const CStdStr<wchar_t>& in_childName,
                                          const GUID& in_childId, std::uint32_t in_creationFlags);

    virtual void SetChildID(const GUID& in_child) = 0;
    virtual GUID GetChildID() const = 0;
    // Stored without undo or notification.
    virtual void SetChildName(const CStdStr<wchar_t>& in_name) = 0;
    // The child's current name when it exists, else the name last stored.
    virtual CStdStr<wchar_t> GetChildName() const = 0;
    // Whether the box carries crossfading information (placed or set).
    virtual bool IsBoxInfoValid() const = 0;
    virtual void SetBoxInfoValid(bool in_bValid) = 0;
    // The setters below first mark the box information valid; an unchanged value records nothing.
    virtual std::int32_t GetEdgeMode(std::int32_t in_edge) const = 0;
    virtual void SetEdgeMode(std::int32_t in_edge, std::int32_t in_mode) = 0;
    // Between the two, moves of an edge or fade point give one undo event each, keeping the value
    // from before the batch.
    virtual void BeginChanges() = 0;
    virtual void EndChanges() = 0;
    virtual double GetEdgePos(std::int32_t in_edge) const = 0;
    virtual void SetEdgePos(std::int32_t in_edge, double in_position) = 0;
    virtual double GetFadingPos(std::int32_t in_edge) const = 0;
    virtual void SetFadingPos(std::int32_t in_edge, double in_position) = 0;
    virtual std::int32_t GetFadingSegmentShape(std::int32_t in_edge) const = 0;
    virtual void SetFadingSegmentShape(std::int32_t in_edge, std::int32_t in_shape) = 0;
};
