#pragma once
// The object repository service: owns the project's objects through its registry, creates and
// copies them with the object factory, makes their short ids, and keeps the singletons.
#include <array>
#include <cstdint>
#include <map>

#include "base/strings/StdStr.h"
#include "core/objectmodel/ClassInformation.h"
#include "core/objectmodel/Platforms.h"
#include "core/objectmodel/ZObjectFactory.h"
#include "core/repository/IDataManager.h"
#include "core/repository/ObjectReferenceMgr.h"
#include "core/repository/ObjectRegistry.h"
#include "core/repository/helpers/ObjectNameRules.h"

class CNotifyItemBase;
class IBusMixing;

class DataManager final : public IDataManager
{
public:
    // Builds the repository and makes it the global one; returns it.
    static IDataManager* Create();

    bool Init() override;
    bool Term() override;
    void Destroy() override;
    void StartTracking() override;
    void Clear() override;
    void RegisterObject(IZObject* in_pObject) override;
    void UnregisterObject(IZObject* in_pObject, IZObject* in_pParent) override;
    IZObject* CreateObject(ZObjectType in_type, std::uint32_t in_stateFlags, const GUID& in_guid,
                           std::uint32_t in_creationFlags) override;
    IZObject* CreateObjectNoUndo(ZObjectType in_type, std::uint32_t in_creationFlags, const GUID& in_guid) override;
    IZObject* CopyObject(IZObject* in_pSource, std::uint32_t in_creationFlags, bool in_bWithChildren,
                         const GUID& in_guid, std::uint32_t in_shortId, std::uint32_t in_stateFlags,
                         bool in_bPresetMember) override;
    IZObject* GetObject(const GUID& in_guid) override;
    bool ObjectExists(const GUID& in_guid) override;
    GUID GetOrCreateSingletonObjectID(ZObjectType in_type) override;
    std::uint32_t GenerateShortID(IZObject* in_pObject) override;
    std::uint32_t ComputeShortIDFromName(const CStdStr<wchar_t>& in_name) override;
    bool IsShortIDUsed(std::uint32_t in_id) override;
    std::uint32_t IncrementCounter(std::uint32_t in_index) override;
    std::uint32_t DecrementCounter(std::uint32_t in_index) override;
    bool GetObjects(std::vector<IZObject*>& io_objects, bool in_bReleaseAndClear, ZObjectType in_type,
                    bool in_bIncludeTemporary, bool in_bAddRef, const ObjectFilter& in_filter) override;
    bool DumpToJson(const CStdStr<wchar_t>& in_fileName, std::uint32_t in_mode, const ObjectFilter& in_filter) override;
    void ForEachObjectOfType(ZObjectType in_type, const std::function<void(IZObject*)>& in_fn) override;
    void ForEachObjectOfTypeWithTemporary(ZObjectType in_type, const std::function<void(IZObject*)>& in_fn) override;
    CSmartPtr<IZObjectIterator>& GetObjectIterator(CSmartPtr<IZObjectIterator>& out_iterator,
                                                   ZObjectType in_type) override;
    void ResetAllShortIDs() override;
    IZObject* GetObjectByShortID(std::uint32_t in_id) override;
    IZObject* GetObjectByTypeAndShortID(ZObjectType in_baseType, std::uint32_t in_id) override;
    IZObject* GetObjectByParentAndShortID(IZObject* in_pParent, std::uint32_t in_id) override;
    IZObject* GetObjectByShortID(std::uint32_t in_id, std::uint32_t in_kind) override;
    void GetObjectNameByShortID(std::uint32_t in_id, CStdStr<wchar_t>& out_name) override;
    void UpdateTypeShortID(IZObject* in_pObject, std::uint32_t in_oldId, std::uint32_t in_newId) override;
    void UpdateParentShortID(IZObject* in_pObject, std::uint32_t in_oldId, std::uint32_t in_newId) override;
    void MoveParentShortID(IZObject* in_pObject, IZObject* in_pOldParent, IZObject* in_pNewParent) override;
    void UpdateNameShortID(IZObject* in_pObject, std::uint32_t in_oldId, std::uint32_t in_newId) override;
    CSmartPtr<IZObject>& FindObjectByName(CSmartPtr<IZObject>& out_object, const CStdStr<wchar_t>& in_name,
                                          ZObjectType in_type) override;
    IObjectReferenceMgr* GetObjectReferenceMgr() override { return &m_referenceMgr; }

    // The folder that DumpToJson writes into (UTF-16 path text); by default "Diagnostics" in
    // the per-user application-data folder.
    void SetDiagnosticsFolder(const CStdStr<wchar_t>& in_folder) { m_diagnosticsFolder = in_folder; }
    CStdStr<wchar_t> GetDiagnosticsFolder() const;
    const ObjectRegistry& GetRegistry() const { return m_registry; }

private:
    DataManager() = default;
    ~DataManager() override;

    bool IsRegistrationSuspended() const { return m_counters[0] != 0; }
    // GUID (with a reference) and then the type and short-id indexes; false, with the object
    // left unregistered, when another object has its GUID.
    bool RegisterByGuid(IZObject* in_pObject);
    void OnObjectNotification(CNotifyItemBase* in_pItem);
    // Every record still bound after the objects went is unbound.
    void UnbindRemainingReferences();

    // Before the registry, so that it outlives the records the registry's objects hold.
    ObjectReferenceMgr m_referenceMgr;
    ObjectRegistry m_registry;
    ZObjectFactory m_factory;
    std::map<ZObjectType, GUID> m_singletons;
    std::array<std::int8_t, 8> m_counters{};
    bool m_bInitialised = false;
    // What the class-information slot held before the repository installed its table.
    IClassInformation* m_pPreviousClassInformation = nullptr;
    // What the name-rules slot held before the repository installed the rules.
    IObjectNameRules* m_pPreviousNameRules = nullptr;
    IBusMixing* m_pPreviousBusMixing = nullptr;
    CStdStr<wchar_t> m_diagnosticsFolder;
};
