#pragma once
// The project tree node of a virtual folder: its inclusion can be changed only where the editing
// rules allow it.
#include "core/project/TreeNodeWithObject.h"

class FolderNode : public TreeNodeWithObject
{
public:
    FolderNode(PMTreeNode* in_pParent, IZObject* in_pObject);

    PMTreeNode* CloneUnder(PMTreeNode* in_pParent) const override;
    // Nothing unless the folder has an inclusion.
    void RefreshInclusion(GuidSet* io_pVisited) override;
    // Keeps "parent included" only while the folder's inclusion may change.
    void RefreshWithObject(bool in_bRecurse, IZObject* in_pObject, std::uint32_t in_uMask) override;
};
