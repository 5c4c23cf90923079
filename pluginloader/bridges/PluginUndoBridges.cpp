#include "pluginloader/bridges/PluginUndoBridges.h"

#include "pluginloader/bridges/PluginTextHelpers.h"

// --- PluginUndoEventBridge ---------------------------------------------------

PluginUndoEventBridge::~PluginUndoEventBridge()
{
    if (m_pEvent != nullptr)
        m_pEvent->Destroy();
}

DV::Zorrin::IUndoEvent* PluginUndoEventBridge::MoveEvent()
{
    DV::Zorrin::IUndoEvent* pEvent = m_pEvent;
    m_pEvent = nullptr;
    return pEvent;
}

bool PluginUndoEventBridge::Undo()
{
    return m_pEvent != nullptr && m_pEvent->Undo();
}

bool PluginUndoEventBridge::Redo()
{
    return m_pEvent != nullptr && m_pEvent->Redo();
}

bool PluginUndoEventBridge::GetName(CStdStr<wchar_t>& out_name)
{
    DV::CString name;
    if (m_pEvent == nullptr || !m_pEvent->GetName(name))
        return false;
    out_name = PluginTextHelpers::FromUtf16(name.c_str());
    return true;
}

bool PluginUndoEventBridge::IsNecessary()
{
    return m_pEvent != nullptr && m_pEvent->IsNecessary();
}

DvPluginGuid PluginUndoEventBridge::GetObjectID()
{
    return m_pEvent != nullptr ? m_pEvent->GetObjectID() : DvPluginGuid{};
}

bool PluginUndoEventBridge::GetDebugString(const CStdStr<wchar_t>& in_indent, CStdStr<wchar_t>& out_text)
{
    DV::CString text;
    if (m_pEvent == nullptr || !m_pEvent->GetDebugString(PluginTextHelpers::ToUtf16(in_indent).c_str(), text))
        return false;
    out_text = PluginTextHelpers::FromUtf16(text.c_str());
    return true;
}

// --- PluginUndoEventHostBridge ---------------------------------------------

PluginUndoEventHostBridge::~PluginUndoEventHostBridge()
{
    delete m_pEvent;
}

za::host::IUndoEvent* PluginUndoEventHostBridge::MoveEvent()
{
    za::host::IUndoEvent* pEvent = m_pEvent;
    m_pEvent = nullptr;
    return pEvent;
}

void PluginUndoEventHostBridge::Destroy()
{
    delete this;
}

bool PluginUndoEventHostBridge::Undo()
{
    return m_pEvent != nullptr && m_pEvent->Undo();
}

bool PluginUndoEventHostBridge::Redo()
{
    return m_pEvent != nullptr && m_pEvent->Redo();
}

bool PluginUndoEventHostBridge::GetName(DV::CString& out_name)
{
    CStdStr<wchar_t> name;
    if (m_pEvent == nullptr || !m_pEvent->GetName(name))
        return false;
    out_name = PluginTextHelpers::ToUtf16(name);
    return true;
}

bool PluginUndoEventHostBridge::IsNecessary()
{
    return m_pEvent != nullptr && m_pEvent->IsNecessary();
}

DvPluginGuid PluginUndoEventHostBridge::GetObjectID()
{
    return m_pEvent != nullptr ? m_pEvent->GetObjectID() : DvPluginGuid{};
}

bool PluginUndoEventHostBridge::GetDebugString(const char16_t* in_pszIndent, DV::CString& out_text)
{
    CStdStr<wchar_t> text;
    if (m_pEvent == nullptr || !m_pEvent->GetDebugString(PluginTextHelpers::FromUtf16(in_pszIndent), text))
        return false;
    out_text = PluginTextHelpers::ToUtf16(text);
    return true;
}

// --- PluginComplexUndoBridge -----------------------------------------------

PluginComplexUndoBridge::~PluginComplexUndoBridge()
{
    if (m_pGroup != nullptr)
        m_pGroup->Destroy();
}

bool PluginComplexUndoBridge::Undo()
{
    return m_pGroup->Undo();
}

bool PluginComplexUndoBridge::Redo()
{
    return m_pGroup->Redo();
}

bool PluginComplexUndoBridge::GetName(CStdStr<wchar_t>& out_name)
{
    DV::CString name;
    if (!m_pGroup->GetName(name))
        return false;
    out_name = PluginTextHelpers::FromUtf16(name.c_str());
    return true;
}

bool PluginComplexUndoBridge::IsNecessary()
{
    return m_pGroup->IsNecessary();
}

DvPluginGuid PluginComplexUndoBridge::GetObjectID()
{
    return m_pGroup->GetObjectID();
}

bool PluginComplexUndoBridge::GetDebugString(const CStdStr<wchar_t>& in_indent, CStdStr<wchar_t>& out_text)
{
    DV::CString text;
    if (!m_pGroup->GetDebugString(PluginTextHelpers::ToUtf16(in_indent).c_str(), text))
        return false;
    out_text = PluginTextHelpers::FromUtf16(text.c_str());
    return true;
}

bool PluginComplexUndoBridge::AddEvent(za::host::IUndoEvent* in_pEvent)
{
    if (in_pEvent == nullptr)
        return false;
    if (auto* pPluginEvent = dynamic_cast<PluginUndoEventBridge*>(in_pEvent))
    {
        // The plug-in's own event goes back as itself; the emptied wrapper,
        // handed to this group with the event, has nothing left to do.
        DV::Zorrin::IUndoEvent* pEvent = pPluginEvent->MoveEvent();
        delete pPluginEvent;
        return m_pGroup->AddEvent(pEvent);
    }
    return m_pGroup->AddEvent(new PluginUndoEventHostBridge(in_pEvent));
}

bool PluginComplexUndoBridge::IsEmpty()
{
    return m_pGroup->IsEmpty();
}

za::host::IUndoEvent* PluginComplexUndoBridge::ExtractSingleSubEvent()
{
    DV::Zorrin::IUndoEvent* pEvent = m_pGroup->ExtractSingleSubEvent();
    return pEvent != nullptr ? new PluginUndoEventBridge(pEvent) : nullptr;
}
