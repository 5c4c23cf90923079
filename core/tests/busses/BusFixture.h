#pragma once
// Busses and auxiliary busses as the factory makes them, with their classes' properties and
// references declared, an undo manager that records names, and the "Bus" channel recorded as
// "<name> <object name>".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/KernelTestDoubles.h"
#include "common/MixinTestDoubles.h"
#include "core/objects/busses/ZAuxBus.h"
#include "core/objects/busses/ZBus.h"
#include "core/repository/helpers/ClassInformationTable.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace btest
{
inline PropertyDescriptor Key(const char* in_szName, const GUID& in_platform = GUID{})
{
    return PropertyDescriptor(in_platform, ROString(in_szName));
}

inline GUID TargetOf(const IZObject* in_pObject, const char* in_szName, const GUID& in_platform = GUID{})
{
    CSmartPtr<IObjectReference> ref;
    in_pObject->GetReference(ref, Key(in_szName, in_platform));
    return ref ? ref->GetTargetGuid() : GUID{};
}

class BusFixture : public ktest::KernelFixture
{
protected:
    BusFixture()
    {
        for (std::uint32_t classId : {0x150010u, 0x3D0010u})
        {
            for (const char* reference : {"Effect0", "Effect1", "Effect2", "Effect3", "UserAuxSend0", "UserAuxSend1",
                                          "UserAuxSend2", "UserAuxSend3", "ReflectionsAuxSend", "Attenuation", "Mixer"})
                m_classes.Declare(classId, std::string("<Reference Name=\"") + reference + "\" SupportLink=\"true\"/>");
            for (const char* flag : {"BypassEffect", "BypassEffect0", "BypassEffect1", "BypassEffect2", "BypassEffect3",
                                     "RenderEffect0", "RenderEffect1", "RenderEffect2", "RenderEffect3", "HdrEnable",
                                     "UseGameAuxSends", "ListenerRelativeRouting", "OverrideEffect"})
                m_classes.Declare(classId, std::string("<Property Name=\"") + flag +
                                               "\" Type=\"bool\" SupportLink=\"true\"><DefaultValue>false</DefaultValue></Property>");
            for (const char* number : {"BusChannelConfig", "Volume"})
                m_classes.Declare(classId, std::string("<Property Name=\"") + number +
                                               "\" Type=\"int32\" SupportLink=\"true\"><DefaultValue>0</DefaultValue></Property>");
        }
        m_classes.Declare(0x150010u, "<Reference Name=\"AudioDevice\" SupportLink=\"true\"/>");
        m_pNotify->Register(BusNotify::rosBus, NotifyHandler(this, &BusFixture::OnNote));
        m_pNotify->Register(ZObjNotify::Channel(), NotifyHandler(this, &BusFixture::OnNote));
        m_pNotify->Register(NotifyHelper::rosProject, NotifyHandler(this, &BusFixture::OnNote));
    }

    // Only the news about mixing, effects and ducking: the object base's own are not the busses'.
    void OnNote(CNotifyItemBase* in_pItem)
    {
        std::string line = in_pItem->GetName().c_str();
        static const std::vector<std::string> s_kept{"EffectChanged",      "IsMixingChanged",     "CacheChanged",
                                                     "HdrEnabled",         "ChannelConfigChanged", "AuxBusSendChanged",
                                                     "DuckingBusAdded",    "DuckingBusRemoved",   "DuckingBusParamChanged"};
        if (std::find(s_kept.begin(), s_kept.end(), line) == s_kept.end())
            return;
        if (const auto* pParam = dynamic_cast<const ZObjNotify::ZObjectNotifyParam*>(in_pItem->GetPayload());
            pParam && pParam->m_pObject)
            line += " " + ktest::Utf8(pParam->m_pObject->GetName());
        m_heard.push_back(line);
    }

    CSmartPtr<ZBus> NewBus(const wchar_t* in_pszName, IZObject* in_pParent = nullptr)
    {
        CSmartPtr<IZObject> object = Create(ZObjectType_Bus, in_pszName);
        if (in_pParent)
            in_pParent->AddChild(object.Get());
        return CSmartPtr<ZBus>(dynamic_cast<ZBus*>(object.Get()));
    }
    CSmartPtr<ZAuxBus> NewAuxBus(const wchar_t* in_pszName, IZObject* in_pParent = nullptr)
    {
        CSmartPtr<IZObject> object = Create(ZObjectType_AuxBus, in_pszName);
        if (in_pParent)
            in_pParent->AddChild(object.Get());
        return CSmartPtr<ZAuxBus>(dynamic_cast<ZAuxBus*>(object.Get()));
    }
    // The names heard on "Bus", the object channel and "Project" since the last call.
    std::vector<std::string> Heard()
    {
        std::vector<std::string> heard;
        heard.swap(m_heard);
        return heard;
    }

    KernelSeam<IClassInformation>::Scoped m_classInfo{ClassInformationTable::Instance()};
    mtest::TestClasses m_classes;
    ktest::TestUndoMgr m_undo;
    std::vector<std::string> m_heard;
};
} // namespace btest
