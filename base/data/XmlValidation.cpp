#include "base/data/XmlValidation.h"

#include <map>
#include <string>

#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

#include "base/data/XmlFileName.h"
#include "base/strings/GuidText.h"

namespace za
{
namespace
{
// Network access off and exact line numbers past 65535; no entity substitution and no DTD
// loading.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_BIG_LINES;

struct SchemaEntry
{
    xmlDocPtr doc = nullptr;
    xmlSchemaParserCtxtPtr parser = nullptr;
    xmlSchemaPtr schema = nullptr;
};

// Process-wide state, built when the library loads: the last error libxml2 reported and the
// compiled schemas by path text.
class XmlState
{
public:
    XmlState()
    {
        xmlInitParser();
        // libxml2 keeps its error hook per thread: install it here, for the threads started
        // from now on, and (HookThisThread) on every thread that validates.
        xmlThrDefSetStructuredErrorFunc(this, &XmlState::OnError);
        HookThisThread();
    }

    void HookThisThread()
    {
        xmlSetStructuredErrorFunc(this, &XmlState::OnError);
    }

    ~XmlState()
    {
        for (auto& entry : m_schemas)
        {
            if (entry.second.schema)
                xmlSchemaFree(entry.second.schema);
            if (entry.second.parser)
                xmlSchemaFreeParserCtxt(entry.second.parser);
            if (entry.second.doc)
                xmlFreeDoc(entry.second.doc);
        }
        m_schemas.clear();
        xmlThrDefSetStructuredErrorFunc(nullptr, nullptr);
        xmlSetStructuredErrorFunc(nullptr, nullptr);
        xmlCleanupParser();
    }

    static void OnError(void* in_pContext, xmlErrorPtr in_pError)
    {
        if (in_pContext == nullptr || in_pError == nullptr)
            return;
        auto* pState = static_cast<XmlState*>(in_pContext);
        pState->m_lastMessage = StringHelp::StringFromBuffer(in_pError->message);
        pState->m_lastLine = in_pError->line;
        pState->m_lastColumn = in_pError->int2;
    }

    void CopyLastError(XmlValidationErrorInfo& io_info) const
    {
        io_info.message = m_lastMessage;
        io_info.line = m_lastLine;
        io_info.column = m_lastColumn;
    }

    xmlSchemaPtr LookUp(const CStdStr<wchar_t>& in_path, XmlValidationErrorInfo& io_info)
    {
        auto found = m_schemas.find(in_path);
        if (found != m_schemas.end())
        {
            if (found->second.schema == nullptr)
                io_info.errorCode = 3;
            return found->second.schema;
        }
        SchemaEntry& entry = m_schemas[in_path];
        std::string fileName;
        if (XmlFileNameFromPath(in_path.c_str(), fileName))
            entry.doc = xmlReadFile(fileName.c_str(), nullptr, kParseOptions);
        if (entry.doc == nullptr)
        {
            io_info.errorCode = 1;
            return nullptr;
        }
        entry.parser = xmlSchemaNewDocParserCtxt(entry.doc);
        if (entry.parser == nullptr)
        {
            io_info.errorCode = 1;
            return nullptr;
        }
        entry.schema = xmlSchemaParse(entry.parser);
        if (entry.schema == nullptr)
            io_info.errorCode = 3;
        return entry.schema;
    }

private:
    CStdStr<wchar_t> m_lastMessage;
    int32_t m_lastLine = 0;
    int32_t m_lastColumn = 0;
    // Keyed by the exact path text: two spellings of one file are two entries.
    std::map<std::wstring, SchemaEntry> m_schemas;
};

XmlState g_xmlState;
} // namespace

bool ValidateXmlDoc(_xmlDoc* in_pDoc, const CStdStr<wchar_t>& in_schemaPath, XmlValidationErrorInfo& io_info)
{
    g_xmlState.HookThisThread();
    XmlValidationErrorInfo info = io_info;
    bool bValid = false;
    xmlSchemaValidCtxtPtr pContext = nullptr;
    xmlSchemaPtr pSchema = g_xmlState.LookUp(in_schemaPath, info);
    if (pSchema != nullptr)
    {
        pContext = xmlSchemaNewValidCtxt(pSchema);
        if (pContext == nullptr)
            info.errorCode = 1;
        else if (in_pDoc == nullptr)
            info.errorCode = 7;
        else if (xmlSchemaValidateDoc(pContext, in_pDoc) == 0)
        {
            xmlSchemaFreeValidCtxt(pContext);
            return true;
        }
        else
            info.errorCode = 7;
    }
    g_xmlState.CopyLastError(info);
    if (pContext)
        xmlSchemaFreeValidCtxt(pContext);
    io_info = info;
    return bValid;
}

bool ValidateXmlFile(const CStdStr<wchar_t>& in_xmlPath, const CStdStr<wchar_t>& in_schemaPath,
                     XmlValidationErrorInfo& io_info)
{
    g_xmlState.HookThisThread();
    std::string fileName;
    xmlDocPtr pDoc = nullptr;
    if (XmlFileNameFromPath(in_xmlPath.c_str(), fileName))
        pDoc = xmlReadFile(fileName.c_str(), nullptr, kParseOptions);
    if (pDoc == nullptr)
    {
        io_info.errorCode = 5;
        io_info.fileName = in_xmlPath;
        return false;
    }
    bool bValid = ValidateXmlDoc(pDoc, in_schemaPath, io_info);
    xmlFreeDoc(pDoc);
    return bValid;
}
} // namespace za
