// The positioning layer: the Panner that speaker panning needs, replacing Panner and Position
// objects with their usage announcements and undo steps, copying an inherited positioning and
// the repairs after loading.
#include <gtest/gtest.h>

#include "base/system/CreateGuid.h"
#include "common/MixinTestClasses.h"
#include "core/repository/undo/UndoMgr.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
PropertyDescriptor PositionKey(const char* in_szName)
{
    return PropertyDescriptor(GUID{}, ROString(in_szName));
}

void DeclarePositioning(mtest::TestClasses& io_classes, std::uint32_t in_classId)
{
    io_classes.Declare(in_classId, R"(<Property Name="3DPosition" Type="int16"><DefaultValue>0</DefaultValue></Property>)");
    io_classes.Declare(in_classId, R"(<Property Name="SpeakerPanning" Type="int16"><DefaultValue>0</DefaultValue></Property>)");
    io_classes.Declare(in_classId, R"(<Property Name="OverridePositioning" Type="bool"><DefaultValue>false</DefaultValue></Property>)");
    io_classes.Declare(in_classId, R"(<Property Name="EnableDiffraction" Type="bool"><DefaultValue>false</DefaultValue></Property>)");
    io_classes.Declare(in_classId, "<Reference Name=\"Attenuation\" SupportLink=\"true\"/>");
}

class PositionLayer : public ktest::KernelFixture
{
protected:
    PositionLayer()
    {
        DeclarePositioning(m_classes, mtest::ClassIdOf<ZObjectType_Sound>());
        DeclarePositioning(m_classes, mtest::ClassIdOf<ZObjectType_ActorMixer>());
        UndoMgr::Hooks hooks;
        hooks.tickCount = [this] { return m_uNow += 1000; };
        m_pUndo = new UndoMgr(hooks);
        m_pNotify->Register(PositioningNotify::rosPositioning, NotifyHandler(this, &PositionLayer::OnPositioning));
        m_sound = Make<mtest::TestSound>(L"Door");
    }
    ~PositionLayer() override
    {
        m_sound.Reset();
        m_pUndo->Destroy();
    }

    void OnPositioning(CNotifyItemBase* in_pItem)
    {
        std::string line = in_pItem->GetName().c_str();
        if (const auto* pUsage = dynamic_cast<const PositioningNotify::UsageChangedParam*>(in_pItem->GetPayload()))
            line += " " + ktest::Utf8(pUsage->m_pObject->GetName()) + " " + Who(pUsage->m_oldUser) + ">" +
                    Who(pUsage->m_newUser);
        m_topics.push_back(line);
    }
    std::string Who(const GUID& in_user) const { return in_user == GUID{} ? "-" : ktest::Utf8(GuidName(in_user)); }
    CStdStr<wchar_t> GuidName(const GUID& in_guid) const
    {
        CSmartPtr<IZObject> object;
        object.Attach(m_pRepository->GetObject(in_guid));
        return object ? object->GetName() : CStdStr<wchar_t>(L"?");
    }
    std::vector<std::string> UndoNames() { return ktest::UndoNamesOf(*m_pUndo); }
    CSmartPtr<IZObject> PannerOf(IPositionAware& in_object) const
    {
        CSmartPtr<IZObject> panner;
        in_object.GetPanner(panner);
        return panner;
    }
    GUID PannerGuid() const
    {
        const CSmartPtr<IZObject> panner = PannerOf(*m_sound);
        return panner ? panner->GetGuid() : GUID{};
    }
    CSmartPtr<IZObject> PositionOf(IPositionAware& in_object) const
    {
        CSmartPtr<IZObject> position;
        in_object.GetPosition(position);
        return position;
    }
    bool IsLive(const IZObject* in_pObject)
    {
        CSmartPtr<IZObject> object;
        object.Attach(m_pRepository->GetObject(in_pObject->GetGuid()));
        return object && !object->IsDeleted();
    }

    mtest::TestClasses m_classes;
    std::uint32_t m_uNow = 5000;
    UndoMgr* m_pUndo = nullptr;
    CSmartPtr<mtest::TestSound> m_sound;
    std::vector<std::string> m_topics;
};
} // namespace

TEST_F(PositionLayer, SpeakerPanningMakesOnePannerOnlyWhereTheObjectHoldsItsPositioning)
{
    ASSERT_TRUE(m_sound->SetValue(PositionKey("SpeakerPanning"), za::Variant(std::int16_t(1))));
    const CSmartPtr<IZObject> panner = PannerOf(*m_sound);
    ASSERT_NE(panner, nullptr);
    EXPECT_EQ(panner->GetType(), ZObjectType_Panner);
    ASSERT_TRUE(m_sound->SetValue(PositionKey("SpeakerPanning"), za::Variant(std::int16_t(2))));
    EXPECT_EQ(PannerOf(*m_sound), panner) << "one Panner is enough";

    CSmartPtr<mtest::TestActorMixer> parent = Make<mtest::TestActorMixer>(L"Parent");
    CSmartPtr<mtest::TestSound> child = Make<mtest::TestSound>(L"Child");
    ASSERT_TRUE(parent->AddChild(child.Get()));
    ASSERT_TRUE(child->SetValue(PositionKey("SpeakerPanning"), za::Variant(std::int16_t(1))));
    EXPECT_EQ(PannerOf(*child), nullptr) << "the child inherits its positioning";
    ASSERT_TRUE(child->SetValue(PositionKey("OverridePositioning"), za::Variant(true)));
    EXPECT_NE(PannerOf(*child), nullptr) << "overriding makes it the child's own";
}

TEST_F(PositionLayer, AReplacedPannerIsDeletedAndUndoRedoUndoAlternateTheTwo)
{
    CSmartPtr<IZObject> first = Create(ZObjectType_Panner, L"First");
    CSmartPtr<IZObject> second = Create(ZObjectType_Panner, L"Second");
    m_sound->SetPanner(first.Get());
    m_pUndo->Clear();
    m_topics.clear();

    m_sound->SetPanner(second.Get());
    EXPECT_EQ(m_topics, (std::vector<std::string>{"UsageChanged First Door>-", "UsageChanged Second ->Door"}));
    EXPECT_FALSE(IsLive(first.Get()));
    EXPECT_EQ(first->GetOwner(), nullptr);
    EXPECT_EQ(second->GetOwner(), m_sound.Get());
    EXPECT_EQ(UndoNames(), std::vector<std::string>{"Undo Set Panner"});

    // Undoing brings the deleted Panner back (the same GUID).
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(PannerGuid(), first->GetGuid());
    EXPECT_TRUE(IsLive(first.Get()));
    EXPECT_TRUE(IsLive(second.Get())) << "undo replays without deleting the replaced Panner";
    ASSERT_TRUE(m_pUndo->Redo(1));
    EXPECT_EQ(PannerGuid(), second->GetGuid());
    EXPECT_FALSE(IsLive(first.Get()));
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(PannerGuid(), first->GetGuid());

    CSmartPtr<IZObject> notPanner = Create(ZObjectType_Position, L"Position");
    m_sound->SetPannerByID(notPanner->GetGuid());
    EXPECT_EQ(PannerOf(*m_sound), nullptr) << "a GUID of another type removes the Panner";
}

TEST_F(PositionLayer, PositionChangesAreUsageStepsAndAGonePositionLeavesNone)
{
    CSmartPtr<IZObject> position = Create(ZObjectType_Position, L"Path");
    m_pUndo->Clear();
    m_sound->SetPositionByID(position->GetGuid());
    EXPECT_EQ(PositionOf(*m_sound), position);
    EXPECT_EQ(position->GetOwner(), m_sound.Get());
    EXPECT_EQ(UndoNames(), std::vector<std::string>{"Usage"});

    m_sound->SetPositionByID(ktest::MakeGuid(0xBAD));
    EXPECT_EQ(PositionOf(*m_sound), nullptr) << "an unknown GUID removes the Position";
    EXPECT_TRUE(IsLive(position.Get())) << "a removed Position is not deleted";
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(PositionOf(*m_sound), position);

    m_pUndo->Undo(1);
    ASSERT_TRUE(m_pUndo->Redo(1));
    EXPECT_EQ(PositionOf(*m_sound), position);
    m_pRepository->UnregisterObject(position.Get(), nullptr);
    ASSERT_TRUE(m_pUndo->Undo(1));
    ASSERT_TRUE(m_pUndo->Redo(1));
    EXPECT_EQ(PositionOf(*m_sound), nullptr) << "the stored Position no longer exists";
}

TEST_F(PositionLayer, AnInheritedPositioningIsCopiedFromItsSourceDiffractionIncluded)
{
    CSmartPtr<mtest::TestActorMixer> parent = Make<mtest::TestActorMixer>(L"Parent");
    CSmartPtr<mtest::TestSound> child = Make<mtest::TestSound>(L"Child");
    ASSERT_TRUE(parent->AddChild(child.Get()));
    ASSERT_TRUE(parent->SetValue(PositionKey("OverridePositioning"), za::Variant(true)));
    ASSERT_TRUE(parent->SetValue(PositionKey("EnableDiffraction"), za::Variant(true)));
    ASSERT_TRUE(parent->SetValue(PositionKey("SpeakerPanning"), za::Variant(std::int16_t(1))));
    ASSERT_NE(PannerOf(*parent), nullptr);
    CSmartPtr<IZObject> targetPanner = Create(ZObjectType_Panner, L"Old");
    m_sound->SetPanner(targetPanner.Get());

    child->CopyOverrides(ROString(), m_sound.Get());
    za::Variant value;
    ASSERT_TRUE(m_sound->GetValue(PositionKey("EnableDiffraction"), value));
    EXPECT_EQ(value, za::Variant(true)) << "the source's flag, not the child's";
    ASSERT_TRUE(m_sound->GetValue(PositionKey("SpeakerPanning"), value));
    EXPECT_EQ(value, za::Variant(std::int16_t(1)));
    const CSmartPtr<IZObject> copied = PannerOf(*m_sound);
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, PannerOf(*parent)) << "a copy of the source's Panner";
    EXPECT_FALSE(IsLive(targetPanner.Get()));

    CSmartPtr<mtest::TestSound> plain = Make<mtest::TestSound>(L"Plain");
    ASSERT_TRUE(plain->CopyPropertiesTo(m_sound.Get()));
    EXPECT_EQ(PannerOf(*m_sound), nullptr) << "copying from an object without a Panner removes the target's";
}

TEST_F(PositionLayer, LoadingRepairsAMissingPositionAndPanningWithoutPanner)
{
    m_sound->PushStateFlags(IPropertySet::State_Loading);
    m_sound->SetValue(PositionKey("3DPosition"), za::Variant(std::int16_t(1)));
    m_sound->SetValue(PositionKey("SpeakerPanning"), za::Variant(std::int16_t(1)));
    m_sound->PopStateFlags(IPropertySet::State_Loading);

    EXPECT_NE(PositionOf(*m_sound), nullptr);
    EXPECT_EQ(PannerOf(*m_sound), nullptr);
    za::Variant panning;
    m_sound->GetValue(PositionKey("SpeakerPanning"), panning);
    EXPECT_EQ(panning, za::Variant(std::int16_t(0)));
    ASSERT_GE(m_env.m_log.size(), 2u);
    EXPECT_EQ(m_env.m_log[0], "Sound '\\Door' was missing positioning information.  The default positioning "
                              "information has been used instead.");
    EXPECT_EQ(m_env.m_log[1], "Sound \\Door has no 2D Panner even if it was enabled.  The option was disabled. ");
}
