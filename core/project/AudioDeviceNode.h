#pragma once
// The project tree node of an audio device. The default device takes no new parent.
#include "core/project/TreeNodeWithObject.h"

class AudioDeviceNode : public TreeNodeWithObject
{
public:
    AudioDeviceNode(PMTreeNode* in_pParent, IZObject* in_pObject);

    PMTreeNode* CloneUnder(PMTreeNode* in_pParent) const override;
};
