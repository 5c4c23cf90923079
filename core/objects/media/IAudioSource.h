#pragma once
// The audio file source (object type 8): one original audio file played by a sound, a source
// plug-in or a music track, with the part of it that is played, its markers and its formats.
#include <cstdint>
#include <vector>

#include "base/audio/DvAudioFileReader.h"
#include "base/audio/DvChannelConfig.h"
#include "core/objectmodel/IConversionAware.h"
#include "core/objects/media/IAudioSourceBase.h"

class IAudioSource : public IAudioSourceBase, public IConversionAware
{
public:
    // The limits of the visible (language offset included) "VolumeOffset", in dB.
    static constexpr double s_MinVolumeOffset = -24.0;
    static constexpr double s_MaxVolumeOffset = 24.0;

    struct Marker
    {
        double m_time = 0.0; // seconds
        CStdStr<wchar_t> m_label;
    };
    using Markers = std::vector<Marker>;

    // A file's format as the sound engine describes it.
    struct Format
    {
        std::uint32_t m_uSampleRate = 0;
        DvChannelConfig m_channelConfig;
        std::uint32_t m_uBitsPerSample = 0;
        std::uint32_t m_uBlockAlign = 0;
        std::uint32_t m_uTypeId = 0;
        std::uint32_t m_uInterleaveId = 0;
    };

    // Sets the original file, relative to the originals folder of the source's language. False,
    // with nothing changed, for an empty path or one that leaves that folder; true (no effect)
    // for the stored path in another ASCII letter case.
    virtual bool SetSourceFile(const CStdStr<wchar_t>& in_path, bool in_bRefreshMediaIds) = 0;
    // Moves the file's registration from the previous language to the current one. True.
    virtual bool ReattachSourceFile(std::uint32_t in_previousLanguageId, bool in_bRefreshMediaIds) = 0;
    // What the file says, read on first use after a change; 0 when it cannot be read.
    virtual double GetFileDuration() = 0;
    virtual double GetFileLoopStart() = 0;
    virtual double GetFileLoopEnd() = 0;
    // The duration of the trimmed region on the current platform, in seconds.
    virtual double GetTrimmedDuration() = 0;
    // The original file's size with only the trimmed part of its data; at most 0xFFFFFFFF.
    virtual std::uint32_t GetTrimmedFileSize() = 0;
    virtual void BeginMarkerEdit() = 0;
    virtual void EndMarkerEdit() = 0;
    // Sorted by time: the edited markers in mode 2, else the file's (read or detected).
    virtual Markers GetMarkers() = 0;
    virtual int GetMarkerCount() = 0;
    // An index past the end appends.
    virtual void InsertMarker(std::uint32_t in_uIndex, double in_time) = 0;
    // Nothing for an index out of range.
    virtual void RemoveMarker(std::uint32_t in_uIndex) = 0;
    virtual void SetMarkerTime(std::uint32_t in_uIndex, double in_time) = 0;
    virtual void RemoveAllMarkers() = 0;
    // Ignored until the file's duration has been read.
    virtual void SetPlayCursor(double in_positionMs, bool in_bClampToTrim) = 0;
    virtual double GetPlayCursor() const = 0;
    virtual void NotifyPlayCursor(double in_positionMs) = 0;
    virtual void RefreshPlayCursor() = 0;
    // Whether some platform stores a volume offset of its own.
    virtual bool HasVolumeOffset() const = 0;
    // Conversion updates wait until the batch ends.
    virtual void BeginBatchUpdate() = 0;
    virtual void EndBatchUpdate(const GUID& in_platform) = 0;
    // False, with 48000 Hz, 16 bits, mono and the ordering untouched, when the file cannot be read.
    virtual bool GetOriginalFormat(Format& out_format, DvSourceChannelOrdering& io_ordering, bool in_bApplyOverride) = 0;
    // False, with 48000 Hz, 16 bits and mono, without conversion settings.
    virtual bool GetConvertedFormat(Format& out_format, const GUID& in_platform) = 0;
    // The path as stored (relative to the language's originals folder).
    virtual const CStdStr<wchar_t>& GetSourceFilePath() const = 0;
};
