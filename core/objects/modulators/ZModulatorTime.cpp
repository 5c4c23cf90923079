#include "core/objects/modulators/ZModulatorTime.h"

#include "core/editing/gameparams/IRTPCManager.h"
#include "core/objectmodel/ObjectLoading.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objectmodel/ParamControlNotifications.h"
#include "core/objects/gamesyncs/ControlInputCore.h"
#include "core/services/IServiceProvider.h"
#include "core/services/ServiceIds.h"
#include "core/services/notifications/NotifyChannels.h"

namespace
{
const std::uint32_t& TimeModulatorClassId()
{
    static const std::uint32_t s_classId = GetZObjectTypeInfo(ZObjectType_ModulatorTime)->ClassId();
    return s_classId;
}

const ROString& DurationName()
{
    static const ROString s_name("TimeModDuration");
    return s_name;
}

IRTPCManager* TimeModulatorClients()
{
    za::IServiceProvider* pServices = za::g_serviceProviderInstance;
    return pServices ? dynamic_cast<IRTPCManager*>(pServices->GetService(ServiceId::RTPCManager)) : nullptr;
}
} // namespace

ZModulatorTime::ZModulatorTime(std::uint32_t in_creationFlags) : Base(&TimeModulatorClassId(), in_creationFlags) {}

void ZModulatorTime::GetRange(double& out_min, double& out_max) const
{
    out_min = 0.0;
    za::Variant duration;
    const PropertyDescriptor desc(ControlInputCore::CurrentPlatform(), DurationName());
    out_max = GetValue(desc, duration) ? ControlInputCore::ToReal(duration) : 0.0;
}

bool ZModulatorTime::SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value)
{
    const bool bDuration = in_desc.name == DurationName();
    double oldMin = 0.0, oldMax = 0.0;
    if (bDuration)
        GetRange(oldMin, oldMax);
    const bool bStored = Base::SetValue(in_desc, in_value);
    if (!bStored || !bDuration || IsObjectLoading(*this))
        return bStored;
    const CSmartPtr<IZObject> hold(this);
    RTPCNotify::FireGameParameterChanged(this, RTPCNotify::rosRangeChanged);
    double newMin = 0.0, newMax = 0.0;
    GetRange(newMin, newMax);
    // Another platform's duration leaves the curves of the current one alone.
    if (newMin == oldMin && newMax == oldMax)
        return bStored;
    std::vector<IControlInputClient*> clients;
    if (IRTPCManager* pManager = TimeModulatorClients())
        pManager->GetClients(this, clients);
    for (IControlInputClient* pClient : clients)
        pClient->OnControlInputRangeChanged(&oldMin, &oldMax, &newMin, &newMax, 1);
    return bStored;
}
