#pragma once
// The container interface: the binary interface between the host and plug-in
// modules of the newer kind. Plain records and tables of functions, laid out
// for 64-bit targets (8-byte pointers, little-endian integers); every size and
// offset below is fixed and checked. A 16-byte result (GUID, undo-event pair)
// is returned through an explicit out-pointer, the first argument.
#include <cstddef>
#include <cstdint>

#include "base/strings/DvGuid.h"

namespace DV
{
struct PluginRegistration;
class IDvPluginMemAlloc;
} // namespace DV

using DvPluginGuid = DV::ZorrinAuthoringAPI::DvGuid;
// A base platform is identified by a GUID; all zero when there is none.
using BasePlatformID = DV::ZorrinAuthoringAPI::DvGuid;

// Interface kinds: the first word of every function table.
enum dv_zorrin_plugin_interface_kind : std::uint32_t
{
    DvPluginKind_Backend = 2,
    DvPluginKind_Conversion = 3,
    DvPluginKind_MediaConverter = 6,
    DvPluginKind_SinkDevices = 7,
    DvPluginKind_UndoEvent = 8,
    DvPluginKind_ConversionGUI = 9,
    DvPluginKind_GUI = 10,
    DvPluginKind_Host = 11,
    DvPluginKind_ConversionHelpers = 12,
    DvPluginKind_ObjectMedia = 13,
    DvPluginKind_ObjectStore = 14,
    DvPluginKind_PropertySet = 15,
    DvPluginKind_UndoManager = 16,
    DvPluginKind_DataWriter = 17,
    DvPluginKind_Xml = 18,
    DvPluginKind_ServiceProvider = 19,
};

// The head of every function table; function pointers follow from offset 8.
struct dv_zorrin_plugin_base_interface
{
    std::uint32_t m_kind;
    std::uint32_t m_version;
};
static_assert(sizeof(dv_zorrin_plugin_base_interface) == 8);

// A function table and the instance its functions work on (the C-visible
// part of the object: object address + 8).
struct dv_zorrin_plugin_interface_entry
{
    const dv_zorrin_plugin_base_interface* m_pInterface;
    void* m_pInstance;
};
static_assert(sizeof(dv_zorrin_plugin_interface_entry) == 16);
static_assert(offsetof(dv_zorrin_plugin_interface_entry, m_pInstance) == 8);

#pragma pack(push, 1)
// One plug-in class of a container library. Packed: 76 bytes.
struct dv_zorrin_plugin_info
{
    dv_zorrin_plugin_info* m_pNext;
    const std::uint32_t* m_pCompanyId;
    const std::uint32_t* m_pPluginId;
    const std::uint32_t* m_pType;
    std::uint32_t m_unused;
    DV::PluginRegistration* m_pRegistration;
    // A new array of interface entries for a new instance, or null.
    dv_zorrin_plugin_interface_entry* (*m_pfnCreate)(dv_zorrin_plugin_info* in_pInfo);
    // Destroys the instance behind an array from m_pfnCreate, and the array.
    void (*m_pfnDelete)(dv_zorrin_plugin_interface_entry* in_pEntries);
    std::uint64_t m_uInterfaceCount;
    dv_zorrin_plugin_interface_entry* m_pInterfaces;
};
#pragma pack(pop)
static_assert(sizeof(dv_zorrin_plugin_info) == 76);
static_assert(offsetof(dv_zorrin_plugin_info, m_pCompanyId) == 0x08);
static_assert(offsetof(dv_zorrin_plugin_info, m_pPluginId) == 0x10);
static_assert(offsetof(dv_zorrin_plugin_info, m_pType) == 0x18);
static_assert(offsetof(dv_zorrin_plugin_info, m_unused) == 0x20);
static_assert(offsetof(dv_zorrin_plugin_info, m_pRegistration) == 0x24);
static_assert(offsetof(dv_zorrin_plugin_info, m_pfnCreate) == 0x2C);
static_assert(offsetof(dv_zorrin_plugin_info, m_pfnDelete) == 0x34);
static_assert(offsetof(dv_zorrin_plugin_info, m_uInterfaceCount) == 0x3C);
static_assert(offsetof(dv_zorrin_plugin_info, m_pInterfaces) == 0x44);

// The record a container library exports the address of.
struct dv_zorrin_plugin_container
{
    std::uint32_t m_header;             // 1
    std::uint32_t m_containerVersion;   // 1
    // major * 10^13 + minor * 10^10 + sub-minor * 10^7 + build
    std::uint64_t m_interfaceVersion;
    dv_zorrin_plugin_info* m_pFirstInfo;
};
static_assert(sizeof(dv_zorrin_plugin_container) == 24);
static_assert(offsetof(dv_zorrin_plugin_container, m_interfaceVersion) == 8);
static_assert(offsetof(dv_zorrin_plugin_container, m_pFirstInfo) == 16);

// The exported data symbol is this prefix followed by the library's file stem.
inline constexpr const char* k_szContainerExportPrefix = "dv_zorrin_plugin_container_export_";

// Object convention: every object in an interface entry starts with one
// dispatch pointer (it derives from this class first), followed by its
// C-visible part, which has no fields. Interface entries carry the address of
// the C-visible part; functions receive the object address.
class dv_zorrin_plugin_cpp_base_instance
{
public:
    virtual ~dv_zorrin_plugin_cpp_base_instance() = default;
};
static_assert(sizeof(dv_zorrin_plugin_cpp_base_instance) == 8);

struct dv_zorrin_plugin_base_instance
{
};
struct dv_zorrin_plugin_host_instance_v1 : dv_zorrin_plugin_base_instance
{
};
struct dv_zorrin_plugin_host_property_set_instance_v1 : dv_zorrin_plugin_base_instance
{
};
struct dv_zorrin_plugin_undo_event_instance_v1 : dv_zorrin_plugin_base_instance
{
};

inline constexpr std::size_t k_uPluginInstanceOffset = 8;

// The C-visible part of an object; null stays null.
inline void* DvPluginInstanceOf(dv_zorrin_plugin_cpp_base_instance* in_pObject)
{
    return in_pObject ? reinterpret_cast<char*>(in_pObject) + k_uPluginInstanceOffset : nullptr;
}
// The object address of an instance pointer; null stays null.
inline void* DvPluginObjectOf(void* in_pInstance)
{
    return in_pInstance ? static_cast<char*>(in_pInstance) - k_uPluginInstanceOffset : nullptr;
}
// The object that a table function received by its address.
inline dv_zorrin_plugin_cpp_base_instance* DvPluginCppObject(void* in_pObject)
{
    return static_cast<dv_zorrin_plugin_cpp_base_instance*>(in_pObject);
}

// ---------------------------------------------------------------------------
// Host tables.

// Kind 11: the host. Functions 0 to 3 and 8 receive the table itself.
struct dv_zorrin_plugin_host_v1
{
    dv_zorrin_plugin_base_interface m_head;
    void (*GetCurrentPlatform)(DvPluginGuid* out_pResult, const dv_zorrin_plugin_host_v1* in_pTable);
    void (*GetCurrentBasePlatform)(BasePlatformID* out_pResult, const dv_zorrin_plugin_host_v1* in_pTable);
    void (*GetDefaultNativeAuthoringPlaybackPlatform)(BasePlatformID* out_pResult, const dv_zorrin_plugin_host_v1* in_pTable);
    void (*GetAuthoringPlaybackPlatform)(DvPluginGuid* out_pResult, const dv_zorrin_plugin_host_v1* in_pTable);
    // The host object (IPluginHost) by its object address.
    void (*InternalDataChanged)(void* in_pHost, std::uint16_t in_uDataId, bool in_bMarkModified);
    bool (*CanRecordUndo)(void* in_pHost);
    void (*Reserved6)();
    void (*Reserved7)();
    void (*ZaapiCall)(const dv_zorrin_plugin_host_v1* in_pTable, const char* in_szUri, const char* in_szArgs,
                      const char* in_szOptions, DV::IDvPluginMemAlloc* in_pAllocator, char** out_pszResult,
                      char** out_pszError);
};
static_assert(sizeof(dv_zorrin_plugin_host_v1) == 8 + 9 * 8);
static_assert(offsetof(dv_zorrin_plugin_host_v1, ZaapiCall) == 8 + 8 * 8);

// Across the interface an undo event is a pair: its table and the object the
// table works on (the object address, not shifted).
struct dv_zorrin_plugin_undo_event_v1;
struct dv_zorrin_plugin_complex_undo_event_v1;

struct zorrinPluginUndoEventPair_v1
{
    const dv_zorrin_plugin_undo_event_v1* m_pInterface;
    void* m_pObject;
};
static_assert(sizeof(zorrinPluginUndoEventPair_v1) == 16);

struct zorrinPluginComplexUndoEventPair_v1
{
    const dv_zorrin_plugin_complex_undo_event_v1* m_pInterface;
    void* m_pObject;
};
static_assert(sizeof(zorrinPluginComplexUndoEventPair_v1) == 16);

// Kind 8: one undo event. Texts are UTF-8; a text handed out stays its
// giver's.
struct dv_zorrin_plugin_undo_event_v1
{
    dv_zorrin_plugin_base_interface m_head;
    void (*Destroy)(void* in_pObject);
    bool (*Undo)(void* in_pObject);
    bool (*Redo)(void* in_pObject);
    bool (*GetName)(void* in_pObject, const char** out_pszName);
    bool (*IsNecessary)(void* in_pObject);
    void (*GetObjectID)(DvPluginGuid* out_pResult, void* in_pObject);
    bool (*GetDebugString)(void* in_pObject, const char* in_szIndent, const char** out_pszText);
};
static_assert(sizeof(dv_zorrin_plugin_undo_event_v1) == 8 + 7 * 8);

// An undo group: the seven event functions, then three of its own.
struct dv_zorrin_plugin_complex_undo_event_v1
{
    dv_zorrin_plugin_undo_event_v1 m_event;
    // The group takes the pair's event.
    bool (*AddEvent)(void* in_pObject, const zorrinPluginUndoEventPair_v1* in_pEvent);
    bool (*IsEmpty)(void* in_pObject);
    // A null object in the result when the group does not hold exactly one event.
    void (*ExtractSingleSubEvent)(zorrinPluginUndoEventPair_v1* out_pResult, void* in_pObject);
};
static_assert(sizeof(dv_zorrin_plugin_complex_undo_event_v1) == 8 + 10 * 8);

// Kind 16: the undo manager. Every function receives the table itself.
struct dv_zorrin_plugin_undo_manager_v1
{
    dv_zorrin_plugin_base_interface m_head;
    bool (*AddEvent)(const dv_zorrin_plugin_undo_manager_v1* in_pTable, const zorrinPluginUndoEventPair_v1* in_pEvent);
    bool (*OpenGroup)(const dv_zorrin_plugin_undo_manager_v1* in_pTable,
                      const zorrinPluginComplexUndoEventPair_v1* in_pGroup);
    bool (*CloseGroup)(const dv_zorrin_plugin_undo_manager_v1* in_pTable, const char* in_szName, bool in_bKeepAsGroup);
    bool (*CancelGroup)(const dv_zorrin_plugin_undo_manager_v1* in_pTable);
    bool (*IsRecording)(const dv_zorrin_plugin_undo_manager_v1* in_pTable);
    bool (*IsBusy)(const dv_zorrin_plugin_undo_manager_v1* in_pTable);
};
static_assert(sizeof(dv_zorrin_plugin_undo_manager_v1) == 8 + 6 * 8);

// Kind 17: the bank data writer, by its object address.
struct dv_zorrin_plugin_data_writer_v1
{
    dv_zorrin_plugin_base_interface m_head;
    bool (*WriteBytes)(void* in_pWriter, const void* in_pData, std::uint32_t in_uSize, std::uint32_t* out_puWritten);
    bool (*WriteUtf16String)(void* in_pWriter, const char16_t* in_pszText);
    bool (*WriteUtf8String)(void* in_pWriter, const char* in_pszText);
    bool (*WriteBool)(void* in_pWriter, bool in_bValue);
    bool (*WriteInt8)(void* in_pWriter, std::int8_t in_value);
    bool (*WriteInt16)(void* in_pWriter, std::int16_t in_value);
    bool (*WriteInt32)(void* in_pWriter, std::int32_t in_value);
    bool (*WriteInt64)(void* in_pWriter, std::int64_t in_value);
    bool (*WriteReal32)(void* in_pWriter, float in_value);
    bool (*WriteReal64)(void* in_pWriter, double in_value);
};
static_assert(sizeof(dv_zorrin_plugin_data_writer_v1) == 8 + 10 * 8);

// Kind 18: the XML reader (functions 0 to 13) and writer (14 to 25), by their
// object addresses. Texts are UTF-8. A text result stays valid until the next
// text result of this table on the same thread; an out text until the next out
// text of this table or text of the host's undo-event table on that thread.
struct dv_zorrin_plugin_xml_v1
{
    dv_zorrin_plugin_base_interface m_head;
    const char* (*GetLocalName)(void* in_pReader);
    std::int32_t (*GetNodeType)(void* in_pReader);
    bool (*IsEmptyElement)(void* in_pReader);
    const char* (*GetValue)(void* in_pReader);
    bool (*IsEOF)(void* in_pReader);
    std::int32_t (*CurrentLine)(void* in_pReader);
    std::int32_t (*CurrentColumn)(void* in_pReader);
    std::int32_t (*MoveToContent)(void* in_pReader);
    bool (*Read)(void* in_pReader);
    const char* (*ReadElementString)(void* in_pReader);
    void (*ReadInnerXml)(void* in_pReader, const char** out_pszText);
    void (*ReadOuterXml)(void* in_pReader, const char** out_pszText);
    std::int32_t (*Skip)(void* in_pReader);
    bool (*GetAttribute)(void* in_pReader, const char* in_szName, const char** out_pszValue);
    bool (*IsReady)(void* in_pWriter);
    std::int32_t (*GetReadyState)(void* in_pWriter);
    bool (*Append)(void* in_pWriter, void* in_pOtherWriter);
    std::int32_t (*GetWriteState)(void* in_pWriter);
    void (*WriteStartDocument)(void* in_pWriter);
    void (*WriteEndDocument)(void* in_pWriter);
    void (*WriteStartElement)(void* in_pWriter, const char* in_szName, std::int32_t in_eElementType);
    void (*WriteEndElement)(void* in_pWriter);
    void (*WriteAttributeString)(void* in_pWriter, const char* in_szName, const char* in_szValue);
    void (*WriteString)(void* in_pWriter, const char* in_szText);
    void (*WriteCData)(void* in_pWriter, const char* in_szText);
    void (*WriteRaw)(void* in_pWriter, const char* in_szText);
};
static_assert(sizeof(dv_zorrin_plugin_xml_v1) == 8 + 26 * 8);

// Kind 15: a host property set (IPluginHostPropertySet) by its object address.
// Values are DvVariant; names UTF-8.
namespace DV::ZorrinAuthoringAPI
{
class DvVariant;
}
struct dv_zorrin_plugin_host_property_set_v1
{
    dv_zorrin_plugin_base_interface m_head;
    bool (*GetValue)(void* in_pPropertySet, const DvPluginGuid* in_pPlatform, const char* in_szName,
                     DV::ZorrinAuthoringAPI::DvVariant* out_pValue);
    bool (*SetValue)(void* in_pPropertySet, const DvPluginGuid* in_pPlatform, const char* in_szName,
                     const DV::ZorrinAuthoringAPI::DvVariant* in_pValue);
    bool (*PropertyHasParamControl)(void* in_pPropertySet, const char* in_szName);
    const DvPluginGuid* (*GetID)(void* in_pPropertySet);
};
static_assert(sizeof(dv_zorrin_plugin_host_property_set_v1) == 8 + 4 * 8);

// Kind 14: a host object store (IPluginHostObjectStore) by its object address.
// Property sets are object addresses of IPluginHostPropertySet objects.
struct dv_zorrin_plugin_host_object_store_v1
{
    dv_zorrin_plugin_base_interface m_head;
    bool (*InsertObjectAt)(void* in_pStore, const char* in_szList, std::uint32_t in_uIndex, void* in_pPropertySet);
    bool (*RemoveObject)(void* in_pStore, void* in_pPropertySet);
    void* (*GetObject)(void* in_pStore, const char* in_szList, std::uint32_t in_uIndex);
    std::uint32_t (*CountObjects)(void* in_pStore, const char* in_szList);
    void* (*CreateObject)(void* in_pStore, const char* in_szClassName);
    bool (*DeleteObject)(void* in_pStore, void* in_pPropertySet);
    std::uint32_t (*CountLists)(void* in_pStore);
    // The name's length in bytes; the buffer holds as much of it as fits
    // before a terminator (nothing for a size of 0).
    std::uint32_t (*ListNameAt)(void* in_pStore, std::uint32_t in_uIndex, char* out_pBuffer, std::uint32_t in_uSize);
};
static_assert(sizeof(dv_zorrin_plugin_host_object_store_v1) == 8 + 8 * 8);

// Kind 13: a host object media (IPluginHostObjectMedia) by its object address.
// Texts into buffers are UTF-8, cut at a whole character and always
// terminated; results are the host's (the full text's length).
struct dv_zorrin_plugin_host_object_media_v1
{
    dv_zorrin_plugin_base_interface m_head;
    bool (*SetMediaSource)(void* in_pMedia, const char* in_szPath, std::uint32_t in_uIndex, bool in_bReplace);
    std::uint32_t (*QueryMediaSource)(void* in_pMedia, std::uint32_t in_uIndex, std::uint32_t in_uValue);
    std::uint32_t (*GetMediaSourceCount)(void* in_pMedia);
    std::uint32_t (*GetMediaSourceFileName)(void* in_pMedia, char* out_pBuffer, std::uint32_t in_uSize,
                                            std::uint32_t in_uIndex);
    std::uint32_t (*GetOriginalFilePath)(void* in_pMedia, char* out_pBuffer, std::uint32_t in_uSize,
                                         std::uint32_t in_uIndex);
    std::uint32_t (*GetConvertedFilePath)(void* in_pMedia, char* out_pBuffer, std::uint32_t in_uSize,
                                          const DvPluginGuid* in_pPlatform, std::uint32_t in_uIndex);
    std::uint32_t (*MediaOperation)(void* in_pMedia, std::uint32_t in_uArgument);
    std::uint32_t (*GetOriginalMediaFolder)(void* in_pMedia, char* out_pBuffer, std::uint32_t in_uSize);
    std::uint32_t (*GetConvertedMediaFolder)(void* in_pMedia, char* out_pBuffer, std::uint32_t in_uSize,
                                             const DvPluginGuid* in_pPlatform);
};
static_assert(sizeof(dv_zorrin_plugin_host_object_media_v1) == 8 + 9 * 8);

// ---------------------------------------------------------------------------
// Tables the plug-in provides.

// Kind 7: the output devices of a sink plug-in.
struct dv_zorrin_plugin_sink_devices_v1
{
    dv_zorrin_plugin_base_interface m_head;
    std::int32_t (*GetDeviceCount)(void* in_pObject);
    const char* (*GetDeviceName)(void* in_pObject, std::uint32_t in_uIndex);
    std::uint32_t (*GetDeviceId)(void* in_pObject, std::uint32_t in_uIndex);
};
static_assert(sizeof(dv_zorrin_plugin_sink_devices_v1) == 8 + 3 * 8);

// Kind 2: the instance functions of an audio plug-in, in the order of the
// plug-in bridge's operations. The core's XML readers and writers, bank
// writers and inner property sets are passed by their object addresses.
struct dv_zorrin_plugin_backend_v1
{
    dv_zorrin_plugin_base_interface m_head;
    bool (*QueryFlag)(void* in_pObject);
    void (*Delete)(void* in_pObject);
    bool (*Load)(void* in_pObject, void* in_pXmlReader);
    bool (*Save)(void* in_pObject, void* in_pXmlWriter);
    bool (*CopyInto)(void* in_pObject, void* in_pTargetObject);
    void (*OnPlatformSwitched)(void* in_pObject, const DvPluginGuid* in_pPlatform);
    void (*OnPropertyValueChanged)(void* in_pObject, const DvPluginGuid* in_pPlatform, const char* in_szName);
    void (*OnInnerPropertyValueChanged)(void* in_pObject, void* in_pInnerPropertySet, const DvPluginGuid* in_pPlatform,
                                        const char* in_szName);
    void (*NotifyInnerObjectAddedRemoved)(void* in_pObject, void* in_pInnerPropertySet, std::uint32_t in_uIndex,
                                          std::int32_t in_iOperation);
    void (*OnMediaListChanged)(void* in_pObject);
    bool (*WriteBankParameterBlock)(void* in_pObject, const DvPluginGuid* in_pPlatform, void* in_pBankWriter);
    bool (*GetPluginData)(void* in_pObject, const DvPluginGuid* in_pPlatform, std::uint16_t in_uDataId,
                          void* in_pBankWriter);
    bool (*DisplayNameForProp)(void* in_pObject, const char* in_szName, char* out_pBuffer, std::uint32_t in_uSize);
    bool (*ValueDisplayNamesForProp)(void* in_pObject, const char* in_szName, char* out_pBuffer, std::uint32_t in_uSize);
    void (*PassData)(void* in_pObject, std::uint64_t in_uFirst, std::uint64_t in_uSecond, std::uint64_t in_uThird,
                     bool in_bFlag);
    bool (*QuerySourceDurationRange)(void* in_pObject, double* out_pdMinimum, double* out_pdMaximum);
};
static_assert(sizeof(dv_zorrin_plugin_backend_v1) == 8 + 16 * 8);

// One control of a plug-in dialog: its id and the name (UTF-8) of the
// property it shows. A table ends at the first entry with id 0 or no name.
struct dv_zorrin_plugin_dialog_entry
{
    std::uint32_t m_uControlId;
    const char* m_szPropertyName;
};
static_assert(sizeof(dv_zorrin_plugin_dialog_entry) == 16);

// Kind 10: the plug-in's dialogs.
struct dv_zorrin_plugin_gui_v1
{
    dv_zorrin_plugin_base_interface m_head;
    void* (*GetResourceHandle)(void* in_pObject);
    bool (*GetDialog)(void* in_pObject, std::int32_t in_iKind, std::uint32_t* out_puDialogId,
                      const dv_zorrin_plugin_dialog_entry** out_ppTable);
    bool (*WindowProc)(void* in_pObject, std::int32_t in_iKind, void* in_hWindow, std::uint32_t in_uMessage,
                       std::uint64_t in_wParam, std::int64_t in_lParam, std::int64_t* out_plResult);
    bool (*Help)(void* in_pObject, void* in_hWindow, std::int32_t in_iKind, const char* in_szLanguage);
};
static_assert(sizeof(dv_zorrin_plugin_gui_v1) == 8 + 4 * 8);
