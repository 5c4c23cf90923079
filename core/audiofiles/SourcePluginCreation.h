#pragma once
// Creation of a source plug-in under a sound, with the objects that some plug-ins need to be
// heard (a modulator driving one of their properties through a game-parameter control).
#include <cstdint>

#include "core/objectmodel/PropertyDescriptor.h"
#include "base/strings/ROString.h"

class IAudioSourceBase;
class IZObject;
class IZParamControl;

namespace AudioSourcesHelpers
{
// Plug-in class ids treated apart.
inline constexpr std::uint32_t kExternalSourcePluginId = 0x00390010u;
inline constexpr std::uint32_t kEnvelopeDrivenPluginIdA = 0x00940002u;
inline constexpr std::uint32_t kEnvelopeDrivenPluginIdB = 0x00B70002u;
inline constexpr std::uint32_t kTimeDrivenPluginId = 0x01990002u;

// Creates the source of the plug-in (an external source for the external-source id) in the
// language, with its companions, and adds it to the parent, as one undo step "Add Source".
// Null when the source cannot be created; the caller receives a reference.
IAudioSourceBase* CreateSourcePlugin(std::uint32_t in_pluginId, IZObject* in_pParent, std::uint32_t in_language);
// A new game-parameter control with the input, assigned to the property of the owner; null
// when it cannot be created. The caller receives a reference.
IZParamControl* CreateParamControl(const GUID& in_input, const GUID& in_owner, const ROString& in_property);
} // namespace AudioSourcesHelpers
