#pragma once
// What the conversion settings ask of the audio files subsystem, answered by it through its own
// slot: which sample rates a platform and a conversion plug-in accept, and which sources use a
// conversion settings object. The bodies are the neutral answers, given while no owner is
// installed: every rate is accepted as it is, and no source uses any settings.
#include <cstdint>
#include <vector>

#include "core/objectmodel/KernelSeam.h"
#include "core/objectmodel/PropertyDescriptor.h"
#include "core/objectmodel/ZObjectType.h"

class IZObject;

class IConversionAnswers
{
public:
    virtual ~IConversionAnswers() = default;
    // The rate the platform and the plug-in accept in place of the one given.
    virtual std::uint32_t ValidateSampleRate(const GUID&, const std::uint32_t& /*pluginId*/, std::int32_t in_rate) const
    {
        return static_cast<std::uint32_t>(in_rate);
    }
    // Appends the objects of the type that use the conversion settings object.
    virtual void GetObjectsUsingConversion(IZObject* /*conversion*/, ZObjectType /*type*/,
                                           std::vector<IZObject*>& /*out*/) const
    {
    }
};

namespace ConversionAnswers
{
inline std::uint32_t ValidateSampleRate(const GUID& in_platform, std::uint32_t in_pluginId, std::int32_t in_rate)
{
    return KernelSeam<IConversionAnswers>::Get().ValidateSampleRate(in_platform, in_pluginId, in_rate);
}
inline void GetObjectsUsingConversion(IZObject* in_pConversion, ZObjectType in_type, std::vector<IZObject*>& out_objects)
{
    KernelSeam<IConversionAnswers>::Get().GetObjectsUsingConversion(in_pConversion, in_type, out_objects);
}
} // namespace ConversionAnswers
