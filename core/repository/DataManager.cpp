#include "core/repository/DataManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "base/data/FNVHash.h"
#include "base/fs/FileHelp.h"
#include "base/fs/Path.h"
#include "base/fs/SafeFileWriter.h"
#include "base/strings/GuidText.h"
#include "base/strings/Utf8.h"
#include "base/system/SystemFolders.h"
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/ObjectUndoEvents.h"
#include "core/objectmodel/ZObjNotify.h"
#include "core/objects/busses/BusHelpers.h"
#include "core/objects/busses/BusMixingAnswers.h"
#include "core/objects/busses/IZBus.h"
#include "core/repository/IGlobalPropMgr.h"
#include "core/repository/ZObjectContainerIterator.h"
#include "core/repository/helpers/ClassInformationTable.h"
#include "core/repository/helpers/ObjectName.h"
#include "core/repository/helpers/ZObjectTypeNames.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/repository/undo/IUndoEvent.h"
#include "core/repository/undo/IUndoMgr.h"
#include "core/services/IPersistService.h"
#include "core/services/IPresetManager.h"
#include "core/services/IServiceProvider.h"
#include "core/services/ServiceIds.h"
#include "core/services/globals/GlobalNames.h"
#include "core/services/notifications/NotifyChannels.h"

namespace
{
const GUID kNullGuid{};
constexpr std::int32_t kActionCopy = 2;

void RecordCreation(IZObject* in_pObject)
{
    IUndoMgr* pUndo = IUndoMgr::m_instance;
    IObjectUndoEventFactory* pFactory = IObjectUndoEventFactory::m_pInstance;
    if (!pUndo || !pFactory || !pUndo->IsRecording() || !in_pObject->IsUndoEnabled())
        return;
    if (IUndoEvent* pEvent = pFactory->NewCreateOrDelete(in_pObject, false))
        pUndo->AddEvent(pEvent);
}

IPersistableFactoryRegistry* FactoryRegistry()
{
    IPersistService* pPersist = za::FindService<IPersistService>(ServiceId::PersistService);
    return pPersist ? pPersist->GetPersistableFactoryRegistry() : nullptr;
}

bool IsPreset(const IZObject* in_pObject)
{
    return IPresetManager::m_pInstance && IPresetManager::m_pInstance->IsPresetObject(in_pObject);
}

void ReportDuplicateGuid(const GUID& in_guid)
{
    const std::string text = za::WideToUtf8(std::wstring(StringHelp::ConvertDvGuidToString(in_guid).c_str()));
    std::fprintf(stderr, "object repository: refused a second object with the GUID %s\n", text.c_str());
}

// JSON string body: UTF-8 with quotes, backslashes and control characters escaped.
void AppendJsonString(std::string& io_out, const wchar_t* in_pText, std::size_t in_uUnits)
{
    io_out.push_back('"');
    const std::string utf8 = za::WideToUtf8(in_pText, in_uUnits);
    for (const char ch : utf8)
    {
        const unsigned char byte = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\')
        {
            io_out.push_back('\\');
            io_out.push_back(ch);
        }
        else if (byte < 0x20)
        {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            io_out += escape;
        }
        else
        {
            io_out.push_back(ch);
        }
    }
    io_out.push_back('"');
}

void AppendJsonString(std::string& io_out, const CStdStr<wchar_t>& in_text)
{
    AppendJsonString(io_out, in_text.c_str(), in_text.size());
}

void AppendJsonValue(std::string& io_out, const za::Variant& in_value)
{
    if (in_value.m_vt == za::VT_BOOL)
    {
        io_out += in_value.m_value.boolVal ? "true" : "false";
        return;
    }
    if (in_value.m_vt == za::VT_BSTR)
    {
        const std::wstring text(in_value.Text());
        AppendJsonString(io_out, text.c_str(), text.size());
        return;
    }
    const bool bNonFinite = (in_value.m_vt == za::VT_R4 && !std::isfinite(in_value.m_value.r4)) ||
                            (in_value.m_vt == za::VT_R8 && !std::isfinite(in_value.m_value.r8));
    za::Variant text(in_value);
    if (!za::VariantChangeType(text, za::VT_BSTR))
    {
        io_out += "\"CONVERSION ERROR\"";
        return;
    }
    const std::wstring wide(text.Text());
    if (bNonFinite)
        AppendJsonString(io_out, wide.c_str(), wide.size()); // JSON has no bare infinities
    else
        io_out += za::WideToUtf8(wide.c_str(), wide.size());
}

// A plain file name: no folder part, no dot names, no characters a file name cannot hold.
bool IsPlainFileName(const CStdStr<wchar_t>& in_name)
{
    if (in_name.empty() || in_name == L"." || in_name == L"..")
        return false;
    for (std::size_t i = 0; i < in_name.size(); ++i)
    {
        const wchar_t ch = in_name[i];
        if (ch == L'/' || ch == L'\\' || ch == L':' || ch < 0x20)
            return false;
    }
    return !FileHelp::FileNameHasInvalidCharacters(in_name);
}
} // namespace

IDataManager* DataManager::Create()
{
    auto* pManager = new DataManager();
    s_pInstance = pManager;
    return pManager;
}

DataManager::~DataManager()
{
    if (m_bInitialised)
        Term();
    // No handler of the repository may outlive it, however often tracking was started.
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
        while (pNotify->Unregister(ZObjNotify::Channel(), NotifyHandler(this, &DataManager::OnObjectNotification)))
        {
        }
    m_singletons.clear();
    // The objects go while they can still unbind the records pointing at them; records still
    // bound then (to objects held elsewhere) are unbound, since no target can be found any more.
    m_registry.Clear();
    UnbindRemainingReferences();
    m_referenceMgr.StopAndClear();
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

bool DataManager::Init()
{
    if (m_bInitialised)
        return true;
    if (IPersistableFactoryRegistry* pFactories = FactoryRegistry())
    {
        for (std::int32_t code = 1; code <= kZObjectTypeLast; ++code)
        {
            CStdStr<wchar_t> name;
            if (ZObjectFactory::ObjectTypeToString(static_cast<ZObjectType>(code), name))
                pFactories->RegisterFactory(name, &m_factory);
        }
    }
    m_pPreviousClassInformation = KernelSeam<IClassInformation>::Install(&ClassInformationTable::Instance());
    m_pPreviousNameRules = KernelSeam<IObjectNameRules>::Install(&ObjectNameRules::Instance());
    m_pPreviousBusMixing = KernelSeam<IBusMixing>::Install(&BusMixingAnswers::Instance());
    m_bInitialised = true;
    return true;
}

bool DataManager::Term()
{
    if (!m_bInitialised)
        return true;
    if (IPersistableFactoryRegistry* pFactories = FactoryRegistry())
    {
        for (std::int32_t code = 1; code <= kZObjectTypeLast; ++code)
        {
            CStdStr<wchar_t> name;
            if (ZObjectFactory::ObjectTypeToString(static_cast<ZObjectType>(code), name))
                pFactories->UnregisterFactory(name);
        }
    }
    Clear();
    KernelSeam<IClassInformation>::Install(m_pPreviousClassInformation);
    m_pPreviousClassInformation = nullptr;
    KernelSeam<IObjectNameRules>::Install(m_pPreviousNameRules);
    m_pPreviousNameRules = nullptr;
    KernelSeam<IBusMixing>::Install(m_pPreviousBusMixing);
    m_pPreviousBusMixing = nullptr;
    m_bInitialised = false;
    return true;
}

void DataManager::Destroy()
{
    delete this;
}

void DataManager::StartTracking()
{
    m_referenceMgr.StartTracking();
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
        pNotify->Register(ZObjNotify::Channel(), NotifyHandler(this, &DataManager::OnObjectNotification));
}

void DataManager::OnObjectNotification(CNotifyItemBase* in_pItem)
{
    // The cleaning of switch and state assignments and association entries belongs to the
    // game-sync and association classes, which are not built yet.
    static const ROString s_preDestroy("PreDestroy");
    const auto* pParam = in_pItem ? dynamic_cast<const ZObjNotify::ZObjectNotifyParam*>(in_pItem->GetPayload()) : nullptr;
    if (!pParam || !pParam->m_pObject || !(in_pItem->GetName() == s_preDestroy))
        return;
    IZObject* pObject = pParam->m_pObject;
    if (pObject->GetType() != ZObjectType_Bus)
        return;
    // A deleted bus leaves no ducking entry behind: neither in the busses ducking it nor its own.
    const CSmartPtr<IZObject> hold(pObject);
    GlobalProps::AddToInt32(GlobalPropNames::LockUIUpdate, 1);
    const GUID deleted = pObject->GetGuid();
    for (IZObject* pDucking : BusHelpers::GetBussesWithDuckedBus(deleted))
        if (auto* pBus = dynamic_cast<IZBus*>(pDucking))
            pBus->RemoveDuckedBus(deleted);
    if (auto* pBus = dynamic_cast<IZBus*>(pObject))
    {
        std::vector<GUID> own;
        pBus->GetDuckedBusses(own);
        for (const GUID& ducked : own)
            pBus->RemoveDuckedBus(ducked);
    }
    GlobalProps::AddToInt32(GlobalPropNames::LockUIUpdate, -1);
}

void DataManager::Clear()
{
    INotifyMgr* pNotify = INotifyMgr::m_pInstance;
    if (pNotify)
        pNotify->SetSuspended(true);
    const std::map<ZObjectType, GUID> singletons = m_singletons;
    for (const auto& entry : singletons)
    {
        CSmartPtr<IZObject> object;
        object.Attach(GetObject(entry.second));
        if (object)
            object->Delete();
    }
    m_singletons.clear();
    if (pNotify)
        pNotify->Unregister(ZObjNotify::Channel(), NotifyHandler(this, &DataManager::OnObjectNotification));
    m_registry.Clear();
    UnbindRemainingReferences();
    m_referenceMgr.StopAndClear();
    if (pNotify)
        pNotify->SetSuspended(false);
}

void DataManager::UnbindRemainingReferences()
{
    // Records of objects held elsewhere must not keep pointing at targets that may now go
    // unseen; their owners' reactions are not changes anybody could undo.
    IUndoMgr* pUndo = IUndoMgr::m_instance;
    if (pUndo)
        pUndo->SuspendRecording(false);
    m_referenceMgr.DetachAll();
    if (pUndo)
        pUndo->SuspendRecording(true);
}

bool DataManager::RegisterByGuid(IZObject* in_pObject)
{
    if (m_registry.InsertByGUID(in_pObject))
        return true;
    ReportDuplicateGuid(in_pObject->GetGuid());
    return false;
}

void DataManager::RegisterObject(IZObject* in_pObject)
{
    if (!in_pObject || IsRegistrationSuspended())
        return;
    if (RegisterByGuid(in_pObject))
        m_registry.InsertInIndexes(in_pObject);
}

void DataManager::UnregisterObject(IZObject* in_pObject, IZObject* in_pParent)
{
    if (in_pObject)
        m_registry.Unregister(in_pObject, in_pParent);
}

IZObject* DataManager::CreateObject(ZObjectType in_type, std::uint32_t in_stateFlags, const GUID& in_guid,
                                    std::uint32_t in_creationFlags)
{
    CSmartPtr<IZObject> object;
    object.Attach(ZObjectFactory::CreateObject(in_type, in_creationFlags));
    if (!object)
        return nullptr;
    if (in_stateFlags != 0)
        object->PushStateFlags(in_stateFlags);
    if (!(in_guid == kNullGuid))
        object->SetGuid(in_guid);
    else
        object->RegenerateGuid();
    if (!IsRegistrationSuspended())
    {
        if (!RegisterByGuid(object.Get()))
            return nullptr;
        if (object->GetShortIdMode() == IZObject::ShortId_Generated)
            object->UpdateShortId(false);
        m_registry.InsertInIndexes(object.Get());
    }
    RecordCreation(object.Get());
    object->InitNewObject();
    object->FireCreated();
    return object.Detach();
}

IZObject* DataManager::CreateObjectNoUndo(ZObjectType in_type, std::uint32_t in_creationFlags, const GUID& in_guid)
{
    CSmartPtr<IZObject> object;
    object.Attach(ZObjectFactory::CreateObject(in_type, in_creationFlags | IZObject::Creation_Temporary));
    if (!object)
        return nullptr;
    if (!(in_guid == kNullGuid))
        object->SetGuid(in_guid);
    else
        object->RegenerateGuid();
    if (!IsRegistrationSuspended())
    {
        if (!RegisterByGuid(object.Get()))
            return nullptr;
        m_registry.InsertInIndexes(object.Get());
    }
    object->InitNewObject();
    object->FireCreated();
    return object.Detach();
}

IZObject* DataManager::CopyObject(IZObject* in_pSource, std::uint32_t in_creationFlags, bool in_bWithChildren,
                                  const GUID& in_guid, std::uint32_t in_shortId, std::uint32_t in_stateFlags,
                                  bool in_bPresetMember)
{
    if (!in_pSource)
        return nullptr;
    IUndoMgr* pUndo = IUndoMgr::m_instance;
    const bool bSuspended = pUndo && (in_creationFlags & IZObject::Creation_Temporary);
    if (bSuspended)
        pUndo->SuspendRecording(false);
    const bool bGroup = pUndo && pUndo->IsRecording() && pUndo->OpenGroup(nullptr);

    CSmartPtr<IZObject> copy;
    copy.Attach(ZObjectFactory::CreateObject(in_pSource->GetType(), in_creationFlags));
    bool bRegistered = false;
    if (copy)
    {
        if (in_stateFlags != 0)
            copy->PushStateFlags(in_stateFlags);
        if (!(in_guid == kNullGuid))
            copy->SetGuid(in_guid);
        else
            copy->RegenerateGuid();
        bool bUsable = true;
        if (!IsRegistrationSuspended())
        {
            bUsable = RegisterByGuid(copy.Get());
            bRegistered = bUsable;
            if (bUsable && in_shortId != 0)
                copy->SetShortId(in_shortId);
        }
        if (bUsable)
        {
            RecordCreation(copy.Get());
            if (in_bPresetMember)
                copy->SetPresetMember(true);
            in_pSource->CopyTo(copy.Get(), in_bWithChildren);
            if (bRegistered)
            {
                if (copy->GetShortIdMode() == IZObject::ShortId_Generated)
                    copy->UpdateShortId(false);
                m_registry.InsertInIndexes(copy.Get());
            }
        }
        else
        {
            copy.Reset();
        }
    }

    if (bGroup)
    {
        IObjectUndoEventFactory* pFactory = IObjectUndoEventFactory::m_pInstance;
        const CStdStr<wchar_t> name = pFactory ? pFactory->GetUndoName(in_pSource, kActionCopy) : CStdStr<wchar_t>();
        pUndo->CloseGroup(name, false);
    }
    if (bSuspended)
        pUndo->SuspendRecording(true);
    return copy.Detach();
}

IZObject* DataManager::GetObject(const GUID& in_guid)
{
    IZObject* pObject = m_registry.FindByGUID(in_guid);
    if (!pObject || pObject->IsDeleted())
        return nullptr;
    pObject->AddRef();
    return pObject;
}

bool DataManager::ObjectExists(const GUID& in_guid)
{
    return m_registry.FindByGUID(in_guid) != nullptr;
}

GUID DataManager::GetOrCreateSingletonObjectID(ZObjectType in_type)
{
    const auto it = m_singletons.find(in_type);
    if (it != m_singletons.end())
        return it->second;
    CSmartPtr<IZObject> object;
    object.Attach(CreateObjectNoUndo(in_type, 0, kNullGuid));
    if (!object)
        return kNullGuid;
    m_singletons[in_type] = object->GetGuid();
    return object->GetGuid();
}

std::uint32_t DataManager::GenerateShortID(IZObject* in_pObject)
{
    if (!in_pObject)
        return 0;
    const GUID guid = in_pObject->GetGuid();
    if (guid == kNullGuid)
        return 0;
    // The 16 bytes in their stored (little-endian) layout.
    const unsigned char bytes[16] = {
        static_cast<unsigned char>(guid.Data1), static_cast<unsigned char>(guid.Data1 >> 8),
        static_cast<unsigned char>(guid.Data1 >> 16), static_cast<unsigned char>(guid.Data1 >> 24),
        static_cast<unsigned char>(guid.Data2), static_cast<unsigned char>(guid.Data2 >> 8),
        static_cast<unsigned char>(guid.Data3), static_cast<unsigned char>(guid.Data3 >> 8),
        guid.Data4[0], guid.Data4[1], guid.Data4[2], guid.Data4[3],
        guid.Data4[4], guid.Data4[5], guid.Data4[6], guid.Data4[7]};
    DV::FNVHash<DV::Hash32> hash;
    hash.Compute(bytes, sizeof bytes);
    const std::uint32_t full = hash.Get();
    std::uint32_t id = (full & 0x3FFFFFFFu) ^ (full >> 30);
    // 0 means "no id": a fold to 0 takes the first id of the range instead.
    if (id == 0)
        id = 1;
    while (m_registry.IsGeneratedIDUsed(id))
        id = (id + 1 > 0x3FFFFFFFu) ? 1u : id + 1;
    return id;
}

std::uint32_t DataManager::ComputeShortIDFromName(const CStdStr<wchar_t>& in_name)
{
    return ObjectRegistry::ComputeShortIDFromName(in_name);
}

bool DataManager::IsShortIDUsed(std::uint32_t in_id)
{
    return m_registry.IsGeneratedIDUsed(in_id);
}

std::uint32_t DataManager::IncrementCounter(std::uint32_t in_index)
{
    if (in_index < m_counters.size())
        ++m_counters[in_index];
    return in_index;
}

std::uint32_t DataManager::DecrementCounter(std::uint32_t in_index)
{
    if (in_index < m_counters.size())
        --m_counters[in_index];
    return in_index;
}

bool DataManager::GetObjects(std::vector<IZObject*>& io_objects, bool in_bReleaseAndClear, ZObjectType in_type,
                             bool in_bIncludeTemporary, bool in_bAddRef, const ObjectFilter& in_filter)
{
    return m_registry.CollectObjectsOfType(io_objects, in_bReleaseAndClear, in_type, in_bIncludeTemporary, in_bAddRef,
                                           in_filter);
}

CStdStr<wchar_t> DataManager::GetDiagnosticsFolder() const
{
    if (!m_diagnosticsFolder.empty())
        return m_diagnosticsFolder;
    return FileHelp::PathCombineW(za::GetAppDataDirectoryPath().GetFullPath(), L"Diagnostics");
}

bool DataManager::DumpToJson(const CStdStr<wchar_t>& in_fileName, std::uint32_t in_mode,
                             const ObjectFilter& in_filter)
{
    if (!IsPlainFileName(in_fileName))
        return false;
    const CStdStr<wchar_t> folder = GetDiagnosticsFolder();
    if (folder.empty() || !FileHelp::EnsureDirectoryExists(folder.c_str()))
        return false;

    std::string out = "{";
    bool bFirst = true;
    m_registry.ForEachInGUIDOrder([&](IZObject* in_pObject) {
        if (in_filter && !in_filter(in_pObject))
            return;
        out += bFirst ? "\n" : ",\n";
        bFirst = false;
        AppendJsonString(out, StringHelp::ConvertDvGuidToString(in_pObject->GetGuid()));
        out += ":";
        if (in_mode == 0)
        {
            AppendJsonString(out, in_pObject->GetName());
            return;
        }
        if (in_mode != 1)
        {
            out += "null"; // keeps the file valid JSON for modes that write no value
            return;
        }
        out += "{\n  \"Name\":";
        AppendJsonString(out, in_pObject->GetName());
        out += ",\n  \"Type\":";
        CStdStr<wchar_t> typeName;
        if (!ZObjectHelpers::GetObjectTypeName(in_pObject->GetType(), false, typeName))
            typeName.clear();
        AppendJsonString(out, typeName.empty() ? CStdStr<wchar_t>(L"[UNKNOWN]") : typeName);
        std::vector<ROString> names;
        in_pObject->GetPropertyNames(names);
        std::sort(names.begin(), names.end(),
                  [](const ROString& a, const ROString& b) { return std::string(a.c_str()) < std::string(b.c_str()); });
        names.erase(std::unique(names.begin(), names.end()), names.end());
        for (const ROString& name : names)
        {
            za::Variant value;
            if (!in_pObject->GetValue(PropertyDescriptor(kNullGuid, name), value) || value.m_vt == za::VT_EMPTY)
                continue;
            out += ",\n  ";
            const std::wstring wideName = za::Utf8ToWide(name.c_str());
            AppendJsonString(out, wideName.c_str(), wideName.size());
            out += ":";
            AppendJsonValue(out, value);
        }
        out += "\n}";
    });
    out += "\n}";

    za::SafeFileWriter writer;
    const za::Path target(FileHelp::PathCombineW(folder, in_fileName));
    return writer.Open(target) && writer.Write(out.data(), out.size()) && writer.Commit();
}

void DataManager::ForEachObjectOfType(ZObjectType in_type, const std::function<void(IZObject*)>& in_fn)
{
    if (const ObjectRegistry::ObjectSet* pSet = m_registry.GetTypeSet(in_type))
        for (IZObject* pObject : *pSet)
            if (!pObject->IsDeleted() && !pObject->IsTemporary())
                in_fn(pObject);
}

void DataManager::ForEachObjectOfTypeWithTemporary(ZObjectType in_type, const std::function<void(IZObject*)>& in_fn)
{
    if (const ObjectRegistry::ObjectSet* pSet = m_registry.GetTypeSet(in_type))
        for (IZObject* pObject : *pSet)
            if (!pObject->IsDeleted())
                in_fn(pObject);
}

CSmartPtr<IZObjectIterator>& DataManager::GetObjectIterator(CSmartPtr<IZObjectIterator>& out_iterator,
                                                            ZObjectType in_type)
{
    const ObjectRegistry::ObjectSet* pSet = m_registry.GetTypeSet(in_type);
    if (pSet)
        out_iterator.Attach(new ZObjectContainerIterator<ObjectRegistry::ObjectSet>(*pSet));
    else
        out_iterator.Reset();
    return out_iterator;
}

void DataManager::ResetAllShortIDs()
{
    m_registry.ResetShortIDIndexes();
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
    {
        NotifyData payload{NotifyHelper::rosResetAllShortId};
        pNotify->Notify(NotifyHelper::rosProject, &payload);
    }
}

IZObject* DataManager::GetObjectByShortID(std::uint32_t in_id)
{
    return m_registry.FindByGeneratedID(in_id);
}

IZObject* DataManager::GetObjectByTypeAndShortID(ZObjectType in_baseType, std::uint32_t in_id)
{
    return m_registry.FindInTypeNamespace(in_baseType, in_id);
}

IZObject* DataManager::GetObjectByParentAndShortID(IZObject* in_pParent, std::uint32_t in_id)
{
    return m_registry.FindInParent(in_pParent, in_id);
}

IZObject* DataManager::GetObjectByShortID(std::uint32_t in_id, std::uint32_t in_kind)
{
    return in_kind == 1 ? m_registry.FindInTypeNamespace(ZObjectType_Bus, in_id) : m_registry.FindByGeneratedID(in_id);
}

void DataManager::GetObjectNameByShortID(std::uint32_t in_id, CStdStr<wchar_t>& out_name)
{
    out_name = m_registry.GetSharedName(in_id);
}

void DataManager::UpdateTypeShortID(IZObject* in_pObject, std::uint32_t in_oldId, std::uint32_t in_newId)
{
    if (in_pObject && !IsRegistrationSuspended())
        m_registry.UpdateTypeScopedShortID(in_pObject, in_oldId, in_newId);
}

void DataManager::UpdateParentShortID(IZObject* in_pObject, std::uint32_t in_oldId, std::uint32_t in_newId)
{
    if (in_pObject && !IsRegistrationSuspended())
        m_registry.UpdateParentScopedShortID(in_pObject, in_oldId, in_newId);
}

void DataManager::MoveParentShortID(IZObject* in_pObject, IZObject* in_pOldParent, IZObject* in_pNewParent)
{
    if (in_pObject && !IsRegistrationSuspended())
        m_registry.MoveParentScopedShortID(in_pObject, in_pOldParent, in_pNewParent);
}

void DataManager::UpdateNameShortID(IZObject* in_pObject, std::uint32_t in_oldId, std::uint32_t in_newId)
{
    if (in_pObject && !IsRegistrationSuspended())
        m_registry.UpdateNameSharedShortID(in_pObject, in_oldId, in_newId);
}

CSmartPtr<IZObject>& DataManager::FindObjectByName(CSmartPtr<IZObject>& out_object, const CStdStr<wchar_t>& in_name,
                                                   ZObjectType in_type)
{
    out_object.Reset();
    static const ZObjectType s_searched[] = {
        ZObjectType_Event,         ZObjectType_SwitchGroup,   ZObjectType_StateGroup,       ZObjectType_Effect,
        ZObjectType_SoundBank,     ZObjectType_Bus,           ZObjectType_AuxBus,           ZObjectType_GameParameter,
        ZObjectType_Trigger,       ZObjectType_Attenuation,   ZObjectType_DialogueEvent,    ZObjectType_Conversion,
        ZObjectType_ModulatorLfo,  ZObjectType_ModulatorEnvelope, ZObjectType_Platform,     ZObjectType_AudioDevice,
        ZObjectType_AcousticTexture, ZObjectType_Language,    ZObjectType_ModulatorTime,
    };
    if (std::find(std::begin(s_searched), std::end(s_searched), in_type) == std::end(s_searched))
        return out_object;
    std::vector<IZObject*> objects;
    GetObjects(objects, false, in_type, false, true, nullptr);
    for (IZObject* pObject : objects)
    {
        if (!out_object && !IsPreset(pObject) &&
            ObjectRegistry::NamesEqualAsciiNoCase(pObject->GetName(), in_name))
            out_object = pObject;
        pObject->Release();
    }
    return out_object;
}
