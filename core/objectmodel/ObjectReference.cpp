#include "core/objectmodel/ObjectReference.h"

#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/IZWorkUnit.h"
#include "core/repository/IDataManager.h"
#include "core/repository/IObjectReferenceMgr.h"
#include "core/services/plugins/PluginMgr.h"

namespace
{
IObjectReferenceMgr* Manager()
{
    IDataManager* pRepository = IDataManager::Get();
    return pRepository ? pRepository->GetObjectReferenceMgr() : nullptr;
}

// The repository's object of the GUID, with a reference; null when none (or deleted).
CSmartPtr<IZObject> LookupReferenced(const GUID& in_guid)
{
    CSmartPtr<IZObject> object;
    if (IDataManager* pRepository = IDataManager::Get())
        object.Attach(pRepository->GetObject(in_guid));
    return object;
}
} // namespace

ObjectReferenceCore::ObjectReferenceCore(IObjectReferenceOwner* in_pOwner, const GUID& in_target,
                                         const CStdStr<wchar_t>& in_targetName, const GUID& in_targetWorkUnit,
                                         std::int32_t in_kind, const ROString& in_propertyName,
                                         const GUID& in_platform, const ROString& in_pluginName,
                                         std::uint32_t in_pluginClassId)
    : m_targetWorkUnitGuid(in_targetWorkUnit), m_targetGuid(in_target), m_targetName(in_targetName),
      m_pOwner(in_pOwner), m_kind(in_kind), m_propertyName(in_propertyName), m_platform(in_platform),
      m_pluginName(in_pluginName), m_pluginClassId(in_pluginClassId)
{
}

ObjectReferenceCore::~ObjectReferenceCore()
{
    if (IObjectReferenceMgr* pManager = Manager())
        pManager->RemoveReference(this);
}

void ObjectReferenceCore::Construct(bool in_bDeferBinding)
{
    if (!in_bDeferBinding)
    {
        CSmartPtr<IZObject> target = LookupReferenced(m_targetGuid);
        if (target && Accepts(target.Get()))
        {
            m_pTarget = target.Get();
            FillPluginCache();
        }
    }
    if (IObjectReferenceMgr* pManager = Manager())
        pManager->AddReference(this);
}

void ObjectReferenceCore::Resolve(bool in_bNotify)
{
    if (m_pTarget)
        return;
    CSmartPtr<IZObject> target = LookupReferenced(m_targetGuid);
    if (!target || !Accepts(target.Get()))
        return;
    m_pTarget = target.Get();
    FillPluginCache();
    if (in_bNotify && m_pOwner)
        m_pOwner->OnReferenceResolved(this);
}

void ObjectReferenceCore::FillPluginCache()
{
    const ZObjectType type = m_pTarget->GetType();
    if (m_pluginClassId == 0 && (type == ZObjectType_SourcePlugin || type == ZObjectType_Effect) &&
        m_pTarget->GetPlugin())
        m_pluginClassId = m_pTarget->GetClassId();
    if (m_pluginClassId == 0 || !m_pluginName.empty() || !PluginMgr::m_pInstance)
        return;
    if (const PluginInfo* pInfo = PluginMgr::m_pInstance->GetPluginInfo(m_pluginClassId))
        m_pluginName = ROString(pInfo->Name().c_str());
}

const CStdStr<wchar_t>& ObjectReferenceCore::GetTargetName()
{
    RefreshTargetName();
    return m_targetName;
}

void ObjectReferenceCore::GetTarget(CSmartPtr<IZObject>& out_target) const
{
    out_target = m_pTarget;
}

GUID ObjectReferenceCore::GetTargetWorkUnitGuid() const
{
    return m_pTarget ? m_pTarget->GetWorkUnitGuid() : m_targetWorkUnitGuid;
}

void ObjectReferenceCore::RefreshTargetName()
{
    if (!m_pTarget)
        return;
    const CStdStr<wchar_t>& name = m_pTarget->GetName();
    if (name == m_targetName)
        return;
    m_targetName = name;
    if (m_pOwner)
        m_pOwner->OnReferenceTargetRenamed(this);
}

void ObjectReferenceCore::DetachTarget()
{
    if (!m_pTarget)
        return;
    RefreshTargetName();
    m_pTarget = nullptr;
    if (m_pOwner)
        m_pOwner->OnReferenceTargetRemoved(this);
}

std::uint32_t ObjectReferenceCore::GetStatus() const
{
    if (m_targetGuid == MixedReferenceGuid())
        return ReferenceStatus_Mixed;
    if (m_pTarget)
        return ReferenceStatus_Bound;
    if (m_targetWorkUnitGuid == GUID{})
        return ReferenceStatus_Missing;
    CSmartPtr<IZObject> workUnit = LookupReferenced(m_targetWorkUnitGuid);
    const auto* pWorkUnit = dynamic_cast<const IZWorkUnit*>(workUnit.Get());
    return (pWorkUnit && !pWorkUnit->IsLoaded()) ? ReferenceStatus_Unloaded : ReferenceStatus_Missing;
}

void ObjectReferenceCore::NotifyIfUnresolved()
{
    // The owner may drop its own reference to this record while it is told.
    const CSmartPtr<IObjectReference> hold(this);
    if (!m_pTarget && m_pOwner)
        m_pOwner->OnReferenceUnresolved(this);
}

void ObjectReferenceCore::OnTargetAttached()
{
    if (m_pOwner)
        m_pOwner->OnReferenceTargetAttached(this);
}

void ObjectReferenceCore::OnTargetDetaching()
{
    if (m_pOwner)
        m_pOwner->OnReferenceTargetDetaching(this);
}
