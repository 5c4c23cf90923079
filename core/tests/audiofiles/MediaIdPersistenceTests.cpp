// The media-id manager's side of the media-ids document: the record it fills for a save, the
// cleaning of a record, and taking a read record over.
#include "common/ProjectTestDoubles.h"
#include "core/audiofiles/MediaIdManager.h"
#include "core/audiofiles/MediaIdPersistInfo.h"
#include "core/objectmodel/Platforms.h"

namespace
{
using namespace ptest;
constexpr std::uint32_t kPersistLanguage = 393239870u;

class PersistTestManager final : public MediaIdManager
{
public:
    PersistTestManager() { Publish(); }
    bool AdjustConversionHash(IZObject*, const GUID&, std::uint32_t&) override { return false; }
};

class ThreePlatforms : public IProjectPlatforms
{
public:
    std::vector<GUID> GetPlatformList() const override
    {
        return {ktest::MakeGuid(1), ktest::MakeGuid(2), ktest::MakeGuid(3)};
    }
};

class PersistTestSource final
    : public mtest::TestClass<mtest::SourceStub<ZAudioSourceBase<IAudioSourceBase>>, ZObjectType_AudioFileSource>
{
};

MediaIdPersistInfo::ObjectEntry PersistEntry(std::uint32_t in_default, std::map<GUID, std::uint32_t, GuidLess> in_ids,
                                             std::map<GUID, std::uint32_t, GuidLess> in_hashes = {})
{
    MediaIdPersistInfo::ObjectEntry entry;
    entry.mediaIds.Set(GUID{}, in_default);
    for (const auto& [platform, id] : in_ids)
        entry.mediaIds.Set(platform, id);
    for (const auto& [platform, hash] : in_hashes)
        entry.conversionHashes.Set(platform, hash);
    return entry;
}

class MediaIdPersistence : public ktest::KernelFixture
{
protected:
    MediaIdPersistence() { m_sut.SetEnabled(true); }
    CSmartPtr<PersistTestSource> Source(const GUID& in_guid)
    {
        CSmartPtr<PersistTestSource> source;
        source.Attach(new PersistTestSource());
        source->SetGuid(in_guid);
        return source;
    }
    MediaIdPersistInfo OneFile(const GUID& in_object, MediaIdPersistInfo::ObjectEntry in_entry)
    {
        MediaIdPersistInfo info;
        MediaIdPersistInfo::FileEntry& file = info.languages[kPersistLanguage][L"intro.wav"];
        file.fileName = L"Intro.wav";
        file.objects[in_object] = std::move(in_entry);
        return info;
    }

    const GUID m_p1 = ktest::MakeGuid(1);
    const GUID m_p2 = ktest::MakeGuid(2);
    const GUID m_p3 = ktest::MakeGuid(3);
    ThreePlatforms m_platforms;
    KernelSeam<IProjectPlatforms>::Scoped m_seam{m_platforms};
    ktest::TestUndoMgr m_undo;
    PersistTestManager m_sut;
};

TEST_F(MediaIdPersistence, CleaningARecord)
{
    const GUID gone = ktest::MakeGuid(99);
    struct Case
    {
        const char* what;
        MediaIdPersistInfo::ObjectEntry in;
        bool kept;
        std::uint32_t defaultId;
        std::map<GUID, std::uint32_t, GuidLess> ids;
        std::map<GUID, std::uint32_t, GuidLess> hashes;
    };
    const Case cases[] = {
        {"default and one platform stay", PersistEntry(5, {{m_p2, 9}}), true, 5, {{m_p2, 9}}, {}},
        {"platform ids only: the first becomes the default", PersistEntry(0, {{m_p2, 7}, {m_p3, 8}}), true, 7,
         {{m_p3, 8}}, {}},
        {"a vanished platform's id and hash go", PersistEntry(5, {{gone, 6}}, {{gone, 3}, {m_p1, 4}}), true, 5, {},
         {{m_p1, 4}}},
        {"a vanished platform's id alone still names the default", PersistEntry(0, {{gone, 6}}, {{m_p1, 4}}), true, 6, {},
         {{m_p1, 4}}},
        {"no id at all: the user goes", PersistEntry(0, {}, {{m_p1, 4}}), false, 0, {}, {}},
    };
    for (const Case& c : cases)
    {
        MediaIdPersistInfo info = OneFile(ktest::MakeGuid(50), c.in);
        MediaIdManager::CleanPersistInfo(info);
        if (!c.kept)
        {
            EXPECT_TRUE(info.languages.empty()) << c.what << ": the empty file and language go too";
            continue;
        }
        ASSERT_EQ(info.languages.size(), 1u) << c.what;
        const auto& entry = info.languages.at(kPersistLanguage).at(L"intro.wav").objects.at(ktest::MakeGuid(50));
        EXPECT_EQ(entry.mediaIds.GetDefault(), c.defaultId) << c.what;
        EXPECT_EQ(entry.mediaIds.GetPlatformIds(), c.ids) << c.what;
        EXPECT_EQ(entry.conversionHashes.GetAll(), c.hashes) << c.what;
    }
}

TEST_F(MediaIdPersistence, SavingFillsEveryFileWithItsUsersAndCleansTheManager)
{
    auto a = Source(ktest::MakeGuid(10));
    const auto usage = m_sut.AddAudioFileUsage(kPersistLanguage, a.Get(), L"Music\\Intro.WAV");
    ASSERT_TRUE(m_sut.SetMediaId(usage, GUID{}, 5));
    ASSERT_TRUE(m_sut.SetMediaId(usage, m_p2, 9));
    m_sut.AddAudioFileUsage(kPersistLanguage, nullptr, L"unused.wav"); // a user without ids
    ASSERT_TRUE(m_sut.IsDirty());

    MediaIdPersistInfo info;
    EXPECT_TRUE(m_sut.PersistHandlerSave(info));
    EXPECT_FALSE(m_sut.IsDirty());
    ASSERT_EQ(info.languages.size(), 1u);
    const auto& files = info.languages.at(kPersistLanguage);
    ASSERT_EQ(files.size(), 1u) << "a file whose users have no id is left out";
    const auto& file = files.at(L"music\\intro.wav");
    EXPECT_EQ(std::wstring(file.fileName.c_str()), L"Music\\Intro.WAV");
    const auto& ids = file.objects.at(ktest::MakeGuid(10)).mediaIds;
    EXPECT_EQ(ids.GetDefault(), 5u);
    EXPECT_EQ(ids.Get(m_p1), 5u);
    EXPECT_EQ(ids.Get(m_p2), 9u);
    EXPECT_EQ(ids.Get(m_p3), 5u);
    EXPECT_EQ(ids.GetPlatformIds().size(), 1u);
}

TEST_F(MediaIdPersistence, UsersOnlyTheDocumentKnowsAreKeptOnlyWhileWorkUnitsAreLeftUnloaded)
{
    // Without unloaded work units the document may be saved whole: a user without object is
    // stale, dropped at load (the manager then dirty) and not saved.
    auto a = Source(ktest::MakeGuid(10));
    m_sut.AddAudioFileUsage(kPersistLanguage, a.Get(), L"intro.wav");
    MediaIdPersistInfo info = OneFile(ktest::MakeGuid(10), PersistEntry(0, {{m_p1, 4}, {m_p3, 6}}, {{m_p2, 77}}));
    info.languages[kPersistLanguage][L"intro.wav"].objects[ktest::MakeGuid(11)] = PersistEntry(8, {});
    m_sut.ClearDirty();

    EXPECT_TRUE(m_sut.PersistHandlerLoad(info));
    EXPECT_TRUE(m_sut.OkToSaveMediaIdFile());
    EXPECT_TRUE(m_sut.IsDirty()) << "a dropped user is a change to save";
    EXPECT_TRUE(m_sut.IsChangeTracking());
    const MediaIdAudioFileRecord& record = m_sut.GetLanguages().at(kPersistLanguage).at(L"intro.wav");
    EXPECT_EQ(std::wstring(record.m_registeredName.c_str()), L"Intro.wav") << "the document's spelling";
    ASSERT_EQ(record.m_users.size(), 1u);
    const MediaIdAudioFileUser& user = record.m_users.at(ktest::MakeGuid(10));
    EXPECT_EQ(user.m_pObject, a.Get());
    EXPECT_EQ(user.m_mediaIds.GetDefault(), 4u) << "platform ids only: the first platform's is the default";
    EXPECT_EQ(user.m_mediaIds.Get(m_p2), 4u);
    EXPECT_EQ(user.m_mediaIds.Get(m_p3), 6u);
    EXPECT_EQ(user.m_conversionHashes.Get(m_p2), 77u);
    EXPECT_EQ(std::wstring(m_sut.MediaIdToFileName(6).c_str()), L"Intro.wav");
}
} // namespace
