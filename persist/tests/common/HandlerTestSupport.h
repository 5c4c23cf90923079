#pragma once
// Doubles for the element handler tests: documents read from and written to memory, a small
// data-model object with a reference field and its handler, an object factory, and the answers
// of the project (loading category, platforms, load log, load records).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/data/XmlReader.h"
#include "base/data/XmlTextWriterLite.h"
#include "base/strings/Utf8.h"
#include "core/objectmodel/KernelSeam.h"
#include "core/objectmodel/ZObjectFactory.h"
#include "core/objectmodel/ZTestObject.h"
#include "core/project/IProjectManager.h"
#include "core/project/ProjectPlatforms.h"
#include "core/repository/DataManager.h"
#include "core/services/IServiceProvider.h"
#include "core/services/ServiceIds.h"
#include "core/services/loadlog/IProjectLoadLogger.h"
#include "core/project/IPersistLoadRecords.h"
#include "persist/handlers/ObjectPersistHandler.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"
#include "persist/service/PersistHandlerRegistry.h"
#include "persist/service/PersistRegistries.h"
#include "persist/service/PersistableFactoryRegistry.h"

namespace htest
{
inline std::string Narrow(const CStdStr<wchar_t>& in_text)
{
    return za::WideToUtf8(in_text.c_str(), in_text.size());
}

// A document in memory, the reader standing on the root's first element after Open.
class MemoryDocument : public IZorrinDocumentReader
{
public:
    explicit MemoryDocument(const std::string& in_xml)
        : m_xml(in_xml), m_reader(m_xml.c_str(), za::XmlReader::XmlSource_Text)
    {
        m_reader.MoveToContent();
    }
    za::XmlReader* GetXmlReader() override { return &m_reader; }
    void SetLoadError(const LoadError& in_error) override
    {
        m_error = in_error;
        ++m_errorCount;
    }
    za::XmlReader& Reader() { return m_reader; }

    LoadError m_error;
    int m_errorCount = 0;

private:
    std::string m_xml;
    za::XmlReader m_reader;
};

// Writes to memory.
class MemoryWriter : public IZorrinDocumentWriter
{
public:
    za::IXmlWriter* GetXmlWriter() override { return &m_writer; }
    CStdStr<wchar_t> GetFilePath() const override { return L"memory"; }
    std::string Text() const { return std::string(m_writer.GetPendingText()); }

private:
    XmlTextWriterLite m_writer;
};

// A data-model object of any element name, with one reference (name, GUID, work unit).
class Thing : public ZTestObject
{
public:
    explicit Thing(std::wstring in_typeName = L"Thing", ZObjectType in_type = ZObjectType_Sound,
                   IZObject::ShortIdMode in_mode = IZObject::ShortId_Generated)
        : ZTestObject(in_type), m_typeName(std::move(in_typeName)), m_mode(in_mode)
    {
    }
    CStdStr<wchar_t> GetTypeName() const override { return m_typeName.c_str(); }
    IZObject::ShortIdMode GetShortIdMode() const override { return m_mode; }
    bool SetPresetMember(bool in_bMember) override
    {
        m_bPreset = in_bMember;
        return true;
    }

    std::wstring m_typeName;
    IZObject::ShortIdMode m_mode;
    bool m_bPreset = false;
    CStdStr<wchar_t> m_refName;
    GUID m_refGuid{};
    GUID m_refWorkUnit{};
};

inline CSmartPtr<Thing> MakeThing(const std::wstring& in_typeName = L"Thing", ZObjectType in_type = ZObjectType_Sound,
                                  IZObject::ShortIdMode in_mode = IZObject::ShortId_Generated)
{
    CSmartPtr<Thing> thing;
    thing.Attach(new Thing(in_typeName, in_type, in_mode));
    return thing;
}

// The handler of Thing elements: the common form, then the children named in m_childNames;
// "Ref" holds the object's reference.
class ThingPersistHandler : public ObjectPersistHandler
{
public:
    explicit ThingPersistHandler(std::string in_name = "Thing",
                                 std::vector<std::wstring> in_childNames = {L"Comment", L"Ref"})
        : m_name(std::move(in_name)), m_childNames(std::move(in_childNames))
    {
    }
    const char* GetElementName() const override { return m_name.c_str(); }
    void GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names) override
    {
        for (const std::wstring& name : m_childNames)
            io_names.push_back(name.c_str());
    }
    PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override
    {
        const PersistResult base = ObjectPersistHandler::LoadChildElement(in_pObject, in_pReader);
        za::XmlReader& reader = *in_pReader->GetXmlReader();
        if (base != PersistResult::Continue || std::string(reader.GetLocalNameUtf8()) != "Ref")
            return base;
        auto* pThing = dynamic_cast<Thing*>(in_pObject);
        if (pThing == nullptr)
            return PersistResult::InvalidObject;
        const PersistResult read = PersistXml::ReadObjectReference(pThing->m_refName, pThing->m_refGuid,
                                                                   pThing->m_refWorkUnit, nullptr, reader);
        return IsPersistFailure(read) ? read : PersistResult::Consumed;
    }
    PersistResult SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                   IZorrinDocumentWriter* in_pWriter) override
    {
        auto* pThing = dynamic_cast<Thing*>(in_pObject);
        if (in_childName != L"Ref" || pThing == nullptr)
            return ObjectPersistHandler::SaveChildElement(in_childName, in_pObject, in_pWriter);
        if (!(pThing->m_refGuid == GUID{}))
            PersistXml::WriteObjectReference(L"Ref", pThing->m_refName, pThing->m_refGuid, pThing->m_refWorkUnit,
                                             nullptr, *in_pWriter->GetXmlWriter());
        return PersistResult::Consumed;
    }

private:
    std::string m_name;
    std::vector<std::wstring> m_childNames;
};

// Makes Things under any element name.
class ThingFactory : public IPersistableFactory
{
public:
    IZObject* CreatePersistable(const CStdStr<wchar_t>& in_elementName, std::uint32_t) override
    {
        return new Thing(in_elementName.c_str());
    }
};

// Publishes a handler registry and a factory registry (making Things) for its lifetime, and
// releases the handlers it was given.
class HandlerScope
{
public:
    HandlerScope()
        : m_pPreviousHandlers(PersistRegistries::GetHandlerRegistry()),
          m_pPreviousFactories(PersistRegistries::GetFactoryRegistry())
    {
        PersistRegistries::Publish(&m_handlers, &m_factories);
    }
    ~HandlerScope()
    {
        PersistRegistries::Publish(m_pPreviousHandlers, m_pPreviousFactories);
        m_handlers.Clear();
        for (IPersistHandler* pHandler : m_owned)
            pHandler->Release();
    }
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

    template <class H> H& Add(H* in_pHandler)
    {
        m_owned.push_back(in_pHandler);
        m_handlers.RegisterHandler(in_pHandler);
        return *in_pHandler;
    }
    // Things are made for the name, unless another factory is given.
    void AddFactory(const wchar_t* in_szTypeName, IPersistableFactory* in_pFactory = nullptr)
    {
        m_factories.RegisterFactory(in_szTypeName, in_pFactory ? in_pFactory : &m_factory);
    }
    PersistHandlerRegistry& Registry() { return m_handlers; }

private:
    IPersistHandlerRegistry* m_pPreviousHandlers;
    IPersistableFactoryRegistry* m_pPreviousFactories;
    PersistHandlerRegistry m_handlers;
    PersistableFactoryRegistry m_factories;
    ThingFactory m_factory;
    std::vector<IPersistHandler*> m_owned;
};

// The project manager's loading category, installed for its lifetime.
class LoadingCategory : public IProjectManager
{
public:
    explicit LoadingCategory(ZObjectCategories::Category in_category) : m_category(in_category)
    {
        m_pPrevious = IProjectManager::m_pInstance;
        IProjectManager::m_pInstance = this;
    }
    ~LoadingCategory() override { IProjectManager::m_pInstance = m_pPrevious; }
    IZProject* GetProject() const override { return nullptr; }
    CStdStr<wchar_t> GetPlatformName(const DV::ZorrinAuthoringAPI::DvGuid&) const override { return {}; }
    ZObjectCategories::Category CurrentlyLoadingCategory() const override { return m_category; }

private:
    ZObjectCategories::Category m_category;
    IProjectManager* m_pPrevious = nullptr;
};

// An open project (made by a running repository) whose platforms a test adds, installed as the
// project manager's for its lifetime.
class ProjectScope : public IProjectManager
{
public:
    ProjectScope() : m_pRepository(DataManager::Create())
    {
        m_pRepository->Init();
        m_project.Attach(dynamic_cast<IZProject*>(m_pRepository->CreateObject(ZObjectType_Project, 0, GUID{}, 0)));
        m_pPrevious = IProjectManager::m_pInstance;
        IProjectManager::m_pInstance = this;
    }
    ~ProjectScope() override
    {
        IProjectManager::m_pInstance = m_pPrevious;
        m_project = nullptr;
        m_pRepository->Term();
        m_pRepository->Destroy();
    }
    ProjectScope(const ProjectScope&) = delete;
    ProjectScope& operator=(const ProjectScope&) = delete;

    IZProject* GetProject() const override { return m_project.Get(); }
    CStdStr<wchar_t> GetPlatformName(const DV::ZorrinAuthoringAPI::DvGuid& in_platform) const override
    {
        return Platforms::GetPlatformName(in_platform);
    }
    // A platform of the project built on the base platform of that name (one of the table's).
    GUID AddPlatform(const wchar_t* in_szName, const wchar_t* in_szBase)
    {
        return m_project->AddPlatform(in_szName, Platforms::FindInfo(in_szBase), GUID{});
    }
    void RemovePlatform(const GUID& in_platform) { m_project->RemovePlatform(in_platform); }
    // The project file and its folder, as a test sets them (empty by default).
    CStdStr<wchar_t> GetProjectFilePath() const override { return m_projectFile; }
    CStdStr<wchar_t> GetProjectFolder() const override { return m_projectFolder; }
    ZObjectCategories::Category CurrentlyLoadingCategory() const override { return m_loadingCategory; }
    IDefaultValuesManager* GetDefaultValuesManager() const override { return m_pDefaults; }

    CStdStr<wchar_t> m_projectFile;
    CStdStr<wchar_t> m_projectFolder;
    ZObjectCategories::Category m_loadingCategory = ZObjectCategories::None;
    // The shared defaults of plug-in classes, as a test gives them (none by default).
    IDefaultValuesManager* m_pDefaults = nullptr;

private:
    IDataManager* m_pRepository;
    CSmartPtr<IZProject> m_project;
    IProjectManager* m_pPrevious = nullptr;
};

// The load log (served as service 133 for its lifetime) and the project manager's load records.
class LoadRecords : public IServiceBase,
                    public IProjectLoadLogger,
                    public IPersistLoadRecords,
                    public za::IServiceProvider
{
public:
    LoadRecords() : m_scope(*this)
    {
        m_pPrevious = za::g_serviceProviderInstance;
        za::g_serviceProviderInstance = this;
    }
    ~LoadRecords() override { za::g_serviceProviderInstance = m_pPrevious; }

    bool Init() override { return true; }
    bool Term() override { return true; }
    void Destroy() override {}
    IServiceBase* GetService(unsigned in_uId) const override
    {
        return in_uId == ServiceId::ProjectLoadLogger ? const_cast<LoadRecords*>(this) : nullptr;
    }
    bool ProvidesService(unsigned in_uId) const override { return in_uId == ServiceId::ProjectLoadLogger; }

    const std::vector<LoggedItem>& GetLoggedItems() const override { return m_none; }
    bool AddEntry(const ROString& in_id, const SubItems& in_items) override
    {
        std::string line = in_id.c_str();
        for (const auto& item : in_items)
            line += "|" + Narrow(item->GetString());
        m_entries.push_back(line);
        return true;
    }
    void AddUnknownPlatform(const CStdStr<wchar_t>& in_name) override { m_unknown.push_back(Narrow(in_name)); }
    void AddBasePlatformUsedForUnknownPlatform(const CStdStr<wchar_t>& in_base,
                                               const CStdStr<wchar_t>& in_name) override
    {
        m_baseUsed.push_back(Narrow(in_base) + "<-" + Narrow(in_name));
    }
    void AddObjectWithPropOnUnknownPlatform(const GUID& in_object) override { m_unknownObjects.push_back(in_object); }
    void AddObjectWithPropOnBasePlatformUsedForUnknownPlatform(const GUID& in_object) override
    {
        m_baseUsedObjects.push_back(in_object);
    }

    std::vector<std::string> m_entries;
    std::vector<std::string> m_unknown;
    std::vector<std::string> m_baseUsed;
    std::vector<GUID> m_unknownObjects;
    std::vector<GUID> m_baseUsedObjects;

private:
    std::vector<LoggedItem> m_none;
    za::IServiceProvider* m_pPrevious = nullptr;
    KernelSeam<IPersistLoadRecords>::Scoped m_scope;
};
} // namespace htest
