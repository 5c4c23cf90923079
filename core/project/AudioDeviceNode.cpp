#include "core/project/AudioDeviceNode.h"

#include "core/objectmodel/IZObject.h"
#include "core/objects/plugins/ZAudioDevicePlugin.h"

AudioDeviceNode::AudioDeviceNode(PMTreeNode* in_pParent, IZObject* in_pObject)
    : TreeNodeWithObject(in_pParent, in_pObject)
{
    InitWithObject(true, in_pObject);
    Capabilities_t& caps = Capabilities();
    caps.set(Capability_Delete).set(Capability_ChangeInclusion).set(Capability_Cut).set(Capability_TypedNode);
    caps.reset(Capability_NewChild).reset(Capability_NewEvent).reset(Capability_AudioObject);
    caps.set(Capability_NewParent, !ZAudioDevicePlugin::IsDefaultAudioDevice(in_pObject));
    caps.set(Capability_Rename, in_pObject && in_pObject->CanRename());
    RefreshWithObject(true, nullptr, Refresh_All);
}

PMTreeNode* AudioDeviceNode::CloneUnder(PMTreeNode* in_pParent) const
{
    auto* pCopy = new AudioDeviceNode(in_pParent, GetObject());
    CopyInto(*pCopy);
    return pCopy;
}
