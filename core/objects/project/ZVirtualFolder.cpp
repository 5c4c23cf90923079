#include "core/objects/project/ZVirtualFolder.h"

#include "core/objectmodel/ZObjectFactory.h"
#include "core/project/IProjectManager.h"
#include "core/project/WorkUnitHelpers.h"

namespace
{
using namespace ZObjectCategories;

const std::uint32_t kFolderClassId = 0x020010u;

void AddChildTypes(Category in_category, std::set<ZObjectType>& io_types)
{
    switch (in_category)
    {
    case Presets:
        io_types.insert({ZObjectType_ActorMixer, ZObjectType_RandomSequenceContainer, ZObjectType_SwitchContainer,
                         ZObjectType_BlendContainer, ZObjectType_Sound, ZObjectType_SourcePlugin, ZObjectType_Effect,
                         ZObjectType_Position});
        return;
    case GameParameters:
        io_types.insert({ZObjectType_GameParameter, ZObjectType_MidiParameter, ZObjectType_WorkUnit, ZObjectType_Folder});
        return;
    default:
        WorkUnitHelpers::AddContainerChildTypes(in_category, io_types);
        return;
    }
}
} // namespace

ZVirtualFolder::ZVirtualFolder(std::uint32_t in_creationFlags) : Base(&kFolderClassId, in_creationFlags) {}

void ZVirtualFolder::InheritLoadingCategory()
{
    SetCategory(IProjectManager::m_pInstance ? IProjectManager::m_pInstance->CurrentlyLoadingCategory() : None);
}

bool ZVirtualFolder::GetPropertyFlags(const ROString& in_name, std::uint32_t& out_flags) const
{
    if (!Base::GetPropertyFlags(in_name, out_flags))
        return false;
    if (in_name == InclusionName() && !HasInclusion())
        out_flags |= 0x10u;
    return true;
}

const IZObject::ClassInfo& ZVirtualFolder::GetClassInfo() const
{
    if (m_classInfo.classId != 0xFFFFFFFFu)
        return m_classInfo;
    m_classInfo.classId = kFolderClassId;
    AddChildTypes(m_category, m_classInfo.childTypes);
    m_classInfo.parentTypes = {ZObjectType_WorkUnit, ZObjectType_Folder, ZObjectType_ActorMixer};
    if (m_category == InteractiveMusicHierarchy)
        m_classInfo.parentTypes.insert(ZObjectType_MusicSwitchContainer);
    if (m_category == MasterMixerHierarchy)
        m_classInfo.parentTypes.insert(ZObjectType_Bus);
    return m_classInfo;
}

bool ZVirtualFolder::CanAddChild(IZObject* in_pChild) const
{
    if (!in_pChild || in_pChild == this)
        return false;
    if (GetClassInfo().childTypes.count(in_pChild->GetType()) == 0)
        return false;
    for (const IZObject* pAncestor = GetParent(); pAncestor; pAncestor = pAncestor->GetParent())
        if (pAncestor == in_pChild)
            return false;
    if (GetStateFlags() & IPropertySet::State_Loading)
        return true;
    return ZObjectCategories::GetZObjectCategory(in_pChild) == m_category;
}

bool ZVirtualFolder::HasInclusion() const
{
    return WorkUnitHelpers::CategoryHasInclusion(m_category);
}

bool ZVirtualFolder::CopyTo(IZObject* in_pTarget, bool in_bWithChildren)
{
    if (auto* pTarget = dynamic_cast<ZVirtualFolder*>(in_pTarget))
        pTarget->SetCategory(m_category);
    return Base::CopyTo(in_pTarget, in_bWithChildren);
}
