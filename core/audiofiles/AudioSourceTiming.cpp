#include "core/audiofiles/AudioSourceTiming.h"

#include <algorithm>

#include "base/data/Variant.h"
#include "base/strings/DisplayText.h"
#include "core/objectmodel/ICurvesOwner.h"
#include "core/objectmodel/IManagedFile.h"
#include "core/objects/media/IAudioSource.h"
#include "core/project/ProjectPlatforms.h"
#include "core/repository/undo/AutoComplexUndo.h"
#include "core/services/constants/PropNames.h"
#include "core/services/plugins/ConversionPluginInfo.h"
#include "core/services/plugins/PluginMgr.h"

namespace
{
// The loop as stored or as the file holds it; (-1, -1) when neither gives one.
void GetRawLoopPoints(IAudioSource* in_pSource, const GUID& in_platform, double& out_begin, double& out_end)
{
    if (AudioSourcesHelpers::GetSourcePropertyBool(in_pSource, PropNames::OverrideWavLoop, in_platform))
    {
        out_begin = AudioSourcesHelpers::GetSourcePropertyDouble(in_pSource, PropNames::LoopBegin, in_platform);
        out_end = AudioSourcesHelpers::GetSourcePropertyDouble(in_pSource, PropNames::LoopEnd, in_platform);
    }
    else if (in_pSource->GetFileLoopEnd() > 0.0)
    {
        out_begin = in_pSource->GetFileLoopStart();
        out_end = in_pSource->GetFileLoopEnd();
    }
    else
    {
        out_begin = -1.0;
        out_end = -1.0;
    }
}

std::int32_t ClampSampleRate(const IValueRestrictions* in_pRestriction, std::int32_t in_rate)
{
    if (!in_pRestriction)
        return in_rate;
    za::Variant value = in_pRestriction->Clamp(za::Variant(in_rate));
    return za::VariantChangeType(value, za::VT_I4) ? value.m_value.i4 : in_rate;
}
} // namespace

double AudioSourcesHelpers::GetSourcePropertyDouble(const IAudioSource* in_pSource, const ROString& in_name,
                                                    const GUID& in_platform)
{
    za::Variant value;
    if (!in_pSource || !in_pSource->GetValue(PropertyDescriptor(in_platform, in_name), value) ||
        !za::VariantChangeType(value, za::VT_R8))
        return 0.0;
    return value.m_value.r8;
}

bool AudioSourcesHelpers::GetSourcePropertyBool(const IAudioSource* in_pSource, const ROString& in_name,
                                                const GUID& in_platform)
{
    za::Variant value;
    return in_pSource && in_pSource->GetValue(PropertyDescriptor(in_platform, in_name), value) &&
           za::VariantChangeType(value, za::VT_BOOL) && value.m_value.boolVal != 0;
}

void AudioSourcesHelpers::GetTrimValues(IAudioSource* in_pSource, const GUID& in_platform, double& out_begin,
                                        double& out_end)
{
    const double duration = in_pSource->GetFileDuration();
    const double begin = GetSourcePropertyDouble(in_pSource, PropNames::TrimBegin, in_platform);
    const double end = GetSourcePropertyDouble(in_pSource, PropNames::TrimEnd, in_platform);
    out_begin = begin < 0.0 ? 0.0 : std::min(begin, duration);
    out_end = end < 0.0 ? duration : std::min(end, duration);
}

double AudioSourcesHelpers::ClampToTrim(IAudioSource* in_pSource, const GUID& in_platform, double in_position)
{
    double begin = 0.0;
    double end = 0.0;
    GetTrimValues(in_pSource, in_platform, begin, end);
    if (in_position > end)
        return end;
    return in_position < begin ? begin : in_position;
}

double AudioSourcesHelpers::GetTrimmedDuration(const GUID& in_platform, IAudioSource* in_pSource)
{
    double begin = 0.0;
    double end = 0.0;
    GetTrimValues(in_pSource, in_platform, begin, end);
    return end - begin;
}

void AudioSourcesHelpers::GetLoopValues(IAudioSource* in_pSource, const GUID& in_platform, double& out_loopBegin,
                                        double& out_loopEnd)
{
    double rawBegin = 0.0;
    double rawEnd = 0.0;
    GetRawLoopPoints(in_pSource, in_platform, rawBegin, rawEnd);
    double begin = 0.0;
    double end = 0.0;
    GetTrimValues(in_pSource, in_platform, begin, end);
    out_loopBegin = rawBegin < 0.0 ? begin : ClampToTrim(in_pSource, in_platform, rawBegin);
    out_loopEnd = rawEnd < 0.0 ? end : ClampToTrim(in_pSource, in_platform, rawEnd);
}

double AudioSourcesHelpers::GetCrossfadeDuration(IAudioSource* in_pSource, const GUID& in_platform)
{
    if (!GetSourcePropertyBool(in_pSource, PropNames::OverrideWavLoop, in_platform))
        return 0.0;
    const double half = GetSourcePropertyDouble(in_pSource, PropNames::CrossfadeDuration, in_platform) / 2000.0;
    if (!(half > 0.0))
        return 0.0;
    double loopBegin = 0.0;
    double loopEnd = 0.0;
    GetLoopValues(in_pSource, in_platform, loopBegin, loopEnd);
    double begin = 0.0;
    double end = 0.0;
    GetTrimValues(in_pSource, in_platform, begin, end);
    return 2.0 * std::min({(loopEnd - loopBegin) * 0.5, end - loopEnd, loopBegin - begin, half});
}

void AudioSourcesHelpers::GetFadeInOutDurations(IAudioSource* in_pSource, const GUID& in_platform,
                                                double& out_fadeIn, double& out_fadeOut)
{
    double begin = 0.0;
    double end = 0.0;
    GetTrimValues(in_pSource, in_platform, begin, end);
    const double length = end - begin;
    out_fadeIn = std::min(GetSourcePropertyDouble(in_pSource, PropNames::FadeInDuration, in_platform), length);
    out_fadeOut = std::min(GetSourcePropertyDouble(in_pSource, PropNames::FadeOutDuration, in_platform), length);
}

void AudioSourcesHelpers::GetTrimLoopInfoForExport(IAudioSource* in_pSource, const GUID& in_platform,
                                                   double& out_loopStart, double& out_loopEndToTrimEnd,
                                                   double& out_trimBegin, double& out_trimmedAtEnd)
{
    double begin = 0.0;
    double end = 0.0;
    GetTrimValues(in_pSource, in_platform, begin, end);
    double loopBegin = 0.0;
    double loopEnd = 0.0;
    GetLoopValues(in_pSource, in_platform, loopBegin, loopEnd);
    const double crossfade = GetCrossfadeDuration(in_pSource, in_platform);
    out_loopStart = loopBegin - begin + crossfade / 2.0;
    out_loopEndToTrimEnd = end - loopEnd - crossfade / 2.0;
    out_trimBegin = begin;
    out_trimmedAtEnd = in_pSource->GetFileDuration() - end;
}

void AudioSourcesHelpers::GetStartPos(IAudioSource* in_pSource, const GUID&, double& out_positionMs)
{
    const double limit = std::max(in_pSource->GetFileDuration(), 0.0) * 1000.0;
    out_positionMs = std::clamp(in_pSource->GetPlayCursor(), 0.0, limit);
}

void AudioSourcesHelpers::SetStartPos(IAudioSource* in_pSource, const GUID&, double in_positionMs)
{
    in_pSource->SetPlayCursor(in_positionMs, true);
}

bool AudioSourcesHelpers::NeedFixLoopPoints(const IManagedFile* in_pFile, const GUID& in_platform)
{
    const IZObject* pSource = in_pFile ? in_pFile->GetOwner() : nullptr;
    const IZObject* pParent =
        pSource && pSource->GetType() == ZObjectType_AudioFileSource ? pSource->GetParent() : nullptr;
    if (!pParent)
        return false;
    const ZObjectType type = pParent->GetType();
    if (type == ZObjectType_MusicTrack || type == ZObjectType_SourcePlugin)
        return true;
    za::Variant looping;
    return type == ZObjectType_Sound &&
           pParent->GetValue(PropertyDescriptor(in_platform, PropNames::IsLoopingEnabled), looping) &&
           za::VariantChangeType(looping, za::VT_BOOL) && looping.m_value.boolVal != 0;
}

std::uint32_t AudioSourcesHelpers::ValidateSampleRate(const GUID& in_platform, std::uint32_t in_pluginId,
                                                      std::uint32_t in_sampleRate)
{
    std::int32_t rate = static_cast<std::int32_t>(std::clamp<std::uint32_t>(in_sampleRate, 300u, 48000u));
    static const ROString s_sampleRate("SampleRate");
    if (const IPlatformRestrictions* pPlatform = Platforms::GetPlatformRestrictions(in_platform))
        rate = ClampSampleRate(pPlatform->GetPropertyRestriction(ZObjectType_Conversion, s_sampleRate), rate);
    const PluginInfo* pInfo = PluginMgr::m_pInstance ? PluginMgr::m_pInstance->GetPluginInfo(in_pluginId) : nullptr;
    if (const auto* pConversion = dynamic_cast<const ConversionPluginInfo*>(pInfo))
        if (const ConversionPluginRequirement* pUi = pConversion->GetUIRestriction(ConversionPluginRequirement::SampleRate))
            rate = ClampSampleRate(pUi->Restriction(), rate);
    return static_cast<std::uint32_t>(rate);
}

bool AudioSourcesHelpers::ResetPropertyToDefault(IAudioSource* in_pSource, const ROString& in_name,
                                                 const GUID& in_platform)
{
    const PropertyDescriptor key(in_platform, in_name);
    za::Variant value;
    return in_pSource->GetDeclaredDefaultValue(key, value) && in_pSource->SetValue(key, value);
}

void AudioSourcesHelpers::ResetProperties(IAudioSource* in_pSource, const GUID& in_platform)
{
    if (!in_pSource)
        return;
    AutoComplexUndo group;
    group.Open(nullptr);
    for (const ROString* pName :
         {&PropNames::FadeInDuration, &PropNames::FadeOutDuration, &PropNames::TrimBegin, &PropNames::TrimEnd,
          &PropNames::FadeInShape, &PropNames::FadeOutShape, &PropNames::CrossfadeDuration, &PropNames::CrossfadeShape,
          &PropNames::LoopBegin, &PropNames::LoopEnd, &PropNames::OverrideWavLoop})
        ResetPropertyToDefault(in_pSource, *pName, in_platform);
    if (auto* pOwner = dynamic_cast<ICurvesOwner*>(in_pSource))
        pOwner->SetCurve(PropNames::HdrEnvelope, nullptr);
    group.Close(StringHelp::Localize(L"Reset Audio Source").c_str());
}
