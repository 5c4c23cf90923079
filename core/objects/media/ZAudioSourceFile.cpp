// The audio file source's original file: its path and registration, what is read from it
// (duration, loop, data size, markers, format), its peaks and the settings that shape its
// converted file.
#include <algorithm>
#include <cmath>
#include <limits>

#include "base/analysis/DvOnsetDetector.h"
#include "base/data/VariantOperations.h"
#include "base/fs/FileHelp.h"
#include "base/fs/Path.h"
#include "core/audiofiles/AudioFilesFinder.h"
#include "core/audiofiles/AudioSourcePeaks.h"
#include "core/audiofiles/AudioSourceTiming.h"
#include "core/audiofiles/ConversionHelpers.h"
#include "core/audiofiles/MediaIdManager.h"
#include "core/objectmodel/MixinUndo.h"
#include "core/objectmodel/ZObjNotify.h"
#include "core/objects/media/AudioSourcesHelpers.h"
#include "core/objects/media/ZAudioSource.h"
#include "core/objects/plugins/IPlugin.h"
#include "core/project/IProjectManager.h"
#include "core/repository/undo/SourceUndo.h"
#include "core/services/constants/PropNames.h"
#include "platform/soundengine/WavAnalysisEngine.h"

namespace
{
struct SourceReaderDeleter
{
    void operator()(DvAudioFileReader* in_pReader) const { delete in_pReader; }
};
using SourceReaderPtr = std::unique_ptr<DvAudioFileReader, SourceReaderDeleter>;

// The reader of the file with the chunks read; null when it cannot be opened or read.
SourceReaderPtr OpenSourceFile(const CStdStr<wchar_t>& in_path, std::uint32_t in_uChunks)
{
    if (in_path.empty())
        return nullptr;
    SourceReaderPtr pReader(DvAudioFileReader::Create(in_path, nullptr));
    if (pReader && !pReader->ReadChunks(in_uChunks))
        pReader.reset();
    return pReader;
}

// Equal once the ASCII letters A to Z are folded to lower case; no other folding.
bool SameSourcePath(const CStdStr<wchar_t>& in_a, const CStdStr<wchar_t>& in_b)
{
    auto fold = [](wchar_t in_c) { return (in_c >= L'A' && in_c <= L'Z') ? static_cast<wchar_t>(in_c + 32) : in_c; };
    return in_a.size() == in_b.size() &&
           std::equal(in_a.begin(), in_a.end(), in_b.begin(), [&](wchar_t a, wchar_t b) { return fold(a) == fold(b); });
}

GUID SourceCurrentPlatform()
{
    return IProjectManager::m_pInstance ? IProjectManager::m_pInstance->CurrentPlatformGUID() : GUID{};
}

void AppendSourceValue(const IZObject* in_pObject, const GUID& in_platform, const char* in_szName,
                       DV::IWriteBytes& io_writer)
{
    za::Variant value;
    if (in_pObject)
        in_pObject->GetValue(PropertyDescriptor(in_platform, ROString(in_szName)), value);
    za::VariantToBytes(value, &io_writer);
}

bool SourceFlagOf(const IZObject* in_pObject, const GUID& in_platform, const char* in_szName)
{
    za::Variant value;
    return in_pObject && in_pObject->GetValue(PropertyDescriptor(in_platform, ROString(in_szName)), value) &&
           za::VariantChangeType(value, za::VT_BOOL) && value.m_value.boolVal != 0;
}
} // namespace

// ---- the path and its registration ----

CStdStr<wchar_t> ZAudioSource::GetOriginalFilePath() const
{
    // A stored path that leaves the originals folder (a damaged or hostile project) names no
    // file: nothing reads or writes through it.
    if (!AudioSourcesHelpers::IsSafeSourceFilePath(m_path))
        return {};
    return AudioFilesFinder::GetOriginalPath(m_languageId) + m_path;
}

void ZAudioSource::RegisterFileUsage()
{
    if (MediaIdManager* pMediaIds = MediaIdManager::Get())
        m_fileUsage = pMediaIds->AddAudioFileUsage(m_languageId, this, m_path);
}

void ZAudioSource::ReleaseFileUsage(std::uint32_t in_languageId, const CStdStr<wchar_t>& in_path)
{
    m_fileUsage = CachedFileUsage();
    if (MediaIdManager* pMediaIds = MediaIdManager::Get())
        pMediaIds->RemoveAudioFileUsage(in_languageId, this, in_path);
}

void ZAudioSource::AttachToPlugin(IZObject* in_pPlugin)
{
    const IPlugin* pPlugin = in_pPlugin ? in_pPlugin->GetPlugin() : nullptr;
    if (!pPlugin || pPlugin->GetClassID() == 0xFFFFFFFFu || pPlugin->GetClassID() == m_languageId)
        return;
    const CSmartPtr<IZObject> hold(this);
    const std::uint32_t previous = m_languageId;
    SetLanguageID(pPlugin->GetClassID());
    if (!m_path.empty())
        ReattachSourceFile(previous, true);
}

void ZAudioSource::SetMediaFile(const CStdStr<wchar_t>& in_path)
{
    if (in_path.empty())
        return;
    const CStdStr<wchar_t> folder = AudioFilesFinder::GetOriginalPath(m_languageId);
    CStdStr<wchar_t> relative;
    if (!folder.empty() && in_path.size() > folder.size() &&
        AudioFilesFinder::DoesFileComeFromOriginal(in_path, m_languageId))
        relative = in_path.substr(folder.size());
    else
        relative = za::Path(in_path).GetFileName();
    SetSourceFile(relative, true);
}

void ZAudioSource::ResetFileInformation()
{
    m_duration = k_notRead;
    m_loopStart = k_notRead;
    m_loopEnd = k_notRead;
    m_uDataSize = 0xFFFFFFFFu;
    m_bFileInfoStale = true;
}

bool ZAudioSource::SetSourceFile(const CStdStr<wchar_t>& in_path, bool in_bRefreshMediaIds)
{
    if (GetStateFlags() & IPropertySet::State_Loading)
    {
        // Kept as the project has it; GetOriginalFilePath refuses it when it is unsafe.
        if (in_path.empty())
            return false;
        m_path = in_path;
        if (!IsTemporary())
            RegisterFileUsage();
        return true;
    }
    if (SameSourcePath(in_path, m_path))
        return true;
    if (!AudioSourcesHelpers::IsSafeSourceFilePath(in_path))
        return false;
    const CSmartPtr<IZObject> hold(this);
    const GUID platform = SourceCurrentPlatform();
    if (GetMarkerMode(platform) != 0)
        SetValue(PropertyDescriptor(platform, PropNames::MarkerInputMode), za::Variant(std::int16_t(0)));

    const CStdStr<wchar_t> previous = m_path;
    const CStdStr<wchar_t> stem = za::Path(in_path).GetStem();
    if (stem != GetName())
        SetName(stem);
    bool bReleased = false;
    if (!IsTemporary() && !previous.empty())
    {
        ReleaseFileUsage(m_languageId, previous);
        bReleased = true;
    }
    m_path = in_path;
    if (!IsTemporary())
    {
        RegisterFileUsage();
        if (bReleased && in_bRefreshMediaIds)
            InvalidateMediaIds();
    }
    MarkModified();
    ResetFileInformation();
    if (IsUndoEnabled() && bReleased)
        MixinUndo::Record(new AudioSourceFileUndo<IAudioSource>(this, previous, in_bRefreshMediaIds));
    ZObjNotify::FireObjectNotification(ROString("SourceFileChanged"), this);
    return true;
}

bool ZAudioSource::ReattachSourceFile(std::uint32_t in_previousLanguageId, bool in_bRefreshMediaIds)
{
    if (IsTemporary() || m_path.empty())
        return true;
    ReleaseFileUsage(in_previousLanguageId, m_path);
    RegisterFileUsage();
    if (in_bRefreshMediaIds)
        InvalidateMediaIds();
    ZObjNotify::FireObjectNotification(ROString("SourceFileChanged"), this);
    MarkModified();
    return true;
}

void ZAudioSource::OnFileChanged()
{
    ResetFileInformation();
    NotifyPropertyChangedByName(PropNames::ChannelConfigOverride, 256);
}

// ---- what the file says ----

void ZAudioSource::RefreshFileInformation()
{
    if (m_duration != k_notRead && m_loopStart != k_notRead && m_loopEnd != k_notRead &&
        m_uDataSize != 0xFFFFFFFFu && !m_bFileInfoStale)
        return;
    m_fileMarkers.clear();
    const std::int32_t mode = GetMarkerMode(SourceCurrentPlatform());
    std::uint32_t chunks = DvChunkBit_Format | DvChunkBit_Data | DvChunkBit_Sampler;
    if (mode == 0)
        chunks |= DvChunkBit_Cue | DvChunkBit_Labels;
    if (SourceReaderPtr pReader = OpenSourceFile(GetOriginalFilePath(), chunks))
    {
        m_duration = pReader->GetDuration();
        m_loopStart = pReader->GetLoopStart();
        m_loopEnd = pReader->GetLoopEnd();
        m_uDataSize = static_cast<std::uint32_t>(std::min<std::uint64_t>(pReader->GetDataSize(), 0xFFFFFFFEull));
        if (mode == 0)
            ReadFileMarkers(*pReader);
        else if (mode == 1)
            DetectMarkers();
    }
    else
    {
        m_duration = 0.0;
        m_loopStart = 0.0;
        m_loopEnd = 0.0;
        m_uDataSize = 0;
    }
    m_bFileInfoStale = false;
}

void ZAudioSource::ReadFileMarkers(DvAudioFileReader& in_reader)
{
    const std::uint32_t uRate = in_reader.GetFormat().Format.nSamplesPerSec;
    for (const DV_WAVE_MARKER& cue : in_reader.GetMarkers())
    {
        // A text label's closing NULs are no part of the name shown.
        CStdStr<wchar_t> label = AudioSourcesHelpers::MarkerLabelToText(cue.pLabel, cue.dwLabelSize);
        while (!label.empty() && label.back() == L'\0')
            label.pop_back();
        m_fileMarkers.push_back({uRate ? static_cast<double>(cue.dwPosition) / uRate : 0.0, label});
    }
    std::stable_sort(m_fileMarkers.begin(), m_fileMarkers.end(),
                     [](const Marker& a, const Marker& b) { return a.m_time < b.m_time; });
}

void ZAudioSource::ReadMarkersFromFile()
{
    if (SourceReaderPtr pReader = OpenSourceFile(GetOriginalFilePath(), DvChunkBit_Format | DvChunkBit_Data |
                                                                           DvChunkBit_Cue | DvChunkBit_Labels))
        ReadFileMarkers(*pReader);
}

void ZAudioSource::DetectMarkers()
{
    m_fileMarkers.clear();
    const CStdStr<wchar_t> path = GetOriginalFilePath();
    if (path.empty())
        return;
    m_pOnsetDetector = std::make_unique<DvOnsetDetector>();
    m_pOnsetDetector->SetSource(za::Path(path));
    std::vector<double> times;
    const float sensitivity =
        static_cast<float>(GetDouble(SourceCurrentPlatform(), ROString("MarkerDetectionSensitivity"))) * 0.01f;
    m_pOnsetDetector->GetMarkerTimes(times, sensitivity);
    for (const double time : times)
        m_fileMarkers.push_back({time, CStdStr<wchar_t>()});
}

double ZAudioSource::GetFileDuration()
{
    RefreshFileInformation();
    return m_duration;
}

double ZAudioSource::GetFileLoopStart()
{
    RefreshFileInformation();
    return m_loopStart;
}

double ZAudioSource::GetFileLoopEnd()
{
    RefreshFileInformation();
    return m_loopEnd;
}

bool ZAudioSource::GetDurationRange(double& out_min, double& out_max)
{
    out_min = out_max = GetFileDuration();
    return true;
}

std::uint32_t ZAudioSource::GetTrimmedFileSize()
{
    const double duration = GetFileDuration();
    const CStdStr<wchar_t> path = GetOriginalFilePath();
    const std::int64_t fileSize = path.empty() ? 0 : std::max<std::int64_t>(FileHelp::GetFileSize(path), 0);
    double size = static_cast<double>(fileSize);
    if (duration > 0.0)
        size = size - m_uDataSize + GetTrimmedDuration() / duration * m_uDataSize;
    // Files past 4 GiB (or a region past the end) would wrap: the size saturates instead.
    return static_cast<std::uint32_t>(std::clamp(size, 0.0, 4294967295.0));
}

// ---- formats ----

bool ZAudioSource::GetOriginalFormat(Format& out_format, DvSourceChannelOrdering& io_ordering, bool in_bApplyOverride)
{
    out_format = Format();
    SourceReaderPtr pReader = OpenSourceFile(GetOriginalFilePath(), DvChunkBit_Format);
    if (!pReader)
    {
        out_format.m_uSampleRate = 48000;
        out_format.m_uBitsPerSample = 16;
        out_format.m_channelConfig = DvChannelConfig(0x4101u);
        out_format.m_uBlockAlign = 2;
        return false;
    }
    const WaveFormatExtensible& format = pReader->GetFormat();
    out_format.m_uSampleRate = format.Format.nSamplesPerSec;
    out_format.m_uBitsPerSample = format.Format.wBitsPerSample;
    out_format.m_channelConfig = format.channelConfig;
    io_ordering = pReader->GetChannelOrdering();
    if (in_bApplyOverride)
    {
        za::Variant value;
        std::uint64_t uOverride = 0;
        if (GetValue(PropertyDescriptor(SourceCurrentPlatform(), PropNames::ChannelConfigOverride), value) &&
            za::VariantChangeType(value, za::VT_UI8))
            uOverride = value.m_value.ui8;
        const DvChannelConfig overrideConfig(static_cast<std::uint32_t>(uOverride));
        if (uOverride != 0 && overrideConfig.NumChannels() == format.channelConfig.NumChannels())
        {
            out_format.m_channelConfig = overrideConfig;
            io_ordering = static_cast<DvSourceChannelOrdering>(uOverride >> 32);
        }
    }
    out_format.m_uBlockAlign = out_format.m_uBitsPerSample * out_format.m_channelConfig.NumChannels() / 8;
    return true;
}

bool ZAudioSource::GetConvertedFormat(Format& out_format, const GUID& in_platform)
{
    out_format = Format();
    out_format.m_uSampleRate = 48000;
    out_format.m_uBitsPerSample = 16;
    out_format.m_channelConfig = DvChannelConfig(0x4101u);
    out_format.m_uBlockAlign = 2;
    CSmartPtr<IZObject> settings;
    const IZConversion* pConversion = ConversionHelpers::GetEffectiveConversion(this, in_platform, settings);
    if (!pConversion)
        return false;
    auto readInt = [&](const char* in_szName, std::int32_t in_default) {
        za::Variant value;
        if (!settings->GetValue(PropertyDescriptor(in_platform, ROString(in_szName)), value) ||
            !za::VariantChangeType(value, za::VT_I4))
            return in_default;
        return value.m_value.i4;
    };
    const std::int32_t channels = readInt("Channels", 0);
    const bool bUpmix = SourceFlagOf(settings.Get(), in_platform, "AllowChannelUpmix");
    const std::int32_t rate = readInt("SampleRate", 48000);
    // Without a cache of converted formats, a rate chosen by the conversion itself stays the
    // setting's value, and a configuration taken from the converted file is mono.
    out_format.m_uSampleRate = static_cast<std::uint32_t>(std::max(rate, 0));
    if ((channels == 1 || channels == 3) && bUpmix)
        out_format.m_channelConfig = DvChannelConfig(0x3102u);
    out_format.m_uBlockAlign = 2 * out_format.m_channelConfig.NumChannels();
    return true;
}

// ---- peaks ----

void ZAudioSource::CreatePeaks(bool in_bAnalyse, std::uint64_t in_uConfigOverride)
{
    m_pPeaks.reset();
    m_pAnalysis = std::make_unique<WavAnalysisEngine>(WavAnalysisEngine::DataTypeMask_Peaks);
    m_pPeaks = std::make_unique<AudioSourcePeaks>(m_pAnalysis.get());
    m_pPeaks->SetSource(GetOriginalFilePath(), in_uConfigOverride, in_bAnalyse);
}

void ZAudioSource::GetPeaks(double in_from, double in_to, std::uint32_t in_uCount, float** io_ppMax, float** io_ppMin,
                            bool in_bMergeChannels)
{
    if (!m_pAnalysis || !m_pPeaks || !(in_from < in_to) || in_uCount == 0)
        return;
    // Times before the start count from the start: a negative time would wrap to a frame
    // far past the end.
    const double from = std::max(in_from, 0.0);
    const double to = std::max(in_to, 0.0);
    const double total = m_pAnalysis->GetFrameCount();
    const double rate = m_pAnalysis->GetSampleRate();
    const std::uint32_t uChannels = m_pPeaks->GetChannelCount();
    if (uChannels == 0)
        return;
    const auto uFirst = static_cast<std::uint32_t>(std::min(total, rate * from));
    const auto uEnd = static_cast<std::uint32_t>(std::min(total, rate * to));
    const std::uint32_t uLast = static_cast<std::uint32_t>(total);
    const std::uint32_t uPerPixel = uEnd > uFirst ? (uEnd - uFirst) / in_uCount : 0;
    m_pPeaks->PrepareFileCache(uFirst, uEnd, uPerPixel);

    std::vector<float> maxima(uChannels);
    std::vector<float> minima(uChannels);
    for (std::uint32_t i = 0; i < in_uCount; ++i)
    {
        std::uint32_t uSpanFirst = uFirst + i * uPerPixel;
        std::uint32_t uSpanEnd = uSpanFirst + uPerPixel;
        if (uSpanEnd == uSpanFirst)
        {
            if (uSpanEnd >= uLast && uSpanFirst > 0)
                --uSpanFirst;
            else
                ++uSpanEnd;
        }
        std::fill(maxima.begin(), maxima.end(), -std::numeric_limits<float>::infinity());
        std::fill(minima.begin(), minima.end(), std::numeric_limits<float>::infinity());
        m_pPeaks->GetPeaks(uSpanFirst, uSpanEnd, maxima.data(), minima.data());
        for (std::uint32_t c = 0; c < uChannels; ++c)
        {
            // A span the provider could not answer shows silence.
            if (maxima[c] < minima[c])
                maxima[c] = minima[c] = 0.0f;
        }
        if (in_bMergeChannels)
        {
            io_ppMax[0][i] = *std::max_element(maxima.begin(), maxima.end());
            io_ppMin[0][i] = *std::min_element(minima.begin(), minima.end());
        }
        else
        {
            for (std::uint32_t c = 0; c < uChannels; ++c)
            {
                io_ppMax[c][i] = maxima[c];
                io_ppMin[c][i] = minima[c];
            }
        }
    }
}

// ---- conversion hash ----

void ZAudioSource::AppendConversionHashSettings(const GUID& in_platform, DV::IWriteBytes& io_writer)
{
    IZObject* pSound = GetOwningSound();
    const IZObject* pHdr =
        pSound ? pSound->GetSourceOfOverride(PropertyDescriptor(in_platform, PropNames::OverrideHdrEnvelope)) : nullptr;
    if (pSound && !pHdr)
        pHdr = pSound;
    const bool bEnvelope = SourceFlagOf(pHdr, in_platform, "HdrEnableEnvelope");
    if (bEnvelope)
    {
        const CurveMap& curves = Base::GetCurves(false);
        const auto it = curves.find(PropNames::HdrEnvelope);
        if (it == curves.end() || !it->second || IsCurveDefault(it->second.Get()))
            AppendSourceValue(pHdr, in_platform, "HdrEnvelopeSensitivity", io_writer);
        else
            it->second->WritePoints(&io_writer);
    }
    za::VariantToBytes(za::Variant(bEnvelope), &io_writer);
    const IZObject* pAnalysis =
        pSound ? pSound->GetSourceOfOverride(PropertyDescriptor(in_platform, ROString("OverrideAnalysis"))) : nullptr;
    if (pSound && !pAnalysis)
        pAnalysis = pSound;
    za::VariantToBytes(za::Variant(SourceFlagOf(pAnalysis, in_platform, "EnableLoudnessNormalization")), &io_writer);
    const bool bFixLoop = AudioSourcesHelpers::NeedFixLoopPoints(static_cast<const AudioSourceManagedFile*>(this), in_platform);
    za::VariantToBytes(za::Variant(bFixLoop), &io_writer);
    for (const char* pszName : {"FadeInDuration", "FadeOutDuration", "FadeInShape", "FadeOutShape", "TrimBegin", "TrimEnd"})
        AppendSourceValue(this, in_platform, pszName, io_writer);
    if (bFixLoop)
    {
        if (SourceFlagOf(this, in_platform, "OverrideWavLoop"))
        {
            AppendSourceValue(this, in_platform, "LoopBegin", io_writer);
            AppendSourceValue(this, in_platform, "LoopEnd", io_writer);
        }
        AppendSourceValue(this, in_platform, "CrossfadeDuration", io_writer);
        AppendSourceValue(this, in_platform, "CrossfadeShape", io_writer);
    }
    AppendSourceValue(this, in_platform, "ChannelConfigOverride", io_writer);
    const std::int32_t mode = GetMarkerMode(in_platform);
    if (mode == 0)
        return;
    AppendSourceValue(this, in_platform, "MarkerInputMode", io_writer);
    AppendSourceValue(this, in_platform, "MarkerDetectionSensitivity", io_writer);
    if (mode != 2)
        return;
    static const ROString s_markers("Markers");
    for (std::uint32_t i = 0, count = CountObjects(s_markers); i < count; ++i)
    {
        const IZObject* pMarker = GetMarkerObject(i);
        AppendSourceValue(pMarker, in_platform, "Time", io_writer);
        AppendSourceValue(pMarker, in_platform, "Label", io_writer);
    }
}
