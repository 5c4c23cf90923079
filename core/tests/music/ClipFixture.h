#pragma once
// The fixture of the clip tests: the clip types' time and fade properties declared, clips made
// with stored times, and a sub-track and a track that stand in for the real ones (the sub-track
// lists the items placed on it; the track counts its sweeps of unused sources).
#include <algorithm>
#include <string>

#include "MusicFixture.h"
#include "core/objects/music/IZMusicClip.h"
#include "core/objects/music/IZMusicTrack.h"
#include "core/objects/music/IZMusicTrackSequence.h"

namespace musictest
{
class SequenceDouble final
    : public mtest::TestClass<ZObjectBase<IZMusicTrackSequence, 1>, ZObjectType_MusicTrackSequence>
{
public:
    using TestClass::TestClass;
    void Place(IZMusicClipBase* in_pItem)
    {
        m_items.push_back(CSmartPtr<IZMusicClipBase>(in_pItem));
        in_pItem->SetOwnerSequence(this);
    }
    bool RemoveItem(IZMusicClipBase* in_pItem) override
    {
        const auto it = std::find_if(m_items.begin(), m_items.end(),
                                     [in_pItem](const CSmartPtr<IZMusicClipBase>& in_item) { return in_item.Get() == in_pItem; });
        if (it == m_items.end())
            return false;
        in_pItem->SetOwnerSequence(nullptr);
        m_items.erase(it);
        return true;
    }
    const ItemList& GetItems() const override { return m_items; }
    IZMusicTrack* GetOwnerTrack() const override { return m_pTrack; }

    ItemList m_items;
    IZMusicTrack* m_pTrack = nullptr;
};

class TrackDouble final
    : public mtest::TransitionTestClass<ZSwitchAware<ZMusicTransitionAware<ZMusicNode<IZMusicTrack>>>,
                                        ZObjectType_MusicTrack>
{
public:
    void DeleteUnusedSources() override { ++m_sweeps; }
    int m_sweeps = 0;
};

class ClipFixture : public MusicFixture
{
protected:
    ClipFixture()
    {
        for (ZObjectType type : {ZObjectType_MusicClip, ZObjectType_MusicClipMidi})
        {
            const std::uint32_t classId = GetZObjectTypeInfo(type)->ClassId();
            for (const char* name : {"PlayAt", "BeginTrimOffset", "EndTrimOffset"})
                m_classes.Declare(classId, std::string("<Property Name=\"") + name +
                                               "\" Type=\"Real64\"><DefaultValue>0</DefaultValue></Property>");
        }
        const std::uint32_t clipId = GetZObjectTypeInfo(ZObjectType_MusicClip)->ClassId();
        for (const char* name : {"FadeInDuration", "FadeOutDuration"})
            m_classes.Declare(clipId, std::string("<Property Name=\"") + name +
                                          "\" Type=\"Real64\"><DefaultValue>0</DefaultValue></Property>");
        for (const char* name : {"FadeInShape", "FadeOutShape", "FadeInMode", "FadeOutMode"})
            m_classes.Declare(clipId, std::string("<Property Name=\"") + name +
                                          "\" Type=\"int16\"><DefaultValue>0</DefaultValue></Property>");
    }

    // A clip with the given times, set while loading (stored as given), then the records cleared.
    CSmartPtr<IZObject> Clip(ZObjectType in_type, double in_playAt, double in_begin, double in_end,
                             const wchar_t* in_pszName = L"Clip")
    {
        CSmartPtr<IZObject> clip = Music(in_type, in_pszName);
        clip->PushStateFlags(IPropertySet::State_Loading);
        clip->SetValue(MusicKey("PlayAt"), za::Variant(in_playAt));
        clip->SetValue(MusicKey("BeginTrimOffset"), za::Variant(in_begin));
        clip->SetValue(MusicKey("EndTrimOffset"), za::Variant(in_end));
        clip->PopStateFlags(IPropertySet::State_Loading);
        m_pUndo->Clear();
        m_music.clear();
        m_notes.clear();
        m_env.m_log.clear();
        return clip;
    }
    static IZMusicClipBase* Item(const CSmartPtr<IZObject>& in_clip)
    {
        return dynamic_cast<IZMusicClipBase*>(in_clip.Get());
    }
    static IZMusicClip* AudioClip(const CSmartPtr<IZObject>& in_clip) { return dynamic_cast<IZMusicClip*>(in_clip.Get()); }
};
} // namespace musictest
