#pragma once
// The undo events of the positioning and music layers. Each keeps GUIDs only and replays the
// change through the owner's awareness interface, found again by GUID; the owned object of a
// kept GUID that is gone counts as none.
#include <cstdint>
#include <vector>

#include "core/objectmodel/IZObject.h"
#include "core/repository/undo/TypedObjectUndo.h"

// An event that swaps an owned object of the owner (its Position, Panner or transition root)
// with the one it kept.
class OwnedObjectSwapUndo : public SimpleAttributeUndo<IZObject, GUID>
{
public:
    OwnedObjectSwapUndo(const IZObject* in_pOwner, const GUID& in_previous, const wchar_t* in_pszName);
    bool Swap() override;

protected:
    // The owner's current object of this kind; false when the owner lacks the layer.
    virtual bool GetCurrent(IZObject& in_owner, GUID& out_current) const = 0;
    virtual bool SetCurrent(IZObject& io_owner, IZObject* in_pObject) const = 0;
};

// The Position object of an owner changed.
class ZObjectUndoUserDefinedPositioningUsage : public OwnedObjectSwapUndo
{
public:
    ZObjectUndoUserDefinedPositioningUsage(const IZObject* in_pOwner, const GUID& in_previous);

protected:
    bool GetCurrent(IZObject& in_owner, GUID& out_current) const override;
    bool SetCurrent(IZObject& io_owner, IZObject* in_pObject) const override;
};

// "Undo Set Panner": the Panner object of an owner changed.
class ZPositioning_PannerUndo : public OwnedObjectSwapUndo
{
public:
    ZPositioning_PannerUndo(const IZObject* in_pOwner, const GUID& in_previous);

protected:
    bool GetCurrent(IZObject& in_owner, GUID& out_current) const override;
    bool SetCurrent(IZObject& io_owner, IZObject* in_pObject) const override;
};

// "Set Transition Root"
class MusicTransitionAwareUndo_TransitionRoot : public OwnedObjectSwapUndo
{
public:
    MusicTransitionAwareUndo_TransitionRoot(const IZObject* in_pOwner, const GUID& in_previous);

protected:
    bool GetCurrent(IZObject& in_owner, GUID& out_current) const override;
    bool SetCurrent(IZObject& io_owner, IZObject* in_pObject) const override;
};
