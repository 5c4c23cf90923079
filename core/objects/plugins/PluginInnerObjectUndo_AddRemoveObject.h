#pragma once
// The undo step of adding an inner object to, or removing one from, a named list of a plug-in
// object's store. It keeps GUIDs only and looks the owner and the inner object up again at every
// undo and redo.
#include <cstdint>

#include "base/strings/ROString.h"
#include "core/objectmodel/IZObject.h"
#include "core/repository/undo/TypedObjectUndo.h"

class PluginInnerObjectUndo_AddRemoveObject : public TypedObjectUndo<IZObject>
{
public:
    // in_pOwner: the plug-in object whose store holds the list; in_bIsRemoval: true for "Remove
    // Object", false for "Add Object".
    PluginInnerObjectUndo_AddRemoveObject(const IZObject* in_pOwner, const GUID& in_innerObject,
                                          std::uint32_t in_uIndex, const ROString& in_listName, bool in_bIsRemoval);

    bool Undo() override;
    bool Redo() override;
    bool GetName(CStdStr<wchar_t>& out_name) override;

private:
    // Both false when the owner is gone or keeps no object store.
    bool PutBack();
    bool TakeOut();

    GUID m_innerObject;
    std::uint32_t m_uIndex;
    ROString m_listName;
    bool m_bIsRemoval;
    CStdStr<wchar_t> m_name;
};
