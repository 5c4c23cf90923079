#include "core/objects/busses/BusMixingAnswers.h"

#include "core/objectmodel/IObjectReference.h"
#include "core/objectmodel/IZObject.h"
#include "core/objects/busses/BusHelpers.h"
#include "core/services/plugins/PluginHelpers.h"

BusMixingAnswers& BusMixingAnswers::Instance()
{
    static BusMixingAnswers s_answers;
    return s_answers;
}

bool BusMixingAnswers::IsMixingBus(const IZObject* in_pBus) const
{
    return BusHelpers::IsMixingBus(in_pBus);
}

bool BusMixingAnswers::HasMixerPlugin(const IZObject* in_pBus, const GUID& in_platform) const
{
    // The search only reads; the helper takes the bus as it hands it back.
    CSmartPtr<IZObject> carrier;
    return static_cast<bool>(
        PluginHelpers::GetMixerPluginFromParentBus(const_cast<IZObject*>(in_pBus), in_platform, carrier));
}
