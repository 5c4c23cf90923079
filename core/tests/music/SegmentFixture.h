#pragma once
// The fixture of the segment, cue and event cue tests: the clip fixture with the event cue's
// times and event reference and the actions' target declared; segments made new or as the persistence service leaves them (no default cues).
#include <string>
#include <vector>

#include "ClipFixture.h"
#include "core/objectmodel/ZObjectFactory.h"
#include "core/objects/music/IZMusicCue.h"
#include "core/objects/music/IZMusicEventCue.h"
#include "core/objects/music/IZMusicSegment.h"

namespace musictest
{
class SegmentFixture : public ClipFixture
{
protected:
    SegmentFixture()
    {
        const std::uint32_t eventCue = GetZObjectTypeInfo(ZObjectType_MusicEventCue)->ClassId();
        for (const char* name : {"PlayAt", "BeginTrimOffset", "EndTrimOffset"})
            m_classes.Declare(eventCue, std::string("<Property Name=\"") + name +
                                            "\" Type=\"Real64\"><DefaultValue>0</DefaultValue></Property>");
        m_classes.Declare(eventCue, "<Reference Name=\"PostEventTarget\"/>");
        m_classes.Declare(GetZObjectTypeInfo(ZObjectType_Action)->ClassId(), "<Reference Name=\"Target\"/>");
    }

    static IZMusicSegment* Seg(const CSmartPtr<IZObject>& in_segment)
    {
        return dynamic_cast<IZMusicSegment*>(in_segment.Get());
    }
    // A new segment (with its default cues), the records cleared.
    CSmartPtr<IZObject> NewSegment(const wchar_t* in_pszName = L"Seg")
    {
        CSmartPtr<IZObject> segment = Music(ZObjectType_MusicSegment, in_pszName);
        ClearRecords();
        return segment;
    }
    // A segment as loading starts: registered, named, no cues, the loading bit set.
    CSmartPtr<IZObject> LoadingSegment(const wchar_t* in_pszName = L"Seg")
    {
        CSmartPtr<IZObject> segment;
        segment.Attach(ZObjectFactory::CreateObject(ZObjectType_MusicSegment, 0));
        segment->SetGuid(za::CreateGuid());
        segment->SetName(in_pszName);
        m_pRepository->RegisterObject(segment.Get());
        segment->PushStateFlags(IPropertySet::State_Loading);
        return segment;
    }
    // A cue made by the factory (in no segment), with its type, time and name stored as a load does.
    CSmartPtr<IZMusicCue> LoadedCue(std::int16_t in_type, double in_ms, const wchar_t* in_pszName)
    {
        CSmartPtr<IZObject> object = Music(ZObjectType_MusicCue, in_pszName);
        CSmartPtr<IZMusicCue> cue(dynamic_cast<IZMusicCue*>(object.Get()));
        cue->PushStateFlags(IPropertySet::State_Loading);
        cue->SetCueType(in_type);
        cue->SetTime(in_ms);
        return cue;
    }
    // "<name> <type> <time>" of each cue, in list order.
    static std::vector<std::string> Cues(const CSmartPtr<IZObject>& in_segment)
    {
        std::vector<std::string> lines;
        for (const CSmartPtr<IZMusicCue>& cue : Seg(in_segment)->GetCues())
            lines.push_back(ktest::Utf8(cue->GetName()) + " " + std::to_string(cue->GetCueType()) + " " +
                            std::to_string(static_cast<int>(cue->GetTime())));
        return lines;
    }
    void ClearRecords()
    {
        m_pUndo->Clear();
        m_music.clear();
        m_notes.clear();
        m_env.m_log.clear();
    }
};
} // namespace musictest
