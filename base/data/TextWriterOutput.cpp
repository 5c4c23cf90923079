#include "base/data/TextWriterOutput.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "base/fs/RecursiveFileOps.h"

namespace za
{
TextWriterOutput::~TextWriterOutput()
{
    Finish();
    std::free(m_pStart);
}

void TextWriterOutput::CreateBuffer()
{
    if (m_pStart == nullptr)
        Resize(kInitialSize);
}

void TextWriterOutput::Resize(size_t in_uSize)
{
    size_t used = PendingSize();
    if (in_uSize < used)
        in_uSize = used;
    char* pNew = static_cast<char*>(std::realloc(m_pStart, in_uSize));
    if (pNew == nullptr)
        throw std::bad_alloc();
    m_pStart = pNew;
    m_pPos = pNew + used;
    m_pEnd = pNew + in_uSize;
    m_pHigh = in_uSize > kRoom ? m_pEnd - kRoom : pNew;
}

bool TextWriterOutput::SetFilePath(const Path& in_path)
{
    if (m_writer.IsOpen())
        return false;
    EnsureDirectoryExists(in_path.GetParent());
    if (in_path.IsEmpty())
        return false;
    return m_writer.Open(in_path);
}

void TextWriterOutput::FlushToFile()
{
    size_t size = PendingSize();
    if (size == 0 || !m_writer.IsOpen())
        return;
    m_writer.Write(m_pStart, size);
    if (m_pHash != nullptr)
        m_pHash->Compute(m_pStart, size);
    m_pPos = m_pStart;
}

void TextWriterOutput::Write(const char* in_pBytes, size_t in_uCount)
{
    if (m_pStart == nullptr || in_uCount == 0)
        return;
    if (static_cast<size_t>(m_pEnd - m_pPos) < in_uCount)
    {
        if (m_writer.IsOpen())
            FlushToFile();
        if (static_cast<size_t>(m_pEnd - m_pPos) < in_uCount)
        {
            size_t needed = PendingSize() + in_uCount;
            Resize((needed + kGrowStep) / kGrowStep * kGrowStep);
        }
    }
    std::memcpy(m_pPos, in_pBytes, in_uCount);
    m_pPos += in_uCount;
    if (m_pPos >= m_pHigh)
    {
        if (m_writer.IsOpen())
            FlushToFile();
        else
            Resize((static_cast<size_t>(m_pEnd - m_pStart) + kGrowStep) / kGrowStep * kGrowStep);
    }
}

void TextWriterOutput::PutRepeated(char in_ch, int in_iCount)
{
    char chunk[64];
    std::memset(chunk, in_ch, sizeof(chunk));
    while (in_iCount > 0)
    {
        int n = in_iCount < 64 ? in_iCount : 64;
        Write(chunk, static_cast<size_t>(n));
        in_iCount -= n;
    }
}

void TextWriterOutput::Finish()
{
    if (m_writer.IsOpen())
        Commit();
}

bool TextWriterOutput::Commit()
{
    if (!m_writer.IsOpen())
        return false;
    FlushToFile();
    return m_writer.Commit();
}

void TextWriterOutput::Discard()
{
    m_writer.Discard();
}
} // namespace za
