#include "core/project/TreeNodeWithObject.h"

#include <algorithm>

#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/IZWorkUnit.h"
#include "core/project/IProjectManager.h"
#include "core/project/NodeFactory.h"
#include "core/project/ProjectPlatforms.h"
#include "core/repository/helpers/ZObjectEditingRules.h"
#include "core/services/constants/PropNames.h"

namespace
{
GUID CurrentPlatformOfNodes()
{
    return IProjectManager::m_pInstance ? IProjectManager::m_pInstance->CurrentPlatformGUID() : GUID{};
}

// The object a node shows; null for a node bound to none or not bound at all.
IZObject* ObjectOfNode(const PMTreeNode* in_pNode)
{
    const auto* pNode = dynamic_cast<const TreeNodeWithObject*>(in_pNode);
    return pNode ? pNode->GetObject() : nullptr;
}
} // namespace

TreeNodeWithObject::TreeNodeWithObject(PMTreeNode* in_pParent, IZObject* in_pObject)
    : PMTreeNode(in_pParent), m_object(in_pObject)
{
    if (in_pObject)
        NodeGUID(in_pObject->GetGuid());
}

TreeNodeWithObject::~TreeNodeWithObject() = default;

bool TreeNodeWithObject::Rename(const CStdStr<wchar_t>& in_name)
{
    if (!m_object)
        return false;
    m_object->SetName(in_name);
    // The object may have kept its name; the node shows what it holds.
    SetName(m_object->GetName());
    return true;
}

bool TreeNodeWithObject::InclInPlatform(bool in_bInclude, bool in_bAllPlatforms)
{
    if (!m_object)
        return false;
    InclInPlatform(m_object.Get(), in_bInclude, in_bAllPlatforms);
    return true;
}

std::uint32_t TreeNodeWithObject::GetChildrenCount() const
{
    return m_object ? m_object->GetChildCount() : 0;
}

bool TreeNodeWithObject::AddChild(NodeType in_type, const CStdStr<wchar_t>& in_name, GUID& out_guid)
{
    if (!m_object)
        return false;
    const CSmartPtr<IZObject> object = CreateWObject(in_type, m_object.Get(), in_name, false);
    if (!object)
        return false;
    out_guid = object->GetGuid();
    return true;
}

bool TreeNodeWithObject::AddChild(IZObject* in_pObject)
{
    return m_object && in_pObject && m_object->CanAddChild(in_pObject) && m_object->AddChild(in_pObject);
}

bool TreeNodeWithObject::Remove()
{
    return m_object && m_object->Delete();
}

bool TreeNodeWithObject::Move(PMTreeNode* in_pNewParent)
{
    if (!in_pNewParent || !m_object || in_pNewParent == this)
        return false;
    if (in_pNewParent == Parent())
        return true;
    CSmartPtr<IZObject> moved;
    moved.Attach(ZObjectHelpers::MoveObject(ObjectOfNode(in_pNewParent), m_object.Get()));
    return static_cast<bool>(moved);
}

bool TreeNodeWithObject::Copy(PMTreeNode* in_pDestination)
{
    if (!in_pDestination || !m_object || in_pDestination == this)
        return false;
    CSmartPtr<IZObject> copy;
    copy.Attach(ZObjectHelpers::CopyObject(ObjectOfNode(in_pDestination), m_object.Get()));
    if (!copy)
        return false;
    if (IsExpanded())
        in_pDestination->GetExpandedChildren().insert(copy->GetGuid());
    return true;
}

void TreeNodeWithObject::Refresh(bool in_bRecurse, std::uint32_t in_uMask)
{
    RefreshWithObject(in_bRecurse, nullptr, in_uMask);
}

void TreeNodeWithObject::RefreshName()
{
    if (m_object)
        SetName(m_object->GetName());
}

void TreeNodeWithObject::RefreshInclusion(GuidSet* io_pVisited)
{
    RefreshInclusionState(true, io_pVisited);
}

void TreeNodeWithObject::AddRemoveChildren(const std::vector<IZObject*>& in_objects, std::uint32_t in_uMask)
{
    std::vector<const IZObject*> wanted(in_objects.begin(), in_objects.end());
    std::sort(wanted.begin(), wanted.end());
    NodeList& children = ChildrenList();

    if (in_uMask & Refresh_RemoveChildren)
    {
        // From the last position down, so that the positions still to visit stay valid.
        for (std::size_t at = children.size(); at-- > 0;)
        {
            const IZObject* pObject = ObjectOfNode(children[at]);
            if (!pObject || std::binary_search(wanted.begin(), wanted.end(), pObject))
                continue;
            PMTreeNode* pGone = children[at];
            children.erase(children.begin() + static_cast<std::ptrdiff_t>(at));
            delete pGone;
        }
    }

    if (in_uMask & Refresh_AddChildren)
    {
        std::vector<const IZObject*> present;
        for (const PMTreeNode* pChild : children)
            if (const IZObject* pObject = ObjectOfNode(pChild))
                present.push_back(pObject);
        std::sort(present.begin(), present.end());
        // In the objects' own order; the refresh sorts the nodes afterwards when asked.
        for (IZObject* pObject : in_objects)
        {
            if (!pObject || std::binary_search(present.begin(), present.end(), pObject))
                continue;
            if (TreeNodeWithObject* pNode = NodeFactory::CreateNode(this, pObject))
                children.push_back(pNode);
            present.insert(std::upper_bound(present.begin(), present.end(), pObject), pObject);
        }
    }
}

void TreeNodeWithObject::InitWithObject(bool in_bRecurse, IZObject* in_pObject)
{
    if (!in_pObject)
        return;
    SetType(ConvertObjectType(in_pObject->GetType()));

    const IZObject::ClassInfo& info = in_pObject->GetClassInfo();
    NodeTypeSet& childKinds = PossibleChildType();
    NodeTypeSet& parentKinds = PossibleParentType();
    ConvertTypeList(info.childTypes, childKinds);
    ConvertTypeList(info.parentTypes, parentKinds);
    // One object type stands for two kinds: whoever may hold one may hold the other.
    if (childKinds.count(NodeType_SoundSFX))
        childKinds.insert(NodeType_SoundVoice);
    if (childKinds.count(NodeType_RandomContainer))
        childKinds.insert(NodeType_SequenceContainer);
    if (parentKinds.count(NodeType_RandomContainer))
        parentKinds.insert(NodeType_SequenceContainer);

    SetBaseCapabilities(*in_pObject);
    RefreshWithObject(in_bRecurse, in_pObject, Refresh_All);
}

void TreeNodeWithObject::SetBaseCapabilities(const IZObject& in_object)
{
    Capabilities_t& caps = Capabilities();
    caps.set(Capability_Delete).set(Capability_ChangeInclusion).set(Capability_Cut);
    caps.set(Capability_Rename, in_object.CanRename());
    caps.set(Capability_ParentIncluded, IsAllParentActiveInPlatform());
    const bool bHasChildKinds = !PossibleChildType().empty();
    caps.set(Capability_HasPossibleChild, bHasChildKinds);
    caps.set(Capability_NewChild, bHasChildKinds);
    caps.set(Capability_NewParent, !PossibleParentType().empty());
}

void TreeNodeWithObject::RefreshWithObject(bool in_bRecurse, IZObject* in_pObject, std::uint32_t in_uMask)
{
    if (in_uMask & Refresh_Name)
    {
        if (const IZObject* pNamed = in_pObject ? in_pObject : m_object.Get())
            SetName(pNamed->GetName());
    }
    if (in_uMask & Refresh_Inclusion)
        RefreshInclusionState(false, nullptr);
    if (!IsExpanded())
        return;
    if (in_uMask & Refresh_Children)
    {
        if (m_object)
        {
            RefreshAllChildren(in_bRecurse, in_uMask);
            // A copy: a refresh may change the object's children while they are walked.
            const std::vector<IZObject*> objects = m_object->GetChildList();
            AddRemoveChildren(objects, in_uMask);
        }
    }
    else
    {
        RefreshAllChildren(in_bRecurse, in_uMask);
    }
    if (in_bRecurse)
        SortChildrenList();
}

void TreeNodeWithObject::RefreshInclusionState(bool in_bRecurse, GuidSet* io_pVisited)
{
    if (io_pVisited)
        io_pVisited->erase(ID());
    const GUID platform = CurrentPlatformOfNodes();
    const bool bIncluded = m_object && m_object->IsIncluded(platform, false);
    const bool bParentAll = IsAllParentActiveInPlatform();
    SetIsInCurrentPlatform(bIncluded);
    SetIsAllAncestorInCurrentPlatform(bIncluded && bParentAll);
    Capabilities().set(Capability_ParentIncluded, bParentAll);
    if (m_object)
    {
        SetIsInclusionLinked(m_object->IsLinked(PropertyDescriptor(platform, PropNames::Inclusion)));
        if (m_object->SupportsPlatformLinking())
            SetIsInclusionHasUnLinked(m_object->IsUnlinkedOnAnyPlatform(PropNames::Inclusion));
    }
    if (!in_bRecurse)
        return;
    for (PMTreeNode* pChild : ChildrenList())
        if (auto* pNode = dynamic_cast<TreeNodeWithObject*>(pChild))
            pNode->RefreshInclusionState(true, io_pVisited);
}

bool TreeNodeWithObject::IsActiveInPlatform() const
{
    return m_object && m_object->IsIncluded(CurrentPlatformOfNodes(), false);
}

bool TreeNodeWithObject::IsAllParentActiveInPlatform() const
{
    return !Parent() || Parent()->IsAllAncestorInCurrentPlatform();
}

PMTreeNode::NodeType TreeNodeWithObject::ConvertObjectType(ZObjectType in_type)
{
    return KindOfObjectType(in_type);
}

ZObjectType TreeNodeWithObject::ConvertObjectType(NodeType in_type)
{
    return static_cast<ZObjectType>(ObjectTypeOfKind(in_type));
}

PMTreeNode::NodeType TreeNodeWithObject::GetNodeType(const IZObject* in_pObject)
{
    if (!in_pObject)
        return NodeType_Other;
    if (in_pObject->GetType() == ZObjectType_WorkUnit)
    {
        const auto* pWorkUnit = dynamic_cast<const IZWorkUnit*>(in_pObject);
        return pWorkUnit && pWorkUnit->IsPhysicalFolder() ? NodeType_PhysicalFolder : NodeType_WorkUnit;
    }
    // The type names tell voices and the two container modes apart.
    CStdStr<wchar_t> typeName;
    GetTypeNameFromWObject(typeName, in_pObject);
    NodeType kind = NodeType_Other;
    if (!GetNodeTypeFromTypeName(typeName, kind))
        return ConvertObjectType(in_pObject->GetType());
    return kind;
}

void TreeNodeWithObject::ConvertTypeList(const std::set<ZObjectType>& in_types, NodeTypeSet& out_kinds)
{
    out_kinds.clear();
    for (ZObjectType type : in_types)
        out_kinds.insert(ConvertObjectType(type));
}

void TreeNodeWithObject::InclInPlatform(IZObject* in_pObject, bool in_bInclude, bool in_bAllPlatforms)
{
    if (!in_pObject || !in_pObject->HasInclusion())
        return;
    std::vector<GUID> platforms;
    if (in_bAllPlatforms)
        Platforms::GetPlatformList(platforms);
    else
        platforms.push_back(CurrentPlatformOfNodes());
    for (const GUID& platform : platforms)
    {
        if (in_bInclude)
            in_pObject->SetIncluded(platform);
        else
            in_pObject->SetExcluded(platform);
    }
}
