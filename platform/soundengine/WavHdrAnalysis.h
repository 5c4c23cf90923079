#pragma once
// The loudness of an audio file over time, for HDR playback and for drawing:
// the raw RMS envelope (one value per window of GetWindowLength() frames, all
// channels together) and the envelope in decibels (one value per two windows),
// from which GetEnvelopeIndices picks the points of an HDR envelope.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/soundengine/WavDataAnalysis.h"

class WavHdrAnalysis : public WavDataAnalysis
{
public:
    // Level given to silence in the decibel envelope.
    static constexpr float k_fSilenceDb = -96.3f;
    // Deviation allowed between the envelope and the line through the chosen
    // points at sensitivity 0; sensitivity 100 allows none.
    static constexpr float k_fCoarsestToleranceDb = 12.0f;

    DataType GetDataType() const override { return DataType_Hdr; }
    void Clear() override;

    // The window length for a sample rate: 10 ms rounded to whole frames, at
    // least 1 frame.
    static std::uint32_t WindowLengthFor(std::uint32_t in_uSampleRate);

    // Takes the raw envelope of a file of in_uFrames frames: value j is the
    // RMS of all samples of frames [j x window, (j + 1) x window) within the
    // file. False (data cleared) for window 0 or a count other than
    // ceil(frames / window).
    bool SetRawEnvelope(std::uint32_t in_uWindowLength, std::uint32_t in_uFrames, std::vector<float>&& in_values);

    // The raw envelope and its frames per value (the window length); empty
    // and 0 without data.
    void GetRawRMSEnvelope(std::vector<float>& out_values, std::uint32_t& out_uFramesPerValue) const;

    // Frames per raw value; 0 without data.
    std::uint32_t GetWindowLength() const { return m_uWindowLength; }

    // Value i is the level in dB (0 dB: RMS 1, silence k_fSilenceDb) of the
    // frames within one window of frame 2 x i x window length, that is at
    // i x 2 x window / sample rate seconds. There are frames / (2 x window) + 1
    // values for a file with frames, none for an empty one.
    const std::vector<float>& GetEnvelopeValues() const { return m_envelope; }

    // Indices into the envelope values, ascending, of the points that keep the
    // line through them within a tolerance of every value: the first and the
    // last always, and as few others as the tolerance needs. Sensitivity 0 to
    // 100 (clamped; not a number counts as 0) narrows the tolerance from
    // k_fCoarsestToleranceDb to 0 dB. Gives the count and the indices, valid
    // until the next call or Clear; null and 0 without envelope values.
    const std::uint32_t* GetEnvelopeIndices(float in_fSensitivity, std::uint32_t& out_uCount);

    // Payload of the data file's HDR section, and its reading for a file of
    // that many frames; a payload that does not fit is refused (false, data
    // cleared).
    void Serialize(std::vector<std::uint8_t>& out_bytes) const;
    bool Deserialize(const std::uint8_t* in_pBytes, std::size_t in_uSize, std::uint32_t in_uFrames);

private:
    void BuildEnvelope();

    std::uint32_t m_uWindowLength = 0;
    std::uint32_t m_uFrames = 0;
    std::vector<float> m_raw;
    std::vector<float> m_envelope;
    std::vector<std::uint32_t> m_indices;
};
