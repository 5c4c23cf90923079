#include "platform/soundengine/WavHdrAnalysis.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/soundengine/WavAnalysisBytes.h"

namespace
{
std::uint64_t WindowCount(std::uint32_t in_uFrames, std::uint32_t in_uWindow)
{
    return (static_cast<std::uint64_t>(in_uFrames) + in_uWindow - 1) / in_uWindow;
}
} // namespace

void WavHdrAnalysis::Clear()
{
    m_uWindowLength = 0;
    m_uFrames = 0;
    m_raw.clear();
    m_envelope.clear();
    m_indices.clear();
}

std::uint32_t WavHdrAnalysis::WindowLengthFor(std::uint32_t in_uSampleRate)
{
    return std::max<std::uint32_t>(1, static_cast<std::uint32_t>((static_cast<std::uint64_t>(in_uSampleRate) + 50) / 100));
}

bool WavHdrAnalysis::SetRawEnvelope(std::uint32_t in_uWindowLength, std::uint32_t in_uFrames,
                                    std::vector<float>&& in_values)
{
    Clear();
    if (in_uWindowLength == 0 || in_values.size() != WindowCount(in_uFrames, in_uWindowLength))
        return false;
    m_uWindowLength = in_uWindowLength;
    m_uFrames = in_uFrames;
    m_raw = std::move(in_values);
    BuildEnvelope();
    return true;
}

void WavHdrAnalysis::GetRawRMSEnvelope(std::vector<float>& out_values, std::uint32_t& out_uFramesPerValue) const
{
    out_values = m_raw;
    out_uFramesPerValue = m_uWindowLength;
}

void WavHdrAnalysis::BuildEnvelope()
{
    m_envelope.clear();
    if (m_uFrames == 0)
        return;
    const std::uint64_t uWindow = m_uWindowLength;
    const std::uint64_t uValues = m_uFrames / (2 * uWindow) + 1;
    m_envelope.reserve(static_cast<std::size_t>(uValues));
    // Windows 2i - 1 and 2i lie around frame 2i x window; each weighs by the
    // frames it holds (the last one may be short).
    auto addWindow = [&](std::uint64_t in_j, double& io_dSum, std::uint64_t& io_uFrames) {
        if (in_j >= m_raw.size())
            return;
        const std::uint64_t uFrames = std::min<std::uint64_t>(uWindow, m_uFrames - in_j * uWindow);
        const double dRms = m_raw[static_cast<std::size_t>(in_j)];
        io_dSum += dRms * dRms * static_cast<double>(uFrames);
        io_uFrames += uFrames;
    };
    for (std::uint64_t i = 0; i < uValues; ++i)
    {
        double dSum = 0.0;
        std::uint64_t uFrames = 0;
        if (i > 0)
            addWindow(2 * i - 1, dSum, uFrames);
        addWindow(2 * i, dSum, uFrames);
        const double dMeanSquare = uFrames > 0 ? dSum / static_cast<double>(uFrames) : 0.0;
        const double dDb = dMeanSquare > 0.0 ? 10.0 * std::log10(dMeanSquare) : k_fSilenceDb;
        m_envelope.push_back(std::max(static_cast<float>(dDb), k_fSilenceDb));
    }
}

const std::uint32_t* WavHdrAnalysis::GetEnvelopeIndices(float in_fSensitivity, std::uint32_t& out_uCount)
{
    m_indices.clear();
    out_uCount = 0;
    const std::size_t uValues = m_envelope.size();
    if (uValues == 0)
        return nullptr;
    const float fSensitivity = std::isnan(in_fSensitivity) ? 0.0f : std::clamp(in_fSensitivity, 0.0f, 100.0f);
    const double dTolerance = static_cast<double>(k_fCoarsestToleranceDb) * (100.0 - fSensitivity) / 100.0;

    // Line simplification: a stretch between two kept points keeps its point
    // farthest from their line when that one lies beyond the tolerance, and the
    // two halves are looked at again.
    std::vector<bool> keep(uValues, false);
    keep.front() = true;
    keep.back() = true;
    std::vector<std::pair<std::size_t, std::size_t>> stretches;
    if (uValues > 2)
        stretches.emplace_back(0, uValues - 1);
    while (!stretches.empty())
    {
        const auto [a, b] = stretches.back();
        stretches.pop_back();
        const double dA = m_envelope[a];
        const double dSlope = (static_cast<double>(m_envelope[b]) - dA) / static_cast<double>(b - a);
        double dFarthest = -1.0;
        std::size_t uFarthest = a;
        for (std::size_t k = a + 1; k < b; ++k)
        {
            const double dOff = std::fabs(m_envelope[k] - (dA + dSlope * static_cast<double>(k - a)));
            if (dOff > dFarthest)
            {
                dFarthest = dOff;
                uFarthest = k;
            }
        }
        if (dFarthest > dTolerance)
        {
            keep[uFarthest] = true;
            if (uFarthest - a > 1)
                stretches.emplace_back(a, uFarthest);
            if (b - uFarthest > 1)
                stretches.emplace_back(uFarthest, b);
        }
    }
    for (std::size_t i = 0; i < uValues; ++i)
    {
        if (keep[i])
            m_indices.push_back(static_cast<std::uint32_t>(i));
    }
    out_uCount = static_cast<std::uint32_t>(m_indices.size());
    return m_indices.data();
}

void WavHdrAnalysis::Serialize(std::vector<std::uint8_t>& out_bytes) const
{
    out_bytes.clear();
    wavanalysis::PutU32(out_bytes, m_uWindowLength);
    wavanalysis::PutU32(out_bytes, static_cast<std::uint32_t>(m_raw.size()));
    wavanalysis::PutFloats(out_bytes, m_raw);
}

bool WavHdrAnalysis::Deserialize(const std::uint8_t* in_pBytes, std::size_t in_uSize, std::uint32_t in_uFrames)
{
    Clear();
    wavanalysis::ByteReader reader(in_pBytes, in_uSize);
    std::uint32_t uWindow = 0, uCount = 0;
    if (!reader.U32(uWindow) || !reader.U32(uCount) || uWindow == 0 || uCount != WindowCount(in_uFrames, uWindow) ||
        reader.Left() != static_cast<std::uint64_t>(uCount) * 4)
        return false;
    std::vector<float> values;
    if (!reader.Floats(uCount, values))
        return false;
    return SetRawEnvelope(uWindow, in_uFrames, std::move(values));
}
