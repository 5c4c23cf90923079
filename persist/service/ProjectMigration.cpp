#include "persist/service/ProjectMigration.h"

#include <cstdlib>
#include <string>

#include <libxml/parser.h>

#include "base/data/XmlFileName.h"
#include "base/data/XmlValidation.h"
#include "base/fs/NativePath.h"
#include "base/fs/Path.h"
#include "base/fs/SafeFileWriter.h"
#include "base/strings/NumberText.h"
#include "base/strings/Utf8.h"
#include "base/system/WineProxy.h"
#include "core/objectmodel/SmartPtr.h"
#include "core/services/loadlog/IProjectLoadLogger.h"
#include "persist/service/XmlRewriting.h"

namespace
{
// Network access off and exact line numbers; no entity substitution, no DTD loading and the
// parser's size limits kept.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_BIG_LINES;
constexpr const char* kSchemaVersionPath = "/ZorrinDocument/@SchemaVersion";
constexpr int kFirstVersionWithSteps = 56;

std::string NativeText(const CStdStr<wchar_t>& in_path)
{
    std::string native;
    if (!za::NativePath::ToNativeText(in_path.c_str(), native))
        native = za::WideToUtf8(in_path.c_str(), in_path.size());
    return native;
}

struct XmlFree
{
    void operator()(xmlChar* in_p) const { xmlFree(in_p); }
};
using XmlText = std::unique_ptr<xmlChar, XmlFree>;

XmlRewriting::XPathResultHolder SelectSchemaVersion(xmlXPathCompExpr* in_pExpression, xmlDoc* in_pDoc)
{
    XmlRewriting::XPathContextHolder context(xmlXPathNewContext(in_pDoc));
    if (!context)
        return nullptr;
    return XmlRewriting::EvaluateXPath(in_pExpression, context.get());
}
} // namespace

ProjectMigration::ProjectMigration(std::span<const MigrationStepEntry> in_steps, CStdStr<wchar_t> in_schemasFolder,
                                   CStdStr<wchar_t> in_backupFolder)
    : m_steps(in_steps), m_schemasFolder(std::move(in_schemasFolder)), m_backupFolder(std::move(in_backupFolder))
{
}

bool ProjectMigration::Run(int in_projectVersion, const CStdStr<wchar_t>& in_projectFile,
                           const std::vector<CStdStr<wchar_t>>& in_documents, void* in_pCallerValue,
                           IProjectLoadLogger* in_pLogger, CStdStr<wchar_t>& out_errorText) const
{
    // Older projects need the outside migrator, which only exists for native Windows.
    if (in_projectVersion < kFirstVersionWithSteps &&
        za::WineProxy::m_Instance.GetOSType() != za::WineProxy::OSType_Windows)
    {
        out_errorText = L"Migration of pre-2013.1 projects is not supported on Linux: please migrate project using "
                        L"Zorrin Authoring for Windows";
        return false;
    }

    MigrationContext context;
    context.projectVersion = in_projectVersion;
    context.projectFilePath = in_projectFile;
    context.callerValue = in_pCallerValue;
    context.logger = in_pLogger;
    const bool bMigrated = LoadDocuments(in_documents, context) && RunSteps(context) && SaveDocuments(context);
    if (!bMigrated)
        out_errorText = context.errorText;
    return bMigrated;
}

bool ProjectMigration::LoadDocuments(const std::vector<CStdStr<wchar_t>>& in_documents,
                                     MigrationContext& io_context) const
{
    XmlRewriting::XPathExpressionHolder expression(
        xmlXPathCompile(reinterpret_cast<const xmlChar*>(kSchemaVersionPath)));
    for (const CStdStr<wchar_t>& path : in_documents)
    {
        std::string fileName;
        XmlDocHolder document;
        if (za::XmlFileNameFromPath(path.c_str(), fileName))
            document.reset(xmlReadFile(fileName.c_str(), nullptr, kParseOptions));
        if (!document)
        {
            io_context.errorText = L"Document failed to load";
            return false;
        }
        const XmlRewriting::XPathResultHolder selected = SelectSchemaVersion(expression.get(), document.get());
        xmlNode* pVersion = XmlRewriting::FirstXPathNode(selected);
        const XmlText content(pVersion ? xmlNodeGetContent(pVersion) : nullptr);
        if (!content || *content == '\0')
        {
            io_context.errorText = L"Document contains no schema version";
            return false;
        }
        const int version = std::atoi(reinterpret_cast<const char*>(content.get()));
        // The schema is named by the number, never by the document's own text.
        CStdStr<wchar_t> versionText;
        StringHelp::IntToString(version, versionText);
        za::XmlValidationErrorInfo info;
        if (!za::ValidateXmlDoc(document.get(), m_schemasFolder + L"ObjectDataSchema." + versionText + L".xsd", info))
        {
            io_context.errorText = info.message;
            return false;
        }
        io_context.documents.push_back(MigrationDocument{path, version, std::move(document)});
    }
    return true;
}

bool ProjectMigration::RunSteps(MigrationContext& io_context) const
{
    for (const MigrationStepEntry& entry : m_steps)
    {
        if (io_context.projectVersion >= entry.targetVersion)
            continue;
        if (entry.step == nullptr)
        {
            io_context.errorText.Format(L"The migration step to schema version %d is not available",
                                        entry.targetVersion);
            return false;
        }
        if (!entry.step(entry.targetVersion, io_context))
            return false;
        for (MigrationDocument& document : io_context.documents)
            if (document.version == entry.targetVersion - 1)
                document.version = entry.targetVersion;
        if (io_context.logger)
        {
            CStdStr<wchar_t> target;
            StringHelp::IntToString(entry.targetVersion, target);
            CSmartPtr<IProjectLoadLogger::ILogSubItem> pItem;
            pItem.Attach(io_context.logger->CreateStringSubItem(target));
            io_context.logger->AddEntry(ROString("Migration_StepCompleted"), {pItem});
        }
    }
    return true;
}

bool ProjectMigration::SaveDocuments(MigrationContext& io_context) const
{
    // Every document is in its final form before the first file changes.
    XmlRewriting::XPathExpressionHolder expression(
        xmlXPathCompile(reinterpret_cast<const xmlChar*>(kSchemaVersionPath)));
    std::vector<XmlText> texts;
    std::vector<int> sizes;
    for (MigrationDocument& document : io_context.documents)
    {
        const XmlRewriting::XPathResultHolder selected = SelectSchemaVersion(expression.get(), document.document.get());
        for (XmlRewriting::XPathNodeCursor cursor(selected); !cursor.IsAtEnd(); ++cursor)
            xmlNodeSetContent(cursor.GetNode(), reinterpret_cast<const xmlChar*>("97"));
        xmlChar* pText = nullptr;
        int size = 0;
        xmlDocDumpMemory(document.document.get(), &pText, &size);
        if (pText == nullptr)
        {
            io_context.errorText.Format(L"Document could not be written: %s",
                                        za::Utf8ToWide(NativeText(document.path)).c_str());
            return false;
        }
        texts.emplace_back(pText);
        sizes.push_back(size);
    }

    bool bSaved = true;
    for (std::size_t u = 0; u < io_context.documents.size(); ++u)
    {
        const CStdStr<wchar_t>& path = io_context.documents[u].path;
        za::SafeFileWriter writer;
        const bool bWritten = writer.Open(za::Path(path)) &&
                              writer.Write(texts[u].get(), static_cast<std::size_t>(sizes[u])) && writer.Commit();
        if (!bWritten && bSaved)
        {
            bSaved = false;
            io_context.errorText.Format(
                L"Document could not be written: %s. The documents as they were before the migration are in %s",
                za::Utf8ToWide(NativeText(path)).c_str(), za::Utf8ToWide(NativeText(m_backupFolder)).c_str());
        }
    }
    return bSaved;
}
