#pragma once
// Wide text file streams of our own. Wide text here is UTF-16 code units in
// wchar_t, which the standard wide streams would take for UTF-32, so the
// conversion to and from the file's bytes is done here. They keep the
// standard state flags (good, end of file, fail, bad) with their meaning.
//
// Line ends: reading turns CR LF into LF (a lone CR stays); writing turns
// every LF into CR LF. Nothing else of a text mode applies.
#include <cstdint>
#include <cstdio>
#include <deque>
#include <ios>
#include <string>

namespace za
{
class Path;

enum class WideTextEncoding
{
    // UTF-8; a sequence of four bytes becomes a surrogate pair; malformed
    // bytes become U+FFFD. No byte-order mark is skipped.
    Utf8,
    // UTF-8 with a byte-order mark skipped at the start; only characters up
    // to U+FFFF are accepted: a longer or malformed sequence is an error.
    Utf8Bmp,
    // UTF-16, big-endian unless the file starts with FF FE; the mark is
    // skipped at the start; a surrogate pair is an error.
    Utf16,
};

class WideIfstream
{
public:
    WideIfstream() = default;
    ~WideIfstream();
    WideIfstream(const WideIfstream&) = delete;
    WideIfstream& operator=(const WideIfstream&) = delete;

    // Opens the file (a native path, or a Windows-form path through the
    // native path layer). On success the state is cleared; on failure the
    // fail flag is set and the stream stays closed.
    bool open(const std::string& in_native, WideTextEncoding in_encoding = WideTextEncoding::Utf8);
    bool open(const Path& in_path, WideTextEncoding in_encoding = WideTextEncoding::Utf8);
    // Closes; sets the fail flag when nothing was open or the close failed.
    void close();
    bool is_open() const { return m_pFile != nullptr; }

    // The next unit without taking it; WEOF (with the eof flag) at the end.
    std::wint_t peek();
    // Takes the next unit; WEOF with eof and fail flags at the end.
    std::wint_t get();
    // Reads up to the next LF (taken, not stored). Sets fail when nothing at
    // all could be read, eof when the end was reached.
    WideIfstream& getline(std::wstring& out_line);

    // Byte position of the next unit; -1 when the stream cannot tell.
    std::int64_t tellg();
    // Moves to a byte position (from std::ios_base::beg, cur or end); sets
    // fail when that is impossible. Does not clear the flags.
    WideIfstream& seekg(std::int64_t in_offset, std::ios_base::seekdir in_dir);

    std::ios_base::iostate rdstate() const { return m_state; }
    void clear(std::ios_base::iostate in_state = std::ios_base::goodbit) { m_state = in_state; }
    void setstate(std::ios_base::iostate in_state) { m_state |= in_state; }
    bool good() const { return m_state == std::ios_base::goodbit; }
    bool eof() const { return (m_state & std::ios_base::eofbit) != 0; }
    bool fail() const { return (m_state & (std::ios_base::failbit | std::ios_base::badbit)) != 0; }
    bool bad() const { return (m_state & std::ios_base::badbit) != 0; }
    explicit operator bool() const { return !fail(); }

    // Exchanges file, encoding, position and state with the other stream.
    void swap(WideIfstream& io_other) noexcept;

private:
    // Reads one character (after line-end folding) into the pending units.
    // False at the end of the file or on a conversion error (bad flag set).
    bool Fill();
    // One raw code point or unit pair; -1 at the end, -2 on an error.
    long DecodeOne(wchar_t* out_pUnits, int& out_count);
    int ReadByte();
    void ResetDecoder();

    std::FILE* m_pFile = nullptr;
    WideTextEncoding m_encoding = WideTextEncoding::Utf8;
    std::ios_base::iostate m_state = std::ios_base::goodbit;
    std::deque<wchar_t> m_pending;
    std::int64_t m_pendingPos = 0;  // byte position of the first pending unit
    std::int64_t m_bytePos = 0;     // byte position of the next byte of the file
    // A character decoded after a carriage return that was not a line feed.
    wchar_t m_ahead[2] = {0, 0};
    int m_aheadCount = 0;
    long m_aheadCp = 0;
    std::int64_t m_aheadPos = 0;
    bool m_bAtStart = true;         // a byte-order mark may still be skipped
    bool m_bLittleEndian = false;
};

class WideOfstream
{
public:
    WideOfstream() = default;
    ~WideOfstream();
    WideOfstream(const WideOfstream&) = delete;
    WideOfstream& operator=(const WideOfstream&) = delete;

    // Creates or empties the file. On failure the fail flag is set.
    bool open(const std::string& in_native);
    bool open(const Path& in_path);
    // Writes what is buffered and closes; sets fail when nothing was open or
    // a write or the close failed.
    void close();
    bool is_open() const { return m_pFile != nullptr; }

    // Writes UTF-8: a surrogate pair becomes one four-byte sequence (also when
    // its halves come in two calls); an unpaired surrogate becomes U+FFFD.
    // Sets bad when the bytes cannot be written.
    WideOfstream& write(const wchar_t* in_pText, std::size_t in_uCount);
    WideOfstream& operator<<(const wchar_t* in_szText);
    WideOfstream& put(wchar_t in_ch);
    // Hands buffered bytes to the system.
    WideOfstream& flush();

    std::ios_base::iostate rdstate() const { return m_state; }
    void clear(std::ios_base::iostate in_state = std::ios_base::goodbit) { m_state = in_state; }
    void setstate(std::ios_base::iostate in_state) { m_state |= in_state; }
    bool good() const { return m_state == std::ios_base::goodbit; }
    bool eof() const { return (m_state & std::ios_base::eofbit) != 0; }
    bool fail() const { return (m_state & (std::ios_base::failbit | std::ios_base::badbit)) != 0; }
    bool bad() const { return (m_state & std::ios_base::badbit) != 0; }
    explicit operator bool() const { return !fail(); }

    void swap(WideOfstream& io_other) noexcept;

private:
    void PutCodePoint(std::uint32_t in_uCodePoint);
    void FlushHighSurrogate();

    std::FILE* m_pFile = nullptr;
    std::ios_base::iostate m_state = std::ios_base::goodbit;
    wchar_t m_highSurrogate = 0; // first half of a pair waiting for its second
};
} // namespace za
