#include "core/audiofiles/AudioSourceIntegrity.h"

#include <cmath>
#include <iterator>
#include <limits>

#include "base/data/Variant.h"
#include "base/fs/PathChecks.h"
#include "base/strings/DisplayText.h"
#include "core/audiofiles/AudioSourceTiming.h"
#include "core/objectmodel/ICurvesOwner.h"
#include "core/objectmodel/IManagedFile.h"
#include "core/objects/media/IAudioSource.h"
#include "core/repository/undo/AutoComplexUndo.h"
#include "core/repository/undo/ComplexUndoEvent.h"
#include "core/services/constants/PropNames.h"

namespace
{
struct IntegrityText
{
    const wchar_t* message;
    const wchar_t* comment;
};

const IntegrityText kIntegrityTexts[] = {
    {L"The original audio file is not found.", L"This can't be repaired automatically, ensure the file is present."},
    {L"The original audio file is invalid.", L"This can't be repaired automatically.  Verify the file is not corrupted."},
    {L"The original MIDI file is invalid.", L"This can't be repaired automatically.  Verify the file is not corrupted."},
    {L"The loop start position is out of range.", L"Repairing the source will adjust the loop start to a valid position."},
    {L"The loop end position is out of range.", L"Repairing the source will adjust the loop end to a valid position."},
    {L"The loop region is empty.", L"Repairing the source will reset the loop points."},
    {L"The trim begin position is out of range.", L"Repairing the source will adjust the trim begin to a valid position."},
    {L"The trim end position is out of range.", L"Repairing the source will adjust the trim end to a valid position."},
    {L"The trim region is empty.", L"Repairing the source will reset the trim points."},
    {L"The crossfade duration is too long and can not be fully honored.",
     L"Repairing the source will adjust the crossfade duration."},
    {L"The crossfade duration has been set, but no loop exist.",
     L"Repairing the source will zero the crossfade duration."},
    {L"The fade-in time is too long and can not be fully honored.",
     L"Repairing the source will change the fade-in time to a valid duration."},
    {L"The fade-out time is too long and can not be fully honored.",
     L"Repairing the source will change the fade-out time to a valid duration."},
    {L"The duration of the HDR envelope curve does not match the duration of the source audio file.",
     L"Repairing the source will adjust the curve to fit the new duration."},
    {L"The selected channel configuration does not match the number of channels of the source audio file.",
     L"Repairing the source will auto-detect the channel configuration from the source file."},
};

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

bool NearlyEqual(double in_a, double in_b)
{
    return std::fabs(in_a - in_b) < kEpsilon;
}

// The source's "HdrEnvelope" curve, without making default curves; null when it has none.
IZCurve* FindHdrEnvelope(IAudioSource* in_pSource, ICurvesOwner*& out_pOwner)
{
    out_pOwner = dynamic_cast<ICurvesOwner*>(in_pSource);
    if (!out_pOwner)
        return nullptr;
    const ICurvesOwner::CurveMap& curves = out_pOwner->GetCurves(false);
    const auto it = curves.find(PropNames::HdrEnvelope);
    return it == curves.end() ? nullptr : it->second.Get();
}

void SetSourceValue(IAudioSource* in_pSource, const ROString& in_name, const GUID& in_platform,
                    const za::Variant& in_value)
{
    in_pSource->SetValue(PropertyDescriptor(in_platform, in_name), in_value);
}
} // namespace

void AudioSourcesHelpers::GetIntegrityMessage(std::uint32_t in_id, CStdStr<wchar_t>& io_text)
{
    if (in_id < std::size(kIntegrityTexts))
        io_text = kIntegrityTexts[in_id].message;
    io_text = StringHelp::Localize(io_text.c_str());
}

void AudioSourcesHelpers::GetIntegrityComment(std::uint32_t in_id, CStdStr<wchar_t>& io_text)
{
    if (in_id < std::size(kIntegrityTexts))
        io_text = kIntegrityTexts[in_id].comment;
    io_text = StringHelp::Localize(io_text.c_str());
}

bool AudioSourcesHelpers::HasInvalidChannelConfigOverride(IAudioSource* in_pSource)
{
    if (!in_pSource)
        return false;
    za::Variant value;
    if (!in_pSource->GetValue(PropertyDescriptor(GUID{}, PropNames::ChannelConfigOverride), value) ||
        !za::VariantChangeType(value, za::VT_UI8) || value.m_value.ui8 == 0)
        return false;
    IAudioSource::Format format;
    DvSourceChannelOrdering ordering{};
    if (!in_pSource->GetOriginalFormat(format, ordering, false))
        return false;
    return (value.m_value.ui8 & 0xFF) != (format.m_channelConfig.Serialize() & 0xFF);
}

void AudioSourcesHelpers::GetIntegrityAudit(IAudioSource* in_pSource, const GUID& in_platform,
                                            std::vector<IntegrityId>& io_issues)
{
    if (!in_pSource)
        return;
    const auto* pFile = dynamic_cast<const IManagedFile*>(in_pSource);
    const CStdStr<wchar_t> path = pFile ? pFile->GetOriginalFilePath() : CStdStr<wchar_t>();
    if (path.empty() || !za::FileExists(path))
    {
        io_issues.push_back(MissingFile);
        return;
    }
    const double duration = in_pSource->GetFileDuration();
    if (duration == 0.0)
    {
        io_issues.push_back(InvalidFile);
        return;
    }
    double begin = 0.0;
    double end = 0.0;
    GetTrimValues(in_pSource, in_platform, begin, end);
    const bool bOverride = GetSourcePropertyBool(in_pSource, PropNames::OverrideWavLoop, in_platform);

    const IZObject* pParent = in_pSource->GetParent();
    if (pParent && pParent->GetType() == ZObjectType_Sound && (bOverride || in_pSource->GetFileLoopEnd() > 0.0))
    {
        const double loopBegin = bOverride ? GetSourcePropertyDouble(in_pSource, PropNames::LoopBegin, in_platform)
                                           : in_pSource->GetFileLoopStart();
        const double loopEnd = bOverride ? GetSourcePropertyDouble(in_pSource, PropNames::LoopEnd, in_platform)
                                         : in_pSource->GetFileLoopEnd();
        auto outside = [&](double in_x) { return begin > in_x || end < in_x || duration < in_x; };
        if (loopBegin >= 0.0 && outside(loopBegin))
            io_issues.push_back(LoopStartOutOfRange);
        else if (loopEnd >= 0.0 && outside(loopEnd))
            io_issues.push_back(LoopEndOutOfRange);
        else if (loopBegin >= 0.0 && loopEnd >= 0.0 && (loopEnd < loopBegin || NearlyEqual(loopBegin, loopEnd)))
            io_issues.push_back(EmptyLoopRegion);
    }

    const double trimBegin = GetSourcePropertyDouble(in_pSource, PropNames::TrimBegin, in_platform);
    const double trimEnd = GetSourcePropertyDouble(in_pSource, PropNames::TrimEnd, in_platform);
    if (trimBegin >= 0.0 && duration < trimBegin)
        io_issues.push_back(TrimBeginOutOfRange);
    else if (trimEnd >= 0.0 && duration < trimEnd)
        io_issues.push_back(TrimEndOutOfRange);
    else if (trimBegin >= 0.0 && trimEnd >= 0.0 && (trimBegin > trimEnd || NearlyEqual(trimBegin, trimEnd)))
        io_issues.push_back(EmptyTrimRegion);

    const double crossfade = GetSourcePropertyDouble(in_pSource, PropNames::CrossfadeDuration, in_platform) / 1000.0;
    if (crossfade > 0.0 && !bOverride)
        io_issues.push_back(CrossfadeWithoutLoop);
    else if (bOverride && GetCrossfadeDuration(in_pSource, in_platform) != crossfade)
        io_issues.push_back(CrossfadeTooLong);

    const double length = end - begin;
    if (length < GetSourcePropertyDouble(in_pSource, PropNames::FadeInDuration, in_platform))
        io_issues.push_back(FadeInTooLong);
    if (length < GetSourcePropertyDouble(in_pSource, PropNames::FadeOutDuration, in_platform))
        io_issues.push_back(FadeOutTooLong);

    ICurvesOwner* pOwner = nullptr;
    if (IZCurve* pCurve = FindHdrEnvelope(in_pSource, pOwner); pCurve && !pOwner->IsCurveDefault(pCurve))
    {
        double first = 0.0;
        double last = 0.0;
        if (!pCurve->GetXRange(first, last))
            first = last = 0.0;
        if (!(std::fabs(last - first - duration) < 0.00001))
            io_issues.push_back(HdrEnvelopeDurationMismatch);
    }

    if (HasInvalidChannelConfigOverride(in_pSource))
        io_issues.push_back(ChannelConfigMismatch);
}

void AudioSourcesHelpers::RepairProperties(IAudioSource* in_pSource, const GUID& in_platform,
                                           std::uint32_t in_repairMask)
{
    if (!in_pSource)
        return;
    auto wanted = [in_repairMask](IntegrityId in_id) { return (in_repairMask & (1u << in_id)) != 0; };
    AutoComplexUndo group;
    group.Open(new ComplexUndoWithLastEventName());

    const double duration = in_pSource->GetFileDuration();
    double begin = 0.0;
    double end = 0.0;
    GetTrimValues(in_pSource, in_platform, begin, end);
    double loopBegin = 0.0;
    double loopEnd = 0.0;
    GetLoopValues(in_pSource, in_platform, loopBegin, loopEnd);
    const double storedTrimBegin = GetSourcePropertyDouble(in_pSource, PropNames::TrimBegin, in_platform);

    // A begin past the end of the file reads as the end: unset, it reads as the start again.
    if (wanted(TrimBeginOutOfRange) && (NearlyEqual(begin, 0.0) || storedTrimBegin > duration))
        ResetPropertyToDefault(in_pSource, PropNames::TrimBegin, in_platform);
    if (wanted(TrimEndOutOfRange) && NearlyEqual(end, duration))
        ResetPropertyToDefault(in_pSource, PropNames::TrimEnd, in_platform);
    if (wanted(EmptyTrimRegion) && !(end - begin > 0.0))
    {
        ResetPropertyToDefault(in_pSource, PropNames::TrimBegin, in_platform);
        ResetPropertyToDefault(in_pSource, PropNames::TrimEnd, in_platform);
    }
    if (wanted(LoopStartOutOfRange) && NearlyEqual(loopBegin, begin))
        ResetPropertyToDefault(in_pSource, PropNames::LoopBegin, in_platform);
    if (wanted(LoopEndOutOfRange) && NearlyEqual(loopEnd, end))
    {
        // The loop the file held becomes the stored one before the override takes effect, so
        // that the same region keeps playing.
        if (!GetSourcePropertyBool(in_pSource, PropNames::OverrideWavLoop, in_platform) &&
            in_pSource->GetFileLoopEnd() > 0.0)
        {
            SetSourceValue(in_pSource, PropNames::LoopBegin, in_platform, za::Variant(in_pSource->GetFileLoopStart()));
            SetSourceValue(in_pSource, PropNames::LoopEnd, in_platform, za::Variant(in_pSource->GetFileLoopEnd()));
        }
        SetSourceValue(in_pSource, PropNames::OverrideWavLoop, in_platform, za::Variant(true));
        ResetPropertyToDefault(in_pSource, PropNames::LoopEnd, in_platform);
    }
    if (wanted(EmptyLoopRegion) && !(loopEnd - loopBegin > 0.0))
    {
        ResetPropertyToDefault(in_pSource, PropNames::LoopBegin, in_platform);
        ResetPropertyToDefault(in_pSource, PropNames::LoopEnd, in_platform);
    }

    double fadeIn = 0.0;
    double fadeOut = 0.0;
    GetFadeInOutDurations(in_pSource, in_platform, fadeIn, fadeOut);
    if (wanted(FadeInTooLong))
        SetSourceValue(in_pSource, PropNames::FadeInDuration, in_platform, za::Variant(fadeIn));
    if (wanted(FadeOutTooLong))
        SetSourceValue(in_pSource, PropNames::FadeOutDuration, in_platform, za::Variant(fadeOut));
    // Without the loop override this is 0, which also repairs a crossfade without a loop.
    if (wanted(CrossfadeTooLong))
        SetSourceValue(in_pSource, PropNames::CrossfadeDuration, in_platform,
                       za::Variant(GetCrossfadeDuration(in_pSource, in_platform) * 1000.0));

    ICurvesOwner* pOwner = nullptr;
    if (IZCurve* pCurve = wanted(HdrEnvelopeDurationMismatch) ? FindHdrEnvelope(in_pSource, pOwner) : nullptr)
    {
        if (pOwner->IsCurveDefault(pCurve))
        {
            in_pSource->PushStateFlags(IPropertySet::State_UndoOff);
            pOwner->SetCurve(PropNames::HdrEnvelope, nullptr);
            in_pSource->PopStateFlags(IPropertySet::State_UndoOff);
        }
        else
            pCurve->ScaleX(0.0, duration, 0, 0.0, 1.0);
    }
    if (wanted(ChannelConfigMismatch) && HasInvalidChannelConfigOverride(in_pSource))
        SetSourceValue(in_pSource, PropNames::ChannelConfigOverride, in_platform, za::Variant(std::uint64_t{0}));
    group.Close(nullptr);
}
