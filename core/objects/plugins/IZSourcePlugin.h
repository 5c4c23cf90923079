#pragma once
// The class interface of a source plug-in object (object type 16): an audio source of a sound
// whose audio a plug-in generates.
#include <cstdint>

#include "core/objectmodel/IParamControlAware.h"
#include "core/objectmodel/IStateAware.h"
#include "core/objects/media/IAudioSourceBase.h"
#include "core/objects/plugins/IPlugin.h"

class IZSourcePlugin : public IAudioSourceBase, public IPlugin, public IParamControlAware, public IStateAware
{
public:
    // Gives a new object its plug-in (class id) and names it after the plug-in's registered name,
    // made unique under the parent (the sound that will hold it) with the creator's naming
    // flags. False, nothing renamed, when the object has a class id already or the plug-in is
    // not installed.
    virtual bool InitPlugin(const std::uint32_t& in_classId, IZObject* in_pParent, std::uint32_t in_namingFlags) = 0;
};
