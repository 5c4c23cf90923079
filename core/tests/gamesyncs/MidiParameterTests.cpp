// The MIDI parameters: identity and range from the GUID, the fixed range, and MIDI input
// reaching the parameter a message addresses.
#include <gtest/gtest.h>

#include "GameSyncTestSupport.h"
#include "core/editing/gameparams/RTPCHelpers.h"
#include "core/objects/gamesyncs/ZMidiParameter.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

using gstest::Real;

namespace
{
const ROString kMidiSim("SimulationValue");

class MidiParameters : public gstest::GameSyncFixture
{
protected:
    CSmartPtr<IZObject> Midi(std::uint32_t in_id)
    {
        CSmartPtr<IZObject> object;
        object.Attach(
            m_pRepository->CreateObject(ZObjectType_MidiParameter, 0, RTPCHelpers::GUIDForMidiParamID(in_id), 0));
        return object;
    }

    double Sim(IZObject* in_pObject)
    {
        za::Variant value;
        in_pObject->GetValue(PropertyDescriptor(GUID{}, kMidiSim), value);
        return Real(value);
    }

    void Send(std::uint8_t in_status, std::uint8_t in_channel, std::uint8_t in_data1, std::uint8_t in_data2)
    {
        MusicNotify::MidiEventNotifyParam message(MusicNotify::rosMidiEvent, in_status, in_channel, in_data1, in_data2);
        m_pNotify->Notify(MusicNotify::rosMidiEvent, &message);
    }
};
} // namespace

TEST_F(MidiParameters, TheGuidGivesTheControlItsRangeAndShortId)
{
    CSmartPtr<IZObject> volume = Midi(8);
    CSmartPtr<IZObject> frequency = Midi(MidiControl_NoteFrequency);
    CSmartPtr<IZObject> bend = Midi(MidiControl_PitchBend);
    auto* pVolume = dynamic_cast<IZControlInput*>(volume.Get());
    ASSERT_NE(pVolume, nullptr);
    EXPECT_EQ(volume->GetBaseType(), ZObjectType_GameParameter);
    EXPECT_EQ(volume->GetShortId(true), 8u);
    EXPECT_EQ(m_pRepository->GetObjectByTypeAndShortID(ZObjectType_GameParameter, 8), volume.Get());
    EXPECT_EQ(pVolume->GetControlInputKind(), 1);
    EXPECT_TRUE(pVolume->SupportsFreeCurve());

    double min = -1, max = -1;
    pVolume->GetRange(min, max);
    EXPECT_EQ(std::make_pair(min, max), std::make_pair(0.0, 127.0));
    dynamic_cast<IZControlInput*>(frequency.Get())->GetRange(min, max);
    EXPECT_EQ(std::make_pair(min, max), std::make_pair(20.0, 20000.0));

    EXPECT_EQ(Sim(bend.Get()), 64.0) << "the pitch bend rests in the middle";
    EXPECT_EQ(Sim(volume.Get()), 0.0);
    za::Variant defaultValue;
    ASSERT_TRUE(bend->GetDeclaredDefaultValue(PropertyDescriptor(GUID{}, kMidiSim), defaultValue));
    EXPECT_EQ(defaultValue.m_vt, za::VT_R4);

    // The range is fixed.
    EXPECT_FALSE(volume->SetValue(PropertyDescriptor(GUID{}, ROString("Min")), za::Variant(5.0)));
    EXPECT_FALSE(volume->SetValue(PropertyDescriptor(GUID{}, ROString("Max")), za::Variant(5.0)));
    EXPECT_TRUE(volume->SetValue(PropertyDescriptor(GUID{}, kMidiSim), za::Variant(12.0)));
    EXPECT_EQ(Sim(volume.Get()), 12.0);
}

TEST_F(MidiParameters, MidiInputReachesTheAddressedParameterOnAnyChannel)
{
    CSmartPtr<IZObject> volume = Midi(8);
    CSmartPtr<IZObject> bend = Midi(MidiControl_PitchBend);
    CSmartPtr<IZObject> velocity = Midi(MidiControl_NoteVelocity);
    std::vector<std::string> events;
    struct Recorder
    {
        std::vector<std::string>* pEvents;
        void On(CNotifyItemBase* in_pItem)
        {
            if (const auto* p = dynamic_cast<const RTPCNotify::ZGameParameterSimValueChangedParam*>(in_pItem->GetPayload()))
                pEvents->push_back(std::to_string(p->m_value) + "/" + std::to_string(int(p->m_bEngine)));
        }
    } recorder{&events};
    m_pNotify->Register(RTPCNotify::rosGameParameterNotif, NotifyHandler(&recorder, &Recorder::On));

    Send(0xB0, 9, 7, 100);
    EXPECT_EQ(Sim(volume.Get()), 100.0);
    EXPECT_EQ(events, std::vector<std::string>{"100.000000/0"}) << "MIDI input is not the user's";
    Send(0xE0, 0, 0x00, 0x40);
    EXPECT_EQ(Sim(bend.Get()), 64.0);
    Send(0xE0, 0, 0x7F, 0x7F);
    EXPECT_EQ(Sim(bend.Get()), 127.0 + 127.0 / 128.0);
    Send(0x90, 3, 60, 90);
    EXPECT_EQ(Sim(velocity.Get()), 90.0);
    Send(0x90, 3, 60, 0);
    EXPECT_EQ(Sim(velocity.Get()), 90.0) << "a note-on without velocity is a note-off";
    Send(0x80, 3, 60, 10);
    Send(0xB0, 0, 20, 5); // no parameter for controller 20 here
    EXPECT_EQ(Sim(velocity.Get()), 90.0);
    EXPECT_EQ(Sim(volume.Get()), 100.0);
    m_pNotify->Unregister(RTPCNotify::rosGameParameterNotif, NotifyHandler(&recorder, &Recorder::On));

    // The handler goes with the last MIDI parameter.
    volume->Delete();
    bend->Delete();
    velocity->Delete();
    volume.Reset();
    bend.Reset();
    velocity.Reset();
    Send(0xB0, 0, 7, 1);
}
