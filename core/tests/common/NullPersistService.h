#pragma once
// A persistence service that has nothing: no readers or writers, no registries, no documents,
// and backups and migrations that fail. Test doubles derive from it and answer only what
// their tests read.
#include <vector>

#include "core/services/IPersistService.h"

namespace pstest
{
class NullPersistService : public IPersistService
{
public:
    bool Init() override { return true; }
    bool Term() override { return true; }
    void Destroy() override {}
    IPersistFileReader* CreateReader(const CStdStr<wchar_t>&) override { return nullptr; }
    IPersistFileWriter* CreateWriter(const CStdStr<wchar_t>&) override { return nullptr; }
    void ReadDocumentsAhead(const std::vector<CStdStr<wchar_t>>&) override {}
    void EndReadAhead() override {}
    IPersistableFactoryRegistry* GetPersistableFactoryRegistry() override { return nullptr; }
    IPersistHandlerRegistry* GetPersistHandlerRegistry() override { return nullptr; }
    void CollectProjectDocuments(const CStdStr<wchar_t>&, std::vector<CStdStr<wchar_t>>&,
                                 std::vector<CStdStr<wchar_t>>&, int&) override
    {
    }
    bool BackupProject(const CStdStr<wchar_t>&, const std::vector<CStdStr<wchar_t>>&) override { return false; }
    bool MigrateProject(int, const CStdStr<wchar_t>&, const std::vector<CStdStr<wchar_t>>&, void*, IProjectLoadLogger*,
                        CStdStr<wchar_t>&) override
    {
        return false;
    }
};
} // namespace pstest
