#include "platform/soundengine/WavPeakAnalysis.h"

#include <algorithm>

#include "platform/soundengine/WavAnalysisBytes.h"

namespace
{
// Blocks of one level folded into one block of the next.
constexpr std::uint64_t k_uLevelFactor = 16;

std::uint64_t BlockCount(std::uint32_t in_uFrames)
{
    return (static_cast<std::uint64_t>(in_uFrames) + WavPeakAnalysis::k_uBlockFrames - 1) /
           WavPeakAnalysis::k_uBlockFrames;
}
} // namespace

void WavPeakAnalysis::Clear()
{
    m_uChannels = 0;
    m_uFrames = 0;
    m_levels.clear();
}

bool WavPeakAnalysis::SetBlocks(std::uint32_t in_uChannels, std::uint32_t in_uFrames, std::vector<float>&& in_blocks)
{
    Clear();
    if (in_uChannels == 0 || in_blocks.size() != BlockCount(in_uFrames) * in_uChannels * 2)
        return false;
    m_uChannels = in_uChannels;
    m_uFrames = in_uFrames;
    m_levels.push_back(std::move(in_blocks));
    BuildLevels();
    return true;
}

const std::vector<float>& WavPeakAnalysis::GetBlocks() const
{
    static const std::vector<float> s_none;
    return m_levels.empty() ? s_none : m_levels.front();
}

void WavPeakAnalysis::BuildLevels()
{
    const std::size_t uStride = static_cast<std::size_t>(m_uChannels) * 2;
    while (m_levels.back().size() / uStride > k_uLevelFactor)
    {
        const std::vector<float>& fine = m_levels.back();
        const std::size_t uFineBlocks = fine.size() / uStride;
        const std::size_t uBlocks = (uFineBlocks + k_uLevelFactor - 1) / k_uLevelFactor;
        std::vector<float> coarse(uBlocks * uStride);
        for (std::size_t b = 0; b < uBlocks; ++b)
        {
            float* pOut = coarse.data() + b * uStride;
            const std::size_t uFirst = b * k_uLevelFactor;
            const std::size_t uEnd = std::min<std::size_t>(uFirst + k_uLevelFactor, uFineBlocks);
            std::copy_n(fine.data() + uFirst * uStride, uStride, pOut);
            for (std::size_t f = uFirst + 1; f < uEnd; ++f)
            {
                const float* pIn = fine.data() + f * uStride;
                for (std::size_t c = 0; c < uStride; c += 2)
                {
                    pOut[c] = std::max(pOut[c], pIn[c]);
                    pOut[c + 1] = std::min(pOut[c + 1], pIn[c + 1]);
                }
            }
        }
        m_levels.push_back(std::move(coarse));
    }
}

void WavPeakAnalysis::Fold(std::size_t in_uLevel, std::uint64_t in_uFirstBlock, std::uint64_t in_uEndBlock,
                           float* io_pMax, float* io_pMin) const
{
    const std::size_t uStride = static_cast<std::size_t>(m_uChannels) * 2;
    for (;;)
    {
        // Whole groups of the next level stand for their blocks; only the
        // ragged ends are read at this level.
        if (in_uLevel + 1 < m_levels.size())
        {
            const std::uint64_t uHead = (in_uFirstBlock + k_uLevelFactor - 1) / k_uLevelFactor * k_uLevelFactor;
            const std::uint64_t uTail = in_uEndBlock / k_uLevelFactor * k_uLevelFactor;
            if (uHead < uTail)
            {
                Fold(in_uLevel, in_uFirstBlock, uHead, io_pMax, io_pMin);
                Fold(in_uLevel, uTail, in_uEndBlock, io_pMax, io_pMin);
                in_uFirstBlock = uHead / k_uLevelFactor;
                in_uEndBlock = uTail / k_uLevelFactor;
                ++in_uLevel;
                continue;
            }
        }
        const std::vector<float>& level = m_levels[in_uLevel];
        for (std::uint64_t b = in_uFirstBlock; b < in_uEndBlock; ++b)
        {
            const float* pBlock = level.data() + b * uStride;
            for (std::uint32_t c = 0; c < m_uChannels; ++c)
            {
                io_pMax[c] = std::max(io_pMax[c], pBlock[2 * c]);
                io_pMin[c] = std::min(io_pMin[c], pBlock[2 * c + 1]);
            }
        }
        return;
    }
}

bool WavPeakAnalysis::GetPeaks(std::uint32_t in_uFirst, std::uint32_t in_uEnd, float* io_pMax, float* io_pMin) const
{
    if (m_levels.empty() || in_uEnd <= in_uFirst || in_uEnd - in_uFirst <= k_uFinestRange || in_uFirst >= m_uFrames)
        return false;
    const std::uint32_t uEnd = std::min(in_uEnd, m_uFrames);
    const std::uint64_t uFirstBlock = in_uFirst / k_uBlockFrames;
    const std::uint64_t uEndBlock = BlockCount(uEnd);
    Fold(0, uFirstBlock, uEndBlock, io_pMax, io_pMin);
    return true;
}

void WavPeakAnalysis::Serialize(std::vector<std::uint8_t>& out_bytes) const
{
    out_bytes.clear();
    const std::vector<float>& blocks = GetBlocks();
    wavanalysis::PutU32(out_bytes, k_uBlockFrames);
    wavanalysis::PutU32(out_bytes, static_cast<std::uint32_t>(BlockCount(m_uFrames)));
    wavanalysis::PutFloats(out_bytes, blocks);
}

bool WavPeakAnalysis::Deserialize(const std::uint8_t* in_pBytes, std::size_t in_uSize, std::uint32_t in_uChannels,
                                  std::uint32_t in_uFrames)
{
    Clear();
    wavanalysis::ByteReader reader(in_pBytes, in_uSize);
    std::uint32_t uBlockFrames = 0, uBlocks = 0;
    if (in_uChannels == 0 || !reader.U32(uBlockFrames) || !reader.U32(uBlocks) || uBlockFrames != k_uBlockFrames ||
        uBlocks != BlockCount(in_uFrames))
        return false;
    const std::uint64_t uValues = static_cast<std::uint64_t>(uBlocks) * in_uChannels * 2;
    if (reader.Left() != uValues * 4)
        return false;
    std::vector<float> blocks;
    if (!reader.Floats(static_cast<std::size_t>(uValues), blocks))
        return false;
    return SetBlocks(in_uChannels, in_uFrames, std::move(blocks));
}
