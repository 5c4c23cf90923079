#include "core/project/AudioObjectNode.h"

#include "core/objectmodel/IZObject.h"

AudioObjectNode::AudioObjectNode(PMTreeNode* in_pParent, IZObject* in_pObject)
    : AudioObjectNode(in_pParent, in_pObject, true)
{
}

AudioObjectNode::AudioObjectNode(PMTreeNode* in_pParent, IZObject* in_pObject, bool in_bInitialise)
    : TreeNodeWithObject(in_pParent, in_pObject)
{
    if (!in_bInitialise)
        return;
    InitWithObject(true, in_pObject);
    SetAudioObjectCapabilities();
}

PMTreeNode* AudioObjectNode::CloneUnder(PMTreeNode* in_pParent) const
{
    auto* pCopy = new AudioObjectNode(in_pParent, GetObject());
    CopyInto(*pCopy);
    return pCopy;
}

void AudioObjectNode::SetAudioObjectCapabilities()
{
    const IZObject* pObject = GetObject();
    Capabilities_t& caps = Capabilities();
    caps.set(Capability_NewEvent).set(Capability_AudioObject).set(Capability_TypedNode);
    caps.set(Capability_AudioObjectNotActorMixer, !pObject || pObject->GetType() != ZObjectType_ActorMixer);
}
