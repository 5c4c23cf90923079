#pragma once
// The MIDI file source (object type 76): one standard MIDI file below the originals folder of
// its language, registered with the media ids like an audio file. Its duration and tempo come
// from the file's header, read once and again after the path changes or the information is
// invalidated. No conversion settings, curves or markers.
#include <cstdint>

#include "base/audio/DvMidiFile.h"
#include "core/objectmodel/IManagedFile.h"
#include "core/objects/media/IMidiSource.h"
#include "core/objects/media/ZAudioSourceBase.h"
#include "core/objects/plugins/ZPluginObjectStore.h"

class ZMidiSource final : public ZPluginObjectStore<ZAudioSourceBase<IMidiSource>>, public IManagedFile
{
    using Base = ZPluginObjectStore<ZAudioSourceBase<IMidiSource>>;

public:
    // MIDI files have no conversion plug-in.
    static constexpr std::uint32_t kNoConversionPlugin = 0xFFFFFFFFu;
    // What GetAudioFileType answers: a MIDI file, not a wave file.
    static constexpr std::uint32_t kMidiAudioFileType = 1;

    explicit ZMidiSource(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_MidiFileSource; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_Generated; }
    CStdStr<wchar_t> GetTypeName() const override { return L"MidiFileSource"; }
    // The object's own owner (none for a source of the tree); the file has no effects rendered
    // into it.
    IZObject* GetOwner() const override { return Base::GetOwner(); }

    // The file's duration in milliseconds as both bounds; true.
    bool GetDurationRange(double& out_min, double& out_max) override;

    // IMidiSource.
    bool SetSourceFile(const CStdStr<wchar_t>& in_path, bool in_bRefreshMediaIds) override;
    bool ReattachSourceFile(std::uint32_t in_previousLanguageId, bool in_bRefreshMediaIds) override;
    double GetFileDuration() const override;
    bool OpenFile(DvMidiFile& io_file) const override;
    double GetDurationAtTempo(double in_tempo) const override;
    double GetTempo() const override;
    double GetFileTempo() const override;
    const CStdStr<wchar_t>& GetSourceFilePath() const override { return m_path; }

    // IManagedFile.
    // The originals folder of the source's language joined with the stored path; empty without one.
    CStdStr<wchar_t> GetOriginalFilePath() const override;
    // From the audio files service; empty without it.
    CStdStr<wchar_t> GetConvertedFilePath(const GUID& in_platform, std::uint32_t in_fileType,
                                          std::uint32_t in_pathType) const override;
    std::uint32_t GetLanguage() const override { return this->GetLanguageID(); }
    CStdStr<wchar_t> GetStoredPath() const override { return m_path; }
    std::uint32_t GetConversionPluginId(const GUID&) const override { return kNoConversionPlugin; }
    // The hash of the file's header (platform unused); 0 when the file cannot be read.
    void GetConversionHash(const GUID& in_platform, std::uint32_t& io_hash) const override;
    void OnFileChanged() override { InvalidateFileInformation(); }

    // The registration with the media ids; empty while there is none.
    bool HasFileUsage() const { return m_usage.m_pUser != nullptr; }
    const IManagedFile::CachedFileUsage& GetFileUsage() const override { return m_usage; }
    void CopyMediaId(const GUID& in_from, const GUID& in_to) const { m_usage.CopyMediaId(in_from, in_to); }
    // False without a registration or a media-id service.
    bool SetMediaId(const GUID& in_platform, std::uint32_t in_mediaId) override;
    // 0 without a registration.
    std::uint32_t GetMediaId(const GUID& in_platform) const;
    // The language's folder below the originals root joined with the stored path; empty without one.
    CStdStr<wchar_t> GetOriginalRelativePath() const;
    std::uint32_t GetAudioFileType() const { return kMidiAudioFileType; }
    // Forgets what was read from the file; the next query reads it again.
    void InvalidateFileInformation();

    // The FNV-1 hash of tempo, event count, division and length, each little-endian; 0 for
    // information that is not valid.
    static std::uint32_t HashMidiInfo(const DvMidiInfo& in_info);
    // Milliseconds for length ticks at the tempo; 0 for a division or tempo of 0.
    static double DurationOf(const DvMidiInfo& in_info, double in_tempo);

    // Object base.
    bool Delete() override;
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override;
    void CopyPlatformSettings(const GUID& in_from, const GUID& in_to) override;
    void ForwardToChildren(std::set<CStdStr<wchar_t>>& io_files) override;

private:
    // Reads the header once per path or invalidation.
    const DvMidiInfo& Information() const;
    void RegisterFileUsage();
    void ReleaseFileUsage(std::uint32_t in_languageId, const CStdStr<wchar_t>& in_path);
    void InvalidateMediaIds();

    mutable DvMidiInfo m_info;
    mutable bool m_bInfoRead = false;
    CStdStr<wchar_t> m_path;
    IManagedFile::CachedFileUsage m_usage;
};
