// The "AudioSource" notifications: the source-only events keep quiet for a held or temporary
// source while marker insertions and removals are the caller's decision; the source posts its
// markers' insertions and removals only in the edited-marker mode.
#include <gtest/gtest.h>

#include "core/objects/media/AudioSourceNotify.h"
#include "media/AudioSourceTestSupport.h"

namespace
{
using namespace srctest;

class AudioSourceNotifications : public SourceFixture
{
protected:
    void InsertMarkers(std::uint32_t in_count)
    {
        for (std::uint32_t i = 0; i < in_count; ++i)
            m_source->InsertMarker(i, 0.1 * (i + 1));
    }
};
} // namespace

TEST_F(AudioSourceNotifications, SourceEventsKeepQuietForHeldOrTemporarySourcesUnlikeMarkerEvents)
{
    CSmartPtr<IZObject> temporary = Create(ZObjectType_AudioFileSource, L"Scratch", IZObject::Creation_Temporary);
    ASSERT_TRUE(temporary);
    IZObject* pSource = m_source.Get();
    struct Case
    {
        IZObject* pObject;
        bool bHeld;
        bool bSourceEvent;
    };
    const Case cases[] = {{pSource, false, true}, {pSource, true, false}, {temporary.Get(), false, false}};
    for (const Case& c : cases)
    {
        RecordingPoster poster;
        if (c.bHeld)
            c.pObject->PushStateFlags(IPropertySet::State_NotificationsOff);
        AudioSourceNotify::FireAudioSourceNotification(AudioSourceNotify::rosFadeChanged, c.pObject);
        AudioSourceNotify::FireSourceMarkerAddRemove(c.pObject, 7, nullptr,
                                                     AudioSourceNotify::rosAudioSourceMarkerInserted);
        if (c.bHeld)
            c.pObject->PopStateFlags(IPropertySet::State_NotificationsOff);
        EXPECT_EQ(poster.m_events, c.bSourceEvent ? std::vector<std::string>{"FadeChanged"} : std::vector<std::string>{})
            << Utf8(c.pObject->GetName()) << c.bHeld;
        EXPECT_EQ(poster.m_posts, std::vector<std::string>{"inserted 7 without marker"})
            << Utf8(c.pObject->GetName()) << c.bHeld;
    }
}

TEST_F(AudioSourceNotifications, RemovingAnEditedMarkerPostsItsIndexOnlyInTheEditedMode)
{
    UseFile("Plain.wav", Silence(1.0));
    ASSERT_TRUE(Set("MarkerInputMode", za::Variant(std::int16_t(2))));
    InsertMarkers(4);
    {
        RecordingPoster poster;
        m_source->RemoveMarker(3);
        EXPECT_EQ(poster.m_posts, std::vector<std::string>{"removed 3"}) << "the marker, no property name";
    }
    {
        // The mode's own change removes the edited markers without a word about each.
        RecordingPoster poster;
        ASSERT_TRUE(Set("MarkerInputMode", za::Variant(std::int16_t(0))));
        EXPECT_TRUE(poster.m_posts.empty());
        EXPECT_EQ(poster.m_events, std::vector<std::string>{"AudioSourceMarkerModeChanged"});
    }
    for (const std::int16_t mode : {std::int16_t(0), std::int16_t(1)})
    {
        Set("MarkerInputMode", za::Variant(mode));
        InsertMarkers(4);
        RecordingPoster poster;
        m_source->RemoveMarker(3);
        EXPECT_TRUE(poster.m_posts.empty()) << mode;
    }
}
