// The work units a recorded step concerns, as the undo manager finds them by default: the first
// work unit met following each object's modification owners, for every event of nested groups.
#include <gtest/gtest.h>

#include "common/KernelTestDoubles.h"
#include "core/repository/undo/UndoMgr.h"

namespace
{
using ktest::Utf8;

// An event about one object, named for the test.
class ObjectEvent : public ktest::TaggedEvent
{
public:
    ObjectEvent(const char* in_szTag, const GUID& in_object) : TaggedEvent(in_szTag), m_object(in_object) {}
    GUID GetObjectID() override { return m_object; }
    GUID m_object;
};

class UndoWorkUnits : public ktest::KernelFixture
{
protected:
    ~UndoWorkUnits() override
    {
        if (m_pUndo)
            m_pUndo->Destroy();
    }
    void StartUndo()
    {
        UndoMgr::Hooks hooks;
        hooks.tickCount = [this] { return m_uNow += 1000; };
        m_pUndo = new UndoMgr(hooks);
    }
    void Add(const char* in_szTag, const IZObject* in_pObject)
    {
        m_pUndo->AddEvent(new ObjectEvent(in_szTag, in_pObject ? in_pObject->GetGuid() : GUID{}));
    }
    // The name of the latest step concerning the work unit (steps concerning none concern all).
    std::string LastFor(const IZObject* in_pWorkUnit)
    {
        IUndoEvent* pEvent = m_pUndo->GetLastUndoEventFor(in_pWorkUnit->GetGuid());
        CStdStr<wchar_t> name;
        if (!pEvent || !pEvent->GetName(name))
            return "none";
        return Utf8(name);
    }

    std::uint32_t m_uNow = 0;
    UndoMgr* m_pUndo = nullptr;
};
} // namespace

TEST_F(UndoWorkUnits, EachEventFindsTheFirstWorkUnitAmongItsModificationOwners)
{
    CSmartPtr<IZObject> first = CreateWorkUnit(L"First");
    CSmartPtr<IZObject> second = CreateWorkUnit(L"Second");
    CSmartPtr<IZObject> mixer = Create(ZObjectType_ActorMixer, L"Mixer");
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Inside");
    CSmartPtr<IZObject> owned = Create(ZObjectType_Sound, L"Owned");
    CSmartPtr<IZObject> loose = Create(ZObjectType_Sound, L"Loose");
    CSmartPtr<IZObject> gone = Create(ZObjectType_Sound, L"Gone");
    ASSERT_TRUE(first->AddChild(sound.Get()));
    ASSERT_TRUE(second->AddChild(mixer.Get()));
    ASSERT_TRUE(second->AddChild(gone.Get()));
    owned->SetOwner(mixer.Get());
    gone->Delete();
    StartUndo();

    Add("inside", sound.Get());
    EXPECT_EQ(LastFor(first.Get()), "inside");
    EXPECT_EQ(LastFor(second.Get()), "none");
    Add("work unit", second.Get());
    Add("owned", owned.Get());
    EXPECT_EQ(LastFor(first.Get()), "inside");
    EXPECT_EQ(LastFor(second.Get()), "owned") << "through the owner, whose work unit is the second";

    // A group reaches the work units of its events at every depth; its own null GUID adds none.
    ASSERT_TRUE(m_pUndo->OpenGroup(nullptr));
    Add("loose", loose.Get());
    ASSERT_TRUE(m_pUndo->OpenGroup(nullptr));
    Add("nested inside", sound.Get());
    ASSERT_TRUE(m_pUndo->CloseGroup(L"nested", false));
    Add("owned again", owned.Get());
    ASSERT_TRUE(m_pUndo->CloseGroup(L"group", false));
    EXPECT_EQ(LastFor(first.Get()), "group");
    EXPECT_EQ(LastFor(second.Get()), "group");

    // Events whose objects have no work unit, or are gone, concern none (so every one).
    Add("loose alone", loose.Get());
    EXPECT_EQ(LastFor(first.Get()), "loose alone");
    Add("gone", gone.Get());
    EXPECT_EQ(LastFor(second.Get()), "gone");
    ASSERT_TRUE(m_pUndo->Undo(2));
    EXPECT_EQ(LastFor(first.Get()), "group");
}
