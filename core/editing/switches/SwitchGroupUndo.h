#pragma once
// The undo events of a switch group's game-parameter settings: undo and redo both swap the
// group's game parameter, or its curve, with the one kept by GUID.
#include "core/objects/gamesyncs/ZSwitchGroup.h"
#include "core/repository/undo/TypedObjectUndo.h"

class SwitchGroupUndo_GameParameter : public SimpleAttributeUndo<ZSwitchGroup, GUID>
{
public:
    // in_previous: the game parameter the group used before the change (null GUID: none).
    SwitchGroupUndo_GameParameter(const ZSwitchGroup* in_pGroup, const GUID& in_previous);

    // False when the group is gone.
    bool Swap() override;
};

class SwitchGroupUndo_CurveID : public SimpleAttributeUndo<ZSwitchGroup, GUID>
{
public:
    // in_previous: the curve the group had before the change (null GUID: none).
    SwitchGroupUndo_CurveID(const ZSwitchGroup* in_pGroup, const GUID& in_previous);

    // False when the group is gone; a kept curve that no longer exists gives no curve.
    bool Swap() override;
};
