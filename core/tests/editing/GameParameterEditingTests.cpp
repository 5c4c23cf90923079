// The MIDI parameter table and the game-parameter manager service.
#include <gtest/gtest.h>

#include "base/strings/GuidText.h"
#include "base/strings/NumberText.h"
#include "common/KernelTestDoubles.h"
#include "common/LogTestDoubles.h"
#include "core/editing/gameparams/RTPCHelpers.h"
#include "core/editing/gameparams/RTPCManager.h"
#include "core/objects/modulators/IZControlInput.h"
#include "core/services/globals/ProjectPrefKeys.h"
#include "core/services/notifications/NotifyChannels.h"

namespace
{
std::string Name(std::uint32_t in_id)
{
    CStdStr<wchar_t> name = L"unchanged";
    RTPCHelpers::GetMidiRTPCName(in_id, name);
    return ktest::Utf8(name);
}
} // namespace

TEST(MidiParameterTable, GuidsAndNamesOfTheControls)
{
    EXPECT_EQ(ktest::Utf8(StringHelp::ConvertDvGuidToString(RTPCHelpers::GUIDForMidiParamID(1))),
              "{B618CBBD-04FA-4149-A36B-37B8A1F2B642}");
    EXPECT_EQ(ktest::Utf8(StringHelp::ConvertDvGuidToString(RTPCHelpers::GUIDForMidiParamID(133))),
              "{B618CC41-04FA-4149-A36B-37B8A1F2B642}");
    EXPECT_EQ(ktest::Utf8(StringHelp::ConvertDvGuidToString(RTPCHelpers::GetMidiParamFolderGUID())),
              "{A2C88C0D-FBA6-495D-B02E-A79811A2C426}");
    for (std::uint32_t id = 1; id <= 133; ++id)
        EXPECT_EQ(RTPCHelpers::MidiParamIDForGUID(RTPCHelpers::GUIDForMidiParamID(id)), id);
    EXPECT_EQ(RTPCHelpers::MidiParamIDForGUID(RTPCHelpers::GUIDForMidiParamID(0)), 0u);
    EXPECT_EQ(RTPCHelpers::MidiParamIDForGUID(RTPCHelpers::GUIDForMidiParamID(134)), 0u);
    EXPECT_EQ(RTPCHelpers::MidiParamIDForGUID(RTPCHelpers::GetMidiParamFolderGUID()), 0u);
    EXPECT_EQ(RTPCHelpers::GetMidiParameterID(nullptr), 0u);

    const std::pair<std::uint32_t, const char*> names[] = {
        {1, "CC #0: Bank Select"},   {4, "CC #3"},
        {8, "CC #7: Volume"},        {17, "CC #16: General Purpose Controller 1"},
        {33, "CC #32: Controller 0 (LSB)"}, {64, "CC #63: Controller 31 (LSB)"},
        {80, "CC #79: Sound Controller 10"}, {85, "CC #84: Portamento Control"},
        {86, "CC #85"},              {100, "CC #99: Non-Registered Parameter Number (MSB)"},
        {128, "CC #127: Poly Mode"}, {129, "MIDI note velocity"},
        {131, "MIDI pitch bend"},    {133, "MIDI note number"},
        {0, "unchanged"},            {134, "unchanged"}};
    for (const auto& [id, text] : names)
        EXPECT_EQ(Name(id), text) << id;

    EXPECT_TRUE(RTPCHelpers::IsControlInputType(ZObjectType_MidiParameter));
    EXPECT_TRUE(RTPCHelpers::IsControlInputType(ZObjectType_ModulatorTime));
    EXPECT_FALSE(RTPCHelpers::IsControlInputType(ZObjectType_AcousticTexture));
}

namespace
{
class GameParameterManager : public ktest::KernelFixture
{
protected:
    GameParameterManager()
    {
        m_pManager = RTPCManager::Create();
        m_pManager->Init();
    }
    ~GameParameterManager() override
    {
        m_pManager->Term();
        m_pManager->Destroy();
    }
    void Announce(const ROString& in_event)
    {
        NotifyData data(in_event);
        m_pNotify->Notify(NotifyHelper::rosProject, &data);
    }

    zatest::FakeUserPreferences m_prefs;
    RTPCManager* m_pManager = nullptr;
};
} // namespace

TEST_F(GameParameterManager, ListsGameParametersByNaturalName)
{
    CSmartPtr<IZObject> second = Create(ZObjectType_GameParameter, L"Speed10");
    CSmartPtr<IZObject> first = Create(ZObjectType_GameParameter, L"speed9");
    CSmartPtr<IZObject> midi;
    midi.Attach(m_pRepository->CreateObject(ZObjectType_MidiParameter, 0, RTPCHelpers::GUIDForMidiParamID(8), 0));
    std::vector<IZControlInput*> parameters{nullptr};
    ASSERT_TRUE(m_pManager->GetGameParameters(parameters));
    ASSERT_EQ(parameters.size(), 2u) << "MIDI parameters are not listed";
    EXPECT_EQ(parameters[0], dynamic_cast<IZControlInput*>(first.Get()));
    EXPECT_EQ(parameters[1], dynamic_cast<IZControlInput*>(second.Get()));
    EXPECT_EQ(m_pManager->GetReferenceCount(first.Get()), 0u);
    std::vector<IControlInputClient*> clients;
    EXPECT_FALSE(m_pManager->GetClients(first.Get(), clients));
    EXPECT_FALSE(m_pManager->GetClients(nullptr, clients));
}

TEST_F(GameParameterManager, ClosingSavesSimulationValuesAndForgetsRowStates)
{
    const CStdStr<wchar_t> section = ProjectPrefKeys::k_szGameParameterSimValueSection;
    m_prefs.SetString(section, L"{old}", L"3");
    m_prefs.SetString(L"Other", L"{old}", L"3");
    Announce(NotifyHelper::rosPre_Close);
    EXPECT_EQ(m_prefs.values.size(), 1u) << "with no game parameters the section is still emptied";

    CSmartPtr<IZObject> speed = Create(ZObjectType_GameParameter, L"Speed");
    speed->SetValue(PropertyDescriptor(GUID{}, ROString("SimulationValue")), za::Variant(0.1));
    Announce(NotifyHelper::rosPre_Close);
    const std::wstring key = section + L"|" + StringHelp::ConvertDvGuidToString(speed->GetGuid());
    ASSERT_EQ(m_prefs.values.count(key), 1u);
    double value = 0;
    EXPECT_TRUE(StringHelp::StringToDouble(m_prefs.values[key], value));
    EXPECT_EQ(value, 0.1) << "written exactly";

    const GUID object = ktest::MakeGuid(7);
    RTPCRowStates states{{ktest::MakeGuid(2), 1, 0}, {ktest::MakeGuid(1), 0, 1}};
    m_pManager->SetRowStates(object, states);
    RTPCRowStates read{{ktest::MakeGuid(9), 1, 1}};
    m_pManager->GetRowStates(object, read);
    EXPECT_EQ(read.size(), 2u);
    EXPECT_EQ(read.begin()->row, ktest::MakeGuid(1));
    m_pManager->GetRowStates(ktest::MakeGuid(8), read);
    EXPECT_TRUE(read.empty()) << "never stored";
    Announce(NotifyHelper::rosPost_Close);
    m_pManager->GetRowStates(object, read);
    EXPECT_TRUE(read.empty());
}
