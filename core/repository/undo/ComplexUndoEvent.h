#pragma once
#include <list>

#include "core/repository/undo/IUndoEvent.h"

// A named event: the name is what GetName gives. T is IUndoEvent or
// IComplexUndoEvent; over IUndoEvent, SetName is a virtual of its own.
template <typename T>
class BaseUndoEvent : public T
{
public:
    bool GetName(CStdStr<wchar_t>& out_name) override
    {
        out_name = m_name;
        return true;
    }
    virtual void SetName(const CStdStr<wchar_t>& in_name) { m_name = in_name; }
    bool IsNecessary() override { return true; }
    // The indent followed by the name; false (out as GetName left it) when
    // there is no name.
    bool GetDebugString(const CStdStr<wchar_t>& in_indent, CStdStr<wchar_t>& out_text) override
    {
        if (!this->GetName(out_text))
            return false;
        out_text.insert(0, in_indent);
        return true;
    }

protected:
    CStdStr<wchar_t> m_name;
};

// An ordered list of owned sub-events undone last to first and redone first
// to last; the whole is necessary when any sub-event is.
class ComplexUndoEvent : public BaseUndoEvent<IComplexUndoEvent>
{
public:
    ComplexUndoEvent() = default;
    ComplexUndoEvent(const ComplexUndoEvent&) = delete;
    ComplexUndoEvent& operator=(const ComplexUndoEvent&) = delete;
    // Deletes the sub-events, first to last.
    ~ComplexUndoEvent() override;

    // Stops at the first sub-event that fails (false); those already undone
    // stay undone. An empty group succeeds.
    bool Undo() override;
    bool Redo() override;
    bool IsNecessary() override;
    // Always the null GUID: only the sub-events concern objects.
    DV::ZorrinAuthoringAPI::DvGuid GetObjectID() override;
    // "Complex Undo: " and the name, each sub-event one level deeper, then a
    // closing rule.
    bool GetDebugString(const CStdStr<wchar_t>& in_indent, CStdStr<wchar_t>& out_text) override;

    bool AddEvent(IUndoEvent* in_pEvent) override;
    bool IsEmpty() override;
    IUndoEvent* ExtractSingleSubEvent() override;

    const std::list<IUndoEvent*>& Events() const { return m_events; }

protected:
    std::list<IUndoEvent*> m_events;
};

// Named after the first sub-event; a name given by SetName is not shown.
class ComplexUndoWithFirstEventName : public ComplexUndoEvent
{
public:
    // False (out untouched) when empty.
    bool GetName(CStdStr<wchar_t>& out_name) override;
};

// Named after the last sub-event; a name given by SetName is not shown.
class ComplexUndoWithLastEventName : public ComplexUndoEvent
{
public:
    // False (out untouched) when empty.
    bool GetName(CStdStr<wchar_t>& out_name) override;
};
