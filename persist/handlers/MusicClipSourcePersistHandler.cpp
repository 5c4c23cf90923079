#include "persist/handlers/MusicClipSourcePersistHandler.h"

#include "base/data/IXmlWriter.h"
#include "base/data/XmlReader.h"
#include "core/objects/media/IAudioSourceBase.h"
#include "core/objects/music/IZMusicClipBase.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"

MusicClipSourcePersistHandler::MusicClipSourcePersistHandler(const char* in_szElementName,
                                                             const wchar_t* in_szSourceRef,
                                                             std::initializer_list<const wchar_t*> in_childNames)
    : ListedObjectPersistHandler(in_szElementName, in_childNames), m_szSourceRef(in_szSourceRef)
{
}

PersistResult MusicClipSourcePersistHandler::LoadChildElement(IPersistable* in_pObject,
                                                              IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (reader.GetNodeType() != za::XmlNode_Element || PersistXml::WideFromXml(reader.GetLocalNameUtf8()) != m_szSourceRef)
        return ListedObjectPersistHandler::LoadChildElement(in_pObject, in_pReader);
    auto* pItem = dynamic_cast<IZMusicClipBase*>(in_pObject);
    if (pItem == nullptr)
        return PersistResult::InvalidObject;
    CStdStr<wchar_t> sourceName;
    GUID source{};
    GUID workUnit{};
    const PersistResult read = PersistXml::ReadObjectReference(sourceName, source, workUnit, nullptr, reader);
    if (IsPersistFailure(read))
        return read;
    // Setting the source renames the item after it; without the source the item would lose the
    // name it was saved with.
    const CStdStr<wchar_t> itemName = pItem->GetName();
    pItem->SetSourceID(source);
    if (!pItem->GetSource() && pItem->GetName() != itemName)
        pItem->SetName(itemName);
    return PersistResult::Consumed;
}

PersistResult MusicClipSourcePersistHandler::SaveChildElement(const CStdStr<wchar_t>& in_childName,
                                                              IPersistable* in_pObject,
                                                              IZorrinDocumentWriter* in_pWriter)
{
    if (in_childName != m_szSourceRef)
        return ListedObjectPersistHandler::SaveChildElement(in_childName, in_pObject, in_pWriter);
    auto* pItem = dynamic_cast<IZMusicClipBase*>(in_pObject);
    if (pItem == nullptr)
        return PersistResult::InvalidObject;
    za::IXmlWriter& writer = *in_pWriter->GetXmlWriter();
    if (const CSmartPtr<IAudioSourceBase> source = pItem->GetSource())
        PersistXml::WriteObjectReference(in_childName, source->GetName(), source->GetGuid(), GUID{}, nullptr, writer);
    else if (!(pItem->GetSourceID() == GUID{}))
        // Kept as stored, so that the item finds its source again once that is back.
        PersistXml::WriteObjectReference(in_childName, pItem->GetName(), pItem->GetSourceID(), GUID{}, nullptr,
                                         writer);
    return PersistResult::Consumed;
}
