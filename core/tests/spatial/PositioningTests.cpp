// Positions and panners: made on demand for an owner, paths named after the owner, the pan
// position kept in bounds at load, the notifications of a pan change and the display name.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/system/CreateGuid.h"
#include "common/CurveTestDoubles.h"
#include "core/objects/spatial/Positioning.h"
#include "core/objects/spatial/Z2DPath.h"
#include "core/objects/spatial/ZPanner.h"
#include "core/objects/spatial/ZPosition.h"

namespace
{
using ::testing::ElementsAre;

class PositioningTests : public ctest::CurveFixture
{
protected:
    PositioningTests()
    {
        const std::uint32_t panner = mtest::ClassIdOf<ZObjectType_Panner>();
        for (const char* name : {"PanX", "PanY"})
            m_classes.Declare(panner, std::string("<Property Name=\"") + name +
                                          "\" Type=\"Real64\"><DefaultValue>0</DefaultValue></Property>");
        m_classes.Declare(mtest::ClassIdOf<ZObjectType_Path2D>(),
                          R"(<Property Name="Duration" Type="uint32"><DefaultValue>5000</DefaultValue></Property>)");
        m_pNotify->Register(PannerNotifications::rosPanner, NotifyHandler(this, &PositioningTests::OnPanner));
        m_door.Attach(new mtest::TestBus());
        m_door->SetGuid(za::CreateGuid());
        m_door->SetName(L"Door");
        m_pRepository->RegisterObject(m_door.Get());
        m_pUndo->Clear();
    }

    void OnPanner(CNotifyItemBase* in_pItem) { m_panNotes.push_back(in_pItem->GetName().c_str()); }

    template <class T>
    CSmartPtr<T> Find(const GUID& in_guid)
    {
        CSmartPtr<IZObject> object;
        object.Attach(m_pRepository->GetObject(in_guid));
        return CSmartPtr<T>(dynamic_cast<T*>(object.Get()));
    }

    CSmartPtr<ZPosition> DoorPosition()
    {
        GUID position{};
        EXPECT_TRUE(Positioning::GetPositionObject(m_door->GetGuid(), position, Positioning::CreateCustom));
        return Find<ZPosition>(position);
    }

    CSmartPtr<mtest::TestBus> m_door;
    std::vector<std::string> m_panNotes;
};

TEST_F(PositioningTests, CreatingAPositionIsOneNamedStep)
{
    GUID position{};
    EXPECT_FALSE(Positioning::GetPositionObject(m_door->GetGuid(), position, Positioning::ReturnNone));
    EXPECT_EQ(position, GUID{});
    EXPECT_TRUE(Positioning::GetPositionObject(m_door->GetGuid(), position, Positioning::CreateCustom));
    EXPECT_THAT(UndoNames(), ElementsAre("Create Positioning Data"));
    CSmartPtr<ZPosition> created = Find<ZPosition>(position);
    ASSERT_TRUE(created);
    EXPECT_EQ(created->GetOwner(), m_door.Get());
    EXPECT_NE(created->GetCreationFlags() & IZObject::Creation_Embedded, 0u);
    for (auto behavior : {Positioning::ReturnNone, Positioning::CreateCustom, Positioning::ReturnDefault})
    {
        GUID again{};
        EXPECT_TRUE(Positioning::GetPositionObject(m_door->GetGuid(), again, behavior));
        EXPECT_EQ(again, position);
    }
    EXPECT_EQ(UndoNames().size(), 1u);
}

TEST_F(PositioningTests, DefaultObjectsAreShared)
{
    CSmartPtr<mtest::TestBus> window;
    window.Attach(new mtest::TestBus());
    window->SetGuid(za::CreateGuid());
    m_pRepository->RegisterObject(window.Get());
    GUID first{}, second{}, unknown{};
    EXPECT_TRUE(Positioning::GetPannerObject(m_door->GetGuid(), first, Positioning::ReturnDefault));
    EXPECT_TRUE(Positioning::GetPannerObject(window->GetGuid(), second, Positioning::ReturnDefault));
    EXPECT_EQ(first, second);
    EXPECT_FALSE(Positioning::GetPannerObject(za::CreateGuid(), unknown, Positioning::ReturnDefault));
    EXPECT_EQ(unknown, GUID{});

    GUID panner{};
    EXPECT_TRUE(Positioning::GetPannerObject(m_door->GetGuid(), panner, Positioning::CreateCustom));
    EXPECT_NE(panner, first);
    EXPECT_TRUE(Find<ZPanner>(panner));
}

TEST_F(PositioningTests, PathsAreNamedAfterTheOwnerUpToSixtyFour)
{
    CSmartPtr<ZPosition> position = DoorPosition();
    ASSERT_TRUE(position);
    m_pUndo->Clear();
    IZObject* pFirst = nullptr;
    ASSERT_TRUE(position->AddPath(&pFirst));
    CSmartPtr<IZObject> first;
    first.Attach(pFirst);
    EXPECT_EQ(ktest::Utf8(first->GetName()), "Door_Path");
    EXPECT_EQ(first->GetType(), ZObjectType_Path2D);
    EXPECT_EQ(UndoNames().size(), 1u);
    IZObject* pSecond = nullptr;
    ASSERT_TRUE(position->AddPath(&pSecond));
    CSmartPtr<IZObject> second;
    second.Attach(pSecond);
    EXPECT_NE(ktest::Utf8(second->GetName()), "Door_Path");
    EXPECT_EQ(ktest::Utf8(second->GetName()).rfind("Door_Path", 0), 0u);

    for (int i = 2; i < 64; ++i)
        ASSERT_TRUE(position->AddPath(nullptr)) << i;
    IZObject* pUntouched = m_door.Get();
    EXPECT_FALSE(position->AddPath(&pUntouched));
    EXPECT_EQ(pUntouched, m_door.Get());
    EXPECT_EQ(position->GetChildCount(), 64u);

    EXPECT_TRUE(position->RemovePath(second.Get()));
    EXPECT_TRUE(second->IsDeleted());
    EXPECT_FALSE(position->RemovePath(second.Get()));
    EXPECT_EQ(position->GetChildCount(), 63u);
}

TEST_F(PositioningTests, PropertyCopyReplacesThePaths)
{
    CSmartPtr<ZPosition> position = DoorPosition();
    position->AddPath(nullptr);
    position->AddPath(nullptr);
    auto* pPath = dynamic_cast<Z2DPath*>(position->GetChildList()[1]);
    ASSERT_NE(pPath, nullptr);
    pPath->SetLinearTime(false);
    pPath->AddPoint(IBaseCurve::kAllPoints, 5, 6, 7);

    CSmartPtr<IZObject> target;
    target.Attach(m_pRepository->CreateObject(ZObjectType_Position, 0, GUID{}, 0));
    CSmartPtr<ZPosition> other(dynamic_cast<ZPosition*>(target.Get()));
    other->AddPath(nullptr);
    const GUID replaced = other->GetChildList()[0]->GetGuid();
    EXPECT_TRUE(position->CopyPropertiesTo(other.Get()));
    ASSERT_EQ(other->GetChildCount(), 2u);
    for (IZObject* pCopy : other->GetChildList())
    {
        EXPECT_NE(pCopy->GetGuid(), replaced);
        EXPECT_NE(pCopy->GetGuid(), position->GetChildList()[0]->GetGuid());
        EXPECT_NE(pCopy->GetGuid(), pPath->GetGuid());
    }
    EXPECT_EQ(dynamic_cast<Z2DPath*>(other->GetChildList()[1])->GetPointCount(), 2u);
    EXPECT_FALSE(position->CopyPropertiesTo(nullptr));
}

TEST_F(PositioningTests, PanChangesAreAnnouncedOutsideLoading)
{
    GUID guid{};
    ASSERT_TRUE(Positioning::GetPannerObject(m_door->GetGuid(), guid, Positioning::CreateCustom));
    CSmartPtr<ZPanner> panner = Find<ZPanner>(guid);
    ASSERT_TRUE(panner);
    EXPECT_TRUE(panner->SetValue(PropertyDescriptor(GUID{}, ROString("PanX")), za::Variant(12.5)));
    EXPECT_THAT(m_panNotes, ElementsAre("PannerMoved"));
    double x = 0, y = 7;
    panner->GetPos(x, y);
    EXPECT_EQ(x, 12.5);
    EXPECT_EQ(y, 0.0);
    EXPECT_FALSE(panner->HasPanParamControls());
    m_panNotes.clear();
    panner->PushStateFlags(IPropertySet::State_Loading);
    panner->SetValue(PropertyDescriptor(GUID{}, ROString("PanY")), za::Variant(1.0));
    panner->PopStateFlags(IPropertySet::State_Loading);
    panner->SetValue(PropertyDescriptor(GUID{}, ROString("OverrideColor")), za::Variant(true));
    EXPECT_TRUE(m_panNotes.empty());
}

TEST_F(PositioningTests, LoadKeepsThePanWithinBounds)
{
    struct Case
    {
        double x;
        double kept;
        const char* log;
    };
    const Case cases[] = {
        {100.000004, 100.000004, nullptr},
        {100.00001, 100, "was out of bounds.  It was moved from (100.000010,-3.000000) to (100.000000,-3.000000)."},
        {-250, -100, "It was moved from (-250.000000,-3.000000) to (-100.000000,-3.000000)."},
    };
    for (const Case& c : cases)
    {
        m_env.m_log.clear();
        CSmartPtr<IZObject> object;
        object.Attach(m_pRepository->CreateObject(ZObjectType_Panner, 0, GUID{}, 0));
        ASSERT_TRUE(object);
        object->PushStateFlags(IPropertySet::State_Loading);
        object->SetValue(PropertyDescriptor(GUID{}, ROString("PanX")), za::Variant(c.x));
        object->SetValue(PropertyDescriptor(GUID{}, ROString("PanY")), za::Variant(-3.0));
        object->PopStateFlags(IPropertySet::State_Loading);
        double x = 0, y = 0;
        dynamic_cast<ZPanner*>(object.Get())->GetPos(x, y);
        EXPECT_EQ(x, c.kept);
        if (c.log)
        {
            ASSERT_EQ(m_env.m_log.size(), 1u);
            EXPECT_THAT(m_env.m_log[0], ::testing::HasSubstr(c.log));
        }
        else
            EXPECT_TRUE(m_env.m_log.empty());
    }
}

TEST_F(PositioningTests, DisplayNameFollowsTheOwner)
{
    CSmartPtr<ZPosition> position = DoorPosition();
    EXPECT_EQ(ktest::Utf8(position->GetNameCopy()), "Door Position");
    m_door->SetName(CStdStr<wchar_t>(300, L'a'));
    EXPECT_EQ(position->GetNameCopy().size(), 260u);
    // A cut never splits a surrogate pair.
    CStdStr<wchar_t> name(250, L'b');
    name += L"\xD83D\xDE00";
    name += CStdStr<wchar_t>(20, L'c');
    m_door->SetName(name);
    const CStdStr<wchar_t> shown = position->GetNameCopy();
    EXPECT_EQ(shown.size(), 259u);
    EXPECT_EQ(ktest::Utf8(shown.substr(249)), "b Position");

    CSmartPtr<IZObject> loose;
    loose.Attach(m_pRepository->CreateObject(ZObjectType_Position, 0, GUID{}, 0));
    loose->SetName(L"Alone");
    EXPECT_EQ(ktest::Utf8(loose->GetNameCopy()), "Alone");
}
} // namespace
