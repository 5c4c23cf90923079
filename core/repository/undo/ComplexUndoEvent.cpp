#include "core/repository/undo/ComplexUndoEvent.h"

ComplexUndoEvent::~ComplexUndoEvent()
{
    for (IUndoEvent* pEvent : m_events)
        delete pEvent;
    m_events.clear();
}

bool ComplexUndoEvent::Undo()
{
    for (auto it = m_events.rbegin(); it != m_events.rend(); ++it)
    {
        if (!(*it)->Undo())
            return false;
    }
    return true;
}

bool ComplexUndoEvent::Redo()
{
    for (IUndoEvent* pEvent : m_events)
    {
        if (!pEvent->Redo())
            return false;
    }
    return true;
}

bool ComplexUndoEvent::IsNecessary()
{
    for (IUndoEvent* pEvent : m_events)
    {
        if (pEvent->IsNecessary())
            return true;
    }
    return false;
}

DV::ZorrinAuthoringAPI::DvGuid ComplexUndoEvent::GetObjectID()
{
    return {};
}

bool ComplexUndoEvent::GetDebugString(const CStdStr<wchar_t>& in_indent, CStdStr<wchar_t>& out_text)
{
    out_text.clear();
    GetName(out_text);
    out_text.insert(0, L"Complex Undo: ");
    out_text.insert(0, in_indent);
    const CStdStr<wchar_t> subIndent = in_indent + L"|   ";
    for (IUndoEvent* pEvent : m_events)
    {
        CStdStr<wchar_t> line;
        pEvent->GetDebugString(subIndent, line);
        out_text += L"\n";
        out_text += line;
    }
    out_text += L"\n";
    out_text += in_indent;
    out_text += L"+--------------------------------------------";
    return true;
}

bool ComplexUndoEvent::AddEvent(IUndoEvent* in_pEvent)
{
    m_events.push_back(in_pEvent);
    return true;
}

bool ComplexUndoEvent::IsEmpty()
{
    return m_events.empty();
}

IUndoEvent* ComplexUndoEvent::ExtractSingleSubEvent()
{
    if (m_events.size() != 1)
        return nullptr;
    IUndoEvent* pEvent = m_events.front();
    m_events.clear();
    return pEvent;
}

bool ComplexUndoWithFirstEventName::GetName(CStdStr<wchar_t>& out_name)
{
    if (m_events.empty())
        return false;
    return m_events.front()->GetName(out_name);
}

bool ComplexUndoWithLastEventName::GetName(CStdStr<wchar_t>& out_name)
{
    if (m_events.empty())
        return false;
    return m_events.back()->GetName(out_name);
}
