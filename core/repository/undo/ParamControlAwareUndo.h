#pragma once
// The undo event of adding a game-parameter control to a property of an object, or removing
// it. Both the object and the control are found again by GUID.
#include "base/strings/ROString.h"
#include "core/objectmodel/IZObject.h"
#include "core/repository/undo/TypedObjectUndo.h"

class IZParamControl;

class ParamControlAwareUndo_AddRemoveRTPC : public TypedObjectUndo<IZObject>
{
public:
    // in_bAdded: the recorded change added the control.
    ParamControlAwareUndo_AddRemoveRTPC(const IZObject* in_pObject, const IZParamControl* in_pControl,
                                        const ROString& in_property, bool in_bAdded);

    // Undo applies the opposite of the recorded change, redo the change; false when the
    // object or the control is gone or refuses.
    bool Undo() override { return Apply(!m_bAdded); }
    bool Redo() override { return Apply(m_bAdded); }
    bool GetName(CStdStr<wchar_t>& out_name) override;

private:
    bool Apply(bool in_bAdd);

    GUID m_controlId;
    ROString m_property;
    bool m_bAdded;
};
