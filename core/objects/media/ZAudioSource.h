#pragma once
// The audio file source (object type 8, "AudioFileSource"): the original file a sound, a source
// plug-in or a music track plays, the trimmed, faded and looped part of it, its markers (read
// from the file, detected, or edited as inner "Marker" objects), its HDR envelope curve, its
// registration with the media ids, its waveform peaks, and the notice to its conversion settings
// when something that shapes the converted file changed.
#include <cstdint>
#include <memory>
#include <set>

#include "core/objectmodel/IManagedFile.h"
#include "core/objectmodel/IZConversion.h"
#include "core/objects/containers/node/ZConversionAware.h"
#include "core/objects/media/IAudioSource.h"
#include "core/objects/media/ZAudioSourceBase.h"
#include "core/objects/media/ZCurvesOwner.h"
#include "core/objects/plugins/IPluginMediaFile.h"
#include "core/objects/plugins/IZPluginInnerObject.h"
#include "core/objects/plugins/ZPluginObjectStore.h"

class AudioSourcePeaks;
class DvOnsetDetector;
class WavAnalysisEngine;

// The file side's owner is the source itself. It has the signature of the object's owner (the
// object an inner object belongs to, none for a source), so it is answered in a base of its own.
class AudioSourceManagedFile : public IManagedFile
{
public:
    IZObject* GetOwner() const override { return m_pSource; }

protected:
    explicit AudioSourceManagedFile(IZObject* in_pSource) : m_pSource(in_pSource) {}

private:
    IZObject* m_pSource;
};

class ZAudioSource : public ZPluginObjectStore<ZCurvesOwner<ZConversionAware<ZAudioSourceBase<IAudioSource>>>>,
                     public AudioSourceManagedFile,
                     public IInnerObjectOwner,
                     public IAdditionalConversionHashSettings,
                     public IPluginMediaFile
{
    using Base = ZPluginObjectStore<ZCurvesOwner<ZConversionAware<ZAudioSourceBase<IAudioSource>>>>;

public:
    // "TrimBegin", "TrimEnd", "LoopBegin" and "LoopEnd" when not set.
    static constexpr double k_unsetBound = -0.001;
    // Duration and loop bounds not read yet.
    static constexpr double k_notRead = 1.7976931348623157e308;

    explicit ZAudioSource(std::uint32_t in_creationFlags);
    ~ZAudioSource() override;

    // ---- object ----
    using Base::GetOwner;
    ZObjectType GetType() const override { return ZObjectType_AudioFileSource; }
    IZObject::ShortIdMode GetShortIdMode() const override;
    CStdStr<wchar_t> GetTypeName() const override { return L"AudioFileSource"; }
    bool Delete() override;
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override;
    void ForwardToChildren(std::set<CStdStr<wchar_t>>& io_files) override;
    void CopyPlatformSettings(const GUID& in_from, const GUID& in_to) override;

    // ---- values ----
    // "VolumeOffset" reads with the language's offset added, limited to [-24, 24].
    bool GetValue(const PropertyDescriptor& in_desc, za::Variant& out_value) const override;
    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override;
    bool GetPropertyFlags(const ROString& in_name, std::uint32_t& out_flags) const override;
    bool GetPropertyRange(const ROString& in_name, za::Variant& out_min, za::Variant& out_max) const override;

    // ---- source ----
    bool GetDurationRange(double& out_min, double& out_max) override;
    bool SetSourceFile(const CStdStr<wchar_t>& in_path, bool in_bRefreshMediaIds) override;
    bool ReattachSourceFile(std::uint32_t in_previousLanguageId, bool in_bRefreshMediaIds) override;
    double GetFileDuration() override;
    double GetFileLoopStart() override;
    double GetFileLoopEnd() override;
    double GetTrimmedDuration() override;
    std::uint32_t GetTrimmedFileSize() override;
    void BeginMarkerEdit() override;
    void EndMarkerEdit() override;
    Markers GetMarkers() override;
    int GetMarkerCount() override;
    void InsertMarker(std::uint32_t in_uIndex, double in_time) override;
    void RemoveMarker(std::uint32_t in_uIndex) override;
    void SetMarkerTime(std::uint32_t in_uIndex, double in_time) override;
    void RemoveAllMarkers() override;
    void SetPlayCursor(double in_positionMs, bool in_bClampToTrim) override;
    double GetPlayCursor() const override { return m_playCursor; }
    void NotifyPlayCursor(double in_positionMs) override;
    void RefreshPlayCursor() override { NotifyPlayCursor(m_playCursor); }
    bool HasVolumeOffset() const override;
    void BeginBatchUpdate() override { m_bBatchUpdate = true; }
    void EndBatchUpdate(const GUID& in_platform) override;
    bool GetOriginalFormat(Format& out_format, DvSourceChannelOrdering& io_ordering, bool in_bApplyOverride) override;
    bool GetConvertedFormat(Format& out_format, const GUID& in_platform) override;
    const CStdStr<wchar_t>& GetSourceFilePath() const override { return m_path; }

    // ---- curves: the HDR envelope over the file's duration ----
    double GetCurveRangeMin(const ROString&) override { return 0.0; }
    double GetCurveRangeMax(const ROString&) override { return GetFileDuration(); }
    void OnCurveModified(IZCurve* in_pCurve) override;

    // ---- managed file ----
    // Empty without a stored path.
    CStdStr<wchar_t> GetOriginalFilePath() const override;
    CStdStr<wchar_t> GetConvertedFilePath(const GUID& in_platform, std::uint32_t in_fileType,
                                          std::uint32_t in_pathType) const override;
    std::uint32_t GetLanguage() const override { return m_languageId; }
    CStdStr<wchar_t> GetStoredPath() const override { return m_path; }
    // 0 without conversion settings or plug-in.
    std::uint32_t GetConversionPluginId(const GUID& in_platform) const override;
    void GetConversionHash(const GUID& in_platform, std::uint32_t& io_hash) const override;
    // Forgets what was read from the file; "ChannelConfigOverride" is announced as changed.
    void OnFileChanged() override;
    // The originals folder of the language, relative to the originals root, joined with the path.
    CStdStr<wchar_t> GetOriginalRelativePath() const;
    bool HasFileUsage() const { return m_fileUsage.m_pRecord && m_fileUsage.m_pUser; }
    const CachedFileUsage& GetFileUsage() const override { return m_fileUsage; }
    // 0 without a file usage.
    std::uint32_t GetMediaId(const GUID& in_platform) const;
    // False without a file usage.
    bool SetMediaId(const GUID& in_platform, std::uint32_t in_mediaId) override;

    // ---- the media of a plug-in ----
    // Takes the plug-in's class id as its language, so that its file lies in the plug-in's
    // originals folder; nothing for an object that is no plug-in or has no class id.
    void AttachToPlugin(IZObject* in_pPlugin) override;
    // The path below the originals folder of the source's language becomes the source file (a
    // path elsewhere gives its file name); an empty path changes nothing.
    void SetMediaFile(const CStdStr<wchar_t>& in_path) override;

    // ---- inner objects: the edited markers ----
    void NotifyInnerObjectAddedRemoved(IZObject* in_pObject, std::uint32_t in_uIndex, std::int32_t in_iOperation) override;
    void NotifyInnerObjectPropertyChanged(IZObject* in_pObject, const GUID& in_platform, const ROString& in_name) override;

    // ---- conversion ----
    void AppendConversionHashSettings(const GUID& in_platform, DV::IWriteBytes& io_writer) override;

    // ---- peaks ----
    // A new analysis of the original file; in_uConfigOverride counts when it has the file's
    // channel count. With in_bAnalyse, peaks missing from the file's analysis data are computed.
    virtual void CreatePeaks(bool in_bAnalyse, std::uint64_t in_uConfigOverride);
    // Per pixel (in_uCount of them, over [in_from, in_to) seconds) and channel the largest and
    // the smallest sample (0 for a span the analysis cannot answer); merged, the extremes of
    // all channels go to the first arrays. Each array holds in_uCount values. Times before 0
    // count as 0. Nothing without peaks, for an empty range or no pixel.
    virtual void GetPeaks(double in_from, double in_to, std::uint32_t in_uCount, float** io_ppMax, float** io_ppMin,
                          bool in_bMergeChannels);
    virtual bool HasPeaks() const { return m_pPeaks != nullptr; }

private:
    struct Bounds
    {
        double m_begin = 0.0;
        double m_end = 0.0;
    };

    // The trim region of the platform: begin within [0, duration], end defaulting to the
    // duration and within [0, duration].
    Bounds GetTrimRegion(const GUID& in_platform);
    // The loop bounds that apply on the platform, inside the trim region. in_bStored takes the
    // stored bounds whatever "OverrideWavLoop" says.
    Bounds GetLoopValues(const GUID& in_platform, bool in_bStored);
    double GetDouble(const GUID& in_platform, const ROString& in_name) const;
    std::int32_t GetMarkerMode(const GUID& in_platform) const;
    double GetLanguageVolumeOffset() const;
    bool SetVolumeOffset(const PropertyDescriptor& in_desc, const za::Variant& in_value);
    // The class's own handling of a value, after the layers below stored it.
    bool SetValueOfSource(const PropertyDescriptor& in_desc, const za::Variant& in_value);
    bool SetMarkerInputMode(const PropertyDescriptor& in_desc, const za::Variant& in_value);
    void PostSourceNote(const ROString& in_name);

    // Reads duration, loop, data size and (by mode) the markers, unless current.
    void RefreshFileInformation();
    void ReadFileMarkers(DvAudioFileReader& in_reader);
    // The cue points of the file, added to the file markers.
    void ReadMarkersFromFile();
    void InsertMarkerWithLabel(std::uint32_t in_uIndex, double in_time, const CStdStr<wchar_t>& in_label);
    void DetectMarkers();
    void ResetFileInformation();
    void RegisterFileUsage();
    void ReleaseFileUsage(std::uint32_t in_languageId, const CStdStr<wchar_t>& in_path);
    void InvalidateMediaIds();
    // The sound that plays this source: the parent, or the grandparent under a source plug-in.
    IZObject* GetOwningSound() const;

    void SetConversionDirty() { m_bConversionDirty = true; }
    // Tells the conversion settings of the key's platform; the key is the value being set, or
    // only a platform (empty name) outside SetValue.
    void UpdateIfDirty(const PropertyDescriptor& in_key);
    IZObject* GetMarkerObject(std::uint32_t in_uIndex) const;

    bool m_bFileInfoStale = true;
    CStdStr<wchar_t> m_path;
    double m_duration = k_notRead;
    double m_loopStart = k_notRead;
    double m_loopEnd = k_notRead;
    std::uint32_t m_uDataSize = 0xFFFFFFFFu;
    std::unique_ptr<WavAnalysisEngine> m_pAnalysis;
    std::unique_ptr<AudioSourcePeaks> m_pPeaks;
    Markers m_fileMarkers;
    double m_playCursor = 0.0;
    CachedFileUsage m_fileUsage;
    bool m_bBatchUpdate = false;
    bool m_bConversionDirty = false;
    std::unique_ptr<DvOnsetDetector> m_pOnsetDetector;
};
