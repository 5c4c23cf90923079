#include <gtest/gtest.h>

#include <string>

#include "common/ObjectHandlerTestSupport.h"
#include "core/objectmodel/IPositionAware.h"
#include "core/objects/positioning/IZAttenuation.h"
#include "persist/handlers/AttenuationPersistHandler.h"
#include "persist/handlers/ModulatorEnvelopePersistHandler.h"
#include "persist/handlers/ModulatorLfoPersistHandler.h"
#include "persist/handlers/ModulatorTimePersistHandler.h"
#include "persist/handlers/PannerPersistHandler.h"
#include "persist/handlers/PositionPersistHandler.h"
#include "persist/handlers/PositioningInfoPersistHandler.h"

namespace
{
// The list fixture with the product's positioning classes and their handlers; "ActorMixer" is a
// position-aware object whose element holds only "PositioningInfo".
class PositioningHandlersTest : public otest::ObjectHandlersTest
{
protected:
    PositioningHandlersTest()
    {
        UseClasses({L"Attenuation", L"Panner", L"Position", L"ActorMixer", L"ModulatorLfo", L"ModulatorEnvelope",
                    L"ModulatorTime"});
        m_scope.Add(new AttenuationPersistHandler());
        m_scope.Add(new PannerPersistHandler());
        m_scope.Add(new PositionPersistHandler());
        m_scope.Add(new PositioningInfoPersistHandler());
        m_scope.Add(new ModulatorLfoPersistHandler());
        m_scope.Add(new ModulatorEnvelopePersistHandler());
        m_scope.Add(new ModulatorTimePersistHandler());
        m_scope.Add(new htest::ThingPersistHandler("ActorMixer", {L"PositioningInfo"}));
    }
};

const char* const kAttenuationOpen = "<Attenuation Name=\"A\" ID=\"{00000000-0000-0000-0000-0000000000A1}\">";

std::string UsageList(const std::string& in_dryContent, const std::string& in_lowPassContent = "")
{
    return std::string("<CurveUsageInfoList><VolumeDryUsage>") + in_dryContent +
           "</VolumeDryUsage><VolumeWetGameUsage/><VolumeWetUserUsage/><LowPassFilterUsage>" + in_lowPassContent +
           "</LowPassFilterUsage><HighPassFilterUsage/><SpreadUsage/><FocusUsage/></CurveUsageInfoList>";
}
} // namespace

TEST_F(PositioningHandlersTest, AttenuationsWriteAllSevenCurveTypesInOrderWithLinkedAndPlatformEntries)
{
    // Even a bare attenuation, without any entry, writes the seven curve types.
    auto bare = otest::MakeObject<IZAttenuation>(ZObjectType_Attenuation);
    const std::string bareSaved = Save("Attenuation", bare.Get());
    EXPECT_NE(std::string::npos,
              bareSaved.find("<CurveUsageInfoList>\n\t\t<VolumeDryUsage/>\n\t\t<VolumeWetGameUsage/>\n"
                             "\t\t<VolumeWetUserUsage/>\n\t\t<LowPassFilterUsage/>\n\t\t<HighPassFilterUsage/>\n"
                             "\t\t<SpreadUsage/>\n\t\t<FocusUsage/>\n\t</CurveUsageInfoList>"))
        << bareSaved;

    auto attenuation = otest::NewObject<IZAttenuation>(ZObjectType_Attenuation, GUID{2});
    ASSERT_TRUE(attenuation);
    attenuation->SetCurve(IZAttenuation::LowPassFilter, GUID{}, IZAttenuation::UseVolumeDry, nullptr, false);
    ASSERT_TRUE(attenuation->SetCurveLinked(IZAttenuation::LowPassFilter, m_windows, false));
    attenuation->SetCurve(IZAttenuation::LowPassFilter, m_windows, IZAttenuation::None, nullptr, false);
    // An entry of a platform the project no longer has is not written.
    const GUID gone = m_project.AddPlatform(L"Gone", L"Mac");
    ASSERT_TRUE(attenuation->SetCurveLinked(IZAttenuation::Spread, gone, false));
    m_project.RemovePlatform(gone);

    // The load puts the new attenuation's default curve right first; from then on the element
    // comes back the same.
    attenuation->GetShortId(true);
    const std::string first = Save("Attenuation", attenuation.Get());
    attenuation->Delete();
    const CSmartPtr<IPersistable> loaded = Load("Attenuation", first);
    auto* pLoaded = dynamic_cast<IZObject*>(loaded.Get());
    ASSERT_NE(nullptr, pLoaded);
    const std::string saved = ExpectStable("Attenuation", pLoaded);
    EXPECT_NE(std::string::npos, saved.find("<VolumeDryUsage>\n\t\t\t<CurveUsageInfo Platform=\"Linked\" "
                                            "CurveToUse=\"Custom\">\n\t\t\t\t<Curve "))
        << saved;
    EXPECT_NE(std::string::npos, saved.find("<LowPassFilterUsage>\n"
                                            "\t\t\t<CurveUsageInfo Platform=\"Linked\" CurveToUse=\"UseVolumeDry\"/>\n"
                                            "\t\t\t<CurveUsageInfo Platform=\"Windows\" CurveToUse=\"None\"/>\n"))
        << saved;
    EXPECT_NE(std::string::npos, saved.find("<SpreadUsage>\n\t\t\t<CurveUsageInfo Platform=\"Linked\" "
                                            "CurveToUse=\"None\"/>\n\t\t</SpreadUsage>"))
        << saved;
}

TEST_F(PositioningHandlersTest, AttenuationLoadTakesEveryLinkedSpellingAndSkipsEmptyCurveTypes)
{
    for (const char* platform : {"Linked", "NotApplicable", ""})
    {
        const std::string xml = std::string(kAttenuationOpen) +
                                UsageList("", std::string("<CurveUsageInfo Platform=\"") + platform +
                                                  "\" CurveToUse=\"Custom\"><Curve Name=\"C\" ID=\"\"/>"
                                                  "</CurveUsageInfo>") +
                                "</Attenuation>";
        const CSmartPtr<IPersistable> loaded = Load("Attenuation", xml, PersistResult::Ok);
        auto* pAttenuation = dynamic_cast<IZAttenuation*>(loaded.Get());
        ASSERT_NE(nullptr, pAttenuation) << platform;
        IZAttenuation::CurveTable table;
        pAttenuation->GetCurveUsages(table);
        ASSERT_EQ(1u, table[IZAttenuation::LowPassFilter].count(GUID{})) << platform;
        EXPECT_EQ(IZAttenuation::Custom, table[IZAttenuation::LowPassFilter][GUID{}].curveToUse);
        EXPECT_TRUE(table[IZAttenuation::LowPassFilter][GUID{}].curve) << platform;
    }
}

TEST_F(PositioningHandlersTest, AttenuationLoadRefusesUnknownCurveUsesAndContentThatIsNoCurve)
{
    int errors = 0;
    Load("Attenuation",
         std::string(kAttenuationOpen) + UsageList("<CurveUsageInfo Platform=\"Linked\" CurveToUse=\"custom\"/>") +
             "</Attenuation>",
         PersistResult::XmlError, &errors);
    EXPECT_EQ(1, errors);
    Load("Attenuation",
         std::string(kAttenuationOpen) +
             UsageList("<CurveUsageInfo Platform=\"Linked\" CurveToUse=\"Custom\"><Panner Name=\"P\" ID=\"\"/>"
                       "</CurveUsageInfo>") +
             "</Attenuation>",
         PersistResult::Failed);
    // A second curve in one entry is not read as the next entry.
    Load("Attenuation",
         std::string(kAttenuationOpen) +
             UsageList("<CurveUsageInfo Platform=\"Linked\" CurveToUse=\"Custom\"><Curve Name=\"C\" ID=\"\"/>"
                       "<Curve Name=\"D\" ID=\"\"/></CurveUsageInfo>") +
             "</Attenuation>",
         PersistResult::XmlError);
    // Not an attenuation at all.
    auto thing = ltest::MakeListThing(L"Attenuation");
    htest::MemoryDocument doc(std::string(kAttenuationOpen) + UsageList("") + "</Attenuation>");
    EXPECT_EQ(PersistResult::InvalidObject, Handler("Attenuation").Load(thing.Get(), &doc));
}

TEST_F(PositioningHandlersTest, PositioningInfoHoldsThePannerBeforeThePositionAndIgnoresOldAttenuationInfo)
{
    auto mixer = otest::NewObject<IZObject>(ZObjectType_ActorMixer, GUID{5});
    ASSERT_TRUE(mixer);
    ASSERT_NE(nullptr, mixer->GetPositionAware());
    const std::string bare = Save("ActorMixer", mixer.Get());
    EXPECT_EQ(std::string::npos, bare.find("PositioningInfo")) << bare;

    auto panner = otest::NewObject<IZObject>(ZObjectType_Panner, GUID{6});
    auto position = otest::NewObject<IZObject>(ZObjectType_Position, GUID{7});
    position->SetNotes(L"where");
    mixer->GetPositionAware()->SetPosition(position.Get());
    mixer->GetPositionAware()->SetPanner(panner.Get());
    const std::string saved = ExpectStable("ActorMixer", mixer.Get());
    const auto pannerAt = saved.find("<Panner ");
    const auto positionAt = saved.find("<Position ");
    ASSERT_NE(std::string::npos, pannerAt) << saved;
    ASSERT_NE(std::string::npos, positionAt) << saved;
    EXPECT_LT(pannerAt, positionAt) << saved;

    const std::string old = "<ActorMixer Name=\"M\" ID=\"\"><PositioningInfo><AttenuationInfo><Whatever a=\"1\"/>"
                            "</AttenuationInfo><Position Name=\"P\" ID=\"\"/></PositioningInfo></ActorMixer>";
    const CSmartPtr<IPersistable> loaded = Load("ActorMixer", old, PersistResult::Ok);
    auto* pLoaded = dynamic_cast<IZObject*>(loaded.Get());
    ASSERT_NE(nullptr, pLoaded);
    CSmartPtr<IZObject> loadedPosition;
    pLoaded->GetPositionAware()->GetPosition(loadedPosition);
    EXPECT_TRUE(loadedPosition);

    // An object without positioning can neither write nor read the element.
    auto thing = ltest::MakeListThing();
    PersistResult result = PersistResult::Ok;
    SaveWith(Handler("PositioningInfo"), thing.Get(), result);
    EXPECT_EQ(PersistResult::InvalidObject, result);
    htest::MemoryDocument doc("<PositioningInfo><AttenuationInfo/></PositioningInfo>");
    EXPECT_EQ(PersistResult::InvalidObject, Handler("PositioningInfo").Load(thing.Get(), &doc));
}

TEST_F(PositioningHandlersTest, ModulatorsAndPositioningObjectsKeepTheCommonFormAndTheirLists)
{
    const struct
    {
        ZObjectType type;
        const char* element;
    } cases[] = {{ZObjectType_ModulatorLfo, "ModulatorLfo"},
                 {ZObjectType_ModulatorEnvelope, "ModulatorEnvelope"},
                 {ZObjectType_ModulatorTime, "ModulatorTime"},
                 {ZObjectType_Position, "Position"},
                 {ZObjectType_Panner, "Panner"}};
    for (const auto& item : cases)
    {
        auto object = otest::NewObject<IZObject>(item.type, GUID{9});
        ASSERT_TRUE(object) << item.element;
        object->SetName(L"Mod");
        object->SetNotes(L"note");
        const std::string saved = ExpectStable(item.element, object.Get());
        // A panner keeps no notes.
        EXPECT_EQ(item.type != ZObjectType_Panner, saved.find("<Comment>note</Comment>") != std::string::npos)
            << saved;
    }
}
