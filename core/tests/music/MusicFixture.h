#pragma once
// The fixture of the music tests: a repository and a real undo manager, the music node classes'
// settings declared, the current platform, the project's default conversion, recorded
// interactive-music and conversion notifications (object notifications go to m_notes), the media ids asked
// to be cleared and the captured load-log lines (m_env.m_log).
#include <string>
#include <vector>

#include "base/system/CreateGuid.h"
#include "common/KernelTestDoubles.h"
#include "common/MixinTestClasses.h"
#include "core/objectmodel/MediaAnswers.h"
#include "core/objectmodel/RoutingAnswers.h"
#include "core/repository/helpers/ClassInformationTable.h"
#include "core/repository/undo/UndoMgr.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace musictest
{
const GUID kMusicP1 = ktest::MakeGuid(0x3001);

inline PropertyDescriptor MusicKey(const char* in_szName, const GUID& in_platform = kMusicP1)
{
    return PropertyDescriptor(in_platform, ROString(in_szName));
}

// The project (with its default conversion), the current platform and the media ids cleared.
class MusicNeighbours : public IProjectRouting, public IProjectObjects, public IMediaIdInvalidation
{
public:
    GUID GetCurrentPlatform() const override { return kMusicP1; }
    IZObject* GetProject() const override { return m_pProject; }
    void InvalidateObjectsMediaIDs(const std::vector<IZObject*>& in_objects) const override
    {
        m_invalidated += static_cast<int>(in_objects.size());
    }

    IZObject* m_pProject = nullptr;
    mutable int m_invalidated = 0;

private:
    KernelSeam<IProjectRouting>::Scoped m_routing{*this};
    KernelSeam<IProjectObjects>::Scoped m_objects{*this};
    KernelSeam<IMediaIdInvalidation>::Scoped m_media{*this};
};

class MusicFixture : public ktest::KernelFixture
{
protected:
    MusicFixture()
    {
        for (ZObjectType type : {ZObjectType_MusicSegment, ZObjectType_MusicTrack, ZObjectType_MusicPlaylistContainer,
                                 ZObjectType_MusicSwitchContainer})
            DeclareMusicNode(GetZObjectTypeInfo(type)->ClassId());
        m_classes.Declare(mtest::ClassIdOf<ZObjectType_Sound>(), "<Reference Name=\"DefaultConversion\"/>");
        // A segment's cues and end position, so that new and loaded segments get theirs.
        const std::uint32_t cue = GetZObjectTypeInfo(ZObjectType_MusicCue)->ClassId();
        m_classes.Declare(cue, "<Property Name=\"CueType\" Type=\"int16\"><DefaultValue>0</DefaultValue></Property>");
        m_classes.Declare(cue, "<Property Name=\"TimeMs\" Type=\"Real64\"><DefaultValue>0</DefaultValue></Property>");
        m_classes.Declare(GetZObjectTypeInfo(ZObjectType_MusicSegment)->ClassId(),
                          "<Property Name=\"EndPosition\" Type=\"Real64\"><DefaultValue>0</DefaultValue></Property>");
        m_env.m_platforms = {kMusicP1};
        UndoMgr::Hooks hooks;
        hooks.tickCount = [this] { return m_uNow += 1000; };
        m_pUndo = new UndoMgr(hooks);
        m_pNotify->Register(MusicNotify::rosInteractiveMusic, NotifyHandler(this, &MusicFixture::OnMusic));
        m_pNotify->Register(ConversionNotify::rosConversion, NotifyHandler(this, &MusicFixture::OnMusic));
    }
    // The handlers go with the fixture: objects released with the repository may still announce.
    ~MusicFixture() override
    {
        m_pNotify->Unregister(MusicNotify::rosInteractiveMusic, NotifyHandler(this, &MusicFixture::OnMusic));
        m_pNotify->Unregister(ConversionNotify::rosConversion, NotifyHandler(this, &MusicFixture::OnMusic));
        m_pUndo->Destroy();
    }

    // A new music object made by the factory through the repository.
    CSmartPtr<IZObject> Music(ZObjectType in_type, const wchar_t* in_pszName, std::uint32_t in_flags = 0)
    {
        return Create(in_type, in_pszName, in_flags);
    }
    void OnMusic(CNotifyItemBase* in_pItem)
    {
        const auto* pParam = dynamic_cast<const ZObjNotify::ZObjectNotifyParam*>(in_pItem->GetPayload());
        std::string line = in_pItem->GetName().c_str();
        if (pParam && pParam->m_pObject)
            line += " " + ktest::Utf8(pParam->m_pObject->GetName());
        if (const auto* pCue = dynamic_cast<const MusicNotify::CueChangedNotifyParam*>(pParam); pCue && pCue->m_pCue)
            line += " " + ktest::Utf8(pCue->m_pCue->GetName());
        if (const auto* pSeq = dynamic_cast<const MusicNotify::SequenceItemChangedNotifyParam*>(pParam);
            pSeq && pSeq->m_pItem)
            line += " " + ktest::Utf8(pSeq->m_pItem->GetName());
        else if (const auto* pSub = dynamic_cast<const MusicNotify::SequenceChangedNotifyParam*>(pParam);
                 pSub && pSub->m_pSequence)
            line += " " + ktest::Utf8(pSub->m_pSequence->GetName());
        m_music.push_back(line);
    }
    // The object notifications with the name, in order.
    std::vector<std::string> NotesNamed(const std::string& in_name) const
    {
        std::vector<std::string> lines;
        for (const std::string& line : m_notes)
            if (line.rfind(in_name + " ", 0) == 0 || line == in_name)
                lines.push_back(line);
        return lines;
    }
    std::vector<std::string> UndoNames() { return ktest::UndoNamesOf(*m_pUndo); }
    static za::Variant Read(const IZObject* in_pObject, const char* in_szName)
    {
        za::Variant value;
        in_pObject->GetValue(MusicKey(in_szName), value);
        return value;
    }

    KernelSeam<IClassInformation>::Scoped m_classInfo{ClassInformationTable::Instance()};
    mtest::TestClasses m_classes;
    MusicNeighbours m_neighbours;
    std::uint32_t m_uNow = 5000;
    UndoMgr* m_pUndo = nullptr;
    std::vector<std::string> m_music;

private:
    void DeclareMusicNode(std::uint32_t in_classId)
    {
        static const char* const s_flags[] = {"OverrideClockSettings", "OverrideMidiTempo", "OverrideMidiTarget",
                                              "OverrideConversion", "OverridePriority", "OverrideVirtualVoice",
                                              "IgnoreParentMaxSoundInstance", "OverrideEffect",
                                              "UseMaxSoundPerInstance", "PriorityDistanceFactor",
                                              "HdrEnableEnvelope"};
        for (const char* name : s_flags)
            m_classes.Declare(in_classId, std::string("<Property Name=\"") + name +
                                              "\" Type=\"bool\"><DefaultValue>false</DefaultValue></Property>");
        static const std::pair<const char*, const char*> s_int16[] = {
            {"TimeSignatureLower", "4"}, {"TimeSignatureUpper", "4"}, {"GridFrequencyPreset", "50"},
            {"GridOffsetPreset", "0"}, {"MidiTempoSource", "0"}, {"VirtualVoiceQueueBehavior", "1"},
            {"Priority", "50"}, {"PriorityDistanceOffset", "-10"}, {"MaxSoundPerInstance", "50"},
            {"IsGlobalLimit", "0"}, {"MaxReachedBehavior", "0"}, {"OverLimitBehavior", "0"},
            {"BelowThresholdBehavior", "0"}, {"Lowpass", "0"}, {"Highpass", "0"}};
        for (const auto& [name, value] : s_int16)
            m_classes.Declare(in_classId, std::string("<Property Name=\"") + name +
                                              "\" Type=\"int16\" SupportLink=\"true\"><DefaultValue>" + value +
                                              "</DefaultValue></Property>");
        static const std::pair<const char*, const char*> s_real[] = {
            {"Tempo", "120"}, {"GridOffsetCustom", "0"}, {"Volume", "0"}};
        for (const auto& [name, value] : s_real)
            m_classes.Declare(in_classId, std::string("<Property Name=\"") + name +
                                              "\" Type=\"Real64\" SupportLink=\"true\"><DefaultValue>" + value +
                                              "</DefaultValue></Property>");
        m_classes.Declare(in_classId, "<Reference Name=\"Conversion\"/>");
        m_classes.Declare(in_classId, "<Reference Name=\"MidiTarget\" SupportLink=\"true\"/>");
    }
};
} // namespace musictest
