// Media id assignment: ids proposed by the users' GUIDs, sharing between users with equal
// conversion hashes, new ids for users that change, reuse of ids a file owns, settling of ids
// that two files claim, the default id over all platforms, and a disabled manager.
#include <gtest/gtest.h>

#include "audiofiles/AudioFilesTestSupport.h"
#include "common/ObjectHelperDoubles.h"

namespace
{
using aftest::AudioFilesFixture;
constexpr std::uint32_t kIdLanguage = AudioFileLanguages::k_uSfxId;

// A user of an audio file with a conversion hash the test sets.
class IdUser final : public ZTestObject, public IManagedFile
{
public:
    IdUser() : ZTestObject(ZObjectType_AudioFileSource) {}
    CStdStr<wchar_t> GetOriginalFilePath() const override { return {}; }
    CStdStr<wchar_t> GetConvertedFilePath(const GUID&, std::uint32_t, std::uint32_t) const override { return {}; }
    std::uint32_t GetLanguage() const override { return kIdLanguage; }
    void GetConversionHash(const GUID&, std::uint32_t& io_hash) const override { io_hash = m_hash; }
    const CachedFileUsage& GetFileUsage() const override { return m_usage; }

    std::uint32_t m_hash = 7;
    CachedFileUsage m_usage;
};

class MediaIdAssignment : public AudioFilesFixture
{
protected:
    MediaIdAssignment()
    {
        m_classes.Declare(kProjectClass, R"(<Property Name="MediaIDsInSingleFile" Type="bool"><DefaultValue>false</DefaultValue></Property>)");
        m_workUnit.Attach(new ohtest::TestWorkUnit(ZObjectCategories::ActorMixerHierarchy, true));
        m_pSut->SetEnabled(true);
    }
    ~MediaIdAssignment() override
    {
        for (auto& user : m_users)
            user->SetParent(nullptr, false);
    }

    // A user of the file below the work unit (none: in no work unit).
    IdUser& User(const wchar_t* in_pszFile, std::uint32_t in_guid, bool in_bInWorkUnit = true)
    {
        CSmartPtr<IdUser> user;
        user.Attach(new IdUser());
        user->SetGuid(ktest::MakeGuid(in_guid));
        if (in_bInWorkUnit)
            user->SetParent(m_workUnit.Get(), false);
        user->m_usage = m_pSut->AddAudioFileUsage(kIdLanguage, user.Get(), in_pszFile);
        m_users.push_back(user);
        return *user;
    }
    std::uint32_t Id(const IdUser& in_user, const GUID& in_platform) const
    {
        return MediaIdManager::GetMediaId(in_user.m_usage, in_platform);
    }
    // The id of the user, the same on both platforms.
    std::uint32_t Id(const IdUser& in_user) const
    {
        EXPECT_EQ(Id(in_user, m_pc), Id(in_user, m_mac)) << Utf8(in_user.GetName());
        return Id(in_user, m_pc);
    }
    void SingleFile()
    {
        m_project->EnableMediaIDsInSingleFile();
        ASSERT_TRUE(m_project->GetMediaIDsInSingleFile());
    }

    CSmartPtr<ohtest::TestWorkUnit> m_workUnit;
    std::vector<CSmartPtr<IdUser>> m_users;
};
} // namespace

TEST(MediaIdCandidate, FoldsTheFnvHashOfTheGuidBytes)
{
    GUID guid{0x12345678, 0x9ABC, 0xDEF0, {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88}};
    EXPECT_EQ(MediaIdManager::MediaIdCandidate(guid), 911653941u);
    for (std::uint32_t n = 0; n < 2000; ++n)
    {
        const std::uint32_t id = MediaIdManager::MediaIdCandidate(ktest::MakeGuid(n, static_cast<std::uint8_t>(n)));
        EXPECT_GE(id, 1u);
        EXPECT_LE(id, 0x3FFFFFFFu);
    }
}

TEST(MediaIdValues, CompactingMakesTheFirstPlatformsIdTheDefault)
{
    const GUID first = ktest::MakeGuid(1);
    const GUID second = ktest::MakeGuid(2);
    struct Case
    {
        const char* what;
        std::uint32_t defaultId, firstId, secondId;
        bool changed;
        std::uint32_t expectedDefault;
        std::size_t expectedEntries;
    };
    const Case cases[] = {
        {"ids on every platform, no default", 0, 5, 5, true, 5, 0},
        {"ids on every platform over a default", 9, 5, 6, true, 5, 1},
        {"no default, one platform", 0, 0, 6, true, 6, 0},
        {"a default and one platform of two", 9, 9, 6, false, 9, 1},
        {"nothing per platform", 9, 9, 9, false, 9, 0},
    };
    for (const Case& entry : cases)
    {
        MediaIdManager::MediaIds ids;
        ids.Set(GUID{}, entry.defaultId);
        if (entry.firstId != 0)
            ids.Set(first, entry.firstId);
        ids.Set(second, entry.secondId);
        EXPECT_EQ(ids.Compact(2), entry.changed) << entry.what;
        EXPECT_EQ(ids.GetDefault(), entry.expectedDefault) << entry.what;
        EXPECT_EQ(ids.GetPlatformIds().size(), entry.expectedEntries) << entry.what;
    }
}

TEST_F(MediaIdAssignment, NewIdsComeFromTheUsersGuidsThenFromTheIdsThatFollow)
{
    // Another file holds the first user's proposal.
    IdUser& holder = User(L"holder.wav", 90);
    ASSERT_TRUE(m_pSut->SetMediaId(holder.m_usage, GUID{}, MediaIdManager::MediaIdCandidate(ktest::MakeGuid(1))));
    IdUser& first = User(L"shared.wav", 1);
    IdUser& second = User(L"shared.wav", 2);
    m_pSut->InvalidateObjectsMediaIDs({&first}, false);
    EXPECT_EQ(Id(first), MediaIdManager::MediaIdCandidate(ktest::MakeGuid(2)));
    EXPECT_EQ(Id(second), Id(first)) << "equal conversions share the id";
    EXPECT_EQ(first.m_usage.m_pUser->m_mediaIds.GetPlatformIds().size(), 0u) << "one default for all platforms";

    // Both proposals taken: the ids after the last one, in turn.
    IdUser& holder2 = User(L"holder2.wav", 91);
    ASSERT_TRUE(m_pSut->SetMediaId(holder2.m_usage, GUID{}, MediaIdManager::MediaIdCandidate(ktest::MakeGuid(4))));
    IdUser& third = User(L"third.wav", 3);
    IdUser& fourth = User(L"third.wav", 4);
    ASSERT_TRUE(m_pSut->SetMediaId(holder2.m_usage, m_pc, MediaIdManager::MediaIdCandidate(ktest::MakeGuid(3))));
    m_pSut->InvalidateObjectsMediaIDs({&third}, false);
    EXPECT_EQ(Id(third), MediaIdManager::MediaIdCandidate(ktest::MakeGuid(4)) + 1);
    EXPECT_EQ(Id(fourth), Id(third));
    EXPECT_EQ(Utf8(m_pSut->MediaIdToFileName(Id(third))), "third.wav");
}

TEST_F(MediaIdAssignment, ASingleFileUserThatChangesLeavesTheSharedId)
{
    SingleFile();
    IdUser& a = User(L"shared.wav", 1);
    IdUser& b = User(L"shared.wav", 2);
    IdUser& c = User(L"shared.wav", 3);
    m_pSut->InvalidateAllMediaIDs();
    const std::uint32_t shared = Id(a);
    ASSERT_NE(shared, 0u);
    EXPECT_EQ(Id(b), shared);
    EXPECT_EQ(Id(c), shared);
    // Every user changes together: nobody leaves.
    for (IdUser* pUser : {&a, &b, &c})
        pUser->m_hash = 30;
    m_pSut->InvalidateAllMediaIDs();
    EXPECT_EQ(Id(a), shared);
    EXPECT_EQ(Id(b), shared);
    EXPECT_EQ(Id(c), shared);
    m_pSut->ClearDirty();

    a.m_hash = 8;
    m_pSut->InvalidateObjectsMediaIDs({&a}, false);
    EXPECT_NE(Id(a), shared);
    EXPECT_NE(Id(a), 0u);
    EXPECT_EQ(Id(b), shared);
    EXPECT_EQ(Id(c), shared);
    EXPECT_TRUE(m_pSut->IsDirty());

    // Those that change stay on their ids.
    const std::uint32_t own = Id(a);
    a.m_hash = 9;
    m_pSut->InvalidateAllMediaIDs();
    EXPECT_EQ(Id(a), own);
    b.m_hash = 11;
    c.m_hash = 11;
    // b and c left 30 together, a stays on 9.
    m_pSut->InvalidateAllMediaIDs();
    EXPECT_EQ(Id(b), shared);
    EXPECT_EQ(Id(c), shared);
}

TEST_F(MediaIdAssignment, OfTwoEqualGroupsOnOneIdTheSmallerHashLeaves)
{
    IdUser& low = User(L"split.wav", 1);
    IdUser& high = User(L"split.wav", 2);
    low.m_hash = 5;
    high.m_hash = 9;
    // As loaded: both on one id.
    ASSERT_TRUE(m_pSut->SetMediaId(low.m_usage, GUID{}, 1234));
    ASSERT_TRUE(m_pSut->SetMediaId(high.m_usage, GUID{}, 1234));
    m_pSut->InvalidateAllMediaIDs();
    EXPECT_EQ(Id(high), 1234u);
    EXPECT_NE(Id(low), 1234u);
    EXPECT_NE(Id(low), 0u);
}

TEST_F(MediaIdAssignment, AnIdTheFileOwnsButNoLongerUsesComesBeforeANewOne)
{
    SingleFile();
    IdUser& a = User(L"shared.wav", 1);
    IdUser& b = User(L"shared.wav", 2);
    m_pSut->InvalidateAllMediaIDs();
    const std::uint32_t shared = Id(a);
    // The file comes to own a second id that nobody uses.
    ASSERT_TRUE(m_pSut->SetMediaId(b.m_usage, GUID{}, 777));
    ASSERT_TRUE(m_pSut->SetMediaId(b.m_usage, GUID{}, shared));
    ASSERT_EQ(Id(b), shared);
    const std::size_t registered = m_pSut->GetRegistry().size();

    a.m_hash = 8;
    m_pSut->InvalidateObjectsMediaIDs({&a}, false);
    EXPECT_EQ(Id(a), 777u);
    EXPECT_EQ(Id(b), shared);
    EXPECT_EQ(m_pSut->GetRegistry().size(), registered) << "no new id";
}

TEST_F(MediaIdAssignment, OfTwoFilesClaimingOneIdTheOneThatIsNotItsOwnerGetsANewId)
{
    for (const bool bWholeProject : {true, false})
    {
        SCOPED_TRACE(bWholeProject ? "all ids" : "a work unit's");
        m_pSut->Clear();
        IdUser& owner = User(L"owner.wav", 10);
        IdUser& claimer = User(L"claimer.wav", 20);
        ASSERT_TRUE(m_pSut->SetMediaId(owner.m_usage, GUID{}, 4242));
        ASSERT_TRUE(m_pSut->SetMediaId(claimer.m_usage, GUID{}, 4242));
        EXPECT_EQ(Utf8(m_pSut->MediaIdToFileName(4242)), "owner.wav");

        if (bWholeProject)
            m_pSut->InvalidateAllMediaIDs();
        else
            m_pSut->InvalidateWorkUnitMediaIDs({&claimer});
        EXPECT_EQ(Id(owner), 4242u);
        EXPECT_NE(Id(claimer), 4242u);
        EXPECT_NE(Id(claimer), 0u);
        EXPECT_EQ(claimer.m_usage.m_pRecord->m_ownedIds.count(4242), 0u);
        EXPECT_EQ(Utf8(m_pSut->MediaIdToFileName(Id(claimer))), "claimer.wav");
    }
}

TEST_F(MediaIdAssignment, NothingChangesWhileDisabledOrOutsideTheHierarchy)
{
    IdUser& a = User(L"a.wav", 1);
    m_pSut->SetEnabled(false);
    m_pSut->InvalidateAllMediaIDs();
    m_pSut->InvalidateObjectsMediaIDs({&a}, true);
    EXPECT_EQ(Id(a), 0u);

    m_pSut->SetEnabled(true);
    IdUser& loose = User(L"b.wav", 2, false);
    IdUser& placed = User(L"b.wav", 3);
    m_pSut->InvalidateAllMediaIDs();
    EXPECT_NE(Id(a), 0u);
    EXPECT_EQ(Id(loose), 0u) << "a user in no work unit holds its file back";
    EXPECT_EQ(Id(placed), 0u);
}
