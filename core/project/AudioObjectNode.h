#pragma once
// The project tree node of actor-mixers, random/sequence, switch and blend containers and of
// music switch containers, playlist containers and segments: objects that can be targets of new
// events. The nodes of sounds and music tracks build on it.
#include "core/project/TreeNodeWithObject.h"

class AudioObjectNode : public TreeNodeWithObject
{
public:
    AudioObjectNode(PMTreeNode* in_pParent, IZObject* in_pObject);

    PMTreeNode* CloneUnder(PMTreeNode* in_pParent) const override;

protected:
    // For node classes built on this one: binds the object without initialising, so that the
    // derived class runs InitWithObject (its own refresh) and then SetAudioObjectCapabilities.
    AudioObjectNode(PMTreeNode* in_pParent, IZObject* in_pObject, bool in_bInitialise);
    // New event and audio object; "audio object other than an actor-mixer" unless it is one.
    void SetAudioObjectCapabilities();
};
