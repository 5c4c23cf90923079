#include "core/editing/states/StateHelpers.h"

#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/ZObjectFactory.h"

namespace
{
using Names = IStateAware::StatePropertySet;

Names NamesOf(std::initializer_list<const char*> in_names)
{
    Names names;
    for (const char* pszName : in_names)
        names.insert(ROString(pszName));
    return names;
}
} // namespace

const IStateAware::StatePropertySet& StateHelpers::GetDefaultStateProperties(const IZObject& in_object)
{
    static const Names s_busses = NamesOf({"BusVolume", "Volume", "Pitch", "Lowpass", "Highpass"});
    static const Names s_auxBusses = NamesOf({"BusVolume"});
    static const Names s_actorMixers = NamesOf({"Volume", "Pitch", "Lowpass", "Highpass", "MakeUpGain"});
    static const Names s_music = NamesOf({"Volume", "Lowpass", "Highpass", "MakeUpGain"});
    static const Names s_none;
    const ZObjectType type = in_object.GetType();
    if (type == ZObjectType_AuxBus)
        return s_auxBusses;
    switch (ZObjectCategories::GetZObjectCategory(type))
    {
    case ZObjectCategories::MasterMixerHierarchy:
        return type == ZObjectType_Bus ? s_busses : s_none;
    case ZObjectCategories::ActorMixerHierarchy:
        return s_actorMixers;
    case ZObjectCategories::InteractiveMusicHierarchy:
        return s_music;
    default:
        return s_none;
    }
}
