#pragma once
// What the migration steps work on: the parsed documents to upgrade and the project they belong
// to. Each step edits the trees in place; the files change only once every step succeeded.
#include <memory>
#include <vector>

#include "base/strings/StdStr.h"

struct _xmlDoc;
class IProjectLoadLogger;

struct XmlDocFree
{
    void operator()(_xmlDoc* in_pDoc) const;
};
using XmlDocHolder = std::unique_ptr<_xmlDoc, XmlDocFree>;

struct MigrationDocument
{
    CStdStr<wchar_t> path;
    int version = 0; // the document's schema version, raised after each step that covered it
    XmlDocHolder document;
};

struct MigrationContext
{
    int projectVersion = 0; // the lowest version among the project's documents
    CStdStr<wchar_t> projectFilePath;
    std::vector<MigrationDocument> documents;
    void* callerValue = nullptr; // passed through untouched
    IProjectLoadLogger* logger = nullptr;
    CStdStr<wchar_t> errorText; // set by a step that fails
};

// Upgrades the documents to the target version (normally those at target - 1); true on success.
using MigrationStep = bool (*)(int in_targetVersion, MigrationContext& io_context);

struct MigrationStepEntry
{
    int targetVersion;
    MigrationStep step;
};
