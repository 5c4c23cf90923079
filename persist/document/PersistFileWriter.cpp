#include "persist/document/PersistFileWriter.h"

#include <exception>

#include "base/fs/Path.h"
#include "base/fs/RecursiveFileOps.h"
#include "base/strings/GuidText.h"
#include "core/services/IServiceProvider.h"
#include "core/services/ServiceIds.h"
#include "core/objectmodel/IPropertySet.h"
#include "persist/service/IPersistHandler.h"
#include "persist/service/IPersistHandlerRegistry.h"
#include "persist/service/IValidationCache.h"
#include "persist/service/PersistRegistries.h"

#ifndef ZORRIN_VERSION_MAJOR
#define ZORRIN_VERSION_MAJOR 0
#define ZORRIN_VERSION_MINOR 0
#define ZORRIN_VERSION_PATCH 0
#endif
#ifndef ZORRIN_BUILD_NUMBER
#define ZORRIN_BUILD_NUMBER 0
#endif

namespace
{
bool IsNullGuid(const DV::ZorrinAuthoringAPI::DvGuid& in_guid)
{
    return in_guid == DV::ZorrinAuthoringAPI::DvGuid{};
}

// The states a writer of the interface may report when it is not ready.
PersistResult NotReadyResult(za::XmlWriteReady in_state)
{
    switch (static_cast<int>(in_state))
    {
    case 1:
        return PersistResult::WriterNotReady;
    case 2:
        return PersistResult::ReadOnly;
    default:
        return PersistResult::Failed;
    }
}
} // namespace

PersistFileWriter::PersistFileWriter(const CStdStr<wchar_t>& in_path) : m_path(in_path) {}

PersistFileWriter::~PersistFileWriter() = default;

void PersistFileWriter::OnFinalRelease()
{
    Close();
}

PersistResult PersistFileWriter::Open(const DocumentInfo& in_info, bool in_bLegacySchema)
{
    if (m_pWriter)
        return PersistResult::AlreadyOpen;
    if (in_info.Type < Persist::DocumentType_Project || in_info.Type > Persist::DocumentType_MediaIDs)
        return PersistResult::Failed;
    const za::Path target(m_path);
    const CStdStr<wchar_t> folder = target.GetParent();
    if (!folder.empty() && !za::EnsureDirectoryExists(folder))
        return PersistResult::FolderNotCreated;
    // rename() would replace a read-only file: the write bit is the only guard.
    if (target.IsReadOnly())
        return PersistResult::ReadOnly;

    auto pWriter = std::make_unique<XmlTextWriterLite>(target);
    if (!pWriter->IsReady())
        return NotReadyResult(pWriter->GetReadyState());

    pWriter->WriteStartDocument();
    pWriter->WriteStartElement("ZorrinDocument", za::XmlElementType_Members);
    pWriter->WriteAttributeString("Type", Persist::DocumentTypeToText(in_info.Type));
    if (!IsNullGuid(in_info.ID))
        pWriter->WriteAttributeString("ID", StringHelp::ConvertDvGuidToString(in_info.ID));
    pWriter->WriteAttributeString("SchemaVersion", in_bLegacySchema ? L"72" : L"97");
    if (in_info.Type == Persist::DocumentType_Project)
    {
        CStdStr<wchar_t> version;
        version.Format(L"v%d.%d.%d", ZORRIN_VERSION_MAJOR, ZORRIN_VERSION_MINOR, ZORRIN_VERSION_PATCH);
        pWriter->WriteAttributeString("ZorrinVersion", version);
        CStdStr<wchar_t> build;
        build.Format(L"%u", static_cast<unsigned>(ZORRIN_BUILD_NUMBER));
        pWriter->WriteAttributeString("ZorrinBuild", build);
    }
    if (!IsNullGuid(in_info.RootDocumentID))
        pWriter->WriteAttributeString("RootDocumentID", StringHelp::ConvertDvGuidToString(in_info.RootDocumentID));
    m_pWriter = std::move(pWriter);
    m_bWritten = false;
    m_bLegacySchema = in_bLegacySchema;
    return PersistResult::Ok;
}

PersistResult PersistFileWriter::Write(const ElementGroups& in_groups)
{
    if (!m_pWriter)
        return PersistResult::NotOpen;
    m_bWritten = false;
    try
    {
        const PersistResult result = WriteGroups(in_groups);
        m_bWritten = !IsPersistFailure(result);
        return result;
    }
    catch (PersistResult in_result)
    {
        return IsPersistFailure(in_result) ? in_result : PersistResult::Failed;
    }
    catch (const std::exception&)
    {
        return PersistResult::Failed;
    }
}

PersistResult PersistFileWriter::WriteGroups(const ElementGroups& in_groups)
{
    IPersistHandlerRegistry* pHandlers = PersistRegistries::GetHandlerRegistry();
    PersistResult result = PersistResult::Ok;
    for (const ElementGroup& group : in_groups)
    {
        m_pWriter->WriteStartElement(group.name.c_str(), za::XmlElementType_Members);
        for (const CSmartPtr<IPersistable>& object : group.objects)
        {
            if (!object || pHandlers == nullptr)
                continue;
            const CStdStr<wchar_t> typeName = object->GetTypeName();
            IPersistHandler* pHandler = pHandlers->FindHandler(ROString(typeName.c_str()));
            if (pHandler == nullptr)
                continue;
            result = pHandler->Save(object.Get(), this);
            if (IsPersistFailure(result))
                return result;
        }
        m_pWriter->WriteEndElement();
    }
    return result;
}

int PersistFileWriter::Close()
{
    int result = 1;
    if (m_pWriter)
    {
        if (m_bWritten)
        {
            m_pWriter->WriteEndElement();
            m_pWriter->WriteEndDocument();
            if (!m_pWriter->Commit())
                result = -1;
            // What this writer produces passes the current schema, so the next load need not
            // validate it again; a document of the old schema is migrated first anyway.
            else if (!m_bLegacySchema)
                if (IValidationCache* pCache = za::FindService<IValidationCache>(ServiceId::ValidationCache))
                    pCache->SetValidated(za::Path(m_path));
        }
        else
            m_pWriter->Discard();
        m_pWriter.reset();
    }
    m_bWritten = false;
    return result;
}
