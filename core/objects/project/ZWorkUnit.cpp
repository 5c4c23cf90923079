#include "core/objects/project/ZWorkUnit.h"

#include <algorithm>
#include <string_view>

#include "base/strings/AsciiCase.h"
#include "core/objectmodel/ZObjectFactory.h"
#include "core/project/IProjectManager.h"
#include "core/project/IZUserProjectSettings.h"
#include "core/project/WorkUnitHelpers.h"
#include "core/repository/helpers/ObjectNameRules.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/repository/undo/IUndoMgr.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
using namespace ZObjectCategories;

const std::uint32_t kWorkUnitClassId = 0x190010u;

bool HasState(const IZObject& in_object, std::uint32_t in_bits)
{
    return (in_object.GetStateFlags() & in_bits) != 0;
}

void AddWorkUnitChildTypes(Category in_category, std::set<ZObjectType>& io_types)
{
    switch (in_category)
    {
    case Presets:
        // Presets keep objects of every hierarchy, but no work units or folders.
        io_types.insert({ZObjectType_Bus, ZObjectType_AuxBus, ZObjectType_Sound, ZObjectType_RandomSequenceContainer,
                         ZObjectType_SwitchContainer, ZObjectType_BlendContainer, ZObjectType_ActorMixer,
                         ZObjectType_Effect, ZObjectType_SourcePlugin, ZObjectType_Position, ZObjectType_Attenuation,
                         ZObjectType_Panner, ZObjectType_MusicSwitchContainer, ZObjectType_MusicSegment,
                         ZObjectType_MusicPlaylistContainer, ZObjectType_MusicTrack, ZObjectType_Conversion,
                         ZObjectType_ModulatorLfo, ZObjectType_ModulatorEnvelope, ZObjectType_ModulatorTime,
                         ZObjectType_AcousticTexture});
        return;
    case GameParameters:
        io_types.insert({ZObjectType_GameParameter, ZObjectType_WorkUnit, ZObjectType_Folder});
        return;
    default:
        WorkUnitHelpers::AddContainerChildTypes(in_category, io_types);
        return;
    }
}

// Work units below a moved object have their documents rewritten: mark each one, through the
// containers that can hold work units.
void MarkNestedWorkUnits(IZObject* in_pObject)
{
    for (IZObject* pChild : std::vector<IZObject*>(in_pObject->GetChildList()))
    {
        switch (pChild->GetType())
        {
        case ZObjectType_WorkUnit:
            pChild->MarkModified();
            MarkNestedWorkUnits(pChild);
            break;
        case ZObjectType_Folder:
        case ZObjectType_ActorMixer:
        case ZObjectType_Bus:
        case ZObjectType_AuxBus:
            MarkNestedWorkUnits(pChild);
            break;
        default:
            break;
        }
    }
}

// Pushes "no modification marking" on a physical folder for the scope.
class FolderQuiet
{
public:
    FolderQuiet(IZObject& io_object, bool in_bPhysicalFolder) : m_object(io_object), m_bPushed(in_bPhysicalFolder)
    {
        if (m_bPushed)
            m_object.PushStateFlags(IPropertySet::State_ModificationTrackingOff);
    }
    ~FolderQuiet()
    {
        if (m_bPushed)
            m_object.PopStateFlags(IPropertySet::State_ModificationTrackingOff);
    }
    FolderQuiet(const FolderQuiet&) = delete;
    FolderQuiet& operator=(const FolderQuiet&) = delete;

private:
    IZObject& m_object;
    bool m_bPushed;
};
} // namespace

ZWorkUnit::ZWorkUnit(std::uint32_t in_creationFlags) : Base(&kWorkUnitClassId, in_creationFlags) {}

void ZWorkUnit::SetPhysicalFolder()
{
    m_bPhysicalFolder = true;
    MarkModified();
}

bool ZWorkUnit::IsDefaultWorkUnit() const
{
    const CStdStr<wchar_t>& name = GetName();
    if (!za::EqualsNoAsciiCase(std::wstring_view(name.c_str(), name.size()), std::wstring_view(L"Default Work Unit")))
        return false;
    const IZObject* pParent = GetParent();
    return pParent && !pParent->GetParent();
}

void ZWorkUnit::ClearDirty()
{
    if (!m_bDirty)
        return;
    m_bDirty = false;
    m_pSavePoint = IUndoMgr::m_instance ? IUndoMgr::m_instance->GetLastUndoEventFor(this) : nullptr;
    FireDirtyChanged();
}

void ZWorkUnit::InheritLoadingCategory()
{
    SetCategory(IProjectManager::m_pInstance ? IProjectManager::m_pInstance->CurrentlyLoadingCategory()
                                             : ZObjectCategories::None);
}

bool ZWorkUnit::GetPropertyFlags(const ROString& in_name, std::uint32_t& out_flags) const
{
    if (!Base::GetPropertyFlags(in_name, out_flags))
        return false;
    if (in_name == InclusionName() && !HasInclusion())
        out_flags |= 0x10u;
    return true;
}

void ZWorkUnit::MarkModified()
{
    if (IsTemporary() || HasState(*this, IPropertySet::State_ModificationTrackingOff | IPropertySet::State_Loading))
        return;
    if (m_bPhysicalFolder)
    {
        if (IProjectManager* pProjects = IProjectManager::m_pInstance)
            if (IPropertySet* pProject = pProjects->GetProjectObject())
                pProject->MarkModified();
        return;
    }
    bool bDirty = true;
    if (IUndoMgr* pUndo = IUndoMgr::m_instance;
        pUndo && (pUndo->GetState() & (IUndoMgr::State_Undoing | IUndoMgr::State_Redoing)))
        bDirty = pUndo->GetLastUndoEventFor(this) != m_pSavePoint;
    SetDirty(bDirty);
}

const IZObject::ClassInfo& ZWorkUnit::GetClassInfo() const
{
    if (m_classInfo.classId != 0xFFFFFFFFu)
        return m_classInfo;
    m_classInfo.classId = kWorkUnitClassId;
    std::fill(std::begin(m_classInfo.flags), std::end(m_classInfo.flags), std::uint8_t(0));
    m_classInfo.childTypes.clear();
    if (m_bPhysicalFolder)
        m_classInfo.childTypes.insert(ZObjectType_WorkUnit);
    else
        AddWorkUnitChildTypes(m_category, m_classInfo.childTypes);
    m_classInfo.parentTypes = {ZObjectType_WorkUnit, ZObjectType_ActorMixer, ZObjectType_Folder, ZObjectType_Bus};
    return m_classInfo;
}

void ZWorkUnit::FireCreated()
{
    Base::FireCreated();
    m_bLoaded = true;
    if (IProjectManager* pProjects = IProjectManager::m_pInstance)
        if (IPropertySet* pSettings = pProjects->GetUserProjectSettings())
            if (const auto* pUserSettings = dynamic_cast<const IZUserProjectSettings*>(pSettings))
                m_bLoaded = pUserSettings->IsWorkUnitEnabled(GetGuid());
}

void ZWorkUnit::OnLoaded()
{
    Base::OnLoaded();
    m_bLoaded = true;
}

void ZWorkUnit::SetName(const CStdStr<wchar_t>& in_name)
{
    if (!HasState(*this, IPropertySet::State_Loading))
    {
        if (std::any_of(in_name.begin(), in_name.end(), [](wchar_t in_ch) { return in_ch < 0x20 || in_ch == 0x7F; }))
            return;
        switch (NameRules().ValidateObjectName(this, in_name))
        {
        case ObjectName::EmptyName:
        case ObjectName::InvalidCharacters:
        case ObjectName::ReservedName:
            return;
        default:
            break;
        }
    }
    Base::SetName(in_name);
    // The parent's document names the work unit.
    CSmartPtr<IZObject> up;
    GetParentOrOwner(up);
    if (up)
        up->MarkModified();
}

bool ZWorkUnit::CanRename() const
{
    return GetParent() && !IsDefaultWorkUnit() && m_bLoaded;
}

bool ZWorkUnit::CanAddChild(IZObject* in_pChild) const
{
    if (!in_pChild || in_pChild == this)
        return false;
    if (GetClassInfo().childTypes.count(in_pChild->GetType()) == 0)
        return false;
    for (const IZObject* pAncestor = GetParent(); pAncestor; pAncestor = pAncestor->GetParent())
        if (pAncestor == in_pChild)
            return false;
    if (HasState(*this, IPropertySet::State_Loading))
        return true;
    const Category category = ZObjectCategories::GetZObjectCategory(this);
    return category == Presets || ZObjectCategories::GetZObjectCategory(in_pChild) == category;
}

bool ZWorkUnit::AddChild(IZObject* in_pChild)
{
    const CSmartPtr<IZObject> hold(in_pChild);
    const FolderQuiet quiet(*this, m_bPhysicalFolder);
    const bool bAdded = Base::AddChild(in_pChild);
    if (bAdded && !HasState(*this, IPropertySet::State_ModificationTrackingOff))
    {
        const ZObjectType type = in_pChild->GetType();
        if (type == ZObjectType_WorkUnit)
            in_pChild->MarkModified();
        if (type == ZObjectType_WorkUnit || type == ZObjectType_Folder || type == ZObjectType_ActorMixer ||
            type == ZObjectType_Bus || type == ZObjectType_AuxBus)
            MarkNestedWorkUnits(in_pChild);
    }
    return bAdded;
}

bool ZWorkUnit::RemoveChild(IZObject* in_pChild)
{
    const CSmartPtr<IZObject> hold(in_pChild);
    const FolderQuiet quiet(*this, m_bPhysicalFolder);
    const bool bRemoved = Base::RemoveChild(in_pChild);
    if (bRemoved && in_pChild->GetType() == ZObjectType_WorkUnit)
        in_pChild->MarkModified();
    return bRemoved;
}

void ZWorkUnit::SetParent(IZObject* in_pParent, bool in_bLoading)
{
    Base::SetParent(in_pParent, in_bLoading);
    if (in_pParent && !in_bLoading)
        MarkModified();
}

void ZWorkUnit::GetParentOrOwner(CSmartPtr<IZObject>& out_object) const
{
    if (!m_bPhysicalFolder)
    {
        Base::GetParentOrOwner(out_object);
        return;
    }
    out_object.Reset();
    if (IProjectManager* pProjects = IProjectManager::m_pInstance)
        if (IPropertySet* pProject = pProjects->GetProjectObject())
            out_object = pProject->AsObject();
}

bool ZWorkUnit::HasInclusion() const
{
    if (HasState(*this, IPropertySet::State_Loading))
        return true;
    if (!GetParent())
        return false;
    return WorkUnitHelpers::CategoryHasInclusion(m_category);
}

bool ZWorkUnit::CopyTo(IZObject* in_pTarget, bool in_bWithChildren)
{
    auto* pTarget = dynamic_cast<ZWorkUnit*>(in_pTarget);
    if (!pTarget)
        return Base::CopyTo(in_pTarget, in_bWithChildren);
    pTarget->m_classInfo = m_classInfo;
    pTarget->SetCategory(m_category);
    pTarget->m_bPhysicalFolder = m_bPhysicalFolder;
    pTarget->m_bLoaded = true;
    return Base::CopyTo(in_pTarget, in_bWithChildren);
}

void ZWorkUnit::SetDirty(bool in_bDirty)
{
    if (m_bDirty == in_bDirty)
        return;
    m_bDirty = in_bDirty;
    FireDirtyChanged();
}

void ZWorkUnit::FireDirtyChanged()
{
    INotifyMgr* pNotify = INotifyMgr::m_pInstance;
    if (!pNotify || IsTemporary() || HasState(*this, IPropertySet::State_NotificationsOff))
        return;
    WorkUnitNotifications::WorkUnitDirtyChangedParam param(WorkUnitNotifications::rosDirtyChanged, this);
    pNotify->Notify(WorkUnitNotifications::rosWorkUnit, &param);
}
