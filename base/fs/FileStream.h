#pragma once
// UTF-8 text files read and written line by line. Lines end with CR LF on
// disk; reading also accepts LF alone. No byte-order mark is written, and
// none is skipped unless ReadString is asked to remove it.
#include <cstdint>
#include <string>

#include "base/fs/File.h"
#include "base/fs/WideFileStream.h"
#include "base/strings/StdStr.h"

namespace za
{
namespace priv
{
enum : int
{
    kStreamIn = 1,
    kStreamOut = 2,
    kStreamTrunc = 16,
};

// The shared part of the two text streams: S is the wide stream, M the open
// mode (kStreamIn, or kStreamOut | kStreamTrunc: an existing file is emptied).
template <typename S, int M>
class FileStream
{
public:
    ~FileStream() = default;
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    // Closes this stream's file, then takes the other's file and state; the
    // other is left closed.
    FileStream& operator=(FileStream&& io_other)
    {
        if (this != &io_other)
        {
            if (m_stream.is_open())
                m_stream.close();
            m_stream.swap(io_other.m_stream);
        }
        return *this;
    }

    // Opens the file (a path in Windows form). True when the stream is ready;
    // otherwise false with the fail flag set and the stream closed.
    bool Open(const wchar_t* in_szPath);
    bool Open(const std::wstring& in_path) { return Open(in_path.c_str()); }
    // Closes the file; sets the fail flag when that fails.
    void Close() { m_stream.close(); }
    bool IsOpen() const { return m_stream.is_open(); }

    // The underlying stream's state flags.
    std::ios_base::iostate GetState() const { return m_stream.rdstate(); }

protected:
    FileStream() = default;

    S m_stream;
};

extern template class FileStream<WideIfstream, kStreamIn>;
extern template class FileStream<WideOfstream, kStreamOut | kStreamTrunc>;
} // namespace priv

class FileInputStream : public priv::FileStream<WideIfstream, priv::kStreamIn>
{
public:
    FileInputStream() = default;
    FileInputStream(FileInputStream&& io_other) { *this = std::move(io_other); }
    FileInputStream& operator=(FileInputStream&& io_other)
    {
        FileStream::operator=(std::move(io_other));
        return *this;
    }

    // Reads one line (without its line end) into out_line. False at the end
    // of the file or on an error; a last line without line end is still
    // true. With in_bRemoveMark a leading U+FEFF is dropped from the line.
    bool ReadString(CStdStr<wchar_t>& out_line, bool in_bRemoveMark);
    // 0: clears the flags and goes to the start; 1: nothing; 2: clears the
    // flags and goes to the end. True when neither fail nor bad is set after.
    bool Seek(FilePointerPosition in_ePosition);
    // The read position in bytes; -1 when it cannot be told.
    std::int32_t Tell();
    // At the start: whether the file holds nothing; later: false; true when
    // the position cannot be told.
    bool IsEmpty();
};

class FileOutputStream : public priv::FileStream<WideOfstream, priv::kStreamOut | priv::kStreamTrunc>
{
public:
    FileOutputStream() = default;
    FileOutputStream(FileOutputStream&& io_other) { *this = std::move(io_other); }
    FileOutputStream& operator=(FileOutputStream&& io_other)
    {
        FileStream::operator=(std::move(io_other));
        return *this;
    }

    // Writes the text (null writes nothing) and a line end; true when the
    // stream is still good.
    bool WriteLine(const wchar_t* in_szText);
    // Writes the text (null writes nothing); true when the stream is good.
    bool WriteString(const wchar_t* in_szText);
};
} // namespace za
