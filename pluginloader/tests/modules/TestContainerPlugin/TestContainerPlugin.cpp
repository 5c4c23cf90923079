// A plug-in module of the container interface: plain records and function
// tables only. It behaves exactly like the old-interface test module (see
// PluginBehaviour.h) and reaches the host only through the host tables it
// receives when an instance is created.
#include <cstring>
#include <string>

#include "base/data/DvVariant.h"
#include "common/PluginBehaviour.h"
#include "pluginloader/IPluginHostObjectMedia.h"
#include "pluginloader/IPluginHostObjectStore.h"
#include "pluginloader/IPluginHostPropertySet.h"
#include "pluginloader/PluginContainerInterface.h"

using DV::ZorrinAuthoringAPI::DvVariant;

namespace
{
int g_liveInstances = 0;

const std::uint32_t k_uCompanyId = testplugin::k_uCompanyId;
const std::uint32_t k_uPluginId = testplugin::k_uPluginId;
const std::uint32_t k_uType = testplugin::k_uType;

class Instance : public dv_zorrin_plugin_cpp_base_instance
{
public:
    Instance() { ++g_liveInstances; }
    ~Instance() override { --g_liveInstances; }

    void Set(const char* in_szName, const DvVariant& in_value, const DvPluginGuid& in_platform = DvPluginGuid{})
    {
        m_pSetTable->SetValue(m_pSet, &in_platform, in_szName, &in_value);
    }

    const dv_zorrin_plugin_host_v1* m_pHostTable = nullptr;
    void* m_pHost = nullptr;
    const dv_zorrin_plugin_host_property_set_v1* m_pSetTable = nullptr;
    void* m_pSet = nullptr;
    const dv_zorrin_plugin_undo_manager_v1* m_pUndo = nullptr;
    const dv_zorrin_plugin_host_object_store_v1* m_pStoreTable = nullptr;
    void* m_pStore = nullptr;
    const dv_zorrin_plugin_host_object_media_v1* m_pMediaTable = nullptr;
    void* m_pMedia = nullptr;
    const dv_zorrin_plugin_data_writer_v1* m_pWriter = nullptr;
    const dv_zorrin_plugin_xml_v1* m_pXml = nullptr;
    std::string m_mode = "initial";
    std::int32_t m_dialogRequests = 0;
};

Instance* Of(void* in_pObject)
{
    return static_cast<Instance*>(DvPluginCppObject(in_pObject));
}

// ---- the plug-in's own undo event -------------------------------------------

struct ModeEvent
{
    Instance* m_pInstance;
    std::string m_old;
    std::string m_new;
    std::string m_debug;
};

ModeEvent* EventOf(void* in_pObject)
{
    return static_cast<ModeEvent*>(in_pObject);
}

void EventDestroy(void* o) { delete EventOf(o); }
bool EventUndo(void* o)
{
    EventOf(o)->m_pInstance->Set("Mode", DvVariant(EventOf(o)->m_old.c_str()));
    return true;
}
bool EventRedo(void* o)
{
    EventOf(o)->m_pInstance->Set("Mode", DvVariant(EventOf(o)->m_new.c_str()));
    return true;
}
bool EventGetName(void*, const char** out_pszName)
{
    *out_pszName = testplugin::k_szEventName;
    return true;
}
bool EventIsNecessary(void*) { return true; }
void EventGetObjectID(DvPluginGuid* out_pId, void* o)
{
    Instance* pInstance = EventOf(o)->m_pInstance;
    *out_pId = *pInstance->m_pSetTable->GetID(pInstance->m_pSet);
}
bool EventGetDebugString(void* o, const char* in_szIndent, const char** out_pszText)
{
    EventOf(o)->m_debug = std::string(in_szIndent) + "mode";
    *out_pszText = EventOf(o)->m_debug.c_str();
    return true;
}

const dv_zorrin_plugin_undo_event_v1 s_modeEventTable = {
    {DvPluginKind_UndoEvent, 1}, &EventDestroy,     &EventUndo,       &EventRedo,
    &EventGetName,               &EventIsNecessary, &EventGetObjectID, &EventGetDebugString};

// ---- backend ----------------------------------------------------------------

void AddBand(Instance* p, std::int32_t in_iFrequency)
{
    void* pBand = p->m_pStoreTable->CreateObject(p->m_pStore, "Band");
    const DvVariant frequency(in_iFrequency);
    const DvPluginGuid none{};
    p->m_pSetTable->SetValue(pBand, &none, "Freq", &frequency);
    const std::uint32_t index = p->m_pStoreTable->CountObjects(p->m_pStore, "Bands");
    p->m_pStoreTable->InsertObjectAt(p->m_pStore, "Bands", index, pBand);
    void* pFirst = p->m_pStoreTable->GetObject(p->m_pStore, "Bands", index);
    void* pSecond = p->m_pStoreTable->GetObject(p->m_pStore, "Bands", index);
    p->Set("SameObject", DvVariant(pFirst == pSecond));
    p->Set("FoundCreated", DvVariant(pFirst == pBand));
    char name[4];
    const std::uint32_t length = p->m_pStoreTable->ListNameAt(p->m_pStore, 0, name, sizeof(name));
    p->Set("ListNameCut", DvVariant(name));
    p->Set("ListNameLength", DvVariant(static_cast<std::int32_t>(length)));
    p->Set("ListCount", DvVariant(static_cast<std::int32_t>(p->m_pStoreTable->CountLists(p->m_pStore))));
}

void SetModeWithUndo(Instance* p, bool in_bKeepAsGroup)
{
    DvVariant old;
    const DvPluginGuid none{};
    p->m_pSetTable->GetValue(p->m_pSet, &none, "Mode", &old);
    p->m_pUndo->OpenGroup(p->m_pUndo, nullptr);
    auto* pEvent = new ModeEvent{p, old.GetString(), testplugin::k_szNewMode, {}};
    EventRedo(pEvent);
    const zorrinPluginUndoEventPair_v1 pair{&s_modeEventTable, pEvent};
    p->m_pUndo->AddEvent(p->m_pUndo, &pair);
    p->m_pUndo->CloseGroup(p->m_pUndo, testplugin::k_szGroupName, in_bKeepAsGroup);
}

void AskHost(Instance* p)
{
    p->Set("CanRecordUndo", DvVariant(p->m_pHostTable->CanRecordUndo(p->m_pHost)));
    p->Set("HasParamControl", DvVariant(p->m_pSetTable->PropertyHasParamControl(p->m_pSet, "Gain")));
    p->m_pHostTable->InternalDataChanged(p->m_pHost, 7, true);
    DvPluginGuid current{};
    p->m_pHostTable->GetCurrentPlatform(&current, p->m_pHostTable);
    p->Set("CurrentPlatform", DvVariant(static_cast<std::int32_t>(current.Data1)));
    BasePlatformID native{};
    p->m_pHostTable->GetDefaultNativeAuthoringPlaybackPlatform(&native, p->m_pHostTable);
    p->Set("NativePlatform", DvVariant(static_cast<std::int32_t>(native.Data1)));
    p->Set("OwnId", DvVariant(static_cast<std::int32_t>(p->m_pSetTable->GetID(p->m_pSet)->Data1)));
    char* pszResult = nullptr;
    char* pszError = nullptr;
    p->m_pHostTable->ZaapiCall(p->m_pHostTable, "dv.zorrin.test", "{}", "{}", nullptr, &pszResult, &pszError);
}

bool QueryFlag(void*) { return true; }
void Delete(void* o) { Of(o)->Set("Deleted", DvVariant(true)); }

bool Load(void* o, void* in_pReader)
{
    const char* pszMode = nullptr;
    if (!Of(o)->m_pXml->GetAttribute(in_pReader, "Mode", &pszMode))
        return false;
    Of(o)->m_mode = pszMode;
    return true;
}

bool Save(void* o, void* in_pWriter)
{
    const dv_zorrin_plugin_xml_v1* pXml = Of(o)->m_pXml;
    pXml->WriteStartElement(in_pWriter, "TestPlugin", 0);
    pXml->WriteAttributeString(in_pWriter, "Mode", Of(o)->m_mode.c_str());
    pXml->WriteEndElement(in_pWriter);
    return true;
}

bool CopyInto(void* o, void* in_pTarget)
{
    Of(in_pTarget)->m_mode = Of(o)->m_mode;
    return true;
}

void OnPlatformSwitched(void* o, const DvPluginGuid* in_pPlatform)
{
    Of(o)->Set("Switched", DvVariant(true), *in_pPlatform);
}

void OnPropertyValueChanged(void* o, const DvPluginGuid* in_pPlatform, const char* in_szName)
{
    Instance* p = Of(o);
    DvVariant value;
    if (p->m_pSetTable->GetValue(p->m_pSet, in_pPlatform, in_szName, &value))
        p->Set("Echo", value, *in_pPlatform);
    p->Set("LastChanged", DvVariant(in_szName));
}

void OnInnerPropertyValueChanged(void* o, void* in_pInner, const DvPluginGuid* in_pPlatform, const char* in_szName)
{
    Instance* p = Of(o);
    DvVariant value;
    if (p->m_pSetTable->GetValue(in_pInner, in_pPlatform, in_szName, &value))
        p->Set("InnerEcho", value);
}

void NotifyInnerObjectAddedRemoved(void* o, void*, std::uint32_t in_uIndex, std::int32_t in_iOperation)
{
    Of(o)->Set("InnerNotified", DvVariant(static_cast<std::int32_t>(in_uIndex) * 100 + in_iOperation));
}

void OnMediaListChanged(void* o)
{
    Instance* p = Of(o);
    p->Set("MediaCount", DvVariant(static_cast<std::int32_t>(p->m_pMediaTable->GetMediaSourceCount(p->m_pMedia))));
    char name[64];
    p->m_pMediaTable->GetMediaSourceFileName(p->m_pMedia, name, sizeof(name), 0);
    p->Set("MediaName", DvVariant(name));
    char folder[8];
    const std::uint32_t length = p->m_pMediaTable->GetOriginalMediaFolder(p->m_pMedia, folder, sizeof(folder));
    p->Set("FolderCut", DvVariant(folder));
    p->Set("FolderLength", DvVariant(static_cast<std::int32_t>(length)));
}

bool WriteBankParameterBlock(void* o, const DvPluginGuid* in_pPlatform, void* w)
{
    Instance* p = Of(o);
    DvVariant gain;
    p->m_pSetTable->GetValue(p->m_pSet, in_pPlatform, "Gain", &gain);
    const dv_zorrin_plugin_data_writer_v1* t = p->m_pWriter;
    std::uint32_t written = 0;
    return t->WriteInt32(w, gain.GetInt32()) && t->WriteReal32(w, 1.5f) && t->WriteUtf16String(w, u"\u00fc") &&
           t->WriteUtf8String(w, "n") && t->WriteBool(w, true) && t->WriteBytes(w, "ab", 2, &written);
}

bool GetPluginData(void* o, const DvPluginGuid*, std::uint16_t in_uDataId, void* w)
{
    return Of(o)->m_pWriter->WriteInt16(w, static_cast<std::int16_t>(in_uDataId));
}

bool DisplayNameForProp(void*, const char* in_szName, char* out_pBuffer, std::uint32_t in_uSize)
{
    if (std::strcmp(in_szName, "Gain") == 0)
    {
        std::strcpy(out_pBuffer, testplugin::k_szGainDisplayName);
        return true;
    }
    if (std::strcmp(in_szName, "Unterminated") == 0)
    {
        std::memset(out_pBuffer, 'x', in_uSize);
        return true;
    }
    return false;
}

bool ValueDisplayNamesForProp(void*, const char* in_szName, char* out_pBuffer, std::uint32_t)
{
    if (std::strcmp(in_szName, "Mode") != 0)
        return false;
    std::strcpy(out_pBuffer, "Off,On");
    return true;
}

void PassData(void* o, std::uint64_t in_uCommand, std::uint64_t in_uArgument, std::uint64_t, bool in_bFlag)
{
    Instance* p = Of(o);
    switch (in_uCommand)
    {
    case testplugin::k_uAddBand: AddBand(p, static_cast<std::int32_t>(in_uArgument)); break;
    case testplugin::k_uDeleteBand:
        p->m_pStoreTable->DeleteObject(
            p->m_pStore, p->m_pStoreTable->GetObject(p->m_pStore, "Bands", static_cast<std::uint32_t>(in_uArgument)));
        break;
    case testplugin::k_uSetModeWithUndo: SetModeWithUndo(p, in_bFlag); break;
    case testplugin::k_uSetMedia: p->m_pMediaTable->SetMediaSource(p->m_pMedia, testplugin::k_szMediaPath, 1, false); break;
    case testplugin::k_uAskHost: AskHost(p); break;
    default: break;
    }
}

bool QuerySourceDurationRange(void*, double* out_pdMinimum, double* out_pdMaximum)
{
    *out_pdMinimum = 0.5;
    *out_pdMaximum = 2.0;
    return true;
}

const dv_zorrin_plugin_backend_v1 s_backend = {
    {DvPluginKind_Backend, 1}, &QueryFlag, &Delete, &Load, &Save, &CopyInto, &OnPlatformSwitched,
    &OnPropertyValueChanged, &OnInnerPropertyValueChanged, &NotifyInnerObjectAddedRemoved, &OnMediaListChanged,
    &WriteBankParameterBlock, &GetPluginData, &DisplayNameForProp, &ValueDisplayNamesForProp, &PassData,
    &QuerySourceDurationRange};

// ---- user interface ---------------------------------------------------------

const dv_zorrin_plugin_dialog_entry k_dialog[] = {{1000, "Gain"}, {1001, "Mode"}, {0, nullptr}};

void* GetResourceHandle(void* o) { return o; }

bool GetDialog(void* o, std::int32_t in_iKind, std::uint32_t* out_puDialogId, const dv_zorrin_plugin_dialog_entry** out_ppTable)
{
    Instance* p = Of(o);
    p->Set("DialogRequests", DvVariant(++p->m_dialogRequests));
    switch (in_iKind)
    {
    case testplugin::k_iDialogWithTable:
        *out_puDialogId = 101;
        *out_ppTable = k_dialog;
        return true;
    case testplugin::k_iDialogWithoutTable:
        *out_puDialogId = 102;
        *out_ppTable = nullptr;
        return true;
    default:
        return false;
    }
}

bool WindowProc(void*, std::int32_t, void*, std::uint32_t in_uMessage, std::uint64_t, std::int64_t, std::int64_t* out_plResult)
{
    *out_plResult = in_uMessage + 1;
    return in_uMessage == testplugin::k_uHandledMessage;
}

bool Help(void* o, void*, std::int32_t, const char* in_szLanguage)
{
    Of(o)->Set("HelpLanguage", DvVariant(in_szLanguage));
    return true;
}

const dv_zorrin_plugin_gui_v1 s_gui = {{DvPluginKind_GUI, 1}, &GetResourceHandle, &GetDialog, &WindowProc, &Help};

// ---- the information record -------------------------------------------------

const dv_zorrin_plugin_base_interface s_askHost = {DvPluginKind_Host, 1};
const dv_zorrin_plugin_base_interface s_askSet = {DvPluginKind_PropertySet, 1};
const dv_zorrin_plugin_base_interface s_askUndo = {DvPluginKind_UndoManager, 1};
const dv_zorrin_plugin_base_interface s_askStore = {DvPluginKind_ObjectStore, 1};
const dv_zorrin_plugin_base_interface s_askMedia = {DvPluginKind_ObjectMedia, 1};
const dv_zorrin_plugin_base_interface s_askWriter = {DvPluginKind_DataWriter, 1};
const dv_zorrin_plugin_base_interface s_askXml = {DvPluginKind_Xml, 1};

dv_zorrin_plugin_interface_entry s_entries[] = {
    {&s_backend.m_head, nullptr}, {&s_gui.m_head, nullptr},   {&s_askHost, nullptr},
    {&s_askSet, nullptr},         {&s_askUndo, nullptr},      {&s_askStore, nullptr},
    {&s_askMedia, nullptr},       {&s_askWriter, nullptr},    {&s_askXml, nullptr}};
constexpr std::size_t k_uEntryCount = sizeof(s_entries) / sizeof(s_entries[0]);

dv_zorrin_plugin_interface_entry* Create(dv_zorrin_plugin_info* in_pInfo)
{
    auto* pInstance = new Instance;
    auto* pEntries = new dv_zorrin_plugin_interface_entry[k_uEntryCount];
    for (std::size_t i = 0; i < k_uEntryCount; ++i)
    {
        const dv_zorrin_plugin_interface_entry& entry = in_pInfo->m_pInterfaces[i];
        pEntries[i] = entry;
        switch (entry.m_pInterface->m_kind)
        {
        case DvPluginKind_Backend:
        case DvPluginKind_GUI:
            pEntries[i].m_pInstance = DvPluginInstanceOf(pInstance);
            break;
        case DvPluginKind_Host:
            pInstance->m_pHostTable = reinterpret_cast<const dv_zorrin_plugin_host_v1*>(entry.m_pInterface);
            pInstance->m_pHost = DvPluginObjectOf(entry.m_pInstance);
            break;
        case DvPluginKind_PropertySet:
            pInstance->m_pSetTable = reinterpret_cast<const dv_zorrin_plugin_host_property_set_v1*>(entry.m_pInterface);
            pInstance->m_pSet = DvPluginObjectOf(entry.m_pInstance);
            break;
        case DvPluginKind_UndoManager:
            pInstance->m_pUndo = static_cast<const dv_zorrin_plugin_undo_manager_v1*>(entry.m_pInstance);
            break;
        case DvPluginKind_ObjectStore:
            pInstance->m_pStoreTable = reinterpret_cast<const dv_zorrin_plugin_host_object_store_v1*>(entry.m_pInterface);
            break;
        case DvPluginKind_ObjectMedia:
            pInstance->m_pMediaTable = reinterpret_cast<const dv_zorrin_plugin_host_object_media_v1*>(entry.m_pInterface);
            break;
        case DvPluginKind_DataWriter:
            pInstance->m_pWriter = reinterpret_cast<const dv_zorrin_plugin_data_writer_v1*>(entry.m_pInterface);
            break;
        case DvPluginKind_Xml:
            pInstance->m_pXml = reinterpret_cast<const dv_zorrin_plugin_xml_v1*>(entry.m_pInterface);
            break;
        default:
            break;
        }
    }
    // The store and the media of the plug-in object are reached through the
    // virtual operations of the property set object.
    auto* pSet = static_cast<IPluginHostPropertySet*>(DvPluginCppObject(pInstance->m_pSet));
    pInstance->m_pStore = static_cast<dv_zorrin_plugin_cpp_base_instance*>(pSet->GetObjectStore());
    pInstance->m_pMedia = static_cast<dv_zorrin_plugin_cpp_base_instance*>(pSet->GetObjectMedia());
    return pEntries;
}

void Destroy(dv_zorrin_plugin_interface_entry* in_pEntries)
{
    delete Of(DvPluginObjectOf(in_pEntries[0].m_pInstance));
    delete[] in_pEntries;
}

dv_zorrin_plugin_info s_info = {nullptr,  &k_uCompanyId, &k_uPluginId, &k_uType, 0,
                                nullptr,  &Create,       &Destroy,     k_uEntryCount, s_entries};

dv_zorrin_plugin_container s_container = {1, 1, 20190020150007667ULL, nullptr};

// Start-up code links the record in front of the chain.
[[maybe_unused]] const bool s_bLinked = [] {
    s_info.m_pNext = s_container.m_pFirstInfo;
    s_container.m_pFirstInfo = &s_info;
    return true;
}();
} // namespace

extern "C" {
dv_zorrin_plugin_container* dv_zorrin_plugin_container_export_TestContainerPlugin = &s_container;
}

extern "C" int TestPluginLiveInstances()
{
    return g_liveInstances;
}
