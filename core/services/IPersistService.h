#pragma once
// The persistence service (service 123): the registries the element handlers need, document
// readers and writers, and the project-level file operations that run before a project loads.
// The repository finds it through the registry and registers its object factory in the service's
// factory registry.
#include <cstdint>
#include <vector>

#include "base/strings/StdStr.h"
#include "base/strings/Utf8.h"
#include "core/services/IServiceBase.h"

class IPersistable;
class IPersistableFactory;
class IPersistFileReader;
class IPersistFileWriter;
class IPersistHandlerRegistry;
class IProjectLoadLogger;

// Type name (the element name under which an object is persisted) -> object factory. The
// registry does not own the factories.
class IPersistableFactoryRegistry
{
public:
    // False when the name has a factory already: the first one stays.
    virtual bool RegisterFactory(const CStdStr<wchar_t>& in_typeName, IPersistableFactory* in_pFactory) = 0;
    // Removes the name's entry, if any.
    virtual void UnregisterFactory(const CStdStr<wchar_t>& in_typeName) = 0;
    // A new object with one reference for the caller, made by the name's factory; null when no
    // factory is registered for the name or the factory knows no such type.
    virtual IPersistable* CreatePersistable(const CStdStr<wchar_t>& in_typeName, std::uint32_t in_flags) = 0;
    // The same by the name as the document holds it (UTF-8; null is the empty name). By default
    // through the wide form.
    virtual IPersistable* CreatePersistableUtf8(const char* in_szTypeName, std::uint32_t in_flags)
    {
        return CreatePersistable(CStdStr<wchar_t>(za::Utf8ToWide(in_szTypeName ? in_szTypeName : "")), in_flags);
    }

protected:
    virtual ~IPersistableFactoryRegistry() = default;
};

class IPersistService : public IServiceBase
{
public:
    // A new reader of the document (one reference for the caller); the file is not touched yet.
    virtual IPersistFileReader* CreateReader(const CStdStr<wchar_t>& in_path) = 0;
    // A new writer of the document (one reference for the caller); the file is not touched yet.
    virtual IPersistFileWriter* CreateWriter(const CStdStr<wchar_t>& in_path) = 0;
    // Starts parsing the documents on worker threads, in the order the caller will open them
    // through this service's readers, which then take them parsed; replaces any earlier list.
    // Nothing is parsed ahead on one core, while the machine has no idle core, or for paths
    // without a native form.
    virtual void ReadDocumentsAhead(const std::vector<CStdStr<wchar_t>>& in_paths) = 0;
    // Drops every document parsed ahead and not opened; returns once no parse runs.
    virtual void EndReadAhead() = 0;
    // The service's registries between its Init and Term; null outside that span.
    virtual IPersistableFactoryRegistry* GetPersistableFactoryRegistry() = 0;
    virtual IPersistHandlerRegistry* GetPersistHandlerRegistry() = 0;
    // Lists the project's documents (out_all is replaced), appends those of schema version 96 or
    // less to io_toMigrate and gives the lowest version found (2147483647 when none is readable).
    virtual void CollectProjectDocuments(const CStdStr<wchar_t>& in_projectFile, std::vector<CStdStr<wchar_t>>& out_all,
                                         std::vector<CStdStr<wchar_t>>& io_toMigrate, int& out_minVersion) = 0;
    // Copies the documents into <project folder>\.backup\<date and time>, synced to disk; false at
    // the first document that cannot be copied or lies outside the project folder.
    virtual bool BackupProject(const CStdStr<wchar_t>& in_projectFile,
                               const std::vector<CStdStr<wchar_t>>& in_documents) = 0;
    // Upgrades the documents to the current schema version; false with out_errorText set when it
    // could not, each file then either as it was or fully upgraded.
    virtual bool MigrateProject(int in_projectVersion, const CStdStr<wchar_t>& in_projectFile,
                                const std::vector<CStdStr<wchar_t>>& in_documents, void* in_pCallerValue,
                                IProjectLoadLogger* in_pLogger, CStdStr<wchar_t>& out_errorText) = 0;

protected:
    virtual ~IPersistService() = default;
};
