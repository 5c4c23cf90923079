#include "core/audiofiles/AudioSourceHdr.h"

#include "base/data/Variant.h"
#include "core/objectmodel/IZObject.h"
#include "core/objects/busses/BusHelpers.h"
#include "core/project/IProjectManager.h"
#include "core/repository/helpers/ZObjectBaseHelpers.h"
#include "core/services/constants/PropNames.h"
#include "core/services/plugins/PluginMgr.h"
#include "core/services/plugins/PluginProperty.h"
#include "platform/soundengine/WavAnalysisEngine.h"
#include "platform/soundengine/WavHdrAnalysis.h"

namespace
{
constexpr std::uint32_t kSoundClassId = 0x00010010u;

// An audio-file source is mixed and enveloped as its parent is.
const IZObject* HdrSubject(const IZObject* in_pObject)
{
    if (in_pObject && in_pObject->GetType() == ZObjectType_AudioFileSource)
        return in_pObject->GetParent();
    return in_pObject;
}

// The object that decides the HDR envelope settings for this one; null when none does.
const IZObject* EnvelopeDecider(const IZObject* in_pObject)
{
    return in_pObject
               ? ZObjectHelpers::GetSourceOfOverride(in_pObject, PropertyDescriptor(GUID{}, PropNames::OverrideHdrEnvelope))
               : nullptr;
}

bool ReadHdrFlag(const IZObject* in_pObject, const ROString& in_name, const GUID& in_platform)
{
    za::Variant value;
    return in_pObject->GetValue(PropertyDescriptor(in_platform, in_name), value) &&
           za::VariantChangeType(value, za::VT_BOOL) && value.m_value.boolVal != 0;
}

float DefaultSoundSensitivity()
{
    const PluginInfo* pSounds = PluginMgr::m_pInstance ? PluginMgr::m_pInstance->GetPluginInfo(kSoundClassId) : nullptr;
    const PluginProperty* pDeclaration = pSounds ? pSounds->Property(PropNames::HdrEnvelopeSensitivity) : nullptr;
    if (!pDeclaration)
        return 0.0f;
    za::Variant value = pDeclaration->DefaultValue();
    return za::VariantChangeType(value, za::VT_R4) ? value.m_value.r4 : 0.0f;
}
} // namespace

bool AudioSourcesHelpers::IsUsingHdr(const IZObject* in_pObject)
{
    const IZObject* pObject = HdrSubject(in_pObject);
    if (!pObject || !pObject->GetPluginProperty(PropNames::OutputBus))
        return false;
    const GUID platform = IProjectManager::m_pInstance ? IProjectManager::m_pInstance->CurrentPlatformGUID() : GUID{};
    for (const IZObject* pBus = BusHelpers::GetOutputBusWithSourceOfOverride(pObject, platform); pBus;
         pBus = pBus->GetParent())
        if (ReadHdrFlag(pBus, PropNames::HdrEnable, platform))
            return true;
    return false;
}

bool AudioSourcesHelpers::HasHdrEnvelope(const IZObject* in_pObject)
{
    if (!IsUsingHdr(in_pObject))
        return false;
    const IZObject* pDecider = EnvelopeDecider(HdrSubject(in_pObject));
    return pDecider && ReadHdrFlag(pDecider, PropNames::HdrEnableEnvelope, GUID{});
}

void AudioSourcesHelpers::GetAnalyzedEnvelope(const CStdStr<wchar_t>& in_path, const IZObject* in_pObject,
                                              std::vector<EnvelopePoint>& io_points)
{
    WavAnalysisEngine engine(WavAnalysisEngine::DataTypeMask_Hdr);
    engine.SetSource(in_path, false);
    engine.Load(0);
    auto* pHdr = static_cast<WavHdrAnalysis*>(engine.GetDataAnalysis(WavDataAnalysis::DataType_Hdr));
    if (!pHdr)
        return;
    float sensitivity = 0.0f;
    if (!in_pObject)
        sensitivity = DefaultSoundSensitivity();
    else if (const IZObject* pDecider = EnvelopeDecider(in_pObject))
    {
        za::Variant value;
        if (pDecider->GetValue(PropertyDescriptor(GUID{}, PropNames::HdrEnvelopeSensitivity), value) &&
            za::VariantChangeType(value, za::VT_R4))
            sensitivity = value.m_value.r4;
        else
            sensitivity = DefaultSoundSensitivity();
    }
    else
        sensitivity = DefaultSoundSensitivity();
    std::uint32_t count = 0;
    const std::uint32_t* pIndices = pHdr->GetEnvelopeIndices(sensitivity, count);
    const std::vector<float>& values = pHdr->GetEnvelopeValues();
    const std::uint32_t windowLength = pHdr->GetWindowLength();
    const std::uint32_t sampleRate = engine.GetSampleRate();
    if (!pIndices || sampleRate == 0)
        return;
    io_points.reserve(io_points.size() + count);
    for (std::uint32_t i = 0; i < count; ++i)
    {
        const std::uint32_t index = pIndices[i];
        if (index >= values.size())
            break;
        io_points.push_back({static_cast<double>(values[index]),
                             static_cast<double>(index) * 2.0 * windowLength / sampleRate});
    }
}

void VirtualAcousticsHelpers::GetVirtualAcousticsClients(const IZObject*, ClientSet& io_clients)
{
    io_clients.clear();
}
