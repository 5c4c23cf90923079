// The music object family: the classes the factory makes for the thirteen music types, the
// project-load messages of the music types and how music notifications are posted.
#include <gtest/gtest.h>

#include "MusicFixture.h"
#include "core/objectmodel/MediaNotifications.h"
#include "core/objectmodel/ZStandInObject.h"
#include "core/objects/music/ZMusicRndSeqContainer.h"
#include "core/objects/music/ZMusicSegment.h"
#include "core/objects/music/ZMusicTrack.h"
#include "core/services/log/LogCentralMessages.h"

namespace
{
using musictest::MusicFixture;

class MusicFamily : public MusicFixture
{
};

struct MusicTypeRow
{
    ZObjectType type;
    const char* name;
    bool node;
};

const MusicTypeRow kMusicTypes[] = {
    {ZObjectType_MusicSwitchContainer, "MusicSwitchContainer", true},
    {ZObjectType_MusicPlaylistContainer, "MusicPlaylistContainer", true},
    {ZObjectType_MusicSegment, "MusicSegment", true},
    {ZObjectType_MusicTrack, "MusicTrack", true},
    {ZObjectType_MusicPlaylistItem, "MusicPlaylistItem", false},
    {ZObjectType_MusicTransition, "MusicTransition", false},
    {ZObjectType_MusicStinger, "MusicStinger", false},
    {ZObjectType_MusicFade, "MusicFade", false},
    {ZObjectType_MusicTrackSequence, "MusicTrackSequence", false},
    {ZObjectType_MusicCue, "MusicCue", false},
    {ZObjectType_MusicClip, "MusicClip", false},
    {ZObjectType_MusicClipMidi, "MusicClipMidi", false},
    {ZObjectType_MusicEventCue, "MusicEventCue", false},
};
} // namespace

TEST_F(MusicFamily, TheFactoryMakesTheMusicClassesWithTheirNamesAndMixIns)
{
    const int codes[] = {29, 30, 31, 32, 33, 38, 39, 40, 56, 57, 58, 59, 74};
    for (std::size_t i = 0; i < std::size(kMusicTypes); ++i)
    {
        const MusicTypeRow& row = kMusicTypes[i];
        ASSERT_EQ(static_cast<int>(row.type), codes[i]);
        CSmartPtr<IZObject> object = Music(row.type, L"Object");
        ASSERT_TRUE(object) << row.name;
        EXPECT_EQ(dynamic_cast<ZStandInObject<0>*>(object.Get()), nullptr) << row.name;
        EXPECT_EQ(dynamic_cast<ZStandInObject<1>*>(object.Get()), nullptr) << row.name;
        EXPECT_EQ(object->GetType(), row.type);
        EXPECT_EQ(ktest::Utf8(object->GetTypeName()), row.name);
        EXPECT_EQ(object->GetClassId(), GetZObjectTypeInfo(row.type)->ClassId()) << row.name;
        EXPECT_EQ(dynamic_cast<IZMusicNode*>(object.Get()) != nullptr, row.node) << row.name;
        if (row.node)
        {
            EXPECT_NE(object->GetPositionAware(), nullptr) << row.name;
            EXPECT_NE(object->GetStateAware(), nullptr) << row.name;
            EXPECT_NE(object->GetEffectAware(), nullptr) << row.name;
            EXPECT_NE(object->GetModifierAware(), nullptr) << row.name;
            EXPECT_NE(object->GetParamControlAware(), nullptr) << row.name;
        }
    }
    EXPECT_NE(dynamic_cast<ZMusicRndSeqContainer*>(Music(ZObjectType_MusicPlaylistContainer, L"P").Get()), nullptr);
    EXPECT_NE(Music(ZObjectType_MusicSwitchContainer, L"S")->GetMultiSwitchAware(), nullptr);
    EXPECT_NE(Music(ZObjectType_MusicSegment, L"S")->GetMusicStingerAware(), nullptr);
    EXPECT_NE(Music(ZObjectType_MusicTrack, L"T")->GetSwitchAware(), nullptr);
    EXPECT_EQ(Music(ZObjectType_MusicTrack, L"T")->GetMusicStingerAware(), nullptr);

    CSmartPtr<IZObject> cue = Music(ZObjectType_MusicCue, L"Cue");
    EXPECT_EQ(cue->GetPositionAware(), nullptr);
    EXPECT_EQ(cue->GetStateAware(), nullptr);
    EXPECT_EQ(cue->GetEffectAware(), nullptr);
    EXPECT_EQ(cue->GetModifierAware(), nullptr);
    EXPECT_EQ(cue->GetParamControlAware(), nullptr);
    EXPECT_NE(Music(ZObjectType_MusicPlaylistItem, L"Item")->GetModifierAware(), nullptr);
}

TEST_F(MusicFamily, TheMusicLoadMessagesAreWarningsWithTheirExactTexts)
{
    const std::pair<const char*, const wchar_t*> messages[] = {
        {"MusicSegmentNoEntryMarker", L"The Music Segment '{0}' does not have a Entry Cue.  The Entry Cue has been created."},
        {"MusicSegmentNoExitMarker", L"The Music Segment '{0}' does not have a Exit Cue.  The Exit Cue has been created."},
        {"MusicEventCueNoEventReference",
         L"The Music Track Sequence '{0}' has a Music Event Cue that is referencing an event '{1}' that does not exist. "
         L"The Music Event Cue has been discarded."},
        {"MusicTrackMissingSource",
         L"The Music Track '{0}' has clip(s) missing audio sources.  The clip(s) have been removed."},
        {"MusicClipDurationIsZero",
         L"The music clip '{0}' has a duration of zero. The duration will be set to 1 second."},
        {"MusicClipCurveAdjusted", L"The curve range was adjusted for one of the automation curves of '{0}'."},
        {"MusicPlaylistNoRoot",
         L"No playlist was found in the Music Playlist Container '{0}'.  An empty playlist was created."},
        {"MusicPlaylistItemSegmentReferenceMissing",
         L"The Music Playlist Container '{0}' playlist has an item not referencing any Music Segment.  The playlist "
         L"item has been discarded."},
        {"MusicPlaylistItemNonChildReference",
         L"The Music Playlist Container '{0}' has a playlist item that is referencing a Music Segment '{1}' that is "
         L"not a child of the container.  The playlist item has been discarded."},
        {"MusicTransitionAwareInvalidContext",
         L"{0} '{1}' had an invalid music transition '{2}' (from '{3}' to '{4}') referencing an object that does not "
         L"exist or that is not a descendant. The transition was discarded."},
        {"MusicTransitionInvalidJumpToPlaylistItem",
         L"The object '{0}' has a transition '{1}' to destination '{2}' which has an invalid 'Jump to playlist item'.  "
         L"The 'Jump to playlist item' has been reset to the playlist root."},
        {"MusicTransitionTransitionObjectReference",
         L"The Music Transition for {0} '{1}' has a reference to the Transition Object '{2}' that does not exist.  "
         L"This information has been discarded."},
        {"MusicTransitionJumpToPlaylistItemReference",
         L"The Music Transition for {0} '{1}' has a reference to a Music Random Sequence Container playlist item that "
         L"does not exist.  This information has been discarded."},
        {"MusicStingerReference",
         L"The Music Stinger owned by the {0} '{1}' had a reference to the {2} '{3}' that does not exist anymore.  The "
         L"reference has been removed."},
        {"MusicSwitchContInvalidSwitch",
         L"The Music Switch Container '{0}' assignation table reference an invalid switch/state '{1}'."},
        {"MusicSwitchContInvalidChild",
         L"The Music Switch Container '{0}' assignation table reference an invalid child '{1}'."},
    };
    for (const auto& [id, text] : messages)
    {
        const LogCentralMessages::Definition* pDefinition = LogCentralMessages::Find(ROString(id));
        ASSERT_NE(pDefinition, nullptr) << id;
        EXPECT_EQ(pDefinition->m_eSeverity, ILogCentral::Warning) << id;
        EXPECT_EQ(pDefinition->m_eChannel, ILogCentral::ProjectLoad) << id;
        EXPECT_EQ(ktest::Utf8(pDefinition->m_text), ktest::Utf8(CStdStr<wchar_t>(text))) << id;
    }
}

// The loading bit alone mutes nothing; the notifications-off bit and temporary objects do.
TEST_F(MusicFamily, MusicNotificationsAreMutedOnlyByTheMuteBitOrATemporaryObject)
{
    CSmartPtr<IZObject> segment = Music(ZObjectType_MusicSegment, L"Seg");
    CSmartPtr<IZObject> temporary = Music(ZObjectType_MusicSegment, L"Temp", 0x1u);
    m_music.clear();
    MusicNotify::FireInteractiveMusic(MusicNotify::rosTempoChanged, segment.Get());
    segment->PushStateFlags(IPropertySet::State_Loading);
    MusicNotify::FireInteractiveMusic(MusicNotify::rosTempoChanged, segment.Get());
    segment->PushStateFlags(IPropertySet::State_NotificationsOff);
    MusicNotify::FireInteractiveMusic(MusicNotify::rosTempoChanged, segment.Get());
    MusicNotify::FireInteractiveMusic(MusicNotify::rosTempoChanged, temporary.Get());
    MusicNotify::FireInteractiveMusic(MusicNotify::rosTempoChanged, nullptr);
    EXPECT_EQ(m_music, (std::vector<std::string>{"TempoChanged Seg", "TempoChanged Seg"}));
}

TEST_F(MusicFamily, ACueNotificationNeedsASegmentAndAlwaysReleasesTheCue)
{
    CSmartPtr<IZObject> segment = Music(ZObjectType_MusicSegment, L"Seg");
    CSmartPtr<IZObject> cue = Music(ZObjectType_MusicCue, L"Cue");
    m_music.clear();
    const std::uint32_t count = cue->AddRef() - 1;
    cue->Release();

    MusicNotify::FireCueChanged(MusicNotify::rosCueAdded, CSmartPtr<IZObject>(cue.Get()), nullptr);
    EXPECT_TRUE(m_music.empty());
    MusicNotify::FireCueChanged(MusicNotify::rosCueAdded, CSmartPtr<IZObject>(cue.Get()), segment.Get());
    EXPECT_EQ(m_music, std::vector<std::string>{"CueAdded Seg Cue"});
    EXPECT_EQ(cue->AddRef() - 1, count) << "every count handed over is released";
    cue->Release();
}
