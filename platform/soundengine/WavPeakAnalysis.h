#pragma once
// Per-channel peaks of a whole audio file: the highest and lowest sample of
// every block of k_uBlockFrames frames, with coarser levels built in memory so
// that a range of any length is answered from a few dozen values.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/soundengine/WavDataAnalysis.h"

class WavPeakAnalysis : public WavDataAnalysis
{
public:
    // Frames per block of the finest level (the stored one).
    static constexpr std::uint32_t k_uBlockFrames = 64;
    // Ranges of this many frames or fewer are declined: views read them from
    // samples, which the blocks are too coarse to stand for.
    static constexpr std::uint32_t k_uFinestRange = 128;

    DataType GetDataType() const override { return DataType_Peaks; }
    void Clear() override;

    // Takes the finest level: for each block in file order, for each channel,
    // its maximum then its minimum. False (data cleared) when the size does
    // not match ceil(frames / k_uBlockFrames) blocks of in_uChannels channels,
    // or for 0 channels.
    bool SetBlocks(std::uint32_t in_uChannels, std::uint32_t in_uFrames, std::vector<float>&& in_blocks);
    const std::vector<float>& GetBlocks() const;

    // Raises io_pMax[c] and lowers io_pMin[c] (arrays of the file's channel
    // count, filled by the caller) to the extremes of channel c over the
    // blocks that frames [in_uFirst, in_uEnd) touch, frames past the end of
    // the file contributing nothing; for block-aligned ranges that is exactly
    // the range's own extremes. True when answered; false, the arrays left
    // as they are, without data, for an empty range, a range of
    // k_uFinestRange frames or fewer, or one that starts past the end.
    bool GetPeaks(std::uint32_t in_uFirst, std::uint32_t in_uEnd, float* io_pMax, float* io_pMin) const;

    // Payload of the data file's peak section, and its reading for a file of
    // that many channels and frames; a payload that does not fit is refused
    // (false, data cleared).
    void Serialize(std::vector<std::uint8_t>& out_bytes) const;
    bool Deserialize(const std::uint8_t* in_pBytes, std::size_t in_uSize, std::uint32_t in_uChannels,
                     std::uint32_t in_uFrames);

private:
    void BuildLevels();
    void Fold(std::size_t in_uLevel, std::uint64_t in_uFirstBlock, std::uint64_t in_uEndBlock, float* io_pMax,
              float* io_pMin) const;

    std::uint32_t m_uChannels = 0;
    std::uint32_t m_uFrames = 0;
    // m_levels[0] is the finest; block b of level k + 1 folds blocks
    // [b x k_uLevelFactor, (b + 1) x k_uLevelFactor) of level k.
    std::vector<std::vector<float>> m_levels;
};
