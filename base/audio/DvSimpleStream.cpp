#include "base/audio/DvSimpleStream.h"

#include <cstdlib>

DvSimpleStreamStdio::~DvSimpleStreamStdio()
{
    Close();
}

void DvSimpleStreamStdio::Attach(std::FILE* in_pFile)
{
    if (m_pFile && m_pFile != in_pFile)
        std::fclose(m_pFile);
    m_pFile = in_pFile;
}

void DvSimpleStreamStdio::Close()
{
    if (m_pFile)
        std::fclose(m_pFile);
    m_pFile = nullptr;
    std::free(m_pBuffer);
    m_pBuffer = nullptr;
    m_uCapacity = 0;
}

DVRESULT DvSimpleStreamStdio::Read(std::uint32_t in_uCount, const std::uint8_t*& out_pData, std::uint32_t& out_uRead)
{
    out_pData = m_pBuffer;
    out_uRead = 0;
    if (!m_pFile)
        return DV_Fail;
    if (m_uCapacity < in_uCount)
    {
        std::free(m_pBuffer);
        m_pBuffer = static_cast<std::uint8_t*>(std::malloc(in_uCount));
        m_uCapacity = m_pBuffer ? in_uCount : 0;
        out_pData = m_pBuffer;
        if (!m_pBuffer)
            return DV_Fail;
    }
    out_uRead = in_uCount ? static_cast<std::uint32_t>(std::fread(m_pBuffer, 1, in_uCount, m_pFile)) : 0;
    return out_uRead == in_uCount ? DV_AllDataRead : DV_Fail;
}

std::int64_t DvSimpleStreamStdio::GetPosition()
{
    return m_pFile ? static_cast<std::int64_t>(::ftello(m_pFile)) : -1;
}

DVRESULT DvSimpleStreamStdio::SetPosition(std::int64_t in_iPosition)
{
    if (!m_pFile || in_iPosition < 0 || ::fseeko(m_pFile, static_cast<off_t>(in_iPosition), SEEK_SET) != 0)
        return DV_Fail;
    return DV_Success;
}

DVRESULT DvSimpleStreamStdio::GetSize(std::uint64_t& out_uSize)
{
    out_uSize = 0;
    if (!m_pFile)
        return DV_Fail;
    const off_t iSaved = ::ftello(m_pFile);
    if (iSaved < 0 || ::fseeko(m_pFile, 0, SEEK_END) != 0)
        return DV_Fail;
    const off_t iEnd = ::ftello(m_pFile);
    ::fseeko(m_pFile, iSaved, SEEK_SET);
    if (iEnd < 0)
        return DV_Fail;
    out_uSize = static_cast<std::uint64_t>(iEnd);
    return DV_Success;
}
