#include "persist/handlers/MusicSegmentPersistHandler.h"

#include <cstdint>
#include <vector>

#include "base/data/XmlReader.h"
#include "core/objects/music/IZMusicCue.h"
#include "core/objects/music/IZMusicSegment.h"
#include "persist/handlers/MusicMemberLoading.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/service/IZorrinDocumentReader.h"

namespace
{
constexpr const char* kCueList = "CueList";
} // namespace

PersistResult MusicSegmentPersistHandler::LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader)
{
    if (!PersistXml::IsElementNamed(*in_pReader->GetXmlReader(), kCueList))
        return ListedObjectPersistHandler::LoadChildElement(in_pObject, in_pReader);
    auto* pSegment = dynamic_cast<IZMusicSegment*>(in_pObject);
    if (pSegment == nullptr)
        return PersistResult::InvalidObject;
    // Positions count only the cues this list attached, so a dropped one leaves no gap.
    std::uint32_t attached = 0;
    return MusicMemberLoading::LoadList(in_pReader, kCueList, "MusicCue",
                                        [pSegment, &attached](IPersistable* in_pMember) {
                                            auto* pCue = dynamic_cast<IZMusicCue*>(in_pMember);
                                            if (pCue == nullptr)
                                                return false;
                                            pSegment->InsertCue(CSmartPtr<IZMusicCue>(pCue), attached++);
                                            return true;
                                        });
}

PersistResult MusicSegmentPersistHandler::SaveChildElement(const CStdStr<wchar_t>& in_childName,
                                                           IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter)
{
    if (in_childName != L"CueList")
        return ListedObjectPersistHandler::SaveChildElement(in_childName, in_pObject, in_pWriter);
    auto* pSegment = dynamic_cast<IZMusicSegment*>(in_pObject);
    if (pSegment == nullptr)
        return PersistResult::InvalidObject;
    std::vector<IPersistable*> members;
    for (const CSmartPtr<IZMusicCue>& cue : pSegment->GetCues())
        members.push_back(cue.Get());
    const PersistResult saved = MusicMemberLoading::SaveList(in_pWriter, kCueList, members);
    return IsPersistFailure(saved) ? saved : PersistResult::Consumed;
}
