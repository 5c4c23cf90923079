#pragma once
// Upgrades the documents of an old project through the migration steps: every document is
// parsed and validated against the schema of its version, the steps edit the trees, and only
// when all succeeded is each document written back (durably, one at a time).
#include <span>
#include <vector>

#include "base/strings/StdStr.h"
#include "persist/service/MigrationContext.h"

class ProjectMigration
{
public:
    // in_schemasFolder ends with a separator and holds "ObjectDataSchema.<version>.xsd" of each
    // version to upgrade from; in_backupFolder is where the project's documents were copied
    // first, named in the error text when writing fails.
    ProjectMigration(std::span<const MigrationStepEntry> in_steps, CStdStr<wchar_t> in_schemasFolder,
                     CStdStr<wchar_t> in_backupFolder);

    // False with out_errorText set when the project is too old for this platform (below 56:
    // nothing is touched), a document cannot be parsed, has no version or is invalid, a step is
    // missing or fails (then no file changes), or a document cannot be written (each file is then
    // either as it was or fully upgraded; the others are still written).
    bool Run(int in_projectVersion, const CStdStr<wchar_t>& in_projectFile,
             const std::vector<CStdStr<wchar_t>>& in_documents, void* in_pCallerValue, IProjectLoadLogger* in_pLogger,
             CStdStr<wchar_t>& out_errorText) const;

private:
    bool LoadDocuments(const std::vector<CStdStr<wchar_t>>& in_documents, MigrationContext& io_context) const;
    bool RunSteps(MigrationContext& io_context) const;
    bool SaveDocuments(MigrationContext& io_context) const;

    std::span<const MigrationStepEntry> m_steps;
    CStdStr<wchar_t> m_schemasFolder;
    CStdStr<wchar_t> m_backupFolder;
};
