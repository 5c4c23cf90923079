#pragma once
// Undo events and a manager double for the undo tests: events write what they
// do into a shared journal, so tests see the order of undo, redo and deletion.
#include <string>
#include <vector>

#include "base/strings/StdStr.h"
#include "base/strings/Utf8.h"
#include "core/repository/undo/ComplexUndoEvent.h"
#include "core/repository/undo/IUndoMgr.h"
#include "core/repository/undo/PropertySetUndoGroup.h"

namespace zatest
{
using Journal = std::vector<std::string>;

inline std::string Narrow(const CStdStr<wchar_t>& in_text)
{
    return za::WideToUtf8(in_text.c_str(), in_text.size());
}

class JournalEvent : public BaseUndoEvent<IUndoEvent>
{
public:
    JournalEvent(Journal& io_journal, const wchar_t* in_pszName, bool in_bNecessary = true)
        : m_journal(io_journal), m_bNecessary(in_bNecessary)
    {
        m_name = in_pszName;
    }
    ~JournalEvent() override { m_journal.push_back("delete " + Narrow(m_name)); }

    bool Undo() override
    {
        m_journal.push_back("undo " + Narrow(m_name));
        return m_bUndoResult;
    }
    bool Redo() override
    {
        m_journal.push_back("redo " + Narrow(m_name));
        return m_bRedoResult;
    }
    bool IsNecessary() override { return m_bNecessary; }
    DV::ZorrinAuthoringAPI::DvGuid GetObjectID() override { return m_objectId; }

    bool m_bUndoResult = true;
    bool m_bRedoResult = true;
    DV::ZorrinAuthoringAPI::DvGuid m_objectId{};

private:
    Journal& m_journal;
    bool m_bNecessary;
};

// Counts as a property-value change for the manager's merging.
class JournalValueEvent : public JournalEvent, public IPropertyValueUndo
{
public:
    using JournalEvent::JournalEvent;
};

// A complex event that notes its own deletion.
template <class Base>
class JournalGroup : public Base
{
public:
    explicit JournalGroup(Journal& io_journal) : m_journal(io_journal) {}
    ~JournalGroup() override { m_journal.push_back("delete group"); }

private:
    Journal& m_journal;
};

// Stands in for the undo manager where a test needs it to refuse; records the
// calls it receives.
class FakeUndoMgr : public IUndoMgr
{
public:
    FakeUndoMgr() : m_pPrevious(m_instance) { m_instance = this; }
    ~FakeUndoMgr() override
    {
        for (za::host::IComplexUndoEvent* pGroup : m_open)
            delete pGroup;
        m_instance = m_pPrevious;
    }

    bool AddEvent(IUndoEvent* in_pEvent) override
    {
        delete in_pEvent;
        return false;
    }
    bool OpenGroup(za::host::IComplexUndoEvent* in_pGroup) override
    {
        m_calls.push_back("open");
        if (!m_bAccept)
        {
            delete in_pGroup;
            return false;
        }
        m_open.push_back(in_pGroup ? in_pGroup : new ComplexUndoEvent());
        return true;
    }
    bool CloseGroup(const CStdStr<wchar_t>& in_name, bool in_bKeepAsGroup) override
    {
        m_calls.push_back("close " + Narrow(in_name) + (in_bKeepAsGroup ? " keep" : ""));
        if (!m_bAcceptClose || m_open.empty())
            return false;
        delete m_open.back();
        m_open.pop_back();
        return true;
    }
    bool CancelGroup() override
    {
        m_calls.push_back("cancel");
        if (m_open.empty())
            return false;
        delete m_open.back();
        m_open.pop_back();
        return true;
    }
    bool IsRecording() override { return m_bAccept; }
    bool IsBusy() override { return false; }
    bool Undo(std::uint32_t) override { return false; }
    bool Redo(std::uint32_t) override { return false; }
    bool GetUndoNames(std::vector<CStdStr<wchar_t>>&) override { return false; }
    bool GetRedoNames(std::vector<CStdStr<wchar_t>>&) override { return false; }
    bool GetUndoName(CStdStr<wchar_t>&) override { return false; }
    bool GetRedoName(CStdStr<wchar_t>&) override { return false; }
    IUndoEvent* GetLastUndoEventFor(const IZObject*) override { return nullptr; }
    bool CanUndo() override { return false; }
    bool CanRedo() override { return false; }
    bool Clear() override { return true; }
    std::uint32_t GetState() override { return 0; }
    std::uint32_t SuspendRecording(bool) override { return 0; }
    std::uint32_t LockUndoRedo(bool) override { return 0; }

    bool m_bAccept = true;
    bool m_bAcceptClose = true;
    std::vector<std::string> m_calls;
    std::vector<za::host::IComplexUndoEvent*> m_open;

private:
    IUndoMgr* m_pPrevious;
};
} // namespace zatest
