#pragma once
// Test doubles for the document reader and writer: a plain persisted object, element handlers
// that read and write it (or fail on purpose), a published handler registry, a service
// registry serving a validation cache, and file helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "base/data/XmlReader.h"
#include "base/fs/NativePath.h"
#include "base/strings/Utf8.h"
#include "base/tests/common/TempDir.h"
#include "core/objectmodel/IPropertySet.h"
#include "core/objectmodel/RefCountBase.h"
#include "core/services/IServiceProvider.h"
#include "core/services/ServiceIds.h"
#include "persist/document/SchemaFiles.h"
#include "persist/service/IPersistHandler.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"
#include "persist/service/PersistHandlerRegistry.h"
#include "persist/service/PersistRegistries.h"

// Results show as their numbers in test messages.
inline void PrintTo(PersistResult in_result, std::ostream* out_pStream)
{
    *out_pStream << static_cast<int>(in_result);
}

namespace ptest
{
inline za::Path WinPath(const std::string& in_native)
{
    return za::Path(za::NativePath::FromNative(in_native));
}

inline CStdStr<wchar_t> WinText(const std::string& in_native)
{
    return za::NativePath::FromNative(in_native);
}

inline std::string ReadFile(const std::string& in_native)
{
    std::ifstream in(in_native, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::string& in_native, const std::string& in_bytes)
{
    std::ofstream(in_native, std::ios::binary) << in_bytes;
}

// The names in a folder, sorted (temporary files included).
inline std::vector<std::string> FolderEntries(const std::string& in_native)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(in_native))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A persisted thing with a name and an optional note, under any type name.
class TestObject : public RefCountBase<IPersistable>
{
public:
    explicit TestObject(std::wstring in_type, std::wstring in_name = L"", std::wstring in_note = L"")
        : m_type(std::move(in_type)), m_name(std::move(in_name)), m_note(std::move(in_note))
    {
    }
    CStdStr<wchar_t> GetTypeName() const override { return m_type.c_str(); }

    std::wstring m_type;
    std::wstring m_name;
    std::wstring m_note;
};

inline CSmartPtr<IPersistable> MakeObject(const std::wstring& in_type, const std::wstring& in_name,
                                          const std::wstring& in_note = L"")
{
    CSmartPtr<IPersistable> object;
    object.Attach(new TestObject(in_type, in_name, in_note));
    return object;
}

inline TestObject* AsTest(const CSmartPtr<IPersistable>& in_object)
{
    return dynamic_cast<TestObject*>(in_object.Get());
}

// Reads and writes <Name Name="..."><Note>text</Note></Name> for TestObjects; the note element
// only when there is a note. Hooks let a test fail or act in the middle of a save.
class TestHandler : public IPersistHandler
{
public:
    explicit TestHandler(const char* in_szName, bool in_bCreatesObject = true)
        : m_name(in_szName), m_bCreatesObject(in_bCreatesObject)
    {
    }
    ~TestHandler() override = default;

    void Release() override { delete this; }
    const char* GetElementName() const override { return m_name.c_str(); }
    ROString GetElementNameRO() const override { return ROString(m_name.c_str()); }
    za::XmlElementType GetXmlElementType() const override { return za::XmlElementType_Members; }
    bool CreatesObject() const override { return m_bCreatesObject; }

    PersistResult CreateObject(IPersistable*& out_pObject, IZorrinDocumentReader*, std::uint32_t) override
    {
        if (m_createResult != PersistResult::Ok)
            return m_createResult;
        out_pObject = new TestObject(za::Utf8ToWide(m_name));
        return PersistResult::Ok;
    }

    PersistResult Load(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override
    {
        za::XmlReader& reader = *in_pReader->GetXmlReader();
        auto* pObject = dynamic_cast<TestObject*>(in_pObject);
        if (pObject)
            pObject->m_name = reader.GetAttribute(L"Name");
        if (reader.IsEmptyElement())
        {
            reader.Read();
            return m_loadResult;
        }
        reader.Read();
        while (reader.GetNodeType() == za::XmlNode_Element)
        {
            if (std::strcmp(reader.GetLocalNameUtf8(), "Note") == 0 && pObject)
                pObject->m_note = reader.ReadElementString();
            else
                reader.Skip();
        }
        reader.Read();
        return m_loadResult;
    }

    PersistResult Save(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter) override
    {
        za::IXmlWriter& writer = *in_pWriter->GetXmlWriter();
        auto* pObject = dynamic_cast<TestObject*>(in_pObject);
        writer.WriteStartElement(m_name.c_str(), za::XmlElementType_Members);
        if (pObject)
            writer.WriteAttributeString("Name", pObject->m_name.c_str());
        if (m_onSave)
            m_onSave(in_pWriter);
        if (m_saveResult != PersistResult::Ok)
            return m_saveResult;
        if (pObject && !pObject->m_note.empty())
        {
            writer.WriteStartElement("Note", za::XmlElementType_Members);
            writer.WriteString(pObject->m_note.c_str());
            writer.WriteEndElement();
        }
        writer.WriteEndElement();
        return PersistResult::Ok;
    }

    PersistResult LoadAttributes(IPersistable*, IZorrinDocumentReader*) override { return PersistResult::Continue; }
    PersistResult EndLoad(IPersistable*) override { return PersistResult::Ok; }
    PersistResult LoadChildElement(IPersistable*, IZorrinDocumentReader*) override { return PersistResult::Continue; }
    PersistResult AttachChild(IPersistable*, IPersistable*) override { return PersistResult::Ok; }
    PersistResult SaveAttributes(IPersistable*, IZorrinDocumentWriter*) override { return PersistResult::Continue; }
    PersistResult EndSave(IPersistable*, IZorrinDocumentWriter*) override { return PersistResult::Ok; }
    PersistResult SaveChildElement(const CStdStr<wchar_t>&, IPersistable*, IZorrinDocumentWriter*) override
    {
        return PersistResult::Continue;
    }
    PersistResult OnChildElementSaved(const CStdStr<wchar_t>&, IPersistable*, IZorrinDocumentWriter*) override
    {
        return PersistResult::Ok;
    }
    void GetChildElementNames(std::vector<CStdStr<wchar_t>>&) override {}

    std::string m_name;
    bool m_bCreatesObject;
    PersistResult m_createResult = PersistResult::Ok;
    PersistResult m_loadResult = PersistResult::Ok;
    PersistResult m_saveResult = PersistResult::Ok;
    std::function<void(IZorrinDocumentWriter*)> m_onSave;
};

// Publishes a handler registry holding the given handlers for its lifetime (then publishes
// again what was before); owns the handlers.
class PublishedHandlers
{
public:
    PublishedHandlers()
        : m_pPreviousHandlers(PersistRegistries::GetHandlerRegistry()),
          m_pPreviousFactories(PersistRegistries::GetFactoryRegistry())
    {
        PersistRegistries::Publish(&m_registry, m_pPreviousFactories);
    }
    ~PublishedHandlers()
    {
        PersistRegistries::Publish(m_pPreviousHandlers, m_pPreviousFactories);
        m_registry.Clear();
        for (TestHandler* pHandler : m_handlers)
            pHandler->Release();
    }
    PublishedHandlers(const PublishedHandlers&) = delete;
    PublishedHandlers& operator=(const PublishedHandlers&) = delete;

    TestHandler& Add(const char* in_szName, bool in_bCreatesObject = true)
    {
        m_handlers.push_back(new TestHandler(in_szName, in_bCreatesObject));
        m_registry.RegisterHandler(m_handlers.back());
        return *m_handlers.back();
    }

private:
    IPersistHandlerRegistry* m_pPreviousHandlers;
    IPersistableFactoryRegistry* m_pPreviousFactories;
    PersistHandlerRegistry m_registry;
    std::vector<TestHandler*> m_handlers;
};

// A service registry serving one service under one id, installed for the test's lifetime.
class SingleServiceProvider : public za::IServiceProvider
{
public:
    SingleServiceProvider(unsigned in_uId, IServiceBase* in_pService) : m_uId(in_uId), m_pService(in_pService)
    {
        m_pPrevious = za::g_serviceProviderInstance;
        za::g_serviceProviderInstance = this;
    }
    ~SingleServiceProvider() override { za::g_serviceProviderInstance = m_pPrevious; }

    IServiceBase* GetService(unsigned in_uId) const override { return in_uId == m_uId ? m_pService : nullptr; }
    bool ProvidesService(unsigned in_uId) const override { return in_uId == m_uId && m_pService; }

private:
    unsigned m_uId;
    IServiceBase* m_pService;
    za::IServiceProvider* m_pPrevious = nullptr;
};

// Whether xmllint is there to cross-check written documents.
inline bool HasXmllint()
{
    return std::system("command -v xmllint >/dev/null 2>&1") == 0;
}

// The schema file the documents are validated against, as the build ships it.
inline std::string ShippedSchemaNative()
{
    std::string native;
    za::NativePath::ToNativeText(SchemaFiles::GetObjectDataSchemaPath(L"97").c_str(), native);
    return native;
}
} // namespace ptest
