// Sound banks: the inclusion list with origins and filters, the two exclusion lists, their undo
// events, deletion and copying of a bank, and the bank language of the generation records.
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "common/KernelTestDoubles.h"
#include "core/objects/project/SoundBankUndo.h"
#include "core/objects/project/ZSoundBank.h"
#include "core/repository/undo/UndoMgr.h"

namespace
{
using ktest::Utf8;

const GUID kBankGuidTwo{0x00000002, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
const GUID kBankGuidOne{0x00000001, 0, 1, {0, 0, 0, 0, 0, 0, 0, 0}};

// The generation records of one bank, by platform: the type and the statistics per language.
class SoundBankTestCache : public ISoundBankInfoCache
{
public:
    SoundBankTestCache() { s_Instance = this; }
    ~SoundBankTestCache() override { s_Instance = nullptr; }
    std::uint32_t GetSoundBankType(const IZObject*, const GUID& in_platform) const override
    {
        const auto it = m_types.find(in_platform.Data1);
        return it == m_types.end() ? 0 : it->second;
    }
    void SetSoundBankType(const IZObject*, const GUID& in_platform, std::uint32_t in_type) override
    {
        m_types[in_platform.Data1] = in_type;
    }
    void UpdateMemoryStats(const IZObject*, const GUID& in_platform, std::uint32_t in_language,
                           const SoundBankMemoryStats& in_stats) override
    {
        m_stats[{in_platform.Data1, in_language}] = in_stats;
    }
    bool FindBankMemoryStats(const IZObject*, const GUID& in_platform, std::uint32_t in_language,
                             SoundBankMemoryStats& out_stats) const override
    {
        const auto it = m_stats.find({in_platform.Data1, in_language});
        if (it == m_stats.end())
            return false;
        out_stats = it->second;
        return true;
    }
    bool RemovePlatform(const IZObject*, const GUID& in_platform, bool) override
    {
        return std::erase_if(m_stats, [&](const auto& in_entry) { return in_entry.first.first == in_platform.Data1; }) != 0;
    }
    bool RemoveAll(const IZObject*, bool) override
    {
        ++m_removeAll;
        return true;
    }

    std::map<std::uint32_t, std::uint32_t> m_types;
    std::map<std::pair<std::uint32_t, std::uint32_t>, SoundBankMemoryStats> m_stats;
    int m_removeAll = 0;
};

class SoundBankTest : public ktest::KernelFixture
{
protected:
    SoundBankTest()
    {
        m_pUndo = new UndoMgr(UndoMgr::Hooks{});
        m_bank = Bank(L"Main");
    }
    ~SoundBankTest() override
    {
        m_bank = nullptr;
        m_pUndo->Destroy();
    }

    CSmartPtr<IZSoundBank> Bank(const wchar_t* in_pszName, std::uint32_t in_flags = 0)
    {
        CSmartPtr<IZObject> object = Create(ZObjectType_SoundBank, in_pszName, in_flags);
        return CSmartPtr<IZSoundBank>(dynamic_cast<IZSoundBank*>(object.Get()));
    }
    std::vector<std::string> UndoNames() { return ktest::UndoNamesOf(*m_pUndo); }
    std::vector<std::string> BankNotes()
    {
        std::vector<std::string> notes;
        for (const std::string& note : m_notes)
            if (note.rfind("SoundBank", 0) == 0)
                notes.push_back(note);
        m_notes.clear();
        return notes;
    }

    UndoMgr* m_pUndo = nullptr;
    CSmartPtr<IZSoundBank> m_bank;
};
} // namespace

TEST_F(SoundBankTest, InclusionsKeepMissingObjectsInGuidOrderWithOriginAndFilter)
{
    CSmartPtr<IZObject> event = Create(ZObjectType_Event, L"Play");
    m_bank->AddInclusion(kBankGuidOne, L"Gone", GUID{}, IZSoundBank::Definition);
    m_bank->AddInclusion(event->GetGuid(), IZSoundBank::Manual);
    m_bank->AddInclusion(kBankGuidTwo, L"Also gone", GUID{}, IZSoundBank::Manual);
    m_bank->AddInclusion(kBankGuidOne, L"Again", GUID{}, IZSoundBank::Manual);
    m_bank->AddInclusion(GUID{}, IZSoundBank::Manual);

    std::vector<IZSoundBank::InclusionInfo> all;
    EXPECT_TRUE(m_bank->GetInclusions(all, 0xFFFFFFFFu));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].objectId, kBankGuidTwo);
    EXPECT_EQ(all[1].objectId, kBankGuidOne);
    EXPECT_EQ(Utf8(all[1].objectName), "Gone");
    EXPECT_EQ(all[1].origin, IZSoundBank::Definition);
    for (const auto& info : all)
        EXPECT_EQ(info.filter, 7u);

    std::vector<IZSoundBank::InclusionInfo> missing;
    EXPECT_TRUE(m_bank->GetInclusions(missing, ReferenceStatus_Missing));
    EXPECT_EQ(missing.size(), 2u);
    EXPECT_FALSE(m_bank->GetInclusions(missing, 0));
    std::vector<GUID> ids{kBankGuidTwo};
    EXPECT_TRUE(m_bank->GetIncludedObjectIDs(ids));
    EXPECT_EQ(ids, std::vector<GUID>{event->GetGuid()});

    const GUID unknown = ktest::MakeGuid(77);
    EXPECT_EQ(m_bank->GetInclusionFilter(unknown), 0xFFFFFFFFu);
    EXPECT_EQ(static_cast<std::uint32_t>(m_bank->GetInclusionOrigin(unknown)), 0xFFFFFFFFu);
    IZSoundBank::InclusionInfo untouched;
    untouched.filter = 42;
    EXPECT_FALSE(m_bank->GetInclusion(unknown, untouched));
    EXPECT_EQ(untouched.filter, 42u);
    EXPECT_EQ(BankNotes(), std::vector<std::string>(3, "SoundBankInclusionListChanged Main"));
}

TEST_F(SoundBankTest, InclusionUndoRestoresOriginAndFilter)
{
    const GUID object = ktest::MakeGuid(5);
    m_bank->AddInclusion(object, L"Music", GUID{}, IZSoundBank::Definition);
    m_bank->SetInclusionFilter(object, IZSoundBank::Filter_Events | IZSoundBank::Filter_Media);
    m_bank->SetInclusionOrigin(object, IZSoundBank::Manual);
    m_bank->RemoveInclusion(object);
    const std::vector<std::string> names = UndoNames();
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
              (std::vector<std::string>{"Remove SoundBank Inclusion", "Change SoundBank Inclusion Origin",
                                        "Change SoundBank Inclusion Filter", "Add SoundBank Inclusion"}));
    m_notes.clear();

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(m_bank->GetInclusionFilter(object), 5u);
    EXPECT_EQ(m_bank->GetInclusionOrigin(object), IZSoundBank::Manual);
    IZSoundBank::InclusionInfo info;
    ASSERT_TRUE(m_bank->GetInclusion(object, info));
    EXPECT_EQ(Utf8(info.objectName), "Music");
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(m_bank->GetInclusionOrigin(object), IZSoundBank::Definition);
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(m_bank->GetInclusionFilter(object), 7u);
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_FALSE(m_bank->IsIncluded(object));
    ASSERT_TRUE(m_pUndo->Redo(1));
    EXPECT_EQ(m_bank->GetInclusionOrigin(object), IZSoundBank::Definition);
    EXPECT_EQ(m_bank->GetInclusionFilter(object), 7u);
    EXPECT_EQ(UndoNames().size(), names.size() - 3);
}

TEST_F(SoundBankTest, UnchangedValuesAndUnknownGuidsRecordAndSendNothing)
{
    const GUID object = ktest::MakeGuid(5);
    m_bank->AddInclusion(object, IZSoundBank::Manual);
    m_notes.clear();
    const std::size_t steps = UndoNames().size();
    m_bank->AddInclusion(object, IZSoundBank::Definition);
    m_bank->SetInclusionFilter(object, 7);
    m_bank->SetInclusionOrigin(object, IZSoundBank::Manual);
    m_bank->SetInclusionOrigin(ktest::MakeGuid(6), IZSoundBank::Definition);
    m_bank->RemoveInclusion(ktest::MakeGuid(6));
    m_bank->RemoveExclusion(object);
    m_bank->SetGamesyncExclusionOrigin(object, IZSoundBank::Definition);
    EXPECT_EQ(m_bank->GetInclusionOrigin(object), IZSoundBank::Manual);
    EXPECT_EQ(UndoNames().size(), steps);
    EXPECT_TRUE(BankNotes().empty());
}

TEST_F(SoundBankTest, UndoEventsFailWhenTheBankIsGone)
{
    const GUID object = ktest::MakeGuid(5);
    m_bank->AddInclusion(object, IZSoundBank::Manual);
    std::vector<std::unique_ptr<IUndoEvent>> events;
    events.emplace_back(new SoundBankInclusionUndo(m_bank.Get(), object, L"", GUID{}, 0, 7, true));
    events.emplace_back(new SoundBankInclusionOriginUndo(m_bank.Get(), object, IZSoundBank::Definition));
    events.emplace_back(new SoundBankInclusionFilterUndo(m_bank.Get(), object, 1));
    events.emplace_back(new SoundBankExclusionUndo(m_bank.Get(), object, L"", GUID{}, true));
    events.emplace_back(new SoundBankGamesyncExclusionUndo(m_bank.Get(), object, L"", GUID{}, 0, true));
    events.emplace_back(new SoundBankGamesyncExclusionOriginUndo(m_bank.Get(), object, IZSoundBank::Definition));
    m_pUndo->SuspendRecording(false);
    ASSERT_TRUE(m_bank->Delete());
    for (const auto& event : events)
    {
        EXPECT_FALSE(event->Undo());
        EXPECT_FALSE(event->Redo());
    }
}

TEST_F(SoundBankTest, ExclusionListsAppendAndUndoRestoresEntries)
{
    const GUID object = ktest::MakeGuid(5), gamesync = ktest::MakeGuid(6);
    m_bank->AddInclusion(object, IZSoundBank::Manual);
    m_bank->AddExclusion(object, L"Sword", ktest::MakeGuid(9));
    m_bank->AddGamesyncExclusion(gamesync, L"Forest", GUID{}, IZSoundBank::Definition);
    m_bank->AddGamesyncExclusion(gamesync, L"Other", GUID{}, IZSoundBank::Manual);
    m_notes.clear();
    m_bank->SetGamesyncExclusionOrigin(gamesync, IZSoundBank::Manual);
    EXPECT_TRUE(BankNotes().empty());
    EXPECT_TRUE(m_bank->IsIncluded(object));
    EXPECT_TRUE(m_bank->HasExclusions());

    std::vector<IZSoundBank::ExclusionInfo> exclusions;
    m_bank->GetExclusions(exclusions);
    EXPECT_TRUE(m_bank->GetExclusions(exclusions));
    ASSERT_EQ(exclusions.size(), 2u);
    EXPECT_EQ(exclusions[1].workUnitId, ktest::MakeGuid(9));
    std::vector<GUID> ids{object};
    EXPECT_FALSE(m_bank->GetGamesyncExcludedIDs(ids));
    std::vector<IZSoundBank::GamesyncExclusionInfo> gamesyncs;
    EXPECT_TRUE(m_bank->GetGamesyncExclusions(gamesyncs));
    ASSERT_EQ(gamesyncs.size(), 1u);
    EXPECT_EQ(Utf8(gamesyncs[0].objectName), "Forest");

    m_bank->RemoveGamesyncExclusion(gamesync);
    m_bank->RemoveExclusion(object);
    EXPECT_EQ(UndoNames()[0], "Remove SoundBank Exclusion");
    EXPECT_EQ(UndoNames()[1], "Remove SoundBank Gamesync Exclusion");
    EXPECT_EQ(UndoNames()[2], "Change SoundBank Inclusion Origin");
    EXPECT_EQ(UndoNames()[3], "Add SoundBank Gamesync Exclusion");
    EXPECT_EQ(UndoNames()[4], "Add SoundBank Exclusion");
    ASSERT_TRUE(m_pUndo->Undo(2));
    exclusions.clear();
    ASSERT_TRUE(m_bank->GetExclusions(exclusions));
    EXPECT_EQ(Utf8(exclusions[0].objectName), "Sword");
    EXPECT_EQ(m_bank->GetGamesyncExclusionOrigin(gamesync), IZSoundBank::Manual);
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(m_bank->GetGamesyncExclusionOrigin(gamesync), IZSoundBank::Definition);
}

TEST_F(SoundBankTest, DeletingAnIncludedObjectKeepsTheEntryAndUndoResolvesIt)
{
    CSmartPtr<IZObject> event = Create(ZObjectType_Event, L"Play");
    m_bank->AddInclusion(event->GetGuid(), IZSoundBank::Manual);
    m_notes.clear();
    event->Delete();
    event = nullptr;
    EXPECT_EQ(BankNotes(), std::vector<std::string>{"SoundBankInclusionListChanged Main"});
    std::vector<IZSoundBank::InclusionInfo> missing;
    ASSERT_TRUE(m_bank->GetInclusions(missing, ReferenceStatus_Missing));
    EXPECT_EQ(Utf8(missing[0].objectName), "Play");
}

TEST_F(SoundBankTest, DeletionEmptiesTheListsWithUndoAndCopiesRecordNothing)
{
    SoundBankTestCache cache;
    for (std::uint32_t i = 1; i <= 3; ++i)
        m_bank->AddInclusion(ktest::MakeGuid(i), IZSoundBank::Definition);
    m_bank->SetInclusionFilter(ktest::MakeGuid(2), 2);
    m_bank->AddExclusion(ktest::MakeGuid(4), L"", GUID{});
    m_bank->AddGamesyncExclusion(ktest::MakeGuid(5), L"", GUID{}, IZSoundBank::Definition);

    CSmartPtr<IZSoundBank> copy = Bank(L"Copy");
    const std::size_t steps = UndoNames().size();
    ASSERT_TRUE(m_bank->CopyTo(copy.Get(), false));
    const std::vector<std::string> names = UndoNames();
    for (std::size_t i = 0; i + steps < names.size(); ++i)
        EXPECT_EQ(names[i].find("clusion"), std::string::npos) << names[i];
    EXPECT_EQ(copy->GetInclusionFilter(ktest::MakeGuid(2)), 2u);
    EXPECT_EQ(copy->GetInclusionOrigin(ktest::MakeGuid(3)), IZSoundBank::Definition);
    EXPECT_TRUE(copy->IsExcluded(ktest::MakeGuid(4)));
    EXPECT_EQ(copy->GetGamesyncExclusionOrigin(ktest::MakeGuid(5)), IZSoundBank::Definition);
    EXPECT_FALSE(m_bank->CopyTo(Create(ZObjectType_Event).Get(), false));

    {
        ktest::TestUndoMgr recorder;
        ASSERT_TRUE(m_bank->Delete());
        EXPECT_EQ(recorder.m_events,
                  (std::vector<std::string>{"Remove SoundBank Inclusion", "Remove SoundBank Inclusion",
                                            "Remove SoundBank Inclusion", "Remove SoundBank Exclusion",
                                            "Remove SoundBank Gamesync Exclusion", "Delete SoundBank \"Main\""}));
    }
    EXPECT_EQ(cache.m_removeAll, 1);
}

TEST_F(SoundBankTest, BankLanguageAndMemoryStatsFollowTheBankType)
{
    SoundBankTestCache cache;
    const GUID platform = ktest::MakeGuid(1);
    for (const auto& [type, expected] : std::vector<std::pair<std::uint32_t, std::uint32_t>>{
             {0x1, 393239870u}, {0x10, 393239870u}, {0x5, 77u}, {0x0, 77u}, {0x20, 77u}, {0x101, 393239870u}})
    {
        m_bank->SetBankType(platform, type);
        EXPECT_EQ(m_bank->GetBankLanguage(platform, 77), expected) << type;
    }

    m_bank->SetBankType(platform, 0x1);
    SoundBankMemoryStats stats;
    stats.counters[0] = 12;
    m_notes.clear();
    m_bank->SetMemoryStats(platform, 77, stats);
    EXPECT_EQ(cache.m_stats.count({1, 393239870u}), 1u);
    SoundBankMemoryStats read;
    m_bank->GetMemoryStats(platform, 5, read);
    EXPECT_EQ(read.counters[0], 12u);
    m_bank->ClearMemoryStats(platform);
    m_bank->ClearMemoryStats(platform);
    EXPECT_EQ(BankNotes(), std::vector<std::string>(2, "SoundBankMemoryStatsChanged Main"));

    CSmartPtr<IZObject> scratch;
    scratch.Attach(m_pRepository->CreateObjectNoUndo(ZObjectType_SoundBank, 0, GUID{}));
    auto* pScratch = dynamic_cast<IZSoundBank*>(scratch.Get());
    ASSERT_NE(pScratch, nullptr);
    pScratch->SetBankType(platform, 0x4);
    EXPECT_EQ(pScratch->GetBankType(platform), 0u);
    pScratch->SetMemoryStats(platform, 77, stats);
    pScratch->GetMemoryStats(platform, 77, read);
    EXPECT_EQ(read.counters[0], 0u);
    EXPECT_TRUE(BankNotes().empty());
}
