#include "persist/handlers/MusicMemberLoading.h"

#include <algorithm>
#include <string>

#include "base/data/IXmlWriter.h"
#include "base/data/XmlReader.h"
#include "core/objectmodel/SmartPtr.h"
#include "persist/handlers/ListMemberLoading.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/service/IPersistHandler.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"

namespace MusicMemberLoading
{
PersistResult LoadOne(IZorrinDocumentReader* in_pReader, const char* in_szListName, const TakeMember& in_take)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    const std::string element = reader.GetLocalNameUtf8();
    const int line = reader.GetLineNumber();
    IPersistHandler* pHandler = PersistXml::FindHandler(element.c_str());
    if (pHandler == nullptr)
        return PersistResult::UnknownElement;
    CSmartPtr<IPersistable> member;
    bool bCreated = false;
    const PersistResult loaded = ListMemberLoading::LoadMember(*pHandler, in_pReader, member, bCreated);
    if (IsPersistFailure(loaded) && !bCreated)
        return loaded;
    if (!member || !in_take(member.Get()))
        ListMemberLoading::LogDroppedMember(in_szListName, element.c_str(), line);
    return PersistResult::Ok;
}

PersistResult LoadList(IZorrinDocumentReader* in_pReader, const char* in_szListName, MemberNames in_members,
                       const TakeMember& in_take)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    const bool bEmpty = reader.IsEmptyElement();
    reader.Read();
    if (bEmpty)
        return PersistResult::Consumed;
    while (reader.GetNodeType() != za::XmlNode_EndElement && reader.GetNodeType() != za::XmlNode_None)
    {
        const bool bMember = std::any_of(in_members.begin(), in_members.end(), [&reader](const char* in_szMember) {
            return PersistXml::IsElementNamed(reader, in_szMember);
        });
        if (!bMember)
        {
            reader.Skip();
            continue;
        }
        const PersistResult loaded = LoadOne(in_pReader, in_szListName, in_take);
        if (IsPersistFailure(loaded))
            return loaded;
    }
    reader.Read();
    return PersistResult::Consumed;
}

PersistResult LoadList(IZorrinDocumentReader* in_pReader, const char* in_szListName, const char* in_szMember,
                       const TakeMember& in_take)
{
    const char* const members[] = {in_szMember};
    return LoadList(in_pReader, in_szListName, MemberNames(members), in_take);
}

PersistResult SaveList(IZorrinDocumentWriter* in_pWriter, const char* in_szListName,
                       std::span<IPersistable* const> in_members)
{
    if (in_members.empty())
        return PersistResult::Ok;
    za::IXmlWriter& writer = *in_pWriter->GetXmlWriter();
    writer.WriteStartElement(in_szListName, za::XmlElementType_Members);
    for (IPersistable* pMember : in_members)
    {
        IPersistHandler* pHandler = PersistXml::FindHandler(pMember->GetTypeName());
        if (pHandler == nullptr)
        {
            PersistXml::ReportNotSaved(in_szListName, pMember);
            continue;
        }
        const PersistResult saved = pHandler->Save(pMember, in_pWriter);
        if (IsPersistFailure(saved))
            return saved;
    }
    writer.WriteEndElement();
    return PersistResult::Ok;
}
} // namespace MusicMemberLoading
