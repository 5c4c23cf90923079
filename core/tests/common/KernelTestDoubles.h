#pragma once
// Test doubles for the object kernel: an environment with platforms and captured log lines and
// messages, an undo manager and event factory that record what they are given, and a fixture
// with a repository and a notification manager whose handlers record the object notifications.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/strings/Utf8.h"
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/ObjectModelEnvironment.h"
#include "core/objectmodel/ObjectUndoEvents.h"
#include "core/objectmodel/ZObjNotify.h"
#include "core/repository/DataManager.h"
#include "core/repository/notify/CNotifyMgr.h"
#include "core/repository/undo/IUndoEvent.h"
#include "core/repository/undo/IUndoMgr.h"

namespace ktest
{
inline std::string Utf8(const CStdStr<wchar_t>& in_text)
{
    return za::WideToUtf8(in_text.c_str(), in_text.size());
}

inline GUID MakeGuid(std::uint32_t in_data1, std::uint8_t in_last = 0)
{
    GUID guid{};
    guid.Data1 = in_data1;
    guid.Data4[7] = in_last;
    return guid;
}

class TestEnvironment : public ObjectModelEnvironment
{
public:
    TestEnvironment() { m_pPrevious = ObjectModelEnvironment::Set(this); }
    ~TestEnvironment() override { ObjectModelEnvironment::Set(m_pPrevious); }

    std::vector<GUID> GetPlatforms() const override { return m_platforms; }
    void LogProjectLoad(const ROString& in_id, const std::vector<CStdStr<wchar_t>>& in_items) override
    {
        m_log.push_back(Utf8(FormatLoadMessage(in_id, in_items)));
    }
    void RequestTransportReset() override { ++m_resets; }
    bool IsConsoleMode() const override { return m_bConsole; }
    void ShowMessage(const CStdStr<wchar_t>& in_text, const CStdStr<wchar_t>& in_caption) override
    {
        m_messages.push_back(Utf8(in_caption) + ": " + Utf8(in_text));
    }

    std::vector<GUID> m_platforms;
    std::vector<std::string> m_log;
    std::vector<std::string> m_messages;
    int m_resets = 0;
    bool m_bConsole = false;

private:
    ObjectModelEnvironment* m_pPrevious = nullptr;
};

// An undo event that only carries a description.
class TaggedEvent : public IUndoEvent
{
public:
    explicit TaggedEvent(std::string in_tag) : m_tag(std::move(in_tag)) {}
    bool Undo() override { return true; }
    bool Redo() override { return true; }
    bool GetName(CStdStr<wchar_t>& out_name) override
    {
        out_name = za::Utf8ToWide(m_tag).c_str();
        return true;
    }
    bool IsNecessary() override { return true; }
    GUID GetObjectID() override { return GUID{}; }
    bool GetDebugString(const CStdStr<wchar_t>&, CStdStr<wchar_t>&) override { return false; }
    std::string m_tag;
};

class TestUndoFactory : public IObjectUndoEventFactory
{
public:
    TestUndoFactory() { m_pInstance = this; }
    ~TestUndoFactory() override { m_pInstance = nullptr; }
    IUndoEvent* NewSetValue(IPropertySetGetter*, const PropertyDescriptor& in_desc, const za::Variant&) override
    {
        return new TaggedEvent(std::string("SetValue ") + in_desc.name.c_str());
    }
    IUndoEvent* NewSetLink(IPropertySetGetter*, const PropertyDescriptor& in_desc, bool) override
    {
        return new TaggedEvent(std::string("SetLink ") + in_desc.name.c_str());
    }
    IComplexUndoEvent* NewSetValueGroup() override { return nullptr; }
    IUndoEvent* NewName(IZObject*, const CStdStr<wchar_t>& in_previous) override
    {
        return new TaggedEvent("Name " + Utf8(in_previous));
    }
    IUndoEvent* NewComment(IZObject*, const CStdStr<wchar_t>&) override { return new TaggedEvent("Comment"); }
    IUndoEvent* NewChildrenReordering(IZObject*, const std::vector<GUID>&) override
    {
        return new TaggedEvent("Reorder");
    }
    IUndoEvent* NewChangeParent(IZObject*, const GUID& in_former, const CStdStr<wchar_t>&) override
    {
        return new TaggedEvent(in_former == GUID{} ? "ChangeParent none" : "ChangeParent");
    }
    IUndoEvent* NewCreateOrDelete(IZObject*, bool in_bDelete) override
    {
        return new TaggedEvent(in_bDelete ? "Delete" : "Create");
    }
    CStdStr<wchar_t> GetUndoName(const IZObject*, std::int32_t) override { return L"step"; }
};

// Records the tags of the events it is given; groups are flattened.
class TestUndoMgr : public IUndoMgr
{
public:
    TestUndoMgr() { m_instance = this; }
    ~TestUndoMgr() override { m_instance = nullptr; }

    bool AddEvent(IUndoEvent* in_pEvent) override
    {
        std::unique_ptr<IUndoEvent> event(in_pEvent);
        if (!IsRecording() || !in_pEvent)
            return false;
        CStdStr<wchar_t> name;
        in_pEvent->GetName(name);
        m_events.push_back(Utf8(name));
        return true;
    }
    bool OpenGroup(IComplexUndoEvent* in_pGroup) override
    {
        delete in_pGroup;
        if (!IsRecording())
            return false;
        ++m_openGroups;
        return true;
    }
    bool CloseGroup(const CStdStr<wchar_t>&, bool) override
    {
        if (m_openGroups == 0)
            return false;
        --m_openGroups;
        return true;
    }
    bool CancelGroup() override { return CloseGroup(CStdStr<wchar_t>(), false); }
    bool IsRecording() override { return m_suspend == 0 && m_bRecording; }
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
    std::uint32_t SuspendRecording(bool in_bResume) override
    {
        if (in_bResume)
            m_suspend = m_suspend ? m_suspend - 1 : 0;
        else
            ++m_suspend;
        return m_suspend;
    }
    std::uint32_t LockUndoRedo(bool) override { return 0; }

    std::vector<std::string> m_events;
    int m_openGroups = 0;
    std::uint32_t m_suspend = 0;
    bool m_bRecording = true;
};

// A repository and a notification manager (the test thread is the main thread); object
// notifications are recorded as "<name> <object name>".
class KernelFixture : public ::testing::Test
{
protected:
    KernelFixture()
    {
        m_pNotify = CNotifyMgr::Create();
        m_pNotify->SetMainThreadTest([] { return true; });
        m_pRepository = static_cast<DataManager*>(DataManager::Create());
        m_pNotify->Register(ZObjNotify::Channel(), NotifyHandler(this, &KernelFixture::OnObjectNotification));
    }
    ~KernelFixture() override
    {
        m_pRepository->Destroy();
        m_pNotify->Destroy();
    }

    void OnObjectNotification(CNotifyItemBase* in_pItem)
    {
        const auto* pParam = dynamic_cast<const ZObjNotify::ZObjectNotifyParam*>(in_pItem->GetPayload());
        std::string line = in_pItem->GetName().c_str();
        if (pParam && pParam->m_pObject)
            line += " " + Utf8(pParam->m_pObject->GetName());
        if (const auto* pChild = dynamic_cast<const ZObjNotify::ChildChangedParam*>(pParam))
            line += " " + Utf8(pChild->m_pChild->GetName());
        if (const auto* pText = dynamic_cast<const ZObjNotify::TextChangedParam*>(pParam))
            line += " was " + Utf8(pText->m_previous);
        m_notes.push_back(line);
    }

    // A new registered object with a reference held by the returned pointer.
    CSmartPtr<IZObject> Create(ZObjectType in_type, const wchar_t* in_pszName = nullptr,
                               std::uint32_t in_creationFlags = 0)
    {
        CSmartPtr<IZObject> object;
        object.Attach(m_pRepository->CreateObject(in_type, 0, GUID{}, in_creationFlags));
        if (object && in_pszName)
            object->SetName(in_pszName);
        return object;
    }

    TestEnvironment m_env;
    CNotifyMgr* m_pNotify = nullptr;
    DataManager* m_pRepository = nullptr;
    std::vector<std::string> m_notes;
};
} // namespace ktest
