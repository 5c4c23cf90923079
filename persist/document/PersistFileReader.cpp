#include "persist/document/PersistFileReader.h"

#include <cstring>
#include <exception>
#include <string>
#include <sys/stat.h>

#include "base/data/ParsedXmlDocument.h"
#include "base/data/XmlFileName.h"
#include "base/data/XmlValidation.h"
#include "base/strings/GuidText.h"
#include "core/services/IServiceProvider.h"
#include "core/services/ServiceIds.h"
#include "persist/document/SchemaFiles.h"
#include "persist/service/DocumentReadAhead.h"
#include "persist/service/IPersistHandler.h"
#include "persist/service/IPersistHandlerRegistry.h"
#include "persist/service/IValidationCache.h"
#include "persist/service/PersistRegistries.h"

namespace
{
constexpr const char* kRootName = "ZorrinDocument";
constexpr const wchar_t* kSchemaVersion = L"97";

bool IsElementNamed(za::XmlReader& in_reader, const char* in_szName)
{
    return in_reader.GetNodeType() == za::XmlNode_Element && std::strcmp(in_reader.GetLocalNameUtf8(), in_szName) == 0;
}

std::string AttributeText(za::XmlReader& in_reader, const char* in_szName)
{
    const char* szValue = nullptr;
    return in_reader.GetAttributeUtf8(in_szName, szValue) && szValue ? std::string(szValue) : std::string();
}

IValidationCache* GetValidationCache()
{
    za::IServiceProvider* pServices = za::g_serviceProviderInstance;
    if (pServices == nullptr)
        return nullptr;
    return dynamic_cast<IValidationCache*>(pServices->GetService(ServiceId::ValidationCache));
}
} // namespace

PersistResult PersistFileReader::ValidationFailureResult(std::int32_t in_kind)
{
    switch (in_kind)
    {
    case 7:
        return PersistResult::ValidationFailed;
    case 1:
    case 3:
        return PersistResult::SchemaUnusable;
    default:
        return PersistResult::XmlError;
    }
}

PersistFileReader::PersistFileReader(const CStdStr<wchar_t>& in_path, std::shared_ptr<DocumentReadAhead> in_pReadAhead)
    : m_path(in_path), m_pReadAhead(std::move(in_pReadAhead))
{
}

PersistFileReader::~PersistFileReader() = default;

void PersistFileReader::OnFinalRelease()
{
    Close();
}

PersistResult PersistFileReader::Open()
{
    if (m_pReader)
    {
        m_pReader.reset();
        return PersistResult::AlreadyOpen;
    }
    // The native name is worked out once: each translation looks at the disk.
    za::XmlReader::NativeFileName file;
    struct stat status;
    if (!za::XmlFileNameFromPath(m_path.c_str(), file.name) || ::lstat(file.name.c_str(), &status) != 0)
        return PersistResult::FileNotFound;
    std::unique_ptr<za::ParsedXmlDocument> pParsed = m_pReadAhead ? m_pReadAhead->Take(file.name) : nullptr;
    // The status just read serves the check unless it describes a link rather than the file.
    if (pParsed && (S_ISLNK(status.st_mode) ? pParsed->IsUnchangedOnDisk() : pParsed->IsUnchangedSince(status)))
        m_pReader = std::make_unique<za::XmlReader>(std::move(pParsed));
    else
        m_pReader = std::make_unique<za::XmlReader>(file);
    m_pReader->MoveToContent();
    if (!IsElementNamed(*m_pReader, kRootName))
    {
        m_pReader.reset();
        return PersistResult::NotADocument;
    }
    DocumentInfo info;
    info.ID = StringHelp::ConvertStringToDvGuid(AttributeText(*m_pReader, "ID"));
    info.Type = Persist::DocumentTypeFromText(AttributeText(*m_pReader, "Type").c_str());
    info.RootDocumentID = StringHelp::ConvertStringToDvGuid(AttributeText(*m_pReader, "RootDocumentID"));
    if (info.Type == Persist::DocumentType_Unknown)
    {
        m_pReader.reset();
        return PersistResult::UnknownDocumentType;
    }
    m_info = info;
    // Kept for the schema check, which would otherwise open the file again to read it.
    m_schemaVersion = AttributeText(*m_pReader, "SchemaVersion");
    return PersistResult::Ok;
}

PersistResult PersistFileReader::Read(ElementGroups& io_groups, bool in_bCheckSchemaVersion)
{
    if (!m_pReader)
        return PersistResult::NotOpen;
    try
    {
        const PersistResult check = CheckSchema(in_bCheckSchemaVersion);
        if (IsPersistFailure(check))
            return check;
        return LoadGroups(io_groups);
    }
    catch (PersistResult in_result)
    {
        return in_result;
    }
    catch (const std::exception&)
    {
        return PersistResult::Failed;
    }
}

PersistResult PersistFileReader::CheckSchema(bool in_bCheckSchemaVersion)
{
    IValidationCache* pCache = GetValidationCache();
    if (pCache && pCache->IsValidated(m_path))
        return PersistResult::Ok;

    if (m_schemaVersion.empty())
        return PersistResult::NoSchemaVersion;
    if (in_bCheckSchemaVersion && CStdStr<wchar_t>(m_schemaVersion) != kSchemaVersion)
        return PersistResult::SchemaVersionMismatch;

    za::XmlValidationErrorInfo info;
    if (za::ValidateXmlFile(m_path, SchemaFiles::GetObjectDataSchemaPath(kSchemaVersion), info))
    {
        if (pCache)
            pCache->SetValidated(m_path);
        return PersistResult::Ok;
    }
    LoadError error;
    error.code = ValidationFailureResult(info.errorCode);
    error.line = info.line;
    error.column = info.column;
    error.message = info.message;
    SetLoadError(error);
    return error.code;
}

PersistResult PersistFileReader::LoadGroups(ElementGroups& io_groups)
{
    za::XmlReader& reader = *m_pReader;
    if (reader.IsEmptyElement())
    {
        reader.Read();
        return PersistResult::Ok;
    }
    if (!reader.Read())
        return PersistResult::XmlError;

    IPersistHandlerRegistry* pHandlers = PersistRegistries::GetHandlerRegistry();
    PersistResult result = PersistResult::Ok;
    for (;;)
    {
        if (reader.IsEof())
            return PersistResult::XmlError;
        const int groupType = reader.GetNodeType();
        if (groupType == za::XmlNode_EndElement || IsElementNamed(reader, kRootName))
            break;
        // Only elements form groups; anything else between them has no handler either.
        if (groupType != za::XmlNode_Element)
            return PersistResult::UnknownElement;

        ElementGroup& group = io_groups.emplace_back();
        group.name = reader.GetLocalNameUtf8();
        const bool bEmpty = reader.IsEmptyElement();
        reader.Read();
        if (bEmpty)
            continue;

        for (;;)
        {
            if (reader.IsEof())
                return PersistResult::XmlError;
            const int type = reader.GetNodeType();
            if (type == za::XmlNode_EndElement || IsElementNamed(reader, group.name.c_str()))
                break;
            // A text or comment node has no handler either.
            IPersistHandler* pHandler =
                pHandlers ? pHandlers->FindHandler(ROString(reader.GetLocalNameUtf8())) : nullptr;
            if (pHandler == nullptr || type != za::XmlNode_Element)
                return PersistResult::UnknownElement;
            IPersistable* pCreated = nullptr;
            if (pHandler->CreatesObject())
            {
                const PersistResult created = pHandler->CreateObject(pCreated, this, 0);
                if (IsPersistFailure(created))
                    return created;
            }
            CSmartPtr<IPersistable>& object = group.objects.emplace_back();
            object.Attach(pCreated);
            result = pHandler->Load(object.Get(), this);
            if (IsPersistFailure(result))
                return result;
        }
        reader.Read();
    }
    return result;
}

int PersistFileReader::Close()
{
    if (m_pReader)
    {
        za::XmlReader& reader = *m_pReader;
        const bool bOnEmptyRoot = IsElementNamed(reader, kRootName) && reader.IsEmptyElement();
        const bool bOnRootEnd =
            reader.GetNodeType() == za::XmlNode_EndElement && std::strcmp(reader.GetLocalNameUtf8(), kRootName) == 0;
        if (bOnEmptyRoot || bOnRootEnd)
            reader.Read();
        // A document parsed ahead was built on a worker: freeing it there spares the load the
        // cost of handing its memory back to the worker's heap.
        std::unique_ptr<za::ParsedXmlDocument> pSpent = za::XmlReader::Finish(std::move(m_pReader));
        if (pSpent && m_pReadAhead)
            m_pReadAhead->Recycle(std::move(pSpent));
    }
    return 1;
}

PersistResult PersistFileReader::GetLoadError(LoadError& out_error)
{
    out_error = m_error;
    return m_error.code;
}
