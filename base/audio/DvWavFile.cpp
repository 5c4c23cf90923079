#include "base/audio/DvWavFile.h"

#include "base/fs/Path.h"

DvWavFile::DvWavFile() = default;

DvWavFile::~DvWavFile()
{
    // Close is virtual; here it runs this class's own version, as intended.
    DvWavFile::Close();
}

bool DvWavFile::Open(const za::Path& in_path, bool in_bHeaderOnly)
{
    Close();
    if (m_file.Open(in_path, DvOpenMode_Read, 0) != DV_Success)
        return false;
    if (!m_riffChunk.Init(m_file, nullptr) || !m_fmtChunk.Init(m_file, &m_riffChunk))
        return false;
    if (in_bHeaderOnly)
        return true;
    if (!m_dataChunk.Init(m_file, &m_riffChunk))
        return false;
    m_cueChunk.Init(m_file, &m_riffChunk);
    m_listChunk.Init(m_file, &m_riffChunk);
    m_smplChunk.Init(m_file, &m_riffChunk);
    m_junkChunk.Init(m_file, &m_riffChunk);
    return true;
}

void DvWavFile::Close()
{
    // The chunks hold views of the file: let go of them first.
    m_riffChunk.Reset();
    m_fmtChunk.Reset();
    m_dataChunk.Reset();
    m_cueChunk.Reset();
    m_listChunk.Reset();
    m_smplChunk.Reset();
    m_junkChunk.Reset();
    if (m_file.IsOpen())
        m_file.Close();
}

bool DvWavFile::GetFormat(WaveFormatExtensible* out_pFormat) const
{
    return m_fmtChunk.GetFormatInfo(out_pFormat);
}

void DvWavFile::SetFormat(const WaveFormatExtensible* in_pFormat)
{
    m_fmtChunk.SetFormatInfo(in_pFormat);
}

std::uint32_t DvWavFile::GetFileHeaderSize() const
{
    return m_dataChunk.IsValid() ? m_dataChunk.GetDataOffset() : 0;
}

double DvWavFile::GetFileDuration() const
{
    if (!m_fmtChunk.IsValid())
        return 0.0;
    const WaveFormatExtensible& format = m_fmtChunk.GetFormat();
    if (format.Format.nBlockAlign == 0 || format.Format.nSamplesPerSec == 0)
        return 0.0;
    const std::uint32_t uFrames = m_dataChunk.GetChunkSize() / format.Format.nBlockAlign;
    return static_cast<double>(uFrames) / format.Format.nSamplesPerSec;
}

bool DvWavFile::WriteRiffChunk(const za::File& in_dest, bool in_bBigEndian)
{
    return m_riffChunk.WriteToFile(in_dest, in_bBigEndian) == DvFormatChunkBase::ErrorCode_Success;
}

bool DvWavFile::WriteFormatChunk(const za::File& in_dest, bool in_bBigEndian)
{
    return m_fmtChunk.WriteToFile(in_dest, in_bBigEndian) == DvFormatChunkBase::ErrorCode_Success;
}

bool DvWavFile::WriteFormatChunkNotExtensible(const za::File& in_dest, bool in_bBigEndian)
{
    return m_fmtChunk.WriteToFileNotExtensible(in_dest, in_bBigEndian) == DvFormatChunkBase::ErrorCode_Success;
}

bool DvWavFile::WriteDataChunk(const za::File& in_dest, bool in_bBigEndian)
{
    return m_dataChunk.WriteToFile(in_dest, in_bBigEndian) == DvFormatChunkBase::ErrorCode_Success;
}

namespace
{
bool WriteOptional(DvFormatChunkBase& in_chunk, const za::File& in_dest, bool in_bBigEndian)
{
    return !in_chunk.IsValid() || in_chunk.WriteToFile(in_dest, in_bBigEndian) == DvFormatChunkBase::ErrorCode_Success;
}
} // namespace

bool DvWavFile::WriteCueChunk(const za::File& in_dest, bool in_bBigEndian)
{
    return WriteOptional(m_cueChunk, in_dest, in_bBigEndian);
}

bool DvWavFile::WriteListChunk(const za::File& in_dest, bool in_bBigEndian)
{
    return WriteOptional(m_listChunk, in_dest, in_bBigEndian);
}

bool DvWavFile::WriteSmplChunk(const za::File& in_dest, bool in_bBigEndian)
{
    return WriteOptional(m_smplChunk, in_dest, in_bBigEndian);
}

bool DvWavFile::WriteJunkChunk(const za::File& in_dest, bool in_bBigEndian)
{
    return WriteOptional(m_junkChunk, in_dest, in_bBigEndian);
}

bool DvWavFile::UpdateRiffChunkSize(const za::File& in_file, bool in_bBigEndian)
{
    return m_riffChunk.UpdateRiffChunkSize(in_file, in_bBigEndian) == DvFormatChunkBase::ErrorCode_Success;
}

void DvWavFile::SortCueChunk()
{
    m_cueChunk.SortCues();
}
