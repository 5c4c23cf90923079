#include "persist/handlers/MusicTrackSequencePersistHandler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/data/XmlReader.h"
#include "core/objects/music/IZMusicClipBase.h"
#include "core/objects/music/IZMusicTrackSequence.h"
#include "persist/handlers/MusicMemberLoading.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/service/IZorrinDocumentReader.h"

namespace
{
constexpr const char* kClipList = "ClipList";

// The elements a "ClipList" holds, one per kind of sub-track item. Each loads through the handler
// registered under its name and is taken when its object is a sub-track item, so a kind is
// added here and in the handler registry, nothing else.
constexpr const char* kClipListMembers[] = {"MusicClip", "MusicClipMidi", "MusicEventCue"};
} // namespace

PersistResult MusicTrackSequencePersistHandler::LoadChildElement(IPersistable* in_pObject,
                                                                 IZorrinDocumentReader* in_pReader)
{
    if (!PersistXml::IsElementNamed(*in_pReader->GetXmlReader(), kClipList))
        return ListedObjectPersistHandler::LoadChildElement(in_pObject, in_pReader);
    auto* pSequence = dynamic_cast<IZMusicTrackSequence*>(in_pObject);
    if (pSequence == nullptr)
        return PersistResult::InvalidObject;
    return MusicMemberLoading::LoadList(in_pReader, kClipList, kClipListMembers, [pSequence](IPersistable* in_pMember) {
        auto* pItem = dynamic_cast<IZMusicClipBase*>(in_pMember);
        if (pItem == nullptr)
            return false;
        pSequence->InsertItem(CSmartPtr<IZMusicClipBase>(pItem), static_cast<std::uint32_t>(-1));
        return true;
    });
}

PersistResult MusicTrackSequencePersistHandler::SaveChildElement(const CStdStr<wchar_t>& in_childName,
                                                                 IPersistable* in_pObject,
                                                                 IZorrinDocumentWriter* in_pWriter)
{
    if (in_childName != L"ClipList")
        return ListedObjectPersistHandler::SaveChildElement(in_childName, in_pObject, in_pWriter);
    auto* pSequence = dynamic_cast<IZMusicTrackSequence*>(in_pObject);
    if (pSequence == nullptr)
        return PersistResult::InvalidObject;
    // Each start is read once; the stable sort keeps items that start together in their order.
    std::vector<std::pair<double, IZMusicClipBase*>> items;
    for (const CSmartPtr<IZMusicClipBase>& item : pSequence->GetItems())
        if (item)
            items.emplace_back(item->GetPlayAt() + item->GetBeginTrimOffset(), item.Get());
    // A start that is no number goes last, so that the order stays strict.
    std::stable_sort(items.begin(), items.end(), [](const auto& in_left, const auto& in_right) {
        return !std::isnan(in_left.first) && (std::isnan(in_right.first) || in_left.first < in_right.first);
    });
    std::vector<IPersistable*> members;
    for (const auto& item : items)
        members.push_back(item.second);
    const PersistResult saved = MusicMemberLoading::SaveList(in_pWriter, kClipList, members);
    return IsPersistFailure(saved) ? saved : PersistResult::Consumed;
}
