#pragma once
// A persistence service for work-unit documents without the persistence library: readers give
// the documents a test registered under their path, writers record what they were given and
// leave a file behind on commit (or fail as told).
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/fs/NativePath.h"
#include "common/NullPersistService.h"
#include "core/services/IPersistService.h"
#include "persist/document/IPersistFileReader.h"
#include "persist/document/IPersistFileWriter.h"

namespace wutest
{
// One registered document: its identity and its sections (objects shared with the test).
struct Document
{
    DocumentInfo info;
    ElementGroups groups;
    // When set, makes the sections at each read instead of groups (objects made only once read).
    std::function<ElementGroups()> make;
    PersistResult openResult = PersistResult::Ok;
    PersistResult readResult = PersistResult::Ok;
};

// What one writer was given.
struct Written
{
    std::wstring path;
    DocumentInfo info;
    ElementGroups groups;
    // The type names of the groups' objects, read while the writer had them (an object may live
    // only for the save).
    std::vector<std::wstring> typeNames;
};

template <class Interface>
class CountedDouble : public Interface
{
public:
    std::uint32_t AddRef() override { return ++m_count; }
    std::uint32_t Release() override
    {
        const std::uint32_t count = --m_count;
        if (count == 0)
            delete this;
        return count;
    }

private:
    std::uint32_t m_count = 1;
};

class TestReader final : public CountedDouble<IPersistFileReader>
{
public:
    TestReader(const Document* in_pDocument, std::vector<std::wstring>& io_reads, std::wstring in_path)
        : m_pDocument(in_pDocument), m_reads(io_reads), m_path(std::move(in_path))
    {
    }
    PersistResult Open() override
    {
        if (!m_pDocument)
            return PersistResult::FileNotFound;
        return m_pDocument->openResult;
    }
    PersistResult Read(ElementGroups& io_groups, bool) override
    {
        m_reads.push_back(m_path);
        if (m_pDocument->readResult == PersistResult::Ok)
            io_groups = m_pDocument->make ? m_pDocument->make() : m_pDocument->groups;
        return m_pDocument->readResult;
    }
    int Close() override { return 1; }
    PersistResult GetLoadError(LoadError& out_error) override
    {
        out_error.code = PersistResult::XmlError;
        out_error.line = 3;
        out_error.column = 7;
        out_error.message = L"bad document";
        return out_error.code;
    }
    const DocumentInfo* GetDocumentInfo() override { return m_pDocument ? &m_pDocument->info : nullptr; }

private:
    const Document* m_pDocument;
    std::vector<std::wstring>& m_reads;
    std::wstring m_path;
};

class TestWriter final : public CountedDouble<IPersistFileWriter>
{
public:
    TestWriter(std::vector<Written>& io_written, std::wstring in_path, int in_closeResult)
        : m_written(io_written), m_path(std::move(in_path)), m_closeResult(in_closeResult)
    {
    }
    PersistResult Open(const DocumentInfo& in_info, bool) override
    {
        m_info = in_info;
        return PersistResult::Ok;
    }
    PersistResult Write(const ElementGroups& in_groups) override
    {
        std::vector<std::wstring> typeNames;
        for (const ElementGroup& group : in_groups)
            for (const auto& object : group.objects)
                typeNames.push_back(object ? object->GetTypeName().c_str() : L"");
        m_written.push_back({m_path, m_info, in_groups, std::move(typeNames)});
        m_bWritten = true;
        return PersistResult::Ok;
    }
    int Close() override
    {
        if (!m_bWritten || m_closeResult != 1)
            return m_closeResult;
        std::string native;
        if (!za::NativePath::ToNative(m_path.c_str(), native))
            return -1;
        std::ofstream(native, std::ios::binary) << "work unit";
        return 1;
    }

private:
    std::vector<Written>& m_written;
    std::wstring m_path;
    int m_closeResult;
    DocumentInfo m_info;
    bool m_bWritten = false;
};

class TestDocuments : public pstest::NullPersistService
{
public:
    IPersistFileReader* CreateReader(const CStdStr<wchar_t>& in_path) override
    {
        const auto it = m_documents.find(std::wstring(in_path.c_str()));
        return new TestReader(it == m_documents.end() ? nullptr : &it->second, m_reads, in_path.c_str());
    }
    IPersistFileWriter* CreateWriter(const CStdStr<wchar_t>& in_path) override
    {
        return new TestWriter(m_written, in_path.c_str(), m_closeResult);
    }
    // Documents by path (Windows form, as the manager builds it).
    std::map<std::wstring, Document> m_documents;
    // The paths read, in order.
    std::vector<std::wstring> m_reads;
    std::vector<Written> m_written;
    // What every writer's Close answers after a write (1: the file is written).
    int m_closeResult = 1;
};
} // namespace wutest
