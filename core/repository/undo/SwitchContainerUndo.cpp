#include "core/repository/undo/SwitchContainerUndo.h"

#include <utility>

#include "base/strings/DisplayText.h"

SwitchContainerUndo_AddRemoveGrouping::SwitchContainerUndo_AddRemoveGrouping(const IZSwitchContainer* in_pContainer,
                                                                             const GUID& in_switch, const GUID& in_assoc,
                                                                             std::int32_t in_position, bool in_bAdded)
    : TypedObjectUndo<IZSwitchContainer>(in_pContainer), m_switch(in_switch), m_assoc(in_assoc),
      m_position(in_position), m_bAdded(in_bAdded)
{
}

bool SwitchContainerUndo_AddRemoveGrouping::GetName(CStdStr<wchar_t>& out_name)
{
    out_name = StringHelp::Localize(m_bAdded ? L"Add Association" : L"Remove Association");
    return true;
}

bool SwitchContainerUndo_AddRemoveGrouping::Swap()
{
    const CSmartPtr<IZSwitchContainer> container = GetObjectW();
    if (!container)
        return false;
    bool bDone = false;
    if (m_bAdded)
        bDone = container->RemoveAssociation(m_switch, m_assoc) >= 0;
    else
    {
        CSmartPtr<IZObject> assoc = FindUndoObject<IZObject>(m_assoc);
        if (assoc)
        {
            assoc->SetOwner(container.Get());
            bDone = container->AddAssociation(m_switch, m_assoc, m_position);
        }
    }
    m_bAdded = !m_bAdded;
    return bDone;
}

SwitchContainerUndo_Reorder::SwitchContainerUndo_Reorder(const IZSwitchContainer* in_pContainer, const GUID& in_switch,
                                                         std::vector<GUID> in_order)
    : TypedObjectUndo<IZSwitchContainer>(in_pContainer), m_switch(in_switch), m_order(std::move(in_order))
{
}

bool SwitchContainerUndo_Reorder::GetName(CStdStr<wchar_t>& out_name)
{
    out_name = StringHelp::Localize(L"Reorder Associations");
    return true;
}

bool SwitchContainerUndo_Reorder::Swap()
{
    const CSmartPtr<IZSwitchContainer> container = GetObjectW();
    if (!container)
        return false;
    std::vector<GUID> current;
    container->GetAssociationIDs(m_switch, current);
    const bool bDone = container->ReorderAssociations(m_switch, m_order);
    m_order = std::move(current);
    return bDone;
}

SwitchContainerUndo_AddRemoveChildAssoc::SwitchContainerUndo_AddRemoveChildAssoc(const IZSwitchContainer* in_pContainer,
                                                                                 const GUID& in_child,
                                                                                 const GUID& in_assoc, bool in_bAdded)
    : TypedObjectUndo<IZSwitchContainer>(in_pContainer), m_child(in_child), m_assoc(in_assoc), m_bAdded(in_bAdded)
{
}

bool SwitchContainerUndo_AddRemoveChildAssoc::GetName(CStdStr<wchar_t>& out_name)
{
    out_name = StringHelp::Localize(m_bAdded ? L"AddChildAssoc" : L"RemoveChildAssoc");
    return true;
}

bool SwitchContainerUndo_AddRemoveChildAssoc::Swap()
{
    const CSmartPtr<IZSwitchContainer> container = GetObjectW();
    if (!container)
        return false;
    bool bDone = true;
    if (m_bAdded)
        container->RemoveChildAssoc(m_child);
    else
        bDone = container->SetChildAssoc(m_child, m_assoc);
    m_bAdded = !m_bAdded;
    return bDone;
}
