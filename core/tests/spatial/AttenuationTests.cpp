// The attenuation: its curve table (custom curves, links per platform, undo with one
// notification), the radius and cone rules, the repairs of a load, deletion and copies.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "base/system/CreateGuid.h"
#include "common/CurveTestDoubles.h"
#include "core/editing/curves/AttenuationHelpers.h"
#include "core/objects/spatial/ZAttenuation.h"

namespace
{
using ::testing::ElementsAre;
using Curve = IZAttenuation::CurveType;

const GUID kAttP1 = ktest::MakeGuid(0x2001);
const GUID kAttP2 = ktest::MakeGuid(0x2002);

class AttenuationTests : public ctest::CurveFixture
{
protected:
    AttenuationTests()
    {
        const std::uint32_t id = mtest::ClassIdOf<ZObjectType_Attenuation>();
        m_classes.Declare(id, R"(<Property Name="RadiusMax" Type="Real64" SupportLink="true"><DefaultValue>100</DefaultValue></Property>)");
        m_classes.Declare(id, R"(<Property Name="ConeInnerAngle" Type="int16" SupportLink="true"><DefaultValue>90</DefaultValue></Property>)");
        m_classes.Declare(id, R"(<Property Name="ConeOuterAngle" Type="int16" SupportLink="true"><DefaultValue>245</DefaultValue></Property>)");
        m_env.m_platforms = {kAttP1, kAttP2};
        m_pNotify->Register(NotifyHelper::rosAttenuation, NotifyHandler(this, &AttenuationTests::OnAttenuation));
    }

    void OnAttenuation(CNotifyItemBase* in_pItem)
    {
        const auto* pParam = dynamic_cast<const NotifyHelper::AttenuationNotifyParam*>(in_pItem->GetPayload());
        if (m_pWatched && (!pParam || pParam->m_pAttenuation != m_pWatched))
            return;
        std::string line = in_pItem->GetName().c_str();
        if (const auto* pCurve = dynamic_cast<const NotifyHelper::AttenuationCurveNotifyParam*>(in_pItem->GetPayload()))
            line += " " + std::to_string(pCurve->m_curveType);
        m_attNotes.push_back(line);
    }

    CSmartPtr<ZAttenuation> NewAttenuation()
    {
        CSmartPtr<IZObject> object = Create(ZObjectType_Attenuation, L"Att");
        CSmartPtr<ZAttenuation> attenuation(dynamic_cast<ZAttenuation*>(object.Get()));
        EXPECT_NE(attenuation.Get(), nullptr);
        m_pUndo->Clear();
        m_attNotes.clear();
        return attenuation;
    }

    static PropertyDescriptor Key(const char* in_szName, const GUID& in_platform = GUID{})
    {
        return PropertyDescriptor(in_platform, ROString(in_szName));
    }

    static std::int32_t ReadInt(const IZObject* in_pObject, const char* in_szName)
    {
        za::Variant value;
        in_pObject->GetValue(Key(in_szName), value);
        za::VariantChangeType(value, za::VT_I4);
        return value.m_value.i4;
    }

    std::vector<std::string> m_attNotes;
    // When set, only the notes about this attenuation are kept.
    const IZObject* m_pWatched = nullptr;
};

TEST_F(AttenuationTests, NewAttenuationHasOneDryCurve)
{
    CSmartPtr<ZAttenuation> attenuation = NewAttenuation();
    CSmartPtr<IZCurve> dry = attenuation->GetCurve(IZAttenuation::VolumeDry, kAttP1);
    ASSERT_TRUE(dry);
    EXPECT_EQ(ktest::Utf8(dry->GetName()), "VolumeDry");
    EXPECT_EQ(dry->GetCurveFlags() & 0x2u, 0x2u);
    EXPECT_EQ(Points(dry.Get()), (ctest::CurvePoints{{0, 0}, {100, -200}}));
    EXPECT_EQ(dry->GetOwner(), attenuation.Get());
    const IZAttenuation::CurveToUse expected[] = {IZAttenuation::Custom, IZAttenuation::UseVolumeDry,
                                                  IZAttenuation::UseVolumeDry, IZAttenuation::None,
                                                  IZAttenuation::None, IZAttenuation::None, IZAttenuation::None};
    IZAttenuation::CurveTable table;
    attenuation->GetCurveUsages(table);
    ASSERT_EQ(table.size(), 7u);
    for (std::int32_t type = 0; type < 7; ++type)
    {
        EXPECT_EQ(attenuation->GetCurveToUse(static_cast<Curve>(type), kAttP2), expected[type]) << type;
        EXPECT_EQ(table[type].size(), 1u);
        EXPECT_EQ(bool(table[type][GUID{}].curve), type == 0) << type;
    }
}

TEST_F(AttenuationTests, CustomCurvesOfEachKind)
{
    CSmartPtr<ZAttenuation> attenuation = NewAttenuation();
    struct Case
    {
        Curve type;
        const char* name;
        ctest::CurvePoints points;
        std::uint32_t style;
    };
    const Case cases[] = {
        {IZAttenuation::LowPassFilter, "LowPassFilter", {{0, 0}, {100, 100}}, 0x10000},
        {IZAttenuation::HighPassFilter, "HighPassFilter", {{0, 0}, {100, 100}}, 0x10000},
        {IZAttenuation::Spread, "Spread", {{0, 100}, {100, 0}}, 0},
        {IZAttenuation::Focus, "Focus", {{0, 100}, {100, 0}}, 0},
        {IZAttenuation::VolumeWetUser, "VolumeWetUser", {{0, 0}, {100, -200}}, 0x2},
    };
    for (const Case& c : cases)
    {
        attenuation->SetCurve(c.type, GUID{}, IZAttenuation::Custom, nullptr, false);
        CSmartPtr<IZCurve> curve = attenuation->GetCurve(c.type, GUID{});
        ASSERT_TRUE(curve) << c.name;
        EXPECT_EQ(ktest::Utf8(curve->GetName()), c.name);
        EXPECT_EQ(Points(curve.Get()), c.points) << c.name;
        EXPECT_EQ(curve->GetCurveFlags() & 0x10002u, c.style) << c.name;
    }

    // The wet volume that used the dry curve starts from a copy of it.
    CSmartPtr<IZCurve> dry = attenuation->GetCurve(IZAttenuation::VolumeDry, GUID{});
    dry->MovePoint(1, 100, -50, 0, false);
    attenuation->SetCurve(IZAttenuation::VolumeWetGame, GUID{}, IZAttenuation::Custom, nullptr, false);
    CSmartPtr<IZCurve> wet = attenuation->GetCurve(IZAttenuation::VolumeWetGame, GUID{});
    ASSERT_TRUE(wet);
    EXPECT_NE(wet->GetGuid(), dry->GetGuid());
    EXPECT_EQ(ktest::Utf8(wet->GetName()), "VolumeWetGame");
    EXPECT_EQ(Points(wet.Get()), (ctest::CurvePoints{{0, 0}, {100, -50}}));

    // Back to none keeps the curve for a later return to custom.
    attenuation->SetCurve(IZAttenuation::VolumeWetGame, GUID{}, IZAttenuation::None, nullptr, false);
    EXPECT_EQ(attenuation->GetCurve(IZAttenuation::VolumeWetGame, GUID{}).Get(), wet.Get());
    attenuation->SetCurve(IZAttenuation::VolumeWetGame, GUID{}, IZAttenuation::Custom, nullptr, false);
    EXPECT_EQ(attenuation->GetCurve(IZAttenuation::VolumeWetGame, GUID{}).Get(), wet.Get());
}

// Takes the repository away for its scope, so that no curve can be made.
class NoRepository : public IDataManager
{
public:
    static IDataManager* Swap(IDataManager* in_pRepository) { return std::exchange(s_pInstance, in_pRepository); }
};

TEST_F(AttenuationTests, CustomWithoutACurveToBeHadStaysCustom)
{
    CSmartPtr<ZAttenuation> attenuation = NewAttenuation();
    IDataManager* pRepository = NoRepository::Swap(nullptr);
    attenuation->SetCurve(IZAttenuation::Focus, GUID{}, IZAttenuation::Custom, nullptr, false);
    NoRepository::Swap(pRepository);
    EXPECT_EQ(attenuation->GetCurveToUse(IZAttenuation::Focus, GUID{}), IZAttenuation::Custom);
    EXPECT_FALSE(attenuation->GetCurve(IZAttenuation::Focus, GUID{}));
    EXPECT_THAT(m_attNotes, ElementsAre("AttenuationAllCurvesChange", "AttenuationCurveChange 6"));
}

TEST_F(AttenuationTests, UndoingSetCurveSendsOneNotification)
{
    CSmartPtr<ZAttenuation> attenuation = NewAttenuation();
    attenuation->SetCurve(IZAttenuation::LowPassFilter, kAttP1, IZAttenuation::Custom, nullptr, false);
    EXPECT_THAT(m_attNotes, ElementsAre("AttenuationAllCurvesChange", "AttenuationCurveChange 3"));
    EXPECT_THAT(UndoNames(), ElementsAre("Change Attenuation Curve To Use"));
    const GUID curve = attenuation->GetCurve(IZAttenuation::LowPassFilter, GUID{})->GetGuid();

    m_attNotes.clear();
    m_pUndo->Undo(1);
    EXPECT_THAT(m_attNotes, ElementsAre("AttenuationAllCurvesChange"));
    EXPECT_EQ(attenuation->GetCurveToUse(IZAttenuation::LowPassFilter, kAttP1), IZAttenuation::None);
    EXPECT_FALSE(attenuation->GetCurve(IZAttenuation::LowPassFilter, kAttP1));
    CSmartPtr<IZObject> gone;
    gone.Attach(m_pRepository->GetObject(curve));
    EXPECT_FALSE(gone);

    m_pUndo->Redo(1);
    EXPECT_EQ(attenuation->GetCurveToUse(IZAttenuation::LowPassFilter, kAttP1), IZAttenuation::Custom);
    ASSERT_TRUE(attenuation->GetCurve(IZAttenuation::LowPassFilter, kAttP1));
    EXPECT_EQ(attenuation->GetCurve(IZAttenuation::LowPassFilter, kAttP1)->GetGuid(), curve);
}

TEST_F(AttenuationTests, UnlinkedPlatformsHaveTheirOwnCopies)
{
    CSmartPtr<ZAttenuation> attenuation = NewAttenuation();
    CSmartPtr<IZCurve> shared = attenuation->GetCurve(IZAttenuation::VolumeDry, kAttP1);
    EXPECT_TRUE(attenuation->SetCurveLinked(IZAttenuation::VolumeDry, kAttP1, false));
    EXPECT_FALSE(attenuation->SetCurveLinked(IZAttenuation::VolumeDry, kAttP1, false));
    EXPECT_TRUE(attenuation->HasUnlinkedCurve(IZAttenuation::VolumeDry));
    EXPECT_TRUE(attenuation->HasLinkedCurve(IZAttenuation::VolumeDry));
    CSmartPtr<IZCurve> own = attenuation->GetCurve(IZAttenuation::VolumeDry, kAttP1);
    ASSERT_TRUE(own);
    EXPECT_NE(own.Get(), shared.Get());
    EXPECT_EQ(Points(own.Get()), Points(shared.Get()));
    EXPECT_EQ(UndoNames().front(), "Unlink Attenuation Curve");

    own->MovePoint(1, 100, -10, 0, false);
    EXPECT_EQ(Points(attenuation->GetCurve(IZAttenuation::VolumeDry, kAttP2).Get()),
              (ctest::CurvePoints{{0, 0}, {100, -200}}));
    // A linked platform's change goes to every linked platform.
    attenuation->SetCurve(IZAttenuation::Spread, kAttP2, IZAttenuation::Custom, nullptr, false);
    EXPECT_EQ(attenuation->GetCurveToUse(IZAttenuation::Spread, kAttP1), IZAttenuation::Custom);

    // Linking back while another platform uses the linked entry drops the platform's curve.
    const GUID ownId = own->GetGuid();
    EXPECT_TRUE(attenuation->SetCurveLinked(IZAttenuation::VolumeDry, kAttP1, true));
    EXPECT_EQ(attenuation->GetCurve(IZAttenuation::VolumeDry, kAttP1).Get(), shared.Get());
    CSmartPtr<IZObject> gone;
    gone.Attach(m_pRepository->GetObject(ownId));
    EXPECT_FALSE(gone);

    // Undo of the link gives the platform its entry and its curve back.
    m_pUndo->Undo(1);
    EXPECT_FALSE(attenuation->IsCurveLinked(IZAttenuation::VolumeDry, kAttP1));
    ASSERT_TRUE(attenuation->GetCurve(IZAttenuation::VolumeDry, kAttP1));
    EXPECT_EQ(attenuation->GetCurve(IZAttenuation::VolumeDry, kAttP1)->GetGuid(), ownId);
}

TEST_F(AttenuationTests, LinkingTheOnlyPlatformKeepsItsCurve)
{
    m_env.m_platforms = {kAttP1};
    CSmartPtr<ZAttenuation> attenuation = NewAttenuation();
    attenuation->SetCurveLinked(IZAttenuation::VolumeDry, kAttP1, false);
    attenuation->GetCurve(IZAttenuation::VolumeDry, kAttP1)->MovePoint(1, 100, -30, 0, false);
    attenuation->SetCurveLinked(IZAttenuation::VolumeDry, kAttP1, true);
    EXPECT_EQ(Points(attenuation->GetCurve(IZAttenuation::VolumeDry, kAttP1).Get()),
              (ctest::CurvePoints{{0, 0}, {100, -30}}));
}

TEST_F(AttenuationTests, RadiusRescalesEveryCurveInOneStep)
{
    CSmartPtr<ZAttenuation> attenuation = NewAttenuation();
    attenuation->SetCurve(IZAttenuation::Spread, GUID{}, IZAttenuation::Custom, nullptr, false);
    attenuation->SetCurveLinked(IZAttenuation::VolumeDry, kAttP2, false);
    m_pUndo->Clear();
    EXPECT_TRUE(attenuation->SetValue(Key("RadiusMax"), za::Variant(50.0)));
    EXPECT_EQ(UndoNames().size(), 1u);
    for (const auto& [type, platforms] : [&] {
             IZAttenuation::CurveTable table;
             attenuation->GetCurveUsages(table);
             return table;
         }())
        for (const auto& [platform, entry] : platforms)
            if (entry.curve)
            {
                EXPECT_EQ(Points(entry.curve.Get()).back().first, 50.0) << type;
            }
    m_pUndo->Undo(1);
    EXPECT_EQ(Points(attenuation->GetCurve(IZAttenuation::Spread, GUID{}).Get()).back().first, 100.0);
    EXPECT_EQ(Points(attenuation->GetCurve(IZAttenuation::VolumeDry, kAttP2).Get()).back().first, 100.0);
    za::Variant radius;
    attenuation->GetValue(Key("RadiusMax"), radius);
    EXPECT_EQ(radius.m_value.r8, 100.0);
}

TEST_F(AttenuationTests, ConeAnglesStayOrdered)
{
    CSmartPtr<ZAttenuation> attenuation = NewAttenuation();
    attenuation->SetValue(Key("ConeInnerAngle"), za::Variant(std::int16_t{300}));
    EXPECT_EQ(ReadInt(attenuation.Get(), "ConeInnerAngle"), 245);
    attenuation->SetValue(Key("ConeOuterAngle"), za::Variant(std::int16_t{10}));
    EXPECT_EQ(ReadInt(attenuation.Get(), "ConeOuterAngle"), 245);
    attenuation->SetValue(Key("ConeInnerAngle"), za::Variant(std::int16_t{30}));
    attenuation->SetValue(Key("ConeOuterAngle"), za::Variant(std::int16_t{10}));
    EXPECT_EQ(ReadInt(attenuation.Get(), "ConeOuterAngle"), 30);
    EXPECT_THAT(m_attNotes, ::testing::Contains("AttenuationPropChange"));

    // Copies of values take them as they are.
    attenuation->PushStateFlags(IPropertySet::State_CopyingPlatformSettings);
    attenuation->SetValue(Key("ConeInnerAngle"), za::Variant(std::int16_t{300}));
    attenuation->PopStateFlags(IPropertySet::State_CopyingPlatformSettings);
    EXPECT_EQ(ReadInt(attenuation.Get(), "ConeInnerAngle"), 300);
}

TEST_F(AttenuationTests, LoadRepairsCurvesOncePerAttenuation)
{
    struct Case
    {
        double lastX;
        double middleY;
        bool adjusted;
        ctest::CurvePoints expected;
    };
    const Case cases[] = {
        {99.999999, -100, false, {{0, 0}, {50, -100}, {99.999999, -200}}},
        {99.9999, -100, true, {{0, 0}, {50.00005, -100}, {100, -200}}},
        {100, 0.5, true, {{0, 0}, {50, 0}, {100, -200}}},
        {100, 1e-12, false, {{0, 0}, {50, 1e-12}, {100, -200}}},
    };
    for (const Case& c : cases)
    {
        CSmartPtr<ZAttenuation> attenuation = NewAttenuation();
        m_env.m_log.clear();
        CSmartPtr<IZCurve> dry = attenuation->GetCurve(IZAttenuation::VolumeDry, GUID{});
        attenuation->PushStateFlags(IPropertySet::State_Loading);
        {
            const ScopedCurveLoad load(dry.Get());
            dry->AddPoint(50, -100, nullptr);
        }
        auto* pPrivate = dynamic_cast<IBaseCurvePrivate*>(dry.Get());
        IBaseCurvePrivate::IPoint* pPoint = nullptr;
        ASSERT_TRUE(pPrivate->GetPointAt(2, pPoint));
        pPoint->SetX(c.lastX);
        ASSERT_TRUE(pPrivate->GetPointAt(1, pPoint));
        pPoint->SetY(c.middleY);
        attenuation->PopStateFlags(IPropertySet::State_Loading);

        const ctest::CurvePoints points = Points(dry.Get());
        ASSERT_EQ(points.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i)
        {
            EXPECT_NEAR(points[i].first, c.expected[i].first, i == 1 ? 1e-4 : 0.0) << c.lastX << " " << i;
            EXPECT_EQ(points[i].second, c.expected[i].second) << c.middleY << " " << i;
        }
        if (c.adjusted)
            EXPECT_THAT(m_env.m_log, ElementsAre("Attenuation curve '\\Att' has been adjusted."));
        else
            EXPECT_TRUE(m_env.m_log.empty());
    }
}

TEST_F(AttenuationTests, LoadCompletesTheTable)
{
    // Read from a project written before the filter curves existed, the dry entry lost and a
    // custom wet entry without its curve.
    CSmartPtr<ZAttenuation> attenuation;
    attenuation.Attach(new ZAttenuation(0));
    attenuation->PushStateFlags(IPropertySet::State_Loading);
    attenuation->SetCurve(IZAttenuation::VolumeWetGame, kAttP1, IZAttenuation::Custom, nullptr, false);
    attenuation->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_EQ(attenuation->GetCurveToUse(IZAttenuation::VolumeWetGame, kAttP1), IZAttenuation::None);
    EXPECT_EQ(attenuation->GetCurveToUse(IZAttenuation::VolumeWetGame, kAttP2), IZAttenuation::UseVolumeDry);
    EXPECT_EQ(attenuation->GetCurveToUse(IZAttenuation::Focus, kAttP2), IZAttenuation::None);
    EXPECT_EQ(attenuation->GetCurveToUse(IZAttenuation::VolumeDry, kAttP2), IZAttenuation::Custom);
    EXPECT_TRUE(attenuation->GetCurve(IZAttenuation::VolumeDry, kAttP2));
    EXPECT_EQ(m_env.m_log.size(), 1u);
}

TEST_F(AttenuationTests, DeleteAndUndoRestoreLinksEntriesAndCurves)
{
    CSmartPtr<ZAttenuation> attenuation = NewAttenuation();
    attenuation->SetCurveLinked(IZAttenuation::VolumeDry, kAttP1, false);
    attenuation->SetCurve(IZAttenuation::LowPassFilter, kAttP1, IZAttenuation::Custom, nullptr, false);
    const GUID own = attenuation->GetCurve(IZAttenuation::VolumeDry, kAttP1)->GetGuid();
    const GUID shared = attenuation->GetCurve(IZAttenuation::VolumeDry, kAttP2)->GetGuid();
    const GUID id = attenuation->GetGuid();
    m_pUndo->Clear();
    m_attNotes.clear();
    // The deletion's undo keeps a copy of the object, which hears of its own curves.
    m_pWatched = attenuation.Get();

    EXPECT_TRUE(attenuation->Delete());
    EXPECT_THAT(m_attNotes, ElementsAre());
    CSmartPtr<IZObject> gone;
    gone.Attach(m_pRepository->GetObject(own));
    EXPECT_FALSE(gone);
    EXPECT_EQ(UndoNames().size(), 1u);

    m_pUndo->Undo(1);
    CSmartPtr<IZObject> back;
    back.Attach(m_pRepository->GetObject(id));
    auto* pBack = dynamic_cast<ZAttenuation*>(back.Get());
    ASSERT_NE(pBack, nullptr);
    EXPECT_FALSE(pBack->IsCurveLinked(IZAttenuation::VolumeDry, kAttP1));
    ASSERT_TRUE(pBack->GetCurve(IZAttenuation::VolumeDry, kAttP1));
    EXPECT_EQ(pBack->GetCurve(IZAttenuation::VolumeDry, kAttP1)->GetGuid(), own);
    EXPECT_EQ(pBack->GetCurve(IZAttenuation::VolumeDry, kAttP2)->GetGuid(), shared);
    EXPECT_EQ(pBack->GetCurveToUse(IZAttenuation::LowPassFilter, GUID{}), IZAttenuation::Custom);
    EXPECT_EQ(Points(pBack->GetCurve(IZAttenuation::LowPassFilter, GUID{}).Get()),
              (ctest::CurvePoints{{0, 0}, {100, 100}}));
}

TEST_F(AttenuationTests, CopiesGetNewCurvesWithTheSamePoints)
{
    CSmartPtr<ZAttenuation> attenuation = NewAttenuation();
    attenuation->SetCurveLinked(IZAttenuation::VolumeDry, kAttP1, false);
    attenuation->GetCurve(IZAttenuation::VolumeDry, kAttP1)->MovePoint(1, 100, -20, 0, false);
    attenuation->SetCurve(IZAttenuation::Spread, GUID{}, IZAttenuation::Custom, nullptr, false);

    CSmartPtr<IZObject> object;
    object.Attach(m_pRepository->CopyObject(attenuation.Get(), 0, true, GUID{}, 0, 0, false));
    auto* pCopy = dynamic_cast<ZAttenuation*>(object.Get());
    ASSERT_NE(pCopy, nullptr);
    for (const GUID& platform : {kAttP1, kAttP2})
        for (Curve type : {IZAttenuation::VolumeDry, IZAttenuation::VolumeWetGame, IZAttenuation::Spread})
        {
            EXPECT_EQ(pCopy->IsCurveLinked(type, platform), attenuation->IsCurveLinked(type, platform));
            EXPECT_EQ(pCopy->GetCurveToUse(type, platform), attenuation->GetCurveToUse(type, platform));
            CSmartPtr<IZCurve> mine = attenuation->GetCurve(type, platform), theirs = pCopy->GetCurve(type, platform);
            ASSERT_EQ(bool(mine), bool(theirs));
            if (!mine)
                continue;
            EXPECT_NE(mine->GetGuid(), theirs->GetGuid());
            EXPECT_EQ(Points(mine.Get()), Points(theirs.Get()));
            EXPECT_EQ(theirs->GetOwner(), pCopy);
        }
    CSmartPtr<IZObject> curve;
    curve.Attach(m_pRepository->CreateObjectNoUndo(ZObjectType_Curve, 0, GUID{}));
    EXPECT_FALSE(attenuation->CopyTo(curve.Get(), false));
}

TEST_F(AttenuationTests, HelpersNameRangeAndValidate)
{
    EXPECT_EQ(AttenuationHelpers::CurveTypeStrToEnum("volumedryusage"), IZAttenuation::CurveTypeInvalid);
    EXPECT_EQ(AttenuationHelpers::CurveTypeStrToEnum("FocusUsage"), IZAttenuation::Focus);
    EXPECT_EQ(ktest::Utf8(AttenuationHelpers::CurveTypeEnumToStr(IZAttenuation::VolumeDry)), "VolumeDryUsage");
    EXPECT_TRUE(AttenuationHelpers::CurveTypeEnumToStr(IZAttenuation::CurveTypeInvalid).empty());
    EXPECT_EQ(ktest::Utf8(AttenuationHelpers::CurveUseEnumToStr(IZAttenuation::UseVolumeDry)), "UseVolumeDry");
    EXPECT_EQ(AttenuationHelpers::CurveUseStrToEnum("Custom"), IZAttenuation::Custom);
    EXPECT_EQ(AttenuationHelpers::CurveUseStrToEnum("custom"), IZAttenuation::CurveToUseInvalid);

    CSmartPtr<ZAttenuation> attenuation = NewAttenuation();
    struct Case
    {
        Curve type;
        double x, y;
        bool valid;
    };
    const Case cases[] = {{IZAttenuation::VolumeDry, 100, -200, true},   {IZAttenuation::VolumeDry, 100.0001, 0, false},
                          {IZAttenuation::VolumeDry, -0.001, 0, false},  {IZAttenuation::LowPassFilter, 50, 100, true},
                          {IZAttenuation::LowPassFilter, 50, 100.5, false}, {IZAttenuation::CurveTypeInvalid, 0, 0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(AttenuationHelpers::IsCurvePointValid(attenuation.Get(), c.type, GUID{}, c.x, c.y), c.valid)
            << c.type << " " << c.x << " " << c.y;
    EXPECT_FALSE(AttenuationHelpers::IsCurvePointValid(nullptr, IZAttenuation::VolumeDry, GUID{}, 0, 0));

    CSmartPtr<IZCurve> dry = attenuation->GetCurve(IZAttenuation::VolumeDry, GUID{});
    EXPECT_TRUE(AttenuationHelpers::IsCurveValid(attenuation.Get(), dry.Get(), IZAttenuation::VolumeDry, GUID{}));
    dry->MovePoint(1, 99.999, -200, 0, true);
    EXPECT_FALSE(AttenuationHelpers::IsCurveValid(attenuation.Get(), dry.Get(), IZAttenuation::VolumeDry, GUID{}));
}

TEST_F(AttenuationTests, MaxRadiusOfAContainerIsItsWidestChild)
{
    for (std::uint32_t id : {mtest::ClassIdOf<ZObjectType_Sound>(), mtest::ClassIdOf<ZObjectType_ActorMixer>()})
    {
        for (const char* name : {"ListenerRelativeRouting", "EnableAttenuation", "OverridePositioning"})
            m_classes.Declare(id, std::string("<Property Name=\"") + name + "\" Type=\"bool\"><DefaultValue>false</DefaultValue></Property>");
        m_classes.Declare(id, "<Reference Name=\"Attenuation\" SupportLink=\"true\"/>");
    }
    const auto make = [this](IZObject* in_pObject) {
        CSmartPtr<IZObject> object;
        object.Attach(in_pObject);
        object->SetGuid(za::CreateGuid());
        m_pRepository->RegisterObject(object.Get());
        return object;
    };
    CSmartPtr<IZObject> mixer = make(new mtest::TestActorMixer());
    CSmartPtr<IZObject> near = make(new mtest::TestSound()), far = make(new mtest::TestSound());
    mixer->AddChild(near.Get());
    mixer->AddChild(far.Get());
    CSmartPtr<ZAttenuation> fifty = NewAttenuation(), eighty = NewAttenuation();
    fifty->SetValue(Key("RadiusMax"), za::Variant(50.0));
    eighty->SetValue(Key("RadiusMax"), za::Variant(80.0));
    for (const auto& [sound, attenuation] : {std::pair{near, fifty}, std::pair{far, eighty}})
    {
        for (const char* name : {"ListenerRelativeRouting", "EnableAttenuation", "OverridePositioning"})
            sound->SetValue(Key(name), za::Variant(true));
        sound->GetPositionAware()->SetAttenuation(GUID{}, attenuation.Get());
    }

    GUID attenuation{};
    float radius = 0.0f;
    AttenuationHelpers::GetMaxRadiusAttenuation(mixer.Get(), attenuation, radius, GUID{});
    EXPECT_EQ(radius, 80.0f);
    EXPECT_EQ(attenuation, eighty->GetGuid());

    // A child heard at any distance makes the whole container so.
    far->SetValue(Key("EnableAttenuation"), za::Variant(false));
    AttenuationHelpers::GetMaxRadiusAttenuation(mixer.Get(), attenuation, radius, GUID{});
    EXPECT_EQ(radius, std::numeric_limits<float>::max());
    EXPECT_EQ(attenuation, GUID{});

    radius = 3.0f;
    AttenuationHelpers::GetMaxRadiusAttenuation(nullptr, attenuation, radius, GUID{});
    EXPECT_EQ(radius, 3.0f);
    CSmartPtr<IZObject> event = Create(ZObjectType_Event, L"Play_Door");
    AttenuationHelpers::GetMaxRadiusAttenuation(event.Get(), attenuation, radius, GUID{});
    EXPECT_EQ(radius, 0.0f) << "no play action";
}
} // namespace
