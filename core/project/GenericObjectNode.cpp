#include "core/project/GenericObjectNode.h"

#include "core/objectmodel/IZObject.h"

namespace
{
// Effects keep "parent included": their inclusion is toggled in place.
constexpr std::uint32_t kOptionsKeepingParentIncluded =
    GenericObjectNodeBase::Option_NewParent | GenericObjectNodeBase::Option_Inclusion;
} // namespace

GenericObjectNodeBase::GenericObjectNodeBase(PMTreeNode* in_pParent, IZObject* in_pObject, std::uint32_t in_options,
                                             bool in_bInitialise)
    : TreeNodeWithObject(in_pParent, in_pObject), m_options(in_options)
{
    if (!in_bInitialise)
        return;
    InitWithObject(true, in_pObject);
    SetGenericCapabilities();
}

std::uint32_t GenericObjectNodeBase::GetChildrenCount() const
{
    return (m_options & Option_NewChild) ? TreeNodeWithObject::GetChildrenCount() : 0;
}

void GenericObjectNodeBase::AddRemoveChildren(const std::vector<IZObject*>& in_objects, std::uint32_t in_uMask)
{
    if (m_options & Option_NewChild)
        TreeNodeWithObject::AddRemoveChildren(in_objects, in_uMask);
}

void GenericObjectNodeBase::RefreshWithObject(bool in_bRecurse, IZObject* in_pObject, std::uint32_t in_uMask)
{
    TreeNodeWithObject::RefreshWithObject(in_bRecurse, in_pObject, in_uMask);
    if (m_options != kOptionsKeepingParentIncluded)
        Capabilities().reset(Capability_ParentIncluded);
}

void GenericObjectNodeBase::SetGenericCapabilities()
{
    const IZObject* pObject = GetObject();
    Capabilities_t& caps = Capabilities();
    caps.set(Capability_Delete).set(Capability_Cut).set(Capability_TypedNode);
    caps.set(Capability_Rename, pObject && pObject->CanRename());
    caps.set(Capability_NewChild, (m_options & Option_NewChild) != 0);
    caps.set(Capability_NewParent, (m_options & Option_NewParent) != 0);
    caps.set(Capability_NewEvent, (m_options & Option_NewEvent) != 0);
    caps.set(Capability_AudioObject, (m_options & Option_AudioObject) != 0);
    caps.set(Capability_ChangeInclusion, (m_options & Option_Inclusion) != 0);
}
