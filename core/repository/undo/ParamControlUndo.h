#pragma once
// The undo event of replacing a game-parameter control's curve: undo and redo both swap the
// control's curve with the one kept by GUID.
#include "core/objectmodel/IZParamControl.h"
#include "core/repository/undo/TypedObjectUndo.h"

class ParamControlUndo_CurveID : public SimpleAttributeUndo<IZParamControl, GUID>
{
public:
    // in_previousCurve: the curve the control held before the change (null GUID: none).
    ParamControlUndo_CurveID(const IZParamControl* in_pControl, const GUID& in_previousCurve);

    // False when the control is gone; a kept curve that no longer exists gives no curve.
    bool Swap() override;
};
