#include "core/project/NodeFactory.h"

#include <map>

#include "core/objectmodel/IZObject.h"
#include "core/project/AudioDeviceNode.h"
#include "core/project/AudioObjectNode.h"
#include "core/project/FolderNode.h"
#include "core/project/GenericObjectNode.h"

namespace
{
std::map<ZObjectType, NodeFactory::NodeMaker>& InstalledNodeMakers()
{
    static std::map<ZObjectType, NodeFactory::NodeMaker> s_makers;
    return s_makers;
}

template <class Node>
TreeNodeWithObject* MakeNodeOf(PMTreeNode* in_pParent, IZObject* in_pObject)
{
    return new Node(in_pParent, in_pObject);
}
} // namespace

TreeNodeWithObject* NodeFactory::CreateNode(PMTreeNode* in_pParent, IZObject* in_pObject)
{
    if (!in_pObject)
        return nullptr;
    const auto& makers = InstalledNodeMakers();
    if (const auto it = makers.find(in_pObject->GetType()); it != makers.end())
        return it->second(in_pParent, in_pObject);
    switch (in_pObject->GetType())
    {
    case ZObjectType_Folder: return MakeNodeOf<FolderNode>(in_pParent, in_pObject);
    case ZObjectType_ActorMixer:
    case ZObjectType_RandomSequenceContainer:
    case ZObjectType_SwitchContainer:
    case ZObjectType_BlendContainer:
    case ZObjectType_MusicSwitchContainer:
    case ZObjectType_MusicPlaylistContainer:
    case ZObjectType_MusicSegment: return MakeNodeOf<AudioObjectNode>(in_pParent, in_pObject);
    case ZObjectType_Event:
    case ZObjectType_GameParameter:
    case ZObjectType_Trigger: return MakeNodeOf<GenericObjectNode<6>>(in_pParent, in_pObject);
    case ZObjectType_SwitchGroup: return MakeNodeOf<GenericObjectNode<3>>(in_pParent, in_pObject);
    case ZObjectType_Switch:
    case ZObjectType_State: return MakeNodeOf<GenericObjectNode<4>>(in_pParent, in_pObject);
    case ZObjectType_Effect: return MakeNodeOf<GenericObjectNode<18>>(in_pParent, in_pObject);
    case ZObjectType_SoundBank:
    case ZObjectType_DialogueEvent: return MakeNodeOf<GenericObjectNode<10>>(in_pParent, in_pObject);
    case ZObjectType_AuxBus: return MakeNodeOf<GenericObjectNode<15>>(in_pParent, in_pObject);
    case ZObjectType_PlaybenchSession:
    case ZObjectType_Query:
    case ZObjectType_Attenuation:
    case ZObjectType_MixingSession:
    case ZObjectType_Conversion:
    case ZObjectType_ModulatorLfo:
    case ZObjectType_ModulatorEnvelope:
    case ZObjectType_ControlSurfaceSession:
    case ZObjectType_AcousticTexture:
    case ZObjectType_ModulatorTime: return MakeNodeOf<GenericObjectNode<2>>(in_pParent, in_pObject);
    case ZObjectType_AudioDevice: return MakeNodeOf<AudioDeviceNode>(in_pParent, in_pObject);
    // Work units, sounds, state groups, busses, music tracks and playlist items: their node
    // classes install themselves.
    default: return nullptr;
    }
}

NodeFactory::NodeMaker NodeFactory::SetNodeMaker(ZObjectType in_type, NodeMaker in_maker)
{
    auto& makers = InstalledNodeMakers();
    NodeMaker previous;
    if (const auto it = makers.find(in_type); it != makers.end())
    {
        previous = std::move(it->second);
        makers.erase(it);
    }
    if (in_maker)
        makers.emplace(in_type, std::move(in_maker));
    return previous;
}
