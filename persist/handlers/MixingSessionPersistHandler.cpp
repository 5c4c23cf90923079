#include "persist/handlers/MixingSessionPersistHandler.h"

#include <cstdint>
#include <cstring>

#include "base/data/IXmlWriter.h"
#include "base/data/XmlReader.h"
#include "core/objects/mixing/IZMixingSession.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"

namespace
{
bool AtMixingElement(za::XmlReader& in_reader)
{
    return !in_reader.IsEof() && in_reader.GetNodeType() == za::XmlNode_Element;
}

PersistResult LoadMixingEntries(IZMixingSession& io_session, za::XmlReader& in_reader)
{
    if (!PersistXml::EnterList(in_reader))
        return PersistResult::Consumed;
    std::uint32_t index = 0;
    while (AtMixingElement(in_reader) && std::strcmp(in_reader.GetLocalNameUtf8(), "ObjectRef") == 0)
    {
        CStdStr<wchar_t> name;
        GUID object{};
        GUID workUnit{};
        const PersistResult read = PersistXml::ReadObjectReference(name, object, workUnit, nullptr, in_reader);
        if (IsPersistFailure(read))
            return read;
        io_session.InsertObject(index++, object, name, workUnit);
    }
    // The first other node ends the list: the end tag, or elements passed over whole, so that
    // the reader leaves the list where it ends.
    while (AtMixingElement(in_reader))
        in_reader.Skip();
    if (in_reader.IsEof())
        return PersistResult::XmlError;
    if (in_reader.GetNodeType() == za::XmlNode_EndElement)
        in_reader.Read();
    return PersistResult::Consumed;
}
} // namespace

void MixingSessionPersistHandler::GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names)
{
    io_names.emplace_back(L"Comment");
    io_names.emplace_back(L"ObjectList");
}

PersistResult MixingSessionPersistHandler::LoadChildElement(IPersistable* in_pObject,
                                                            IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (reader.GetNodeType() != za::XmlNode_Element || std::strcmp(reader.GetLocalNameUtf8(), "ObjectList") != 0)
        return ObjectPersistHandler::LoadChildElement(in_pObject, in_pReader);
    auto* pSession = dynamic_cast<IZMixingSession*>(in_pObject);
    if (pSession == nullptr)
        return PersistResult::InvalidObject;
    return LoadMixingEntries(*pSession, reader);
}

PersistResult MixingSessionPersistHandler::SaveChildElement(const CStdStr<wchar_t>& in_childName,
                                                            IPersistable* in_pObject,
                                                            IZorrinDocumentWriter* in_pWriter)
{
    if (!(in_childName == L"ObjectList"))
        return ObjectPersistHandler::SaveChildElement(in_childName, in_pObject, in_pWriter);
    auto* pSession = dynamic_cast<IZMixingSession*>(in_pObject);
    if (pSession == nullptr)
        return PersistResult::InvalidObject;
    const IZMixingSession::Entries& entries = pSession->GetObjects();
    if (entries.empty())
        return PersistResult::Consumed;
    za::IXmlWriter& writer = *in_pWriter->GetXmlWriter();
    writer.WriteStartElement("ObjectList", za::XmlElementType_Members);
    for (const CSmartPtr<IObjectReference>& entry : entries)
        PersistXml::WriteObjectReference(L"ObjectRef", entry->GetTargetName(), entry->GetTargetGuid(),
                                         entry->GetTargetWorkUnitGuid(), nullptr, writer);
    writer.WriteEndElement();
    return PersistResult::Consumed;
}
