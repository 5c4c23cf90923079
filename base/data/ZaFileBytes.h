#pragma once
// Byte source and sink over an open za::File, with the length-prefixed UTF-8
// string record of the cache files (4 bytes little-endian byte count, then the
// UTF-8 bytes, no NUL; the empty text is four zero bytes).
#include <cstdint>

#include "base/data/IReadWriteBytes.h"
#include "base/strings/StdStr.h"

namespace za
{
class File;

// The file is opened, kept open and closed by the caller; the reader only uses
// it and shares its position with every other user of that file.
class ReadBytesZaFile : public DV::IReadBytes
{
public:
    explicit ReadBytesZaFile(File* pFile) : m_pFile(pFile) {}

    // One read of up to size bytes; read receives the number transferred. With
    // no open file transfers nothing and succeeds only for size 0.
    bool ReadBytes(void* pBuffer, std::int32_t size, std::int32_t& read) override;

    // Reads one string record. A count of 0 returns true and leaves the text
    // untouched. False when the count cannot be read or announces 2 GiB or more
    // (text untouched), or when fewer bytes than announced are left (the text
    // then holds one NUL unit per byte that arrived). Memory follows the bytes
    // actually read, never a damaged count. Invalid UTF-8 becomes U+FFFD.
    bool ReadZaString(CStdStr<wchar_t>& text);

private:
    File* m_pFile;
};

class WriteBytesZaFile : public DV::IWriteBytes
{
public:
    explicit WriteBytesZaFile(File* pFile) : m_pFile(pFile) {}

    // One write of size bytes; written receives the number transferred. With no
    // open file transfers nothing and succeeds only for size 0.
    bool WriteBytes(const void* pData, std::int32_t size, std::int32_t& written) override;

    // Writes one string record (unpaired surrogates become U+FFFD). False when
    // the count or the text could not be written whole.
    bool WriteZaString(const CStdStr<wchar_t>& text);

private:
    File* m_pFile;
};
} // namespace za
