#include "base/data/ZaFileBytes.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "base/fs/File.h"
#include "base/strings/GuidText.h"

namespace za
{
namespace
{
// The count of a damaged record can announce up to 4 GiB; the text is read in
// pieces of this size so that memory follows the bytes that actually arrive.
constexpr std::uint32_t kReadPiece = 64 * 1024;
constexpr std::uint32_t kMaxRecordBytes = std::numeric_limits<std::int32_t>::max() - 1;
} // namespace

bool ReadBytesZaFile::ReadBytes(void* pBuffer, std::int32_t size, std::int32_t& read)
{
    read = 0;
    if (m_pFile == nullptr || !m_pFile->IsOpen() || size < 0)
        return size == 0;
    std::uint32_t count = 0;
    m_pFile->Read(pBuffer, static_cast<std::uint32_t>(size), count);
    read = static_cast<std::int32_t>(count);
    return read == size;
}

bool WriteBytesZaFile::WriteBytes(const void* pData, std::int32_t size, std::int32_t& written)
{
    written = 0;
    if (m_pFile == nullptr || !m_pFile->IsOpen() || size < 0)
        return size == 0;
    std::uint32_t count = 0;
    m_pFile->Write(pData, static_cast<std::uint32_t>(size), count);
    written = static_cast<std::int32_t>(count);
    return written == size;
}

bool ReadBytesZaFile::ReadZaString(CStdStr<wchar_t>& text)
{
    std::uint8_t countBytes[4];
    std::int32_t got = 0;
    if (!ReadBytes(countBytes, 4, got))
        return false;
    const std::uint32_t count = static_cast<std::uint32_t>(countBytes[0]) |
                                (static_cast<std::uint32_t>(countBytes[1]) << 8) |
                                (static_cast<std::uint32_t>(countBytes[2]) << 16) |
                                (static_cast<std::uint32_t>(countBytes[3]) << 24);
    if (count == 0)
        return true;
    if (count > kMaxRecordBytes)
        return false;

    std::string bytes;
    while (bytes.size() < count)
    {
        const std::size_t have = bytes.size();
        const std::uint32_t want = std::min<std::uint32_t>(kReadPiece, count - static_cast<std::uint32_t>(have));
        bytes.resize(have + want);
        got = 0;
        const bool whole = ReadBytes(bytes.data() + have, static_cast<std::int32_t>(want), got);
        bytes.resize(have + static_cast<std::size_t>(got));
        if (!whole)
        {
            text.assign(bytes.size(), L'\0');
            return false;
        }
    }

    // UTF-8 never needs more UTF-16 units than bytes; one more for the terminator.
    std::vector<wchar_t> units(static_cast<std::size_t>(count) + 1);
    const int decoded = StringHelp::UTF8ToWChar(bytes.data(), static_cast<int>(count), units.data(),
                                                static_cast<int>(units.size()));
    text.assign(units.data(), static_cast<std::size_t>(decoded));
    return true;
}

bool WriteBytesZaFile::WriteZaString(const CStdStr<wchar_t>& text)
{
    // One UTF-16 unit never needs more than three UTF-8 bytes.
    const std::size_t capacity = text.size() * 3 + 1;
    if (capacity > static_cast<std::size_t>(kMaxRecordBytes))
        return false;
    std::vector<char> utf8(capacity);
    const int n = text.empty() ? 0
                               : StringHelp::WCharToUTF8(text.c_str(), static_cast<int>(text.size()), utf8.data(),
                                                         static_cast<int>(capacity));
    const std::uint32_t count = static_cast<std::uint32_t>(n);
    const std::uint8_t countBytes[4] = {static_cast<std::uint8_t>(count), static_cast<std::uint8_t>(count >> 8),
                                        static_cast<std::uint8_t>(count >> 16),
                                        static_cast<std::uint8_t>(count >> 24)};
    std::int32_t written = 0;
    if (!WriteBytes(countBytes, 4, written))
        return false;
    if (count == 0)
        return true;
    return WriteBytes(utf8.data(), n, written);
}
} // namespace za
