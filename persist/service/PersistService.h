#pragma once
#include <memory>
#include <vector>

#include "core/project/IUserProjectSettingsDocument.h"
#include "core/services/IPersistService.h"
#include "persist/service/PersistHandlerRegistry.h"
#include "persist/service/PersistableFactoryRegistry.h"

class DocumentReadAhead;
class IPersistHandler;

class PersistService : public IPersistService, public IUserProjectSettingsDocument
{
public:
    PersistService();

    // Publishes both registries and registers one instance of every element handler. True.
    bool Init() override;
    // Releases every handler, empties the handler registry and clears the published registries;
    // the factory registry keeps its entries. True.
    bool Term() override;
    void Destroy() override;

    IPersistFileReader* CreateReader(const CStdStr<wchar_t>& in_path) override;
    IPersistFileWriter* CreateWriter(const CStdStr<wchar_t>& in_path) override;
    void ReadDocumentsAhead(const std::vector<CStdStr<wchar_t>>& in_paths) override;
    void EndReadAhead() override;
    // The documents parsed ahead; null before the first ReadDocumentsAhead and after Term.
    DocumentReadAhead* GetReadAhead() const { return m_pReadAhead.get(); }
    // Null outside Init and Term: the registries serve only while the service runs (the
    // repository registers its factory then; handlers are released at Term).
    IPersistableFactoryRegistry* GetPersistableFactoryRegistry() override;
    IPersistHandlerRegistry* GetPersistHandlerRegistry() override;
    void CollectProjectDocuments(const CStdStr<wchar_t>& in_projectFile, std::vector<CStdStr<wchar_t>>& out_all,
                                 std::vector<CStdStr<wchar_t>>& io_toMigrate, int& out_minVersion) override;
    bool BackupProject(const CStdStr<wchar_t>& in_projectFile,
                       const std::vector<CStdStr<wchar_t>>& in_documents) override;
    bool MigrateProject(int in_projectVersion, const CStdStr<wchar_t>& in_projectFile,
                        const std::vector<CStdStr<wchar_t>>& in_documents, void* in_pCallerValue,
                        IProjectLoadLogger* in_pLogger, CStdStr<wchar_t>& out_errorText) override;

    // The per-user project settings document (type 2), through this service's reader and writer.
    int ReadUserProjectSettings(const CStdStr<wchar_t>& in_path, std::vector<Item>& io_items) override;
    int WriteUserProjectSettings(const CStdStr<wchar_t>& in_path, const std::vector<Item>& in_items) override;

protected:
    ~PersistService() override;

private:
    // Makes one instance of every element handler, in registration order.
    void CreateHandlers();

    PersistableFactoryRegistry m_factories;
    PersistHandlerRegistry m_handlers;
    // Every handler made by Init, also one whose name was taken already.
    std::vector<IPersistHandler*> m_ownedHandlers;
    bool m_bInitialised = false;
    // The folder of the last backup, named when a migration cannot write its documents.
    CStdStr<wchar_t> m_lastBackupFolder;
    // Shared with the readers made meanwhile, which may outlive the service.
    std::shared_ptr<DocumentReadAhead> m_pReadAhead;
};
