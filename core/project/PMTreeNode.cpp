#include "core/project/PMTreeNode.h"

#include <algorithm>
#include <array>
#include <map>

#include "base/strings/DisplayText.h"
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/IZWorkUnit.h"
#include "core/objectmodel/ZObjectFactory.h"
#include "core/repository/IDataManager.h"
#include "core/repository/helpers/StringCompareNatural.h"
#include "core/repository/helpers/ZObjectPropertyAccess.h"
#include "core/repository/helpers/ZObjectTypeNames.h"
#include "core/services/constants/PropNames.h"

namespace
{
constexpr std::int32_t kKindCount = PMTreeNode::NodeType_AcousticTexture + 1;

// The object type each kind stands for, by kind.
constexpr std::array<std::int32_t, kKindCount> kObjectTypeOfKind = {
    0,  0,  2,  2,  3,  4,  6,  5,  5,  7,  9,  9,  19, 20, 8,  16, 10, 18, 12, 13, 14,
    15, 22, 17, 68, 24, 29, 30, 31, 32, 58, 36, 41, 42, 45, 51, 53, 61, 62, 73, 63, 69,
};

bool IsKind(std::int32_t in_type)
{
    return in_type >= 0 && in_type < kKindCount;
}

// The work unit a node shows, found by the node's GUID; null for any other node.
const IZWorkUnit* WorkUnitOf(const PMTreeNode& in_node, CSmartPtr<IZObject>& out_hold)
{
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository)
        return nullptr;
    out_hold.Attach(pRepository->GetObject(in_node.ID()));
    return dynamic_cast<const IZWorkUnit*>(out_hold.Get());
}
} // namespace

PMTreeNode::PMTreeNode(PMTreeNode* in_pParent) : m_pParent(in_pParent)
{
}

PMTreeNode::~PMTreeNode()
{
    DeleteAllChildren();
}

const CStdStr<wchar_t>& PMTreeNode::Name() const
{
    return m_name;
}

bool PMTreeNode::Rename(const CStdStr<wchar_t>&)
{
    return false;
}

bool PMTreeNode::CanHaveParent(NodeType) const
{
    return true;
}

bool PMTreeNode::InclInPlatform(bool, bool)
{
    return false;
}

std::uint32_t PMTreeNode::GetChildrenCount() const
{
    return static_cast<std::uint32_t>(m_children.size());
}

bool PMTreeNode::AddChild(NodeType, const CStdStr<wchar_t>&, GUID&)
{
    return false;
}

bool PMTreeNode::AddChild(IZObject*)
{
    return false;
}

bool PMTreeNode::Remove()
{
    return false;
}

bool PMTreeNode::Move(PMTreeNode*)
{
    return false;
}

bool PMTreeNode::Copy(PMTreeNode*)
{
    return false;
}

void PMTreeNode::MakeVisibleAndSelected(const GUID&)
{
}

void PMTreeNode::CopyInto(PMTreeNode& io_destination) const
{
    if (&io_destination != this)
        io_destination.m_expandedChildren = m_expandedChildren;
    io_destination.m_bExpanded = m_bExpanded;
    io_destination.m_bSelected = m_bSelected;
    // Cloning this node's children into itself would visit the clones too.
    const NodeList children = m_children;
    io_destination.m_children.reserve(io_destination.m_children.size() + children.size());
    for (const PMTreeNode* pChild : children)
        if (PMTreeNode* pCopy = pChild->CloneUnder(&io_destination))
            io_destination.m_children.push_back(pCopy);
}

void PMTreeNode::DeleteAllChildren()
{
    NodeList children;
    children.swap(m_children);
    for (PMTreeNode* pChild : children)
        delete pChild;
}

void PMTreeNode::RefreshAllChildren(bool in_bRecurse, std::uint32_t in_uMask)
{
    for (PMTreeNode* pChild : m_children)
        pChild->Refresh(in_bRecurse, in_uMask);
}

void PMTreeNode::GetExpandedAndSelectedChildren(GuidSet& io_expanded, GuidSet& io_selected) const
{
    io_expanded.insert(m_expandedChildren.begin(), m_expandedChildren.end());
    for (const PMTreeNode* pChild : m_children)
    {
        if (pChild->m_bExpanded)
            io_expanded.insert(pChild->m_guid);
        if (pChild->m_bSelected)
            io_selected.insert(pChild->m_guid);
        pChild->GetExpandedAndSelectedChildren(io_expanded, io_selected);
    }
}

void PMTreeNode::ExpandAndSelectChildrenNode(const GuidSet& in_expanded, const GuidSet& in_selected)
{
    if (in_expanded.empty() && in_selected.empty())
        return;
    for (PMTreeNode* pChild : m_children)
    {
        if (in_expanded.count(pChild->m_guid) != 0)
        {
            pChild->m_bExpanded = true;
            pChild->Refresh(true, 3);
        }
        else
        {
            pChild->m_expandedChildren.insert(in_expanded.begin(), in_expanded.end());
        }
        if (in_selected.count(pChild->m_guid) != 0)
            pChild->m_bSelected = true;
        pChild->ExpandAndSelectChildrenNode(in_expanded, in_selected);
    }
}

void PMTreeNode::SetExpandedForAllChildren(bool in_bExpanded)
{
    for (PMTreeNode* pChild : m_children)
    {
        if (in_bExpanded)
        {
            pChild->m_bExpanded = true;
            pChild->Refresh(true, 3);
            pChild->SetExpandedForAllChildren(true);
        }
        else
        {
            pChild->SetExpandedForAllChildren(false);
            pChild->m_bExpanded = false;
            pChild->Refresh(true, 3);
        }
    }
}

void PMTreeNode::SortChildrenList()
{
    std::stable_sort(m_children.begin(), m_children.end(), &PMTreeNode::CompareNode);
}

bool PMTreeNode::IsAllChildren(const NodeList& in_nodes) const
{
    return std::all_of(in_nodes.begin(), in_nodes.end(),
                       [this](const PMTreeNode* in_pNode) { return in_pNode && in_pNode->m_pParent == this; });
}

bool PMTreeNode::CompareNode(const PMTreeNode* in_pLeft, const PMTreeNode* in_pRight)
{
    if (in_pLeft->m_type == in_pRight->m_type)
        return CompareNodeNamesForSameType(in_pLeft, in_pRight);
    const std::int32_t leftWeight = GetTypeCompWeight(in_pLeft->m_type);
    const std::int32_t rightWeight = GetTypeCompWeight(in_pRight->m_type);
    if (leftWeight != rightWeight)
        return leftWeight > rightWeight;
    // Kinds of one object type weigh the same; without this tie the order would not be strict
    // weak and sorting would be undefined.
    return in_pLeft->m_type < in_pRight->m_type;
}

bool PMTreeNode::CompareNodeNamesForSameType(const PMTreeNode* in_pLeft, const PMTreeNode* in_pRight)
{
    if (in_pLeft->m_type == NodeType_WorkUnit)
    {
        CSmartPtr<IZObject> leftHold;
        CSmartPtr<IZObject> rightHold;
        const IZWorkUnit* pLeft = WorkUnitOf(*in_pLeft, leftHold);
        const IZWorkUnit* pRight = WorkUnitOf(*in_pRight, rightHold);
        const bool bLeftFolder = pLeft && pLeft->IsPhysicalFolder();
        const bool bRightFolder = pRight && pRight->IsPhysicalFolder();
        if (bLeftFolder != bRightFolder)
            return bLeftFolder;
        const bool bLeftDefault = pLeft && pLeft->IsDefaultWorkUnit();
        const bool bRightDefault = pRight && pRight->IsDefaultWorkUnit();
        if (bLeftDefault != bRightDefault)
            return bLeftDefault;
    }
    return StringCompareNatural(in_pLeft->Name(), in_pRight->Name()) < 0;
}

std::int32_t PMTreeNode::GetTypeCompWeight(NodeType in_type)
{
    return 77 - ObjectTypeOfKind(in_type);
}

CStdStr<wchar_t> PMTreeNode::GetNodeTypeName(NodeType in_type)
{
    switch (in_type)
    {
    case NodeType_PhysicalFolder: return StringHelp::Localize(L"Physical Folder");
    case NodeType_RandomContainer: return StringHelp::Localize(L"Random Container");
    case NodeType_SequenceContainer: return StringHelp::Localize(L"Sequence Container");
    case NodeType_SoundSFX: return StringHelp::Localize(L"Sound SFX");
    case NodeType_SoundVoice: return StringHelp::Localize(L"Sound Voice");
    default: break;
    }
    const std::int32_t objectType = ObjectTypeOfKind(in_type);
    if (objectType == 0)
        return CStdStr<wchar_t>();
    return ZObjectHelpers::GetObjectTypeName(static_cast<ZObjectType>(objectType), false);
}

bool PMTreeNode::GetNodeTypeFromName(const CStdStr<wchar_t>& in_name, NodeType& out_type)
{
    static const std::map<CStdStr<wchar_t>, NodeType> s_kinds = [] {
        std::map<CStdStr<wchar_t>, NodeType> kinds;
        for (std::int32_t kind = NodeType_PhysicalFolder; kind < kKindCount; ++kind)
        {
            const CStdStr<wchar_t> name = GetNodeTypeName(static_cast<NodeType>(kind));
            if (!name.empty())
                kinds.emplace(name, static_cast<NodeType>(kind)); // the first kind keeps a name
        }
        return kinds;
    }();
    const auto it = s_kinds.find(in_name);
    if (it == s_kinds.end())
        return false;
    out_type = it->second;
    return true;
}

bool PMTreeNode::GetNodeTypeFromTypeName(const CStdStr<wchar_t>& in_typeName, NodeType& out_type)
{
    static const std::pair<const wchar_t*, NodeType> s_special[] = {
        {L"Sound", NodeType_SoundSFX},
        {L"SoundVoice", NodeType_SoundVoice},
        {L"RandomContainer", NodeType_RandomContainer},
        {L"SequenceContainer", NodeType_SequenceContainer},
    };
    for (const auto& [pszName, kind] : s_special)
        if (in_typeName == pszName)
        {
            out_type = kind;
            return true;
        }
    const std::int32_t objectType = ZObjectFactory::StringToObjectType(in_typeName);
    if (objectType == 0)
        return false;
    out_type = KindOfObjectType(objectType);
    return true;
}

std::int32_t PMTreeNode::ObjectTypeOfKind(NodeType in_type)
{
    return IsKind(in_type) ? kObjectTypeOfKind[in_type] : 0;
}

PMTreeNode::NodeType PMTreeNode::KindOfObjectType(std::int32_t in_objectType)
{
    // A work unit is a work-unit node (kind 2 is the physical-folder form of the same type); a
    // type without a kind of its own is "any other object".
    if (in_objectType != 0)
        for (std::int32_t kind = NodeType_WorkUnit; kind < kKindCount; ++kind)
            if (kObjectTypeOfKind[kind] == in_objectType)
                return static_cast<NodeType>(kind);
    return NodeType_Other;
}

void PMTreeNode::GetTypeNameFromWObject(CStdStr<wchar_t>& out_name, const IZObject* in_pObject)
{
    out_name.clear();
    if (!in_pObject)
        return;
    switch (in_pObject->GetType())
    {
    case ZObjectType_Sound:
    {
        bool bVoice = false;
        ZObjectHelpers::GetBool(in_pObject, PropNames::IsVoice, bVoice);
        out_name = bVoice ? L"SoundVoice" : L"Sound";
        return;
    }
    case ZObjectType_RandomSequenceContainer:
    {
        // Sequence mode is the value 0 on the current platform.
        std::int32_t mode = 1;
        ZObjectHelpers::GetINT32(in_pObject, PropNames::RandomOrSequence, mode);
        out_name = mode != 0 ? L"RandomContainer" : L"SequenceContainer";
        return;
    }
    default: ZObjectFactory::ObjectTypeToString(in_pObject->GetType(), out_name); return;
    }
}
