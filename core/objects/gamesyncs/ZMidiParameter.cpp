#include "core/objects/gamesyncs/ZMidiParameter.h"

#include <atomic>

#include "core/editing/gameparams/RTPCHelpers.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/repository/IDataManager.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
const std::uint32_t& ClassId()
{
    static const std::uint32_t s_classId = GetZObjectTypeInfo(ZObjectType_MidiParameter)->ClassId();
    return s_classId;
}

// The process-wide registration of the MIDI input handler, held while MIDI parameters exist.
struct MidiInput
{
    void OnEvent(CNotifyItemBase* in_pItem) { ZMidiParameter::OnMidiEvent(in_pItem); }
    NotifyHandler Handler() { return NotifyHandler(this, &MidiInput::OnEvent); }

    std::atomic<int> instances{0};
    // The manager the handler was registered with; it is unregistered from that one only.
    INotifyMgr* pRegisteredWith = nullptr;
};

MidiInput& Input()
{
    static MidiInput s_input;
    return s_input;
}
} // namespace

ZMidiParameter::ZMidiParameter(std::uint32_t in_creationFlags) : Base(&ClassId(), in_creationFlags)
{
    MidiInput& input = Input();
    if (input.instances.fetch_add(1) == 0 && INotifyMgr::m_pInstance)
    {
        input.pRegisteredWith = INotifyMgr::m_pInstance;
        input.pRegisteredWith->Register(MusicNotify::rosMidiEvent, input.Handler());
    }
}

ZMidiParameter::~ZMidiParameter()
{
    MidiInput& input = Input();
    if (input.instances.fetch_sub(1) == 1 && input.pRegisteredWith)
    {
        if (input.pRegisteredWith == INotifyMgr::m_pInstance)
            input.pRegisteredWith->Unregister(MusicNotify::rosMidiEvent, input.Handler());
        input.pRegisteredWith = nullptr;
    }
}

IZObject::ShortIdMode ZMidiParameter::GetShortIdMode() const
{
    return static_cast<IZObject::ShortIdMode>(GetShortIdModeOfType(ZObjectType_MidiParameter, GetCreationFlags()));
}

std::uint32_t ZMidiParameter::GetShortId(bool in_bAllocate)
{
    if (in_bAllocate && m_obj.m_shortId == 0)
        UpdateShortId(false);
    return RTPCHelpers::MidiParamIDForGUID(GetGuid());
}

void ZMidiParameter::UpdateShortId(bool in_bForce)
{
    if (IsTemporary())
        return;
    const std::uint32_t id = RTPCHelpers::MidiParamIDForGUID(GetGuid());
    IDataManager* pRepository = IDataManager::Get();
    if (pRepository && id != 0 && (id != m_obj.m_shortId || in_bForce))
        pRepository->UpdateTypeShortID(this, m_obj.m_shortId, id);
    m_obj.m_shortId = id;
}

bool ZMidiParameter::SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value)
{
    if (in_desc.name == PropNames::SimulationValue)
    {
        SetSimulationValue(ControlInputCore::ToReal(in_value), ControlInputCore::CurrentPlatform(), 1);
        return true;
    }
    if (in_desc.name == PropNames::Min || in_desc.name == PropNames::Max)
        return false;
    return Base::SetValue(in_desc, in_value);
}

bool ZMidiParameter::GetDeclaredDefaultValue(const PropertyDescriptor& in_desc, za::Variant& out_value) const
{
    if (!(in_desc.name == PropNames::SimulationValue))
        return Base::GetDeclaredDefaultValue(in_desc, out_value);
    const bool bPitchBend = RTPCHelpers::MidiParamIDForGUID(GetGuid()) == MidiControl_PitchBend;
    out_value = za::Variant(bPitchBend ? 64.0f : 0.0f);
    return true;
}

void ZMidiParameter::GetRange(double& out_min, double& out_max) const
{
    const bool bFrequency = RTPCHelpers::MidiParamIDForGUID(GetGuid()) == MidiControl_NoteFrequency;
    out_min = bFrequency ? 20.0 : 0.0;
    out_max = bFrequency ? 20000.0 : 127.0;
}

void ZMidiParameter::OnMidiEvent(CNotifyItemBase* in_pItem)
{
    const auto* pMessage = in_pItem ? dynamic_cast<const MusicNotify::MidiEventNotifyParam*>(in_pItem->GetPayload())
                                    : nullptr;
    if (!pMessage)
        return;
    std::uint32_t id = 0;
    double value = 0.0;
    switch (pMessage->m_status)
    {
    case 0xB0:
        if (pMessage->m_data1 > 132)
            return;
        id = pMessage->m_data1 + 1u;
        value = pMessage->m_data2;
        break;
    case 0xE0:
        id = MidiControl_PitchBend;
        value = (pMessage->m_data2 * 128.0 + pMessage->m_data1) / 128.0;
        break;
    case 0x90:
        if (pMessage->m_data2 == 0)
            return;
        id = MidiControl_NoteVelocity;
        value = pMessage->m_data2;
        break;
    default: return;
    }
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository)
        return;
    CSmartPtr<IZObject> object;
    object.Attach(pRepository->GetObject(RTPCHelpers::GUIDForMidiParamID(id)));
    if (auto* pParameter = dynamic_cast<ZMidiParameter*>(object.Get()))
        pParameter->SetSimulationValue(value, ControlInputCore::CurrentPlatform(), 0);
}
