#include "persist/handlers/MusicTrackPersistHandler.h"

#include <cstdint>
#include <vector>

#include "base/data/XmlReader.h"
#include "core/objects/music/IZMusicTrack.h"
#include "core/objects/music/IZMusicTrackSequence.h"
#include "persist/handlers/MusicMemberLoading.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/service/IZorrinDocumentReader.h"

namespace
{
constexpr const char* kSequenceList = "SequenceList";
} // namespace

PersistResult MusicTrackPersistHandler::LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader)
{
    if (!PersistXml::IsElementNamed(*in_pReader->GetXmlReader(), kSequenceList))
        return ListedObjectPersistHandler::LoadChildElement(in_pObject, in_pReader);
    auto* pTrack = dynamic_cast<IZMusicTrack*>(in_pObject);
    if (pTrack == nullptr)
        return PersistResult::InvalidObject;
    // Positions count only the sub-tracks this list attached, so a dropped one leaves no gap.
    std::uint32_t attached = 0;
    return MusicMemberLoading::LoadList(in_pReader, kSequenceList, "MusicTrackSequence",
                                        [pTrack, &attached](IPersistable* in_pMember) {
                                            auto* pSequence = dynamic_cast<IZMusicTrackSequence*>(in_pMember);
                                            if (pSequence == nullptr)
                                                return false;
                                            pTrack->InsertSequence(CSmartPtr<IZMusicTrackSequence>(pSequence),
                                                                   attached++);
                                            return true;
                                        });
}

PersistResult MusicTrackPersistHandler::SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                                         IZorrinDocumentWriter* in_pWriter)
{
    if (in_childName != L"SequenceList")
        return ListedObjectPersistHandler::SaveChildElement(in_childName, in_pObject, in_pWriter);
    auto* pTrack = dynamic_cast<IZMusicTrack*>(in_pObject);
    if (pTrack == nullptr)
        return PersistResult::InvalidObject;
    std::vector<IPersistable*> members;
    for (const CSmartPtr<IZMusicTrackSequence>& sequence : pTrack->GetSequences())
        members.push_back(sequence.Get());
    const PersistResult saved = MusicMemberLoading::SaveList(in_pWriter, kSequenceList, members);
    return IsPersistFailure(saved) ? saved : PersistResult::Consumed;
}
