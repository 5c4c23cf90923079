#pragma once
// The fixture of the playlist tests: the segment fixture with the playlist items' settings
// declared, segments of a given length, items built into trees and containers made new or as
// the persistence service leaves them (no playlist, no transitions).
#include <string>

#include "SegmentFixture.h"
#include "core/objects/music/IZMusicPlaylistItem.h"
#include "core/objects/music/IZMusicRndSeqContainer.h"

namespace musictest
{
class PlaylistFixture : public SegmentFixture
{
protected:
    PlaylistFixture()
    {
        const std::uint32_t item = GetZObjectTypeInfo(ZObjectType_MusicPlaylistItem)->ClassId();
        m_classes.Declare(item, "<Property Name=\"PlaylistItemType\" Type=\"int16\"><DefaultValue>0</DefaultValue></Property>");
        m_classes.Declare(item, "<Property Name=\"PlayMode\" Type=\"int16\" SupportLink=\"true\"><DefaultValue>0</DefaultValue></Property>");
        m_classes.Declare(item, "<Property Name=\"LoopCount\" Type=\"int32\" SupportLink=\"true\"><DefaultValue>1</DefaultValue></Property>");
        // Transition folders must be told apart for copied jumps to be re-targeted.
        m_classes.Declare(GetZObjectTypeInfo(ZObjectType_MusicTransition)->ClassId(),
                          "<Property Name=\"IsFolder\" Type=\"bool\"><DefaultValue>false</DefaultValue></Property>");
        m_classes.Declare(GetZObjectTypeInfo(ZObjectType_MusicSegment)->ClassId(),
                          "<Property Name=\"Inclusion\" Type=\"bool\" SupportLink=\"true\"><DefaultValue>true</DefaultValue></Property>");
    }

    static IZMusicRndSeqContainer* Playlist(const CSmartPtr<IZObject>& in_container)
    {
        return dynamic_cast<IZMusicRndSeqContainer*>(in_container.Get());
    }
    static IZMusicPlaylistItem* Item(IZObject* in_pItem) { return dynamic_cast<IZMusicPlaylistItem*>(in_pItem); }
    static CSmartPtr<IZObject> RootOf(const CSmartPtr<IZObject>& in_container)
    {
        return CSmartPtr<IZObject>(Playlist(in_container)->GetPlaylistRoot().Get());
    }
    // A new segment whose content ends at the time given (its exit cue).
    CSmartPtr<IZObject> SegmentOf(const wchar_t* in_pszName, double in_ms)
    {
        CSmartPtr<IZObject> segment = NewSegment(in_pszName);
        Seg(segment)->GetExitCue()->SetTime(in_ms);
        return segment;
    }
    // A new item of the kind under the parent (none for null), playing the segment when given.
    CSmartPtr<IZObject> AddItem(IZObject* in_pParent, std::int16_t in_kind, const IZObject* in_pSegment = nullptr,
                                std::int32_t in_loops = 1, std::int16_t in_mode = 0, const wchar_t* in_pszName = L"Item")
    {
        CSmartPtr<IZObject> item = Create(ZObjectType_MusicPlaylistItem, in_pszName);
        item->SetValue(PropertyDescriptor(GUID{}, ROString("PlaylistItemType")), za::Variant(in_kind));
        item->SetValue(MusicKey("LoopCount"), za::Variant(in_loops));
        item->SetValue(MusicKey("PlayMode"), za::Variant(in_mode));
        if (in_pSegment)
            Item(item.Get())->SetSegment(in_pSegment->GetGuid(), in_pSegment->GetName());
        if (in_pParent)
            in_pParent->AddChild(item.Get());
        return item;
    }
    // A playlist container as loading starts: registered, named, nothing owned, the loading bit set.
    CSmartPtr<IZObject> LoadingPlaylist(const wchar_t* in_pszName)
    {
        CSmartPtr<IZObject> container;
        container.Attach(ZObjectFactory::CreateObject(ZObjectType_MusicPlaylistContainer, 0));
        container->SetGuid(za::CreateGuid());
        container->SetName(in_pszName);
        m_pRepository->RegisterObject(container.Get());
        container->PushStateFlags(IPropertySet::State_Loading);
        return container;
    }
    CSmartPtr<IZObject> Find(const GUID& in_guid)
    {
        CSmartPtr<IZObject> object;
        object.Attach(m_pRepository->GetObject(in_guid));
        return object;
    }
    int LogLinesWith(const std::string& in_text) const
    {
        int count = 0;
        for (const std::string& line : m_env.m_log)
            count += line.find(in_text) != std::string::npos ? 1 : 0;
        return count;
    }
    int MusicLines(const std::string& in_line) const
    {
        int count = 0;
        for (const std::string& line : m_music)
            count += line == in_line ? 1 : 0;
        return count;
    }
};
} // namespace musictest
