#include "core/repository/helpers/ZObjectEditingRules.h"

#include <algorithm>

#include "base/strings/DisplayText.h"
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/IZWorkUnit.h"
#include "core/objectmodel/ZObjectFactory.h"
#include "core/objects/plugins/ZAudioDevicePlugin.h"
#include "core/project/IProjectManager.h"
#include "core/repository/IEditingManager.h"
#include "core/repository/IObjectReferenceMgr.h"
#include "core/repository/helpers/ObjectNameRules.h"
#include "core/repository/helpers/ZObjectHierarchy.h"
#include "core/repository/helpers/ZObjectPropertyAccess.h"
#include "core/services/IPresetManager.h"
#include "core/services/IServiceProvider.h"
#include "core/services/ServiceIds.h"

namespace
{
const GUID kNullGuid{};
const GUID kMasterAudioBus{0x1514A4D8, 0x1DA6, 0x412A, {0xA1, 0x7E, 0x75, 0xCA, 0x0C, 0x21, 0x49, 0xF3}};

// A work unit that answers no work-unit questions counts as not loaded: nothing may be done
// with it.
bool IsLoadedWorkUnit(const IZObject* in_pObject, const IZWorkUnit*& out_pWorkUnit)
{
    out_pWorkUnit = dynamic_cast<const IZWorkUnit*>(in_pObject);
    return out_pWorkUnit && out_pWorkUnit->IsLoaded();
}

bool ClassFlag(const IZObject* in_pObject, ZObjectClassInfo::Flag in_flag)
{
    return in_pObject->GetClassInfo().flags[in_flag] != 0;
}

bool IsInPlayback()
{
    const auto* pEditing = za::FindService<IEditingManager>(ServiceId::EditingManager);
    return pEditing && pEditing->IsInPlayback();
}

bool HasAncestorBus(const IZObject* in_pObject)
{
    for (const IZObject* p = in_pObject->GetParent(); p; p = p->GetParent())
        if (p->GetType() == ZObjectType_Bus || p->GetType() == ZObjectType_AuxBus)
            return true;
    return false;
}

// Binding groups that users made themselves (group type 2) may be deleted and renamed.
bool IsUserBindingGroup(const IZObject* in_pObject)
{
    static const ROString s_groupType("GroupType");
    const GUID platform = IProjectManager::m_pInstance ? IProjectManager::m_pInstance->CurrentPlatformGUID() : GUID{};
    za::Variant value;
    if (!in_pObject->GetValue(PropertyDescriptor(platform, s_groupType), value) ||
        !za::VariantChangeType(value, za::VT_I2))
        return false;
    return value.m_value.i2 == 2;
}

// A music transition lives in the transition list of the object that owns the list's root:
// the first entry is the default transition, which stays.
bool IsDeletableTransition(const IZObject* in_pTransition)
{
    const IZObject* pRoot = in_pTransition;
    while (pRoot->GetParent())
        pRoot = pRoot->GetParent();
    if (!pRoot->GetOwner())
        return false;
    const std::vector<IZObject*>& list = pRoot->GetChildList();
    return !list.empty() && list.front() != in_pTransition;
}

IZObject* Copy(IZObject* in_pParent, IZObject* in_pSource, bool in_bFindSameName, ZObjectSmartPtr* out_pExisting)
{
    IDataManager* pRepository = IDataManager::Get();
    if (!in_pParent || !in_pSource || !pRepository)
        return nullptr;
    ZObjectSmartPtr copy;
    copy.Attach(pRepository->CopyObject(in_pSource, 0, true, kNullGuid, 0, 0, false));
    if (!copy)
        return nullptr;
    if (!in_pParent->CanAddChild(copy.Get()))
    {
        copy->Delete();
        return nullptr;
    }
    if (in_bFindSameName)
        *out_pExisting = ZObjectHelpers::FindChildByNameAndLanguage(in_pParent, in_pSource->GetName(),
                                                                    ZObjectHelpers::GetLanguage(in_pSource));
    if (!in_pParent->AddChild(copy.Get()))
    {
        copy->Delete();
        return nullptr;
    }
    if (!in_bFindSameName || !*out_pExisting)
        NameRules().GiveValidName(copy.Get(), true, false);
    return copy.Detach();
}

IZObject* Move(IZObject* in_pParent, IZObject* in_pObject, bool in_bFindSameName, ZObjectSmartPtr* out_pExisting)
{
    if (!in_pParent || !in_pObject || in_pObject->GetParent() == in_pParent || !in_pParent->CanAddChild(in_pObject))
        return nullptr;
    const ZObjectSmartPtr hold(in_pObject);
    in_pObject->CopyInheritedOverridesTo(ROString(), in_pObject);
    if (in_bFindSameName)
        *out_pExisting = ZObjectHelpers::FindChildByNameAndLanguage(in_pParent, in_pObject->GetName(),
                                                                    ZObjectHelpers::GetLanguage(in_pObject));
    if (!in_pParent->AddChild(in_pObject))
        return nullptr;
    if (!in_bFindSameName || !*out_pExisting)
        NameRules().GiveValidName(in_pObject, true, false);
    in_pObject->AddRef();
    return in_pObject;
}
} // namespace

bool ZObjectHelpers::CanCopy(const IZObject* in_pObject)
{
    if (!in_pObject)
        return false;
    switch (in_pObject->GetType())
    {
    case ZObjectType_WorkUnit:
    {
        const IZWorkUnit* pWorkUnit = nullptr;
        return IsLoadedWorkUnit(in_pObject, pWorkUnit) && in_pObject->GetParent() && !pWorkUnit->IsPhysicalFolder();
    }
    case ZObjectType_Bus:
    case ZObjectType_MusicTransition:
        return true;
    case ZObjectType_Effect:
    case ZObjectType_Attenuation:
    case ZObjectType_Conversion:
        return in_pObject->IsReferenceable();
    default:
        return ZObjectCategories::GetZObjectCategory(in_pObject) != ZObjectCategories::None;
    }
}

bool ZObjectHelpers::CanDelete(const IZObject* in_pObject)
{
    if (!in_pObject || in_pObject->IsDeleted())
        return false;
    if (IsInPlayback())
    {
        switch (ZObjectCategories::GetZObjectCategory(in_pObject))
        {
        case ZObjectCategories::Events:
        case ZObjectCategories::PlaybenchSessions:
        case ZObjectCategories::Queries:
        case ZObjectCategories::MixingSessions:
        case ZObjectCategories::ConversionSettings:
            break;
        default:
            return false;
        }
    }
    switch (in_pObject->GetType())
    {
    case ZObjectType_Bus:
        if (in_pObject->GetParent() && !HasAncestorBus(in_pObject) && in_pObject->GetGuid() == kMasterAudioBus)
            return false;
        break;
    case ZObjectType_WorkUnit:
    {
        const IZWorkUnit* pWorkUnit = nullptr;
        return IsLoadedWorkUnit(in_pObject, pWorkUnit) && in_pObject->GetParent() && !pWorkUnit->IsDefaultWorkUnit();
    }
    case ZObjectType_MusicTransition:
        return IsDeletableTransition(in_pObject);
    case ZObjectType_AudioDevice:
        if (ZAudioDevicePlugin::IsDefaultAudioDevice(in_pObject))
            return false;
        break;
    case ZObjectType_ControlSurfaceBindingGroup:
        if (!IsUserBindingGroup(in_pObject))
            return false;
        break;
    default:
        break;
    }
    return ClassFlag(in_pObject, ZObjectClassInfo::Flag_Deletable);
}

bool ZObjectHelpers::CanRename(const IZObject* in_pObject)
{
    if (!in_pObject || in_pObject->IsDeleted())
        return false;
    switch (in_pObject->GetType())
    {
    case ZObjectType_WorkUnit:
    case ZObjectType_AudioDevice:
        return in_pObject->CanRename();
    case ZObjectType_ControlSurfaceBindingGroup:
        if (!IsUserBindingGroup(in_pObject))
            return false;
        break;
    default:
        break;
    }
    return ClassFlag(in_pObject, ZObjectClassInfo::Flag_Renamable);
}

bool ZObjectHelpers::CanImportAudio(const IZObject* in_pObject)
{
    if (!in_pObject)
        return false;
    switch (in_pObject->GetType())
    {
    case ZObjectType_Sound:
    case ZObjectType_MusicSegment:
    case ZObjectType_MusicTrack:
        return true;
    case ZObjectType_WorkUnit:
    {
        const IZWorkUnit* pWorkUnit = nullptr;
        if (!IsLoadedWorkUnit(in_pObject, pWorkUnit))
            return false;
        if (pWorkUnit->IsPhysicalFolder())
        {
            const ZObjectCategories::Category category = ZObjectCategories::GetZObjectCategory(in_pObject);
            return category == ZObjectCategories::ActorMixerHierarchy ||
                   category == ZObjectCategories::InteractiveMusicHierarchy;
        }
        break;
    }
    default:
        break;
    }
    const std::set<ZObjectType>& children = in_pObject->GetClassInfo().childTypes;
    return children.count(ZObjectType_Sound) != 0 || children.count(ZObjectType_MusicSegment) != 0;
}

bool ZObjectHelpers::CanChangeInclusion(const IZObject* in_pObject)
{
    if (!in_pObject || !in_pObject->HasInclusion())
        return false;
    if (in_pObject->GetType() == ZObjectType_WorkUnit)
    {
        const IZWorkUnit* pWorkUnit = nullptr;
        return IsLoadedWorkUnit(in_pObject, pWorkUnit) && in_pObject->GetParent();
    }
    return true;
}

IZObject* ZObjectHelpers::CopyObject(IZObject* in_pParent, IZObject* in_pSource)
{
    return Copy(in_pParent, in_pSource, false, nullptr);
}

IZObject* ZObjectHelpers::CopyObject(IZObject* in_pParent, IZObject* in_pSource, bool in_bFindSameName,
                                     ZObjectSmartPtr& out_existing)
{
    return Copy(in_pParent, in_pSource, in_bFindSameName, &out_existing);
}

IZObject* ZObjectHelpers::MoveObject(IZObject* in_pParent, IZObject* in_pObject)
{
    return Move(in_pParent, in_pObject, false, nullptr);
}

IZObject* ZObjectHelpers::MoveObject(IZObject* in_pParent, IZObject* in_pObject, bool in_bFindSameName,
                                     ZObjectSmartPtr& out_existing)
{
    return Move(in_pParent, in_pObject, in_bFindSameName, &out_existing);
}

ZObjectSmartPtr ZObjectHelpers::CreateCustomObject(IZObject* in_pShareSet, bool in_bKeepName)
{
    IDataManager* pRepository = IDataManager::Get();
    if (!in_pShareSet || !pRepository)
        return {};
    const std::uint32_t flags = IZObject::Creation_Embedded | (in_bKeepName ? IZObject::Creation_Temporary : 0u);
    ZObjectSmartPtr copy;
    copy.Attach(pRepository->CopyObject(in_pShareSet, flags, true, kNullGuid, 0, 0, false));
    if (copy && in_pShareSet->IsReferenceable())
    {
        copy->SetCreatedFrom(in_pShareSet->GetGuid());
        if (!in_bKeepName)
        {
            CStdStr<wchar_t> name = StringHelp::Localize(L"{0} (Custom)");
            const std::size_t at = name.find(L"{0}");
            if (at != CStdStr<wchar_t>::npos)
                name.replace(at, 3, copy->GetName());
            copy->SetName(name);
        }
    }
    return copy;
}

IZObject* ZObjectHelpers::GetObjectBeingReferenced(CSmartPtr<IObjectReference> in_ref)
{
    const CSmartPtr<IObjectReference> ref = std::move(in_ref);
    IObjectReferenceOwner* pOwner = ref ? ref->GetReferenceOwner() : nullptr;
    IZObject* pHolder = pOwner ? pOwner->GetOwnerObject() : nullptr;
    if (!pHolder)
        return nullptr;
    const IZObject::ReferenceTable& table = pHolder->GetReferences();
    if (std::none_of(table.begin(), table.end(), [&](const auto& in_entry) { return in_entry.second == ref; }))
        return nullptr;
    if (pHolder->GetType() == ZObjectType_MultiObject)
        return nullptr;
    if (pHolder->GetType() == ZObjectType_PlaybenchSession)
    {
        CSmartPtr<IZObject> target;
        ref->GetTarget(target);
        const ZObjectType targetType = target ? target->GetType() : ZObjectType_None;
        if (targetType == ZObjectType_SwitchGroup || targetType == ZObjectType_StateGroup ||
            targetType == ZObjectType_GameParameter)
            return nullptr;
    }
    // The topmost naming owner; an owner met again ends the walk.
    std::vector<const IZObject*> owners{pHolder};
    for (const IZObject* pNext = pHolder->GetNamingOwner();
         pNext && std::find(owners.begin(), owners.end(), pNext) == owners.end(); pNext = pNext->GetNamingOwner())
        owners.push_back(pNext);
    const IZObject* pTop = owners.back();
    if (pTop->IsTemporary() || (IPresetManager::m_pInstance && IPresetManager::m_pInstance->IsPresetObject(pTop)))
        return nullptr;
    return pHolder;
}

std::uint64_t ZObjectHelpers::GetObjectRefCount(ZObjectSmartPtr in_object)
{
    const ZObjectSmartPtr object = std::move(in_object);
    IDataManager* pRepository = IDataManager::Get();
    IObjectReferenceMgr* pReferences = pRepository ? pRepository->GetObjectReferenceMgr() : nullptr;
    if (!object || !pReferences)
        return 0;
    // Judged outside the index's lock: releasing a record may take it out of the index.
    std::vector<CSmartPtr<IObjectReference>> refs;
    pReferences->ForEachReference(object.Get(), [&refs](IObjectReference* in_pRef) { refs.emplace_back(in_pRef); });
    std::uint64_t count = 0;
    for (const CSmartPtr<IObjectReference>& ref : refs)
        if (GetObjectBeingReferenced(ref))
            ++count;
    return count;
}
