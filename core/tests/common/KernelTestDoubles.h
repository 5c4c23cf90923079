#pragma once
// Test doubles for the object kernel: the owners it asks (platforms, project-load logger,
// user-interface host, sound-engine bridge, global properties), an undo manager and event
// factory that record what they are given, and a fixture with a repository and a notification
// manager whose handlers record the object notifications.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/strings/Utf8.h"
#include "base/system/CreateGuid.h"
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/IZWorkUnit.h"
#include "core/objectmodel/KernelSeam.h"
#include "core/objectmodel/ObjectUndoEvents.h"
#include "core/objectmodel/Platforms.h"
#include "core/objectmodel/ZObjNotify.h"
#include "core/repository/DataManager.h"
#include "core/repository/IGlobalPropMgr.h"
#include "core/repository/notify/CNotifyMgr.h"
#include "core/repository/undo/IUndoEvent.h"
#include "core/repository/undo/IUndoMgr.h"
#include "core/services/IServiceProvider.h"
#include "core/services/IUiHost.h"
#include "core/services/IZALTransportManager.h"
#include "core/services/ServiceIds.h"
#include "core/services/globals/GlobalNames.h"
#include "core/services/loadlog/IProjectLoadLogger.h"
#include "core/services/loadlog/LogHelper.h"
#include "core/services/log/LogCentralMessages.h"

namespace ktest
{
inline std::string Utf8(const CStdStr<wchar_t>& in_text)
{
    return za::WideToUtf8(in_text.c_str(), in_text.size());
}

// The names of the undo manager's undo steps, latest first, as UTF-8.
inline std::vector<std::string> UndoNamesOf(IUndoMgr& in_undo)
{
    std::vector<CStdStr<wchar_t>> names;
    in_undo.GetUndoNames(names);
    std::vector<std::string> result;
    for (const CStdStr<wchar_t>& name : names)
        result.push_back(Utf8(name));
    return result;
}

inline GUID MakeGuid(std::uint32_t in_data1, std::uint8_t in_last = 0)
{
    GUID guid{};
    guid.Data1 = in_data1;
    guid.Data4[7] = in_last;
    return guid;
}

// A registry serving the doubles given to it by id; it is the program's registry while it lives.
class TestServiceProvider : public za::IServiceProvider
{
public:
    TestServiceProvider() : m_pPrevious(za::g_serviceProviderInstance) { za::g_serviceProviderInstance = this; }
    ~TestServiceProvider() override { za::g_serviceProviderInstance = m_pPrevious; }
    TestServiceProvider(const TestServiceProvider&) = delete;
    TestServiceProvider& operator=(const TestServiceProvider&) = delete;

    void Serve(unsigned in_uId, IServiceBase* in_pService) { m_services[in_uId] = in_pService; }
    IServiceBase* GetService(unsigned in_uId) const override
    {
        const auto it = m_services.find(in_uId);
        return it == m_services.end() ? nullptr : it->second;
    }
    bool ProvidesService(unsigned in_uId) const override { return GetService(in_uId) != nullptr; }

private:
    za::IServiceProvider* m_pPrevious;
    std::map<unsigned, IServiceBase*> m_services;
};

// A service double whose life the test owns.
class TestService : public IServiceBase
{
public:
    bool Init() override { return true; }
    bool Term() override { return true; }
    void Destroy() override {}
};

// The project-load logger: keeps the entries and their texts while it logs.
class TestLoadLogger : public TestService, public IProjectLoadLogger
{
public:
    const std::vector<LoggedItem>& GetLoggedItems() const override { return m_items; }
    bool IsLogging() const override { return m_bLogging; }
    bool AddEntry(const ROString& in_id, const SubItems& in_items) override
    {
        const LogCentralMessages::Definition* pDefinition = LogCentralMessages::Find(in_id);
        if (!m_bLogging || !pDefinition)
            return false;
        m_items.push_back({pDefinition, in_items});
        m_lines.push_back(Utf8(LogHelper::FormatLogMessage(*pDefinition, in_items)));
        return true;
    }
    std::vector<LoggedItem> m_items;
    std::vector<std::string> m_lines;
    bool m_bLogging = true;
};

// The user-interface host: records messages as "caption: text"; runs work on the main thread
// only when told to defer it (kept for the test to run), else refuses.
class TestUiHost : public TestService, public IUiHost
{
public:
    int MessageBoxEx(const CStdStr<wchar_t>& in_text, const CStdStr<wchar_t>& in_caption, std::uint32_t,
                     std::uintptr_t) override
    {
        m_messages.push_back(Utf8(in_caption) + ": " + Utf8(in_text));
        return 1;
    }
    bool RunOnMainThread(void (*in_pFunction)(void*), void* in_pArgument, bool) override
    {
        if (!m_bDefer)
            return false;
        m_deferred.push_back([in_pFunction, in_pArgument] { in_pFunction(in_pArgument); });
        return true;
    }
    std::vector<std::string> m_messages;
    std::vector<std::function<void()>> m_deferred;
    bool m_bDefer = false;
};

class TestTransport : public IZALTransportManager
{
public:
    TestTransport() : m_pPrevious(m_pInstance) { m_pInstance = this; }
    ~TestTransport() { m_pInstance = m_pPrevious; }
    void RequestReset(bool in_bReset) override { m_resets += in_bReset ? 1 : 0; }
    void OnObjectModified(IZObject*) override { ++m_modified; }
    int m_resets = 0;
    int m_modified = 0;

private:
    IZALTransportManager* m_pPrevious;
};

// The global properties: only the running mode (1 is the console program).
class TestGlobalProps : public IGlobalPropMgr
{
public:
    TestGlobalProps() : m_pPrevious(m_pInstance) { m_pInstance = this; }
    ~TestGlobalProps() override { m_pInstance = m_pPrevious; }
    bool GetInt32(const ROString& in_name, std::int32_t& out_value) const override
    {
        if (!(in_name == GlobalPropNames::ZorrinRunningMode))
            return false;
        out_value = m_bConsole ? 1 : 0;
        return true;
    }
    bool m_bConsole = false;

private:
    IGlobalPropMgr* m_pPrevious;
};

// Keeps the global "LockUIUpdate" and every value it took.
class UiLockCounter : public IGlobalPropMgr
{
public:
    UiLockCounter() : m_pPrevious(m_pInstance) { m_pInstance = this; }
    ~UiLockCounter() override { m_pInstance = m_pPrevious; }
    bool GetInt32(const ROString& in_name, std::int32_t& out_value) const override
    {
        if (!(in_name == GlobalPropNames::LockUIUpdate))
            return false;
        out_value = m_value;
        return true;
    }
    bool SetInt32(const ROString& in_name, std::int32_t in_value) override
    {
        if (!(in_name == GlobalPropNames::LockUIUpdate))
            return false;
        m_value = in_value;
        m_history.push_back(in_value);
        return true;
    }
    std::int32_t m_value = 0;
    std::vector<std::int32_t> m_history;

private:
    IGlobalPropMgr* m_pPrevious;
};

class TestPlatforms : public IProjectPlatforms
{
public:
    std::vector<GUID> GetPlatformList() const override { return m_platforms; }
    std::vector<GUID> m_platforms;
};

// The owners a kernel test hears from, each installed the way the owner installs itself: the
// platforms in their slot, the load logger and the user-interface host in the registry, the
// sound-engine bridge and the global properties through their own pointers.
class TestEnvironment
{
public:
    TestEnvironment()
    {
        m_services.Serve(ServiceId::ProjectLoadLogger, &m_logger);
        m_services.Serve(ServiceId::UiHost, &m_host);
    }

    TestPlatforms m_platformAnswers;
    KernelSeam<IProjectPlatforms>::Scoped m_platformSlot{m_platformAnswers};
    TestServiceProvider m_services;
    TestLoadLogger m_logger;
    TestUiHost m_host;
    TestTransport m_transport;
    TestGlobalProps m_globals;

    std::vector<GUID>& m_platforms = m_platformAnswers.m_platforms;
    std::vector<std::string>& m_log = m_logger.m_lines;
    std::vector<std::string>& m_messages = m_host.m_messages;
    int& m_resets = m_transport.m_resets;
    bool& m_bConsole = m_globals.m_bConsole;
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
    IUndoEvent* NewSetReference(IZObject*, const PropertyDescriptor& in_key, const IZObject::ReferenceData&) override
    {
        return new TaggedEvent(std::string("SetReference ") + in_key.name.c_str());
    }
    IUndoEvent* NewSetReferenceLinked(IZObject*, const PropertyDescriptor& in_key, bool in_bPrevious) override
    {
        return new TaggedEvent(std::string(in_bPrevious ? "Unlink " : "Link ") + in_key.name.c_str());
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
    bool OpenGroup(za::host::IComplexUndoEvent* in_pGroup) override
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
    bool IsBusy() override { return m_bBusy; }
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
    bool m_bBusy = false;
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
        m_pRepository->StartTracking();
        m_pNotify->Register(ZObjNotify::Channel(), NotifyHandler(this, &KernelFixture::OnObjectNotification));
    }
    ~KernelFixture() override
    {
        m_pRepository->Destroy();
        m_pNotify->Destroy();
    }

    // A new object of class C with a fresh GUID and the name, registered with the repository.
    template <class C>
    CSmartPtr<C> Make(const wchar_t* in_pszName)
    {
        CSmartPtr<C> object;
        object.Attach(new C());
        object->SetGuid(za::CreateGuid());
        object->SetName(in_pszName);
        m_pRepository->RegisterObject(object.Get());
        return object;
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

    // A work unit of the category, which decides what it may hold.
    CSmartPtr<IZObject> CreateWorkUnit(const wchar_t* in_pszName,
                                       ZObjectCategories::Category in_category = ZObjectCategories::ActorMixerHierarchy)
    {
        CSmartPtr<IZObject> workUnit = Create(ZObjectType_WorkUnit, in_pszName);
        if (auto* pWorkUnit = dynamic_cast<IZWorkUnit*>(workUnit.Get()))
            pWorkUnit->SetCategory(in_category);
        return workUnit;
    }

    TestEnvironment m_env;
    CNotifyMgr* m_pNotify = nullptr;
    DataManager* m_pRepository = nullptr;
    std::vector<std::string> m_notes;
};
} // namespace ktest
