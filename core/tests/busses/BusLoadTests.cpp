// What a bus repairs when a project is read and when other busses go away: ducked busses that do
// not exist, audio devices that are missing, master busses without a device.
#include "busses/BusFixture.h"
#include "core/objects/plugins/ZAudioDevicePlugin.h"
#include "core/repository/IObjectReferenceMgr.h"

using btest::Key;
using btest::TargetOf;

namespace
{
class BusLoading : public btest::BusFixture
{
protected:
    CSmartPtr<IZObject> NewDevice(const wchar_t* in_pszName, std::uint32_t in_classId)
    {
        CSmartPtr<IZObject> device = Create(ZObjectType_AudioDevice, in_pszName);
        if (auto* pDevice = dynamic_cast<ZAudioDevicePlugin*>(device.Get()))
            pDevice->SetClassID(in_classId);
        return device;
    }

    CSmartPtr<IZObject> m_unit = CreateWorkUnit(L"Busses", ZObjectCategories::MasterMixerHierarchy);
};
} // namespace

TEST_F(BusLoading, ADuckedBusThatDoesNotExistIsDroppedWithAWarning)
{
    CSmartPtr<ZBus> master = NewBus(L"Master", m_unit.Get());
    CSmartPtr<ZBus> voice = NewBus(L"Voice", master.Get());
    CSmartPtr<ZBus> music = NewBus(L"Music", master.Get());
    voice->PushStateFlags(IPropertySet::State_Loading);
    voice->AddDuckedBus(ktest::MakeGuid(0x6405), L"Ghost", DuckingParam());
    voice->AddDuckedBus(music->GetGuid(), L"Music", DuckingParam());
    voice->PopStateFlags(IPropertySet::State_Loading);

    m_pRepository->GetObjectReferenceMgr()->ReportUnresolved();
    EXPECT_EQ(m_env.m_log, std::vector<std::string>{
                               "The ducking list for bus '\\Busses\\Master\\Voice' includes bus 'Ghost', but this bus doesn't exist.  "
                               "Bus 'Ghost' has been removed from the ducking list."});
    std::vector<GUID> listed;
    voice->GetDuckedBusses(listed);
    EXPECT_EQ(listed, std::vector<GUID>{music->GetGuid()});
}

TEST_F(BusLoading, AMissingAudioDeviceIsReplacedByTheSystemDevice)
{
    CSmartPtr<IZObject> system = NewDevice(L"System", 0xAE0007u);
    CSmartPtr<ZBus> master = NewBus(L"Master", m_unit.Get());
    master->PushStateFlags(IPropertySet::State_Loading);
    static_cast<IZObject*>(master.Get())->SetReference(Key("AudioDevice"), ktest::MakeGuid(0xDE71CE), L"Speakers", GUID{}, ROString(), 0x470010u);
    master->PopStateFlags(IPropertySet::State_Loading);

    m_pRepository->GetObjectReferenceMgr()->ReportUnresolved();
    ASSERT_EQ(m_env.m_log.size(), 1u);
    EXPECT_NE(m_env.m_log[0].find("was not found. It will be replaced by the System device."), std::string::npos);
    EXPECT_EQ(TargetOf(master.Get(), "AudioDevice"), system->GetGuid());
}

TEST_F(BusLoading, AMasterBusWithoutDeviceGetsTheFirstDefaultDevice)
{
    CSmartPtr<IZObject> other = NewDevice(L"Other", 0x120007u);
    CSmartPtr<IZObject> system = NewDevice(L"System", 0xAE0007u);
    CSmartPtr<ZBus> master = NewBus(L"Master");
    master->PushStateFlags(IPropertySet::State_Loading);
    m_unit->AddChild(master.Get());
    CSmartPtr<ZBus> child = NewBus(L"Child");
    master->AddChild(child.Get());
    child->PushStateFlags(IPropertySet::State_Loading);
    master->PopStateFlags(IPropertySet::State_Loading);
    child->PopStateFlags(IPropertySet::State_Loading);

    EXPECT_EQ(TargetOf(master.Get(), "AudioDevice"), system->GetGuid());
    EXPECT_EQ(TargetOf(child.Get(), "AudioDevice"), GUID{});
}

TEST_F(BusLoading, ADeletedBusLeavesNoDuckingEntryBehind)
{
    CSmartPtr<ZBus> master = NewBus(L"Master", m_unit.Get());
    CSmartPtr<ZBus> voice = NewBus(L"Voice", master.Get());
    CSmartPtr<ZBus> music = NewBus(L"Music", master.Get());
    CSmartPtr<ZBus> sfx = NewBus(L"Sfx", master.Get());
    voice->AddDuckedBusWithDefaults(music->GetGuid());
    voice->AddDuckedBusWithDefaults(sfx->GetGuid());
    music->AddDuckedBusWithDefaults(sfx->GetGuid());

    ASSERT_TRUE(music->Delete());
    std::vector<GUID> listed;
    voice->GetDuckedBusses(listed);
    EXPECT_EQ(listed, std::vector<GUID>{sfx->GetGuid()});
    music->GetDuckedBusses(listed);
    EXPECT_TRUE(listed.empty());
}
