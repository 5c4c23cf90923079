// Mixing sessions: the entry list with its clamped insertions, the undo of each entry, deletion,
// copies, and entries whose targets come, go, or live in work units that are not loaded.
#include <gtest/gtest.h>

#include "common/KernelTestDoubles.h"
#include "core/objects/mixing/ZMixingSession.h"
#include "core/objects/project/ZWorkUnit.h"
#include "core/repository/undo/UndoMgr.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
using ktest::Utf8;

class MixingSessionTest : public ktest::KernelFixture
{
protected:
    MixingSessionTest()
    {
        UndoMgr::Hooks hooks;
        hooks.tickCount = [this] { return m_uNow += 1000; };
        m_pUndo = new UndoMgr(hooks);
        m_object = Create(ZObjectType_MixingSession, L"Desk");
        m_pSession = dynamic_cast<IZMixingSession*>(m_object.Get());
        m_pNotify->Register(MixingSessionNotify::rosMixingSession, NotifyHandler(this, &MixingSessionTest::OnEntry));
    }
    ~MixingSessionTest() override
    {
        m_pNotify->Unregister(MixingSessionNotify::rosMixingSession, NotifyHandler(this, &MixingSessionTest::OnEntry));
        m_object = nullptr;
        m_pUndo->Destroy();
    }

    void OnEntry(CNotifyItemBase* in_pItem)
    {
        const auto* pParam =
            dynamic_cast<const MixingSessionNotify::MixingSessionObjectAddedRemovedParam*>(in_pItem->GetPayload());
        ASSERT_NE(pParam, nullptr);
        ASSERT_NE(pParam->m_entry.Get(), nullptr);
        m_entryNotes.push_back(std::string(in_pItem->GetName().c_str()) + " " +
                               Utf8(pParam->m_pObject->GetName()) + " " + std::to_string(pParam->m_index) + " " +
                               Utf8(pParam->m_entry->GetTargetName()));
    }
    // "name@workunit-data1" per entry, in order.
    static std::vector<std::string> Entries(const IZMixingSession* in_pSession)
    {
        std::vector<std::string> entries;
        for (const CSmartPtr<IObjectReference>& entry : in_pSession->GetObjects())
            entries.push_back(Utf8(entry->GetTargetName()) + "@" +
                              std::to_string(entry->GetTargetWorkUnitGuid().Data1) + "#" +
                              std::to_string(entry->GetTargetGuid().Data1));
        return entries;
    }
    void Insert(std::uint32_t in_index, std::uint32_t in_id, const wchar_t* in_pszName, std::uint32_t in_workUnit = 0)
    {
        m_pSession->InsertObject(in_index, ktest::MakeGuid(in_id), in_pszName,
                                 in_workUnit ? ktest::MakeGuid(in_workUnit) : GUID{});
    }
    std::vector<std::string> UndoNames() { return ktest::UndoNamesOf(*m_pUndo); }

    std::uint32_t m_uNow = 0;
    UndoMgr* m_pUndo = nullptr;
    CSmartPtr<IZObject> m_object;
    IZMixingSession* m_pSession = nullptr;
    std::vector<std::string> m_entryNotes;
};
} // namespace

TEST_F(MixingSessionTest, InsertionsPastTheEndAppendAndRemovalsOutOfRangeChangeNothing)
{
    ASSERT_NE(m_pSession, nullptr);
    Insert(5, 1, L"Music");
    Insert(0, 2, L"Voice", 70);
    Insert(7, 3, L"Ambience");
    Insert(1, 4, L"Sfx");
    EXPECT_EQ(Entries(m_pSession), (std::vector<std::string>{"Voice@70#2", "Sfx@0#4", "Music@0#1", "Ambience@0#3"}));
    EXPECT_EQ(m_entryNotes, (std::vector<std::string>{
                                "MixingSessionObjectInserted Desk 0 Music", "MixingSessionObjectInserted Desk 0 Voice",
                                "MixingSessionObjectInserted Desk 2 Ambience", "MixingSessionObjectInserted Desk 1 Sfx"}));
    for (const CSmartPtr<IObjectReference>& entry : m_pSession->GetObjects())
        EXPECT_EQ(entry->GetKind(), 6);

    m_entryNotes.clear();
    const std::size_t steps = UndoNames().size();
    EXPECT_FALSE(m_pSession->RemoveObject(4));
    EXPECT_EQ(Entries(m_pSession).size(), 4u);
    EXPECT_EQ(UndoNames().size(), steps);
    EXPECT_TRUE(m_entryNotes.empty());
    EXPECT_TRUE(m_pSession->RemoveObject(1));
    EXPECT_EQ(m_entryNotes, std::vector<std::string>{"MixingSessionObjectRemoved Desk 1 Sfx"});
}

TEST_F(MixingSessionTest, UndoAndRedoRestoreTheEntryAtItsIndex)
{
    Insert(0, 1, L"Music", 10);
    Insert(1, 2, L"Voice", 20);
    Insert(1, 3, L"Sfx", 30);
    const std::vector<std::string> full{"Music@10#1", "Sfx@30#3", "Voice@20#2"};
    EXPECT_EQ(UndoNames().front(), "Add Object");

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(Entries(m_pSession), (std::vector<std::string>{"Music@10#1", "Voice@20#2"}));
    ASSERT_TRUE(m_pUndo->Redo(1));
    EXPECT_EQ(Entries(m_pSession), full);

    ASSERT_TRUE(m_pSession->RemoveObject(1));
    EXPECT_EQ(UndoNames().front(), "Remove Object");
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(Entries(m_pSession), full);
    ASSERT_TRUE(m_pUndo->Redo(1));
    EXPECT_EQ(Entries(m_pSession), (std::vector<std::string>{"Music@10#1", "Voice@20#2"}));
}

TEST_F(MixingSessionTest, DeletionRemovesEntriesLastToFirstAndUndoBringsThemBack)
{
    Insert(0, 1, L"Music");
    Insert(1, 2, L"Voice");
    Insert(2, 3, L"Sfx");
    m_entryNotes.clear();
    const GUID sessionId = m_object->GetGuid();
    const std::size_t steps = UndoNames().size();
    ASSERT_TRUE(m_object->Delete());
    EXPECT_TRUE(m_pSession->GetObjects().empty());
    EXPECT_EQ(m_entryNotes, (std::vector<std::string>{"MixingSessionObjectRemoved Desk 2 Sfx",
                                                      "MixingSessionObjectRemoved Desk 1 Voice",
                                                      "MixingSessionObjectRemoved Desk 0 Music"}));
    EXPECT_EQ(UndoNames().size(), steps + 1) << "one step with the deletion";

    ASSERT_TRUE(m_pUndo->Undo(1));
    CSmartPtr<IZObject> restored;
    restored.Attach(m_pRepository->GetObject(sessionId));
    const auto* pRestored = dynamic_cast<const IZMixingSession*>(restored.Get());
    ASSERT_NE(pRestored, nullptr);
    EXPECT_EQ(Entries(pRestored), (std::vector<std::string>{"Music@0#1", "Voice@0#2", "Sfx@0#3"}));
}

TEST_F(MixingSessionTest, ShallowCopiesHaveNoEntriesDeepCopiesTheSameInOrder)
{
    CSmartPtr<IZObject> workUnit = CreateWorkUnit(L"Sounds");
    CSmartPtr<IZObject> bus = Create(ZObjectType_Sound, L"Loaded");
    ASSERT_TRUE(workUnit->AddChild(bus.Get()));
    Insert(0, 1, L"Gone", 40);
    m_pSession->InsertObject(1, bus->GetGuid(), L"Loaded", GUID{});

    CSmartPtr<IZObject> shallow = Create(ZObjectType_MixingSession, L"Shallow");
    ASSERT_TRUE(m_object->CopyTo(shallow.Get(), false));
    EXPECT_TRUE(dynamic_cast<IZMixingSession*>(shallow.Get())->GetObjects().empty());

    CSmartPtr<IZObject> deep = Create(ZObjectType_MixingSession, L"Deep");
    ASSERT_TRUE(m_object->CopyTo(deep.Get(), true));
    const auto* pDeep = dynamic_cast<IZMixingSession*>(deep.Get());
    ASSERT_EQ(pDeep->GetObjects().size(), 2u);
    EXPECT_EQ(Entries(pDeep)[0], "Gone@40#1");
    EXPECT_EQ(pDeep->GetObjects()[1]->GetTargetWorkUnitGuid(), workUnit->GetGuid())
        << "a loaded target gives its own work unit";

    CSmartPtr<IZObject> other = Create(ZObjectType_ActorMixer, L"Other");
    EXPECT_FALSE(m_object->CopyTo(other.Get(), true));
}

TEST_F(MixingSessionTest, EntriesFollowTheirTargets)
{
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Step");
    m_pSession->InsertObject(0, sound->GetGuid(), sound->GetName(), GUID{});
    const GUID later = ktest::MakeGuid(500);
    Insert(1, 500, L"Later");
    m_entryNotes.clear();

    CSmartPtr<IZObject> created;
    created.Attach(m_pRepository->CreateObject(ZObjectType_Sound, 0, later, 0));
    created->SetName(L"Arrived");
    ASSERT_EQ(m_entryNotes.size(), 1u);
    EXPECT_EQ(m_entryNotes[0].rfind("MixingSessionObjectConnected Desk 1 ", 0), 0u) << m_entryNotes[0];
    m_entryNotes.clear();

    sound->Delete();
    EXPECT_EQ(m_entryNotes, std::vector<std::string>{"MixingSessionObjectRemoved Desk 0 Step"});
    EXPECT_EQ(Entries(m_pSession), std::vector<std::string>{"Arrived@0#500"});
}

TEST_F(MixingSessionTest, MissingTargetsAreLoggedAndDroppedUnlessTheirWorkUnitIsNotLoaded)
{
    // Registered without being created, as a work unit that was not loaded.
    CSmartPtr<IZObject> unloaded;
    unloaded.Attach(new ZWorkUnit(0));
    unloaded->RegenerateGuid();
    m_pRepository->RegisterObject(unloaded.Get());
    m_pSession->InsertObject(0, ktest::MakeGuid(600), L"Away", unloaded->GetGuid());
    Insert(1, 601, L"Lost");
    ASSERT_EQ(m_pSession->GetObjects()[0]->GetStatus(), ReferenceStatus_Unloaded);

    const CSmartPtr<IObjectReference> away = m_pSession->GetObjects()[0];
    const CSmartPtr<IObjectReference> lost = m_pSession->GetObjects()[1];
    away->NotifyIfUnresolved();
    EXPECT_EQ(m_pSession->GetObjects().size(), 2u);
    EXPECT_TRUE(m_env.m_log.empty());

    lost->NotifyIfUnresolved();
    EXPECT_EQ(Entries(m_pSession), std::vector<std::string>{"Away@" + std::to_string(unloaded->GetGuid().Data1) + "#600"});
    ASSERT_EQ(m_env.m_log.size(), 1u);
    EXPECT_NE(m_env.m_log[0].find("Mixing Session '\\Desk' refers to 'Lost' which does not exist.  The reference has been removed."),
              std::string::npos)
        << m_env.m_log[0];
}
