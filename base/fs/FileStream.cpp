#include "base/fs/FileStream.h"

#include "base/fs/NativePath.h"

namespace za
{
namespace priv
{
template <typename S, int M>
bool FileStream<S, M>::Open(const wchar_t* in_szPath)
{
    std::string native;
    // Writing goes to the existing file that matches the name without regard
    // to case, as on Windows, never to a second file beside it.
    if (in_szPath == nullptr || !NativePath::ToNative(in_szPath, native))
    {
        m_stream.setstate(std::ios_base::failbit);
        return false;
    }
    if (!m_stream.open(native))
        return false;
    m_stream.clear();
    return m_stream.good() && m_stream.is_open();
}

template class FileStream<WideIfstream, kStreamIn>;
template class FileStream<WideOfstream, kStreamOut | kStreamTrunc>;
} // namespace priv

bool FileInputStream::ReadString(CStdStr<wchar_t>& out_line, bool in_bRemoveMark)
{
    std::wstring line;
    m_stream.getline(line);
    const bool bResult = !m_stream.fail();
    if (bResult && in_bRemoveMark && !line.empty() && line[0] == 0xFEFF)
        line.erase(0, 1);
    out_line = std::move(line);
    return bResult;
}

bool FileInputStream::Seek(FilePointerPosition in_ePosition)
{
    switch (static_cast<std::uint32_t>(in_ePosition))
    {
    case FilePointerPosition_Current:
        return true;
    case FilePointerPosition_End:
        m_stream.clear();
        m_stream.seekg(0, std::ios_base::end);
        break;
    default:
        m_stream.clear();
        m_stream.seekg(0, std::ios_base::beg);
        break;
    }
    return !m_stream.fail();
}

std::int32_t FileInputStream::Tell()
{
    return static_cast<std::int32_t>(m_stream.tellg());
}

bool FileInputStream::IsEmpty()
{
    const std::int64_t position = m_stream.tellg();
    if (position < 0)
        return true;
    if (position > 0)
        return false;
    return m_stream.peek() == WEOF;
}

bool FileOutputStream::WriteLine(const wchar_t* in_szText)
{
    if (in_szText != nullptr)
        m_stream << in_szText;
    m_stream.put(L'\n');
    return m_stream.good();
}

bool FileOutputStream::WriteString(const wchar_t* in_szText)
{
    if (in_szText != nullptr)
        m_stream << in_szText;
    return m_stream.good();
}
} // namespace za
