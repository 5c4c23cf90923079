#include "pluginloader/bridges/PluginNewUndoBridges.h"

#include <memory>

#include "pluginloader/PluginThreadText.h"
#include "pluginloader/bridges/PluginTextHelpers.h"

namespace
{
// The plug-in keeps its texts; only what it points at is read.
bool ConvertName(const dv_zorrin_plugin_undo_event_v1* in_pTable, void* in_pObject, CStdStr<wchar_t>& out_name)
{
    const char* pszName = nullptr;
    const bool bResult = in_pTable->GetName(in_pObject, &pszName);
    if (pszName != nullptr)
        out_name = PluginTextHelpers::Utf8ToStdStr(pszName);
    return bResult;
}

bool ConvertDebugString(const dv_zorrin_plugin_undo_event_v1* in_pTable, void* in_pObject,
                        const CStdStr<wchar_t>& in_indent, CStdStr<wchar_t>& out_text)
{
    std::unique_ptr<char[]> indent = PluginTextHelpers::Utf16ToUtf8(in_indent);
    const char* pszText = nullptr;
    const bool bResult = in_pTable->GetDebugString(in_pObject, indent.get(), &pszText);
    indent.reset();
    if (pszText != nullptr)
        out_text = PluginTextHelpers::Utf8ToStdStr(pszText);
    return bResult;
}

DvPluginGuid ObjectID(const dv_zorrin_plugin_undo_event_v1* in_pTable, void* in_pObject)
{
    DvPluginGuid id{};
    in_pTable->GetObjectID(&id, in_pObject);
    return id;
}
} // namespace

// --- PluginNewUndoEventBridge ------------------------------------------------

PluginNewUndoEventBridge::~PluginNewUndoEventBridge()
{
    if (m_pair.m_pObject != nullptr)
        m_pair.m_pInterface->Destroy(m_pair.m_pObject);
}

zorrinPluginUndoEventPair_v1 PluginNewUndoEventBridge::MovePair()
{
    zorrinPluginUndoEventPair_v1 pair = m_pair;
    m_pair.m_pObject = nullptr;
    return pair;
}

bool PluginNewUndoEventBridge::Undo()
{
    return m_pair.m_pObject != nullptr && m_pair.m_pInterface->Undo(m_pair.m_pObject);
}

bool PluginNewUndoEventBridge::Redo()
{
    return m_pair.m_pObject != nullptr && m_pair.m_pInterface->Redo(m_pair.m_pObject);
}

bool PluginNewUndoEventBridge::GetName(CStdStr<wchar_t>& out_name)
{
    return m_pair.m_pObject != nullptr && ConvertName(m_pair.m_pInterface, m_pair.m_pObject, out_name);
}

bool PluginNewUndoEventBridge::IsNecessary()
{
    return m_pair.m_pObject != nullptr && m_pair.m_pInterface->IsNecessary(m_pair.m_pObject);
}

DvPluginGuid PluginNewUndoEventBridge::GetObjectID()
{
    return m_pair.m_pObject != nullptr ? ObjectID(m_pair.m_pInterface, m_pair.m_pObject) : DvPluginGuid{};
}

bool PluginNewUndoEventBridge::GetDebugString(const CStdStr<wchar_t>& in_indent, CStdStr<wchar_t>& out_text)
{
    return m_pair.m_pObject != nullptr &&
           ConvertDebugString(m_pair.m_pInterface, m_pair.m_pObject, in_indent, out_text);
}

// --- PluginNewComplexUndoEventBridge ---------------------------------------

PluginNewComplexUndoEventBridge::~PluginNewComplexUndoEventBridge()
{
    if (m_pair.m_pObject != nullptr)
        m_pair.m_pInterface->m_event.Destroy(m_pair.m_pObject);
}

bool PluginNewComplexUndoEventBridge::Undo()
{
    return m_pair.m_pObject != nullptr && m_pair.m_pInterface->m_event.Undo(m_pair.m_pObject);
}

bool PluginNewComplexUndoEventBridge::Redo()
{
    return m_pair.m_pObject != nullptr && m_pair.m_pInterface->m_event.Redo(m_pair.m_pObject);
}

bool PluginNewComplexUndoEventBridge::GetName(CStdStr<wchar_t>& out_name)
{
    return m_pair.m_pObject != nullptr && ConvertName(&m_pair.m_pInterface->m_event, m_pair.m_pObject, out_name);
}

bool PluginNewComplexUndoEventBridge::IsNecessary()
{
    return m_pair.m_pObject != nullptr && m_pair.m_pInterface->m_event.IsNecessary(m_pair.m_pObject);
}

DvPluginGuid PluginNewComplexUndoEventBridge::GetObjectID()
{
    return m_pair.m_pObject != nullptr ? ObjectID(&m_pair.m_pInterface->m_event, m_pair.m_pObject) : DvPluginGuid{};
}

bool PluginNewComplexUndoEventBridge::GetDebugString(const CStdStr<wchar_t>& in_indent, CStdStr<wchar_t>& out_text)
{
    return m_pair.m_pObject != nullptr &&
           ConvertDebugString(&m_pair.m_pInterface->m_event, m_pair.m_pObject, in_indent, out_text);
}

bool PluginNewComplexUndoEventBridge::AddEvent(za::host::IUndoEvent* in_pEvent)
{
    if (in_pEvent == nullptr)
        return false;
    if (m_pair.m_pObject == nullptr)
    {
        delete in_pEvent;
        return false;
    }
    zorrinPluginUndoEventPair_v1 pair{};
    if (auto* pPluginEvent = dynamic_cast<PluginNewUndoEventBridge*>(in_pEvent))
    {
        // The plug-in's own event goes back as itself; the emptied wrapper,
        // handed to this group with the event, has nothing left to do.
        pair = pPluginEvent->MovePair();
        delete pPluginEvent;
    }
    else
    {
        pair = *new PluginNewUndoEventHostBridge(*in_pEvent);
    }
    return m_pair.m_pInterface->AddEvent(m_pair.m_pObject, &pair);
}

bool PluginNewComplexUndoEventBridge::IsEmpty()
{
    return m_pair.m_pObject == nullptr || m_pair.m_pInterface->IsEmpty(m_pair.m_pObject);
}

za::host::IUndoEvent* PluginNewComplexUndoEventBridge::ExtractSingleSubEvent()
{
    if (m_pair.m_pObject == nullptr)
        return nullptr;
    zorrinPluginUndoEventPair_v1 pair{};
    m_pair.m_pInterface->ExtractSingleSubEvent(&pair, m_pair.m_pObject);
    if (pair.m_pObject == nullptr)
        return nullptr;
    return new PluginNewUndoEventBridge(pair);
}

// --- PluginNewUndoEventHostBridge ------------------------------------------

namespace
{
PluginNewUndoEventHostBridge* HostBridgeOf(void* in_pObject)
{
    return static_cast<PluginNewUndoEventHostBridge*>(DvPluginCppObject(in_pObject));
}

void HostDestroy(void* in_pObject)
{
    delete HostBridgeOf(in_pObject);
}

bool HostUndo(void* in_pObject)
{
    za::host::IUndoEvent* pEvent = HostBridgeOf(in_pObject)->GetEvent();
    return pEvent != nullptr && pEvent->Undo();
}

bool HostRedo(void* in_pObject)
{
    za::host::IUndoEvent* pEvent = HostBridgeOf(in_pObject)->GetEvent();
    return pEvent != nullptr && pEvent->Redo();
}

bool HostGetName(void* in_pObject, const char** out_pszName)
{
    za::host::IUndoEvent* pEvent = HostBridgeOf(in_pObject)->GetEvent();
    CStdStr<wchar_t> name;
    const bool bResult = pEvent != nullptr && pEvent->GetName(name);
    if (!bResult)
        name.clear();
    *out_pszName = PluginThreadText::StoreOut(name);
    return bResult;
}

bool HostIsNecessary(void* in_pObject)
{
    za::host::IUndoEvent* pEvent = HostBridgeOf(in_pObject)->GetEvent();
    return pEvent != nullptr && pEvent->IsNecessary();
}

void HostGetObjectID(DvPluginGuid* out_pResult, void* in_pObject)
{
    za::host::IUndoEvent* pEvent = HostBridgeOf(in_pObject)->GetEvent();
    *out_pResult = pEvent != nullptr ? pEvent->GetObjectID() : DvPluginGuid{};
}

bool HostGetDebugString(void* in_pObject, const char* in_szIndent, const char** out_pszText)
{
    za::host::IUndoEvent* pEvent = HostBridgeOf(in_pObject)->GetEvent();
    CStdStr<wchar_t> text;
    const bool bResult = pEvent != nullptr && pEvent->GetDebugString(PluginTextHelpers::Utf8ToStdStr(in_szIndent), text);
    *out_pszText = PluginThreadText::StoreOut(text);
    return bResult;
}

const dv_zorrin_plugin_undo_event_v1 s_hostTable = {
    {DvPluginKind_UndoEvent, 1}, &HostDestroy, &HostUndo, &HostRedo, &HostGetName,
    &HostIsNecessary, &HostGetObjectID, &HostGetDebugString};
} // namespace

PluginNewUndoEventHostBridge::~PluginNewUndoEventHostBridge()
{
    DestroyEvent();
}

PluginNewUndoEventHostBridge::operator zorrinPluginUndoEventPair_v1()
{
    return {&s_hostTable, m_pEvent != nullptr ? static_cast<dv_zorrin_plugin_cpp_base_instance*>(this) : nullptr};
}

void PluginNewUndoEventHostBridge::DestroyEvent()
{
    delete m_pEvent;
    m_pEvent = nullptr;
}

const dv_zorrin_plugin_undo_event_v1* PluginNewUndoEventHostBridge::GetInterface()
{
    return &s_hostTable;
}

const dv_zorrin_plugin_undo_event_v1* PluginNewUndoEventHostBridge::GetCInterface()
{
    return &s_hostTable;
}
