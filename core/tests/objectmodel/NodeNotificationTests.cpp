// The records the audio nodes, game parameters and attenuations post, and when they are held back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/KernelTestDoubles.h"
#include "core/objectmodel/BusNotifications.h"
#include "core/objectmodel/MediaNotifications.h"
#include "core/objectmodel/ParamControlNotifications.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
class NodeNotifications : public ktest::KernelFixture
{
protected:
    NodeNotifications()
    {
        for (const ROString* pChannel : {&BusNotify::rosBus, &PositioningNotify::rosPositioning,
                                         &ConversionNotify::rosConversion, &RTPCNotify::rosGameParameterNotif,
                                         &NotifyHelper::rosAttenuation})
            m_pNotify->Register(*pChannel, NotifyHandler(this, &NodeNotifications::OnRecord));
    }

    // "<channel> <event>" and the fields that tell the records apart.
    void OnRecord(CNotifyItemBase* in_pItem)
    {
        std::string line = std::string(in_pItem->GetName().c_str());
        const NotifyData* pData = in_pItem->GetPayload();
        if (const auto* p = dynamic_cast<const BusNotify::AuxBusSendChangedParam*>(pData))
            line += " slot " + std::to_string(p->m_slot) + " bus " + std::to_string(p->m_busId.Data1);
        else if (const auto* p = dynamic_cast<const BusNotify::BusNotifRoutingChangedParam*>(pData))
            line += " bus " + std::to_string(p->m_busId.Data1);
        else if (const auto* p = dynamic_cast<const PositioningNotify::ZAttenuationUsageChangedParam*>(pData))
            line += std::string(p->m_bUsed ? " used " : " released ") + std::to_string(p->m_platform.Data1) + " " +
                    std::to_string(p->m_attenuation.Data1);
        else if (const auto* p = dynamic_cast<const RTPCNotify::ZGameParameterSimValueChangedParam*>(pData))
            line += " " + std::to_string(p->m_value) + (p->m_bEngine ? " engine" : " midi");
        else if (const auto* p = dynamic_cast<const NotifyHelper::AttenuationPropParam*>(pData))
            line += std::string(" ") + p->m_property.c_str() + " " + std::to_string(p->m_platform.Data1) +
                    (p->m_pAttenuation == m_pSubject ? " subject" : "");
        else if (const auto* p = dynamic_cast<const NotifyHelper::AttenuationNotifyParam*>(pData))
            line += p->m_pAttenuation == m_pSubject ? " subject" : "";
        m_records.push_back(line);
    }

    IZObject* m_pSubject = nullptr;
    std::vector<std::string> m_records;
};

TEST_F(NodeNotifications, RecordsCarryTheirFieldsAndAreHeldBackForQuietOrTemporaryObjects)
{
    const GUID bus = ktest::MakeGuid(7);
    const PropertyDescriptor key(ktest::MakeGuid(3), ROString("Volume"));
    const std::vector<std::function<void(IZObject*)>> posts = {
        [&](IZObject* p) { BusNotify::FireObjectRoutingChanged(p, bus); },
        [&](IZObject* p) { BusNotify::FireAuxBusSendChanged(p, 2, bus); },
        [&](IZObject* p) { BusNotify::FireReflectionsAuxBusChanged(p, bus); },
        [&](IZObject* p) { BusNotify::FireBusNotification(p, BusNotify::rosIsMixingChanged); },
        [&](IZObject* p) { PositioningNotify::FirePositioningChanged(PositioningNotify::rosPositioningTypeChanged, p); },
        [&](IZObject* p) { PositioningNotify::FireAttenuationUsageChanged(p, true, key, bus); },
        [&](IZObject* p) { PositioningNotify::FireUsageChanged(p, bus, GUID{}); },
        [&](IZObject* p) { ConversionNotify::FireOverrideConversionChanged(p); },
        [&](IZObject* p) { ConversionNotify::FireConversionUsageChanged(p, bus); },
        [&](IZObject* p) { RTPCNotify::FireGameParameterChanged(p, RTPCNotify::rosRampingChanged); },
        [&](IZObject* p) { RTPCNotify::FireGameParameterSimValueChanged(p, 2.5, false); },
        [&](IZObject* p) { NotifyHelper::FireAttenuationPropChange(p, key); },
        [&](IZObject* p) { NotifyHelper::FireAttenuationAllCurvesChange(p); },
    };
    const auto postAll = [&](IZObject* in_pObject) {
        m_pSubject = in_pObject;
        m_records.clear();
        for (const auto& post : posts)
            post(in_pObject);
        return m_records;
    };

    CSmartPtr<IZObject> object = Create(ZObjectType_Sound, L"S");
    EXPECT_EQ(postAll(object.Get()),
              (std::vector<std::string>{"ObjectRoutingChanged bus 7", "AuxBusSendChanged slot 2 bus 7",
                                        "ReflectionsAuxBusChanged slot 0 bus 7", "IsMixingChanged",
                                        "PositioningTypeChanged", "AttenuationUsageChanged used 3 7", "UsageChanged",
                                        "OverrideConversionChanged", "ConversionUsageChanged", "RampingChanged",
                                        "SimValueChanged 2.500000 midi", "AttenuationPropChange Volume 3 subject",
                                        "AttenuationAllCurvesChange subject"}));

    CSmartPtr<IZObject> temporary = Create(ZObjectType_Sound, L"T", 0x1);
    EXPECT_EQ(postAll(temporary.Get()), (std::vector<std::string>{"AttenuationPropChange Volume 3 subject",
                                                                  "AttenuationAllCurvesChange subject"}));

    object->PushStateFlags(IPropertySet::State_NotificationsOff);
    EXPECT_TRUE(postAll(object.Get()).empty());
    object->PopStateFlags(IPropertySet::State_NotificationsOff);
}
} // namespace
