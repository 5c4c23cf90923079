#pragma once
// The fixture of the clip, track and sub-track tests: the clip types' time and fade properties,
// the track's type, streaming settings and switch references and the sub-track's switch
// reference declared; clips made with stored times.
#include <string>

#include "MusicFixture.h"
#include "core/objects/music/IZMusicClip.h"
#include "core/objects/music/IZMusicTrack.h"
#include "core/objects/music/IZMusicTrackSequence.h"

namespace musictest
{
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
        const std::uint32_t trackId = GetZObjectTypeInfo(ZObjectType_MusicTrack)->ClassId();
        for (const char* name : {"MusicTrackType", "PreFetchLength"})
            m_classes.Declare(trackId, std::string("<Property Name=\"") + name +
                                           "\" Type=\"int16\"><DefaultValue>0</DefaultValue></Property>");
        m_classes.Declare(trackId, "<Property Name=\"LookAheadTime\" Type=\"int32\"><DefaultValue>0</DefaultValue></Property>");
        for (const char* name : {"IsStreamingEnabled", "IsZeroLantency", "IsNonCachable"})
            m_classes.Declare(trackId, std::string("<Property Name=\"") + name +
                                           "\" Type=\"bool\"><DefaultValue>false</DefaultValue></Property>");
        for (const char* name : {"SwitchGroupOrStateGroup", "DefaultSwitchOrState"})
            m_classes.Declare(trackId, std::string("<Reference Name=\"") + name + "\"/>");
        m_classes.Declare(GetZObjectTypeInfo(ZObjectType_MusicTrackSequence)->ClassId(),
                          "<Reference Name=\"TrackSequenceSwitch\"/>");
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
    // A new track (with its first sub-track) and its records cleared.
    CSmartPtr<IZMusicTrack> Track(const wchar_t* in_pszName = L"Track")
    {
        CSmartPtr<IZObject> track = Music(ZObjectType_MusicTrack, in_pszName);
        m_pUndo->Clear();
        m_music.clear();
        m_notes.clear();
        return CSmartPtr<IZMusicTrack>(dynamic_cast<IZMusicTrack*>(track.Get()));
    }
    static IZMusicClip* AudioClip(const CSmartPtr<IZObject>& in_clip) { return dynamic_cast<IZMusicClip*>(in_clip.Get()); }
};
} // namespace musictest
