#include "core/project/FolderNode.h"

#include "core/objectmodel/IZObject.h"
#include "core/repository/helpers/ZObjectEditingRules.h"

FolderNode::FolderNode(PMTreeNode* in_pParent, IZObject* in_pObject) : TreeNodeWithObject(in_pParent, in_pObject)
{
    InitWithObject(true, in_pObject);
    Capabilities().set(Capability_ChangeInclusion, ZObjectHelpers::CanChangeInclusion(in_pObject));
}

PMTreeNode* FolderNode::CloneUnder(PMTreeNode* in_pParent) const
{
    auto* pCopy = new FolderNode(in_pParent, GetObject());
    CopyInto(*pCopy);
    return pCopy;
}

void FolderNode::RefreshInclusion(GuidSet* io_pVisited)
{
    if (GetObject() && GetObject()->HasInclusion())
        TreeNodeWithObject::RefreshInclusion(io_pVisited);
}

void FolderNode::RefreshWithObject(bool in_bRecurse, IZObject* in_pObject, std::uint32_t in_uMask)
{
    TreeNodeWithObject::RefreshWithObject(in_bRecurse, in_pObject, in_uMask);
    if (!ZObjectHelpers::CanChangeInclusion(GetObject()))
        Capabilities().reset(Capability_ParentIncluded);
}
