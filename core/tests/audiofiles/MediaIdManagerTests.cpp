// The media id registry: file and user records, per-platform ids, the owner of each id, undo of
// id changes and removed users, and the dirty state with change tracking.
#include "common/ProjectTestDoubles.h"
#include "core/audiofiles/MediaIdManager.h"
#include "core/audiofiles/MediaIdUndo.h"
#include "base/strings/GuidText.h"
#include "core/objectmodel/Platforms.h"

namespace
{
using namespace ptest;
constexpr std::uint32_t kMediaIdLanguage = 393239870u;

class MediaIdTestManager final : public MediaIdManager
{
public:
    MediaIdTestManager() { Publish(); }
    bool AdjustConversionHash(IZObject*, const GUID&, std::uint32_t&) override { return false; }
};

class MediaIdTestPlatforms : public IProjectPlatforms
{
public:
    std::vector<GUID> GetPlatformList() const override { return {ktest::MakeGuid(1), ktest::MakeGuid(2)}; }
};

// A source that counts how often its work unit is marked modified.
class MediaIdTestSource final : public mtest::TestClass<mtest::SourceStub<ZAudioSourceBase<IAudioSourceBase>>, ZObjectType_AudioFileSource>
{
public:
    void MarkModified() override { ++m_marks; }
    int m_marks = 0;
};

class MediaIdManagerTest : public ktest::KernelFixture
{
protected:
    MediaIdManagerTest()
    {
        m_pNotify->Register(rosMediaIdManager, NotifyHandler(this, &MediaIdManagerTest::OnDirty));
    }
    CSmartPtr<MediaIdTestSource> Source()
    {
        CSmartPtr<MediaIdTestSource> source;
        source.Attach(new MediaIdTestSource());
        source->SetGuid(za::CreateGuid());
        return source;
    }
    void OnDirty(CNotifyItemBase* in_pItem) { m_dirty.push_back(in_pItem->GetName().c_str()); }

    const GUID m_p1 = ktest::MakeGuid(1);
    const GUID m_p2 = ktest::MakeGuid(2);
    MediaIdTestPlatforms m_platforms;
    KernelSeam<IProjectPlatforms>::Scoped m_seam{m_platforms};
    ktest::TestUndoMgr m_undo;
    MediaIdTestManager m_sut;
    std::vector<std::string> m_dirty;
};

TEST(MediaIds, DefaultStaysOnceSetAndPlatformsEqualToItHaveNoEntry)
{
    const GUID platform = ktest::MakeGuid(1);
    MediaIdManager::MediaIds ids;
    EXPECT_TRUE(ids.Empty());
    ids.Set(GUID{}, 5);
    ids.Set(GUID{}, 7);
    EXPECT_EQ(ids.Get(GUID{}), 5u);
    ids.Set(platform, 9);
    EXPECT_EQ(ids.Get(platform), 9u);
    EXPECT_EQ(ids.Get(ktest::MakeGuid(2)), 5u);
    MediaIdManager::MediaIds other = ids;
    EXPECT_TRUE(other == ids);
    ids.Set(platform, 5);
    EXPECT_TRUE(ids.GetPlatformIds().empty());
    EXPECT_TRUE(other != ids);

    MediaIdManager::ConversionHashes hashes;
    EXPECT_FALSE(hashes.Set(platform, 0)) << "a missing entry counts as 0";
    EXPECT_TRUE(hashes.Set(platform, 42));
    EXPECT_FALSE(hashes.Set(platform, 42));
    EXPECT_EQ(hashes.Get(platform), 42u);
    EXPECT_EQ(hashes.Get(GUID{}), 0u);
}

TEST_F(MediaIdManagerTest, OneRecordPerFileNamedByItsLastSpelling)
{
    auto a = Source();
    auto b = Source();
    const auto first = m_sut.AddAudioFileUsage(kMediaIdLanguage, a.Get(), L"Music\\Intro.WAV");
    const auto second = m_sut.AddAudioFileUsage(kMediaIdLanguage, b.Get(), L"music\\intro.wav");
    EXPECT_EQ(first.m_pRecord, second.m_pRecord);
    EXPECT_NE(first.m_pUser, second.m_pUser);
    EXPECT_EQ(m_sut.GetLanguages().at(kMediaIdLanguage).size(), 1u);
    EXPECT_EQ(Utf8(first.m_pRecord->m_registeredName), "music\\intro.wav");
    EXPECT_TRUE(m_sut.IsAudioFileUsed(L"MUSIC\\INTRO.wav", kMediaIdLanguage));
    EXPECT_FALSE(m_sut.IsAudioFileUsed(L"music\\intro.wav", 7u));

    std::vector<IZObject*> users;
    EXPECT_TRUE(m_sut.GetAudioFileUsage(L"music\\Intro.wav", kMediaIdLanguage, users));
    EXPECT_EQ(users.size(), 2u);
    for (IZObject* pUser : users)
        pUser->Release();
    EXPECT_FALSE(m_sut.GetAudioFileUsage(L"other.wav", kMediaIdLanguage, users));

    // A user known only from the media-ids document has no object.
    MediaIdAudioFileRecord& record = *first.m_pRecord;
    record.m_users.clear();
    record.m_users[ktest::MakeGuid(9)];
    users.clear();
    EXPECT_TRUE(m_sut.GetAudioFileUsage(L"music\\intro.wav", kMediaIdLanguage, users));
    EXPECT_TRUE(users.empty());
}

TEST_F(MediaIdManagerTest, WritingIdsPerPlatformAndRegisteringTheirOwner)
{
    auto a = Source();
    auto b = Source();
    const auto usage = m_sut.AddAudioFileUsage(kMediaIdLanguage, a.Get(), L"a.wav");
    const auto other = m_sut.AddAudioFileUsage(kMediaIdLanguage, b.Get(), L"b.wav");
    EXPECT_FALSE(m_sut.SetMediaId(usage, GUID{}, 0));
    EXPECT_TRUE(MediaIdManager::GetMediaIds(usage).Empty());

    EXPECT_TRUE(m_sut.SetMediaId(usage, GUID{}, 5));
    EXPECT_EQ(MediaIdManager::GetMediaIds(usage).GetDefault(), 5u);
    // The null platform on a user with ids writes each platform's id, not the default.
    EXPECT_TRUE(m_sut.SetMediaId(usage, GUID{}, 8));
    EXPECT_EQ(MediaIdManager::GetMediaIds(usage).GetDefault(), 5u);
    EXPECT_EQ(MediaIdManager::GetMediaId(usage, m_p1), 8u);
    EXPECT_EQ(MediaIdManager::GetMediaId(usage, m_p2), 8u);
    EXPECT_TRUE(m_sut.SetMediaId(usage, GUID{}, 5));
    EXPECT_TRUE(MediaIdManager::GetMediaIds(usage).GetPlatformIds().empty());

    usage.CopyMediaId(GUID{}, m_p1);
    EXPECT_EQ(MediaIdManager::GetMediaId(usage, m_p1), 5u);
    EXPECT_EQ(MediaIdManager::GetMediaId(IManagedFile::CachedFileUsage{}, m_p1), 0u);

    // An id owned by another file stays that file's.
    EXPECT_TRUE(m_sut.SetMediaId(other, m_p1, 8));
    EXPECT_EQ(Utf8(m_sut.MediaIdToFileName(5)), "a.wav");
    EXPECT_EQ(Utf8(m_sut.MediaIdToFileName(8)), "a.wav");
    EXPECT_EQ(other.m_pRecord->m_ownedIds, (std::set<std::uint32_t>{8}));
    EXPECT_TRUE(m_sut.MediaIdToFileName(77).empty());

    m_sut.Clear();
    EXPECT_TRUE(m_sut.GetLanguages().empty());
    EXPECT_TRUE(m_sut.MediaIdToFileName(5).empty());
}

TEST_F(MediaIdManagerTest, RemovingTheLastUserKeepsTheFileAndItsIdsAndUndoGivesThemBack)
{
    auto a = Source();
    auto usage = m_sut.AddAudioFileUsage(kMediaIdLanguage, a.Get(), L"a.wav");
    m_sut.SetMediaId(usage, GUID{}, 5);
    m_sut.SetMediaId(usage, m_p2, 6);
    MediaIdAudioFileRecord* pRecord = usage.m_pRecord;

    MediaIdUndo_DeleteUser undo(m_sut, *pRecord, a->GetGuid(), usage.m_pUser->m_mediaIds);
    m_undo.m_events.clear();
    m_sut.RemoveAudioFileUsage(kMediaIdLanguage, a.Get(), L"A.wav");
    EXPECT_EQ(m_undo.m_events, std::vector<std::string>{"Set Media ID"});
    EXPECT_FALSE(m_sut.IsAudioFileUsed(L"a.wav", kMediaIdLanguage));
    EXPECT_EQ(Utf8(m_sut.MediaIdToFileName(6)), "a.wav");
    EXPECT_EQ(pRecord->m_ownedIds, (std::set<std::uint32_t>{5, 6}));
    EXPECT_FALSE(undo.Undo()) << "the object has not registered again";

    usage = m_sut.AddAudioFileUsage(kMediaIdLanguage, a.Get(), L"a.wav");
    EXPECT_EQ(usage.m_pRecord, pRecord);
    EXPECT_TRUE(MediaIdManager::GetMediaIds(usage).Empty());
    EXPECT_TRUE(undo.Undo());
    EXPECT_EQ(MediaIdManager::GetMediaId(usage, m_p1), 5u);
    EXPECT_EQ(MediaIdManager::GetMediaId(usage, m_p2), 6u);

    MediaIdUndo_SetId setId(m_sut, *pRecord, a->GetGuid(), m_p1, 5, 9);
    EXPECT_TRUE(setId.Redo());
    EXPECT_EQ(MediaIdManager::GetMediaId(usage, m_p1), 9u);
    EXPECT_TRUE(setId.Undo());
    EXPECT_EQ(MediaIdManager::GetMediaId(usage, m_p1), 5u);
    CStdStr<wchar_t> text;
    setId.GetDebugString(L"> ", text);
    EXPECT_EQ(Utf8(text), "> Set Media ID (" + Utf8(StringHelp::ConvertDvGuidToString(a->GetGuid())) + " - a.wav)");
}

TEST_F(MediaIdManagerTest, ChangeTrackingDecidesWhetherWorkUnitsAndListenersHear)
{
    auto a = Source();
    m_sut.SetChangeTracking(false);
    const auto usage = m_sut.AddAudioFileUsage(kMediaIdLanguage, a.Get(), L"a.wav");
    EXPECT_TRUE(m_sut.SetMediaId(usage, m_p1, 3));
    EXPECT_EQ(MediaIdManager::GetMediaId(usage, m_p1), 3u);
    EXPECT_EQ(a->m_marks, 0);
    EXPECT_FALSE(m_sut.IsDirty());
    EXPECT_TRUE(m_dirty.empty());

    m_sut.SetChangeTracking(true);
    EXPECT_TRUE(m_sut.SetMediaId(usage, m_p1, 4));
    EXPECT_TRUE(m_sut.SetMediaId(usage, m_p2, 4));
    EXPECT_EQ(a->m_marks, 2);
    EXPECT_TRUE(m_sut.IsDirty());
    EXPECT_EQ(m_dirty, std::vector<std::string>{"DirtyChanged"}) << "sent once when the flag is raised";
    EXPECT_TRUE(m_sut.SetMediaId(usage, m_p2, 4));
    EXPECT_EQ(a->m_marks, 2) << "an unchanged id marks nothing";
    m_sut.ClearDirty();
    m_sut.ClearDirty();
    EXPECT_EQ(m_dirty.size(), 2u);
}
} // namespace
