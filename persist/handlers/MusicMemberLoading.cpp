#include "persist/handlers/MusicMemberLoading.h"

#include <string>

#include "base/data/XmlReader.h"
#include "core/objectmodel/SmartPtr.h"
#include "persist/handlers/ListMemberLoading.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/service/IPersistHandler.h"
#include "persist/service/IZorrinDocumentReader.h"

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

PersistResult LoadList(IZorrinDocumentReader* in_pReader, const char* in_szListName, const char* in_szMember,
                       const TakeMember& in_take)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    const bool bEmpty = reader.IsEmptyElement();
    reader.Read();
    if (bEmpty)
        return PersistResult::Consumed;
    while (reader.GetNodeType() != za::XmlNode_EndElement && reader.GetNodeType() != za::XmlNode_None)
    {
        if (!PersistXml::IsElementNamed(reader, in_szMember))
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
} // namespace MusicMemberLoading
