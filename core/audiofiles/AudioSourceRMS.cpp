#include "core/audiofiles/AudioSourceRMS.h"

#include <algorithm>

#include "platform/soundengine/WavAnalysisEngine.h"

void AudioSourceRMS::SetDataDecipher(IDataDecipher* in_pDecipher)
{
    m_pDecipher = in_pDecipher;
    if (m_pEngine)
        m_pEngine->SetDataDecipher(in_pDecipher);
}

void AudioSourceRMS::SetSource(const CStdStr<wchar_t>& in_path, std::uint64_t, bool in_bAnalyseIfMissing)
{
    Clear();
    if (!m_pEngine)
        return;
    m_pEngine->SetSource(in_path, in_bAnalyseIfMissing);
    m_pEngine->Load(0);
    if (auto* pHdr = static_cast<WavHdrAnalysis*>(m_pEngine->GetDataAnalysis(WavDataAnalysis::DataType_Hdr)))
        pHdr->GetRawRMSEnvelope(m_envelope, m_uStep);
}

void AudioSourceRMS::GetPeaks(std::uint32_t in_uFirst, std::uint32_t in_uEnd, float* io_pMax, float* io_pMin)
{
    float& fMax = *io_pMax;
    float& fMin = *io_pMin;
    fMax = -1.0f;
    fMin = 1.0f;
    if (m_envelope.empty() || m_uStep == 0)
        return;

    const std::size_t n = m_envelope.size();
    const auto c = static_cast<float>(m_uStep);
    // Linear interpolation between value i and the next, when there is one.
    auto At = [&](std::size_t in_i, std::uint32_t in_uFrame) {
        const float f = static_cast<float>(in_uFrame % m_uStep) / c;
        float fValue = (1.0f - f) * m_envelope[in_i];
        if (in_i + 1 != n)
            fValue += f * m_envelope[in_i + 1];
        return fValue;
    };
    const std::size_t i0 = std::min<std::size_t>(n - 1, in_uFirst / m_uStep);
    const std::size_t i1 = std::min<std::size_t>(n - 1, in_uEnd / m_uStep);

    AssignValue(At(i0, in_uFirst), fMax, fMin);
    for (std::size_t i = i0 + 1; i <= i1; ++i)
        AssignValue(m_envelope[i], fMax, fMin);
    AssignValue(At(i1, in_uEnd), fMax, fMin);
}

void AudioSourceRMS::Clear()
{
    m_envelope.clear();
    m_uStep = 0;
}

void AudioSourceRMS::AssignValue(float in_fValue, float& io_fMax, float& io_fMin)
{
    if (in_fValue > io_fMax)
    {
        io_fMax = in_fValue;
        io_fMin = -in_fValue;
    }
}
