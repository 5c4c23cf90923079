#pragma once
// The undo events of switch containers. Each keeps GUIDs and finds the container again through
// the repository; undo and redo are one swap.
#include <cstdint>
#include <vector>

#include "core/objects/containers/IZSwitchContainer.h"
#include "core/repository/undo/TypedObjectUndo.h"

// An association added to (in_bAdded) or removed from a switch's list at the position: "Add
// Association" or "Remove Association".
class SwitchContainerUndo_AddRemoveGrouping : public TypedObjectUndo<IZSwitchContainer>
{
public:
    SwitchContainerUndo_AddRemoveGrouping(const IZSwitchContainer* in_pContainer, const GUID& in_switch,
                                          const GUID& in_assoc, std::int32_t in_position, bool in_bAdded);
    bool Undo() override { return Swap(); }
    bool Redo() override { return Swap(); }
    bool GetName(CStdStr<wchar_t>& out_name) override;

private:
    // False when the container or the association is gone.
    bool Swap();

    GUID m_switch;
    GUID m_assoc;
    std::int32_t m_position;
    bool m_bAdded;
};

// The order a switch's list had: "Reorder Associations".
class SwitchContainerUndo_Reorder : public TypedObjectUndo<IZSwitchContainer>
{
public:
    SwitchContainerUndo_Reorder(const IZSwitchContainer* in_pContainer, const GUID& in_switch, std::vector<GUID> in_order);
    bool Undo() override { return Swap(); }
    bool Redo() override { return Swap(); }
    bool GetName(CStdStr<wchar_t>& out_name) override;

private:
    bool Swap();

    GUID m_switch;
    std::vector<GUID> m_order;
};

// A child's association set (in_bAdded) or removed: "AddChildAssoc" or "RemoveChildAssoc".
class SwitchContainerUndo_AddRemoveChildAssoc : public TypedObjectUndo<IZSwitchContainer>
{
public:
    SwitchContainerUndo_AddRemoveChildAssoc(const IZSwitchContainer* in_pContainer, const GUID& in_child,
                                            const GUID& in_assoc, bool in_bAdded);
    bool Undo() override { return Swap(); }
    bool Redo() override { return Swap(); }
    bool GetName(CStdStr<wchar_t>& out_name) override;

private:
    bool Swap();

    GUID m_child;
    GUID m_assoc;
    bool m_bAdded;
};
