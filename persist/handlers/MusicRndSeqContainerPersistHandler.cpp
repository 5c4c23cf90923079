#include "persist/handlers/MusicRndSeqContainerPersistHandler.h"

#include "base/data/IXmlWriter.h"
#include "base/data/XmlReader.h"
#include "core/objects/music/IZMusicRndSeqContainer.h"
#include "persist/handlers/ListMemberLoading.h"
#include "persist/handlers/MusicMemberLoading.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/service/IPersistHandler.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"

namespace
{
constexpr const char* kPlaylist = "Playlist";
} // namespace

PersistResult MusicRndSeqContainerPersistHandler::LoadChildElement(IPersistable* in_pObject,
                                                                   IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (!PersistXml::IsElementNamed(reader, kPlaylist))
        return ListedObjectPersistHandler::LoadChildElement(in_pObject, in_pReader);
    auto* pContainer = dynamic_cast<IZMusicRndSeqContainer*>(in_pObject);
    if (pContainer == nullptr)
        return PersistResult::InvalidObject;
    if (!PersistXml::EnterList(reader))
        return PersistResult::UnknownElement;
    while (!reader.IsEof() && reader.GetNodeType() != za::XmlNode_Element &&
           reader.GetNodeType() != za::XmlNode_EndElement && reader.GetNodeType() != za::XmlNode_None)
        reader.Read();
    if (reader.GetNodeType() != za::XmlNode_Element)
        return PersistResult::UnknownElement;
    // The root is read as a unit: one that fails is dropped whole and the container's load goes
    // on after "Playlist" (it gets an empty root when the project has loaded).
    const PersistResult loaded = MusicMemberLoading::LoadOne(in_pReader, kPlaylist, [pContainer](IPersistable* in_pRoot) {
        auto* pItem = dynamic_cast<IZMusicPlaylistItem*>(in_pRoot);
        if (pItem == nullptr)
            return false;
        pContainer->SetPlaylistRoot(pItem);
        return true;
    });
    if (IsPersistFailure(loaded))
        return loaded;
    ListMemberLoading::SkipRestOf(reader, kPlaylist);
    return PersistXml::LeaveList(in_pReader);
}

PersistResult MusicRndSeqContainerPersistHandler::SaveChildElement(const CStdStr<wchar_t>& in_childName,
                                                                   IPersistable* in_pObject,
                                                                   IZorrinDocumentWriter* in_pWriter)
{
    if (in_childName != L"Playlist")
        return ListedObjectPersistHandler::SaveChildElement(in_childName, in_pObject, in_pWriter);
    auto* pContainer = dynamic_cast<IZMusicRndSeqContainer*>(in_pObject);
    if (pContainer == nullptr)
        return PersistResult::InvalidObject;
    const CSmartPtr<IZMusicPlaylistItem> root = pContainer->GetPlaylistRoot();
    if (!root)
        return PersistResult::Consumed;
    // An empty "Playlist" would fail the container's next load: without a handler for the root,
    // nothing is written.
    if (PersistXml::FindHandler(root->GetTypeName()) == nullptr)
    {
        PersistXml::ReportNotSaved(kPlaylist, root.Get());
        return PersistResult::Consumed;
    }
    IPersistable* const members[] = {root.Get()};
    const PersistResult saved = MusicMemberLoading::SaveList(in_pWriter, kPlaylist, members);
    return IsPersistFailure(saved) ? saved : PersistResult::Consumed;
}
