#pragma once
// A node of the project tree that the hierarchy views show, independent of any window: its kind,
// GUID and name, the child nodes it owns, the commands that apply to it (capabilities), the kinds
// it may take as children and as a new parent, and its view state. The sibling order and the
// names of node kinds live here; node classes bound to objects derive from it. Main thread only.
#include <bitset>
#include <cstdint>
#include <set>
#include <vector>

#include "base/strings/GuidLess.h"
#include "base/strings/StdStr.h"
#include "core/objectmodel/PropertyDescriptor.h"

class IZObject;

class PMTreeNode
{
public:
    // The values are stored by other subsystems: never renumber them.
    enum NodeType : std::int32_t
    {
        NodeType_None = 0,
        NodeType_Other = 1,
        NodeType_PhysicalFolder = 2,
        NodeType_WorkUnit = 3,
        NodeType_VirtualFolder = 4,
        NodeType_ActorMixer = 5,
        NodeType_SwitchContainer = 6,
        NodeType_RandomContainer = 7,
        NodeType_SequenceContainer = 8,
        NodeType_BlendContainer = 9,
        NodeType_SoundSFX = 10,
        NodeType_SoundVoice = 11,
        NodeType_Bus = 12,
        NodeType_AuxBus = 13,
        NodeType_AudioFileSource = 14,
        NodeType_SourcePlugin = 15,
        NodeType_Event = 16,
        NodeType_SoundBank = 17,
        NodeType_SwitchGroup = 18,
        NodeType_Switch = 19,
        NodeType_StateGroup = 20,
        NodeType_State = 21,
        NodeType_GameParameter = 22,
        NodeType_Effect = 23,
        NodeType_AudioDevice = 24,
        NodeType_PlaybenchSession = 25,
        NodeType_MusicSwitchContainer = 26,
        NodeType_MusicPlaylistContainer = 27,
        NodeType_MusicSegment = 28,
        NodeType_MusicTrack = 29,
        NodeType_MusicClip = 30,
        NodeType_Query = 31,
        NodeType_Trigger = 32,
        NodeType_Attenuation = 33,
        NodeType_DialogueEvent = 34,
        NodeType_MixingSession = 35,
        NodeType_Conversion = 36,
        NodeType_ModulatorLfo = 37,
        NodeType_ModulatorEnvelope = 38,
        NodeType_ModulatorTime = 39,
        NodeType_ControlSurfaceSession = 40,
        NodeType_AcousticTexture = 41,
    };

    // Bit numbers of the capabilities, which the explorer reads.
    enum CapabilityTypes : std::int32_t
    {
        Capability_Delete = 0,
        Capability_ChangeInclusion = 1,
        Capability_HasPossibleChild = 2,
        Capability_NewChild = 3,
        Capability_NewParent = 4,
        Capability_ParentIncluded = 5,
        Capability_Rename = 6,
        Capability_NewEvent = 7,
        Capability_AudioObjectNotActorMixer = 8,
        Capability_Cut = 9,
        Capability_AudioObject = 10,
        Capability_TypedNode = 11,
        Capability_Count = 12,
    };

    using Capabilities_t = std::bitset<Capability_Count>;
    using NodeTypeSet = std::set<NodeType>;
    using GuidSet = std::set<GUID, GUIDLess>;
    using NodeList = std::vector<PMTreeNode*>;

    explicit PMTreeNode(PMTreeNode* in_pParent);
    PMTreeNode(const PMTreeNode&) = delete;
    PMTreeNode& operator=(const PMTreeNode&) = delete;
    // Deletes the child nodes.
    virtual ~PMTreeNode();

    virtual const CStdStr<wchar_t>& Name() const;
    // The editing operations answer false here; node classes bound to objects override them.
    virtual bool Rename(const CStdStr<wchar_t>& in_name);
    virtual bool CanHaveParent(NodeType in_type) const;
    virtual bool InclInPlatform(bool in_bInclude, bool in_bAllPlatforms);
    virtual std::uint32_t GetChildrenCount() const;
    virtual bool AddChild(NodeType in_type, const CStdStr<wchar_t>& in_name, GUID& out_guid);
    virtual bool AddChild(IZObject* in_pObject);
    virtual bool Remove();
    virtual bool Move(PMTreeNode* in_pNewParent);
    virtual bool Copy(PMTreeNode* in_pDestination);
    // Brings the node (and with in_bRecurse its subtree) up to date for the refresh flags.
    virtual void Refresh(bool in_bRecurse, std::uint32_t in_uMask) = 0;
    virtual void MakeVisibleAndSelected(const GUID& in_guid);
    // A new node of the same class under the parent, bound to the same thing, with its state and
    // subtree copied by CopyInto; null when no copy can be made.
    virtual PMTreeNode* CloneUnder(PMTreeNode* in_pParent) const = 0;
    // Copies the expanded-children set (unless the destination is this node), the expanded and
    // selected flags, and appends a clone of each child to the destination, in order.
    virtual void CopyInto(PMTreeNode& io_destination) const;

    const GUID& ID() const { return m_guid; }
    NodeType Type() const { return m_type; }
    PMTreeNode* Parent() const { return m_pParent; }
    Capabilities_t& Capabilities() { return m_capabilities; }
    const Capabilities_t& Capabilities() const { return m_capabilities; }
    NodeTypeSet& PossibleChildType() { return m_possibleChildTypes; }
    const NodeTypeSet& PossibleChildType() const { return m_possibleChildTypes; }
    NodeTypeSet& PossibleParentType() { return m_possibleParentTypes; }
    const NodeTypeSet& PossibleParentType() const { return m_possibleParentTypes; }
    // Owned: a node put here is deleted with this one.
    NodeList& ChildrenList() { return m_children; }
    const NodeList& ChildrenList() const { return m_children; }
    // Descendants to show expanded when their nodes are made.
    GuidSet& GetExpandedChildren() { return m_expandedChildren; }
    const GuidSet& GetExpandedChildren() const { return m_expandedChildren; }
    bool IsExpanded() const { return m_bExpanded; }
    void SetExpanded(bool in_bExpanded) { m_bExpanded = in_bExpanded; }
    bool IsSelected() const { return m_bSelected; }
    void SetSelected(bool in_bSelected) { m_bSelected = in_bSelected; }
    bool IsCut() const { return m_bCut; }
    void SetCut(bool in_bCut) { m_bCut = in_bCut; }
    bool IsInCurrentPlatform() const { return m_bInCurrentPlatform; }
    bool IsAllAncestorInCurrentPlatform() const { return m_bAllAncestorsInCurrentPlatform; }
    bool isInclusionLinked() const { return m_bInclusionLinked; }
    bool isInclusionHasUnLinked() const { return m_bInclusionHasUnlinked; }

    void DeleteAllChildren();
    // Refresh of each child with the same arguments.
    void RefreshAllChildren(bool in_bRecurse, std::uint32_t in_uMask);
    // Adds the GUIDs of the expanded and of the selected descendants, and the expanded-children
    // sets of this node and its descendants.
    void GetExpandedAndSelectedChildren(GuidSet& io_expanded, GuidSet& io_selected) const;
    // Expands (and refreshes) and selects the descendants named in the sets; a child not named
    // keeps the expanded set so that its later descendants open expanded. Nothing for two empty
    // sets.
    void ExpandAndSelectChildrenNode(const GuidSet& in_expanded, const GuidSet& in_selected);
    void SetExpandedForAllChildren(bool in_bExpanded);
    void SortChildrenList();
    // Whether every node has this node as its parent; true for an empty list.
    bool IsAllChildren(const NodeList& in_nodes) const;

    // The sibling order: a higher kind weight first, then the lower kind, then by name (work units
    // first by physical folder and default work unit). A strict weak ordering.
    static bool CompareNode(const PMTreeNode* in_pLeft, const PMTreeNode* in_pRight);
    // Two nodes of one kind: natural order of the names; for work units a physical folder first,
    // then the default work unit.
    static bool CompareNodeNamesForSameType(const PMTreeNode* in_pLeft, const PMTreeNode* in_pRight);
    // 77 minus the object type of the kind; 77 for a kind outside the enumeration.
    static std::int32_t GetTypeCompWeight(NodeType in_type);

    // The localised name of the kind; empty for kinds 0 and 1 and outside the enumeration.
    static CStdStr<wchar_t> GetNodeTypeName(NodeType in_type);
    // The kind whose name is exactly the text; false when none.
    static bool GetNodeTypeFromName(const CStdStr<wchar_t>& in_name, NodeType& out_type);
    // The kind of an object type name ("Sound", "SoundVoice", "RandomContainer" and
    // "SequenceContainer" name their kinds); false for a text that names no object type.
    static bool GetNodeTypeFromTypeName(const CStdStr<wchar_t>& in_typeName, NodeType& out_type);
    // The type name of the object, with voice sounds and the two container modes told apart.
    // Empty for a null object.
    static void GetTypeNameFromWObject(CStdStr<wchar_t>& out_name, const IZObject* in_pObject);

protected:
    // The two directions of the table of kinds and object types. A kind outside the enumeration,
    // and kinds 0 and 1, give object type 0; an object type without a kind of its own gives kind
    // 1, and the object types that two kinds share give the first of them (work unit,
    // random container, sound effect).
    static std::int32_t ObjectTypeOfKind(NodeType in_type);
    static NodeType KindOfObjectType(std::int32_t in_objectType);

    void NodeGUID(const GUID& in_guid) { m_guid = in_guid; }
    void SetName(const CStdStr<wchar_t>& in_name) { m_name = in_name; }
    void SetType(NodeType in_type) { m_type = in_type; }
    void SetParent(PMTreeNode* in_pParent) { m_pParent = in_pParent; }
    void SetIsInCurrentPlatform(bool in_bValue) { m_bInCurrentPlatform = in_bValue; }
    void SetIsAllAncestorInCurrentPlatform(bool in_bValue) { m_bAllAncestorsInCurrentPlatform = in_bValue; }
    void SetIsInclusionLinked(bool in_bValue) { m_bInclusionLinked = in_bValue; }
    void SetIsInclusionHasUnLinked(bool in_bValue) { m_bInclusionHasUnlinked = in_bValue; }

private:
    GUID m_guid{};
    CStdStr<wchar_t> m_name;
    Capabilities_t m_capabilities;
    NodeTypeSet m_possibleChildTypes;
    NodeTypeSet m_possibleParentTypes;
    NodeList m_children;
    GuidSet m_expandedChildren;
    NodeType m_type = NodeType_None;
    PMTreeNode* m_pParent = nullptr;
    bool m_bExpanded = false;
    bool m_bSelected = false;
    bool m_bCut = false;
    bool m_bInCurrentPlatform = false;
    bool m_bAllAncestorsInCurrentPlatform = false;
    bool m_bInclusionLinked = false;
    bool m_bInclusionHasUnlinked = false;
};
