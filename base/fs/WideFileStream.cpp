#include "base/fs/WideFileStream.h"

#include "base/fs/NativePath.h"
#include "base/fs/Path.h"
#include "base/system/LastError.h"

#include <cwchar>
#include <utility>

namespace za
{
namespace
{
constexpr wchar_t kReplacement = 0xFFFD;
constexpr long kEnd = -1;
constexpr long kError = -2;

bool IsContinuation(int in_byte)
{
    return (in_byte & 0xC0) == 0x80;
}
} // namespace

// ---------------------------------------------------------------- input

WideIfstream::~WideIfstream()
{
    if (m_pFile)
        std::fclose(m_pFile);
}

bool WideIfstream::open(const std::string& in_native, WideTextEncoding in_encoding)
{
    if (m_pFile)
    {
        setstate(std::ios_base::failbit);
        return false;
    }
    m_pFile = std::fopen(in_native.c_str(), "rbe");
    if (!m_pFile)
    {
        SetLastErrorFromErrno();
        setstate(std::ios_base::failbit);
        return false;
    }
    m_encoding = in_encoding;
    ResetDecoder();
    clear();
    return true;
}

bool WideIfstream::open(const Path& in_path, WideTextEncoding in_encoding)
{
    std::string native;
    if (!NativePath::ToNative(in_path.c_str(), native))
    {
        setstate(std::ios_base::failbit);
        return false;
    }
    return open(native, in_encoding);
}

void WideIfstream::close()
{
    if (!m_pFile)
    {
        setstate(std::ios_base::failbit);
        return;
    }
    const int iResult = std::fclose(m_pFile);
    m_pFile = nullptr;
    m_pending.clear();
    m_aheadCount = 0;
    if (iResult != 0)
        setstate(std::ios_base::failbit);
}

void WideIfstream::ResetDecoder()
{
    m_pending.clear();
    m_aheadCount = 0;
    m_bytePos = 0;
    m_bAtStart = true;
    m_bLittleEndian = false;
}

int WideIfstream::ReadByte()
{
    // The position is counted here: asking stdio for it costs a system call.
    const int byte = getc_unlocked(m_pFile);
    if (byte != EOF)
        ++m_bytePos;
    return byte;
}

long WideIfstream::DecodeOne(wchar_t* out_pUnits, int& out_count)
{
    out_count = 1;
    if (m_encoding == WideTextEncoding::Utf16)
    {
        const int b0 = ReadByte();
        if (b0 == EOF)
            return kEnd;
        const int b1 = ReadByte();
        if (b1 == EOF)
            return kError; // half a unit
        const wchar_t unit = static_cast<wchar_t>(m_bLittleEndian ? (b0 | b1 << 8) : (b0 << 8 | b1));
        if (unit >= 0xD800 && unit <= 0xDFFF)
            return kError;
        out_pUnits[0] = unit;
        return unit;
    }

    const bool bStrict = m_encoding == WideTextEncoding::Utf8Bmp;
    const int lead = ReadByte();
    if (lead == EOF)
        return kEnd;
    if (lead < 0x80)
    {
        out_pUnits[0] = static_cast<wchar_t>(lead);
        return lead;
    }
    int need = 0;
    std::uint32_t cp = 0;
    std::uint32_t minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        need = 1, cp = lead & 0x1F, minimum = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF)
        need = 2, cp = lead & 0x0F, minimum = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4 && !bStrict)
        need = 3, cp = lead & 0x07, minimum = 0x10000;
    else
    {
        if (bStrict)
            return kError;
        out_pUnits[0] = kReplacement;
        return kReplacement;
    }
    for (int i = 0; i < need; ++i)
    {
        const int next = ReadByte();
        if (next == EOF || !IsContinuation(next))
        {
            if (next != EOF)
            {
                std::ungetc(next, m_pFile); // decoding resumes at the offending byte
                --m_bytePos;
            }
            if (bStrict)
                return kError;
            out_pUnits[0] = kReplacement;
            return kReplacement;
        }
        cp = cp << 6 | static_cast<std::uint32_t>(next & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (bStrict && cp >= 0xD800 && cp <= 0xDFFF))
    {
        if (bStrict)
            return kError;
        out_pUnits[0] = kReplacement;
        return kReplacement;
    }
    if (cp > 0xFFFF)
    {
        cp -= 0x10000;
        out_pUnits[0] = static_cast<wchar_t>(0xD800 + (cp >> 10));
        out_pUnits[1] = static_cast<wchar_t>(0xDC00 + (cp & 0x3FF));
        out_count = 2;
        return static_cast<long>(cp + 0x10000);
    }
    out_pUnits[0] = static_cast<wchar_t>(cp);
    return static_cast<long>(cp);
}

bool WideIfstream::Fill()
{
    if (!m_pFile)
        return false;
    for (;;)
    {
        if (m_bAtStart && m_encoding == WideTextEncoding::Utf16)
        {
            // The byte-order mark chooses the order and is not part of the text.
            const int b0 = ReadByte();
            const int b1 = b0 == EOF ? EOF : ReadByte();
            if (b0 == 0xFF && b1 == 0xFE)
                m_bLittleEndian = true;
            else if (b0 == 0xFE && b1 == 0xFF)
                m_bLittleEndian = false;
            else
            {
                std::fseek(m_pFile, 0, SEEK_SET);
                m_bytePos = 0;
            }
        }
        wchar_t units[2];
        int count = 0;
        long cp;
        if (m_aheadCount > 0)
        {
            // The character read after a carriage return.
            m_pendingPos = m_aheadPos;
            cp = m_aheadCp;
            count = m_aheadCount;
            units[0] = m_ahead[0];
            units[1] = m_ahead[1];
            m_aheadCount = 0;
        }
        else
        {
            m_pendingPos = m_bytePos;
            cp = DecodeOne(units, count);
        }
        if (cp == kEnd)
        {
            m_bAtStart = false;
            return false;
        }
        if (cp == kError)
        {
            m_bAtStart = false;
            setstate(std::ios_base::badbit);
            return false;
        }
        const bool bFirst = m_bAtStart;
        m_bAtStart = false;
        if (bFirst && cp == 0xFEFF && m_encoding != WideTextEncoding::Utf8)
            continue;
        if (cp == L'\r')
        {
            // CR LF arrives as LF; look one character ahead and keep any
            // other character for the next read.
            const std::int64_t after = m_bytePos;
            const long next = DecodeOne(m_ahead, m_aheadCount);
            if (next == L'\n')
            {
                units[0] = L'\n';
                m_aheadCount = 0;
            }
            else if (next >= 0)
            {
                m_aheadCp = next;
                m_aheadPos = after;
            }
            else
            {
                // The end, or bytes that do not decode: read them again
                // after the carriage return, so the error shows there.
                m_aheadCount = 0;
                if (next == kError && ::fseeko(m_pFile, after, SEEK_SET) == 0)
                    m_bytePos = after;
            }
        }
        for (int i = 0; i < count; ++i)
            m_pending.push_back(units[i]);
        return true;
    }
}

std::wint_t WideIfstream::peek()
{
    if (!good())
    {
        setstate(std::ios_base::failbit);
        return WEOF;
    }
    if (m_pending.empty() && !Fill())
    {
        setstate(std::ios_base::eofbit);
        return WEOF;
    }
    return static_cast<std::wint_t>(m_pending.front());
}

std::wint_t WideIfstream::get()
{
    if (!good())
    {
        setstate(std::ios_base::failbit);
        return WEOF;
    }
    if (m_pending.empty() && !Fill())
    {
        setstate(std::ios_base::eofbit | std::ios_base::failbit);
        return WEOF;
    }
    const wchar_t unit = m_pending.front();
    m_pending.pop_front();
    return static_cast<std::wint_t>(unit);
}

WideIfstream& WideIfstream::getline(std::wstring& out_line)
{
    out_line.clear();
    if (!good())
    {
        setstate(std::ios_base::failbit);
        return *this;
    }
    std::size_t taken = 0;
    for (;;)
    {
        if (m_pending.empty() && !Fill())
        {
            setstate(std::ios_base::eofbit);
            break;
        }
        const wchar_t unit = m_pending.front();
        m_pending.pop_front();
        ++taken;
        if (unit == L'\n')
            break;
        out_line.push_back(unit);
    }
    if (taken == 0)
        setstate(std::ios_base::failbit);
    return *this;
}

std::int64_t WideIfstream::tellg()
{
    if (!m_pFile || fail())
        return -1;
    if (!m_pending.empty())
        return m_pendingPos;
    if (m_aheadCount > 0)
        return m_aheadPos;
    return m_bytePos;
}

WideIfstream& WideIfstream::seekg(std::int64_t in_offset, std::ios_base::seekdir in_dir)
{
    if (!m_pFile || fail())
    {
        setstate(std::ios_base::failbit);
        return *this;
    }
    const std::int64_t base = in_dir == std::ios_base::cur ? tellg() : 0;
    const int whence = in_dir == std::ios_base::end ? SEEK_END : SEEK_SET;
    if (::fseeko(m_pFile, base + in_offset, whence) != 0)
    {
        setstate(std::ios_base::failbit);
        return *this;
    }
    m_pending.clear();
    m_aheadCount = 0;
    m_bytePos = ::ftello(m_pFile);
    m_bAtStart = m_bytePos == 0;
    return *this;
}

void WideIfstream::swap(WideIfstream& io_other) noexcept
{
    std::swap(m_pFile, io_other.m_pFile);
    std::swap(m_encoding, io_other.m_encoding);
    std::swap(m_state, io_other.m_state);
    m_pending.swap(io_other.m_pending);
    std::swap(m_pendingPos, io_other.m_pendingPos);
    std::swap(m_bytePos, io_other.m_bytePos);
    std::swap(m_ahead, io_other.m_ahead);
    std::swap(m_aheadCount, io_other.m_aheadCount);
    std::swap(m_aheadCp, io_other.m_aheadCp);
    std::swap(m_aheadPos, io_other.m_aheadPos);
    std::swap(m_bAtStart, io_other.m_bAtStart);
    std::swap(m_bLittleEndian, io_other.m_bLittleEndian);
}

// ---------------------------------------------------------------- output

WideOfstream::~WideOfstream()
{
    if (m_pFile)
        close();
}

bool WideOfstream::open(const std::string& in_native)
{
    if (m_pFile)
    {
        setstate(std::ios_base::failbit);
        return false;
    }
    m_pFile = std::fopen(in_native.c_str(), "wbe");
    if (!m_pFile)
    {
        SetLastErrorFromErrno();
        setstate(std::ios_base::failbit);
        return false;
    }
    m_highSurrogate = 0;
    clear();
    return true;
}

bool WideOfstream::open(const Path& in_path)
{
    std::string native;
    if (!NativePath::ToNative(in_path.c_str(), native))
    {
        setstate(std::ios_base::failbit);
        return false;
    }
    return open(native);
}

void WideOfstream::close()
{
    if (!m_pFile)
    {
        setstate(std::ios_base::failbit);
        return;
    }
    FlushHighSurrogate();
    const bool bFlushed = std::fflush(m_pFile) == 0;
    const int iResult = std::fclose(m_pFile);
    m_pFile = nullptr;
    if (!bFlushed || iResult != 0)
        setstate(std::ios_base::failbit);
}

void WideOfstream::PutCodePoint(std::uint32_t in_uCodePoint)
{
    char bytes[4];
    std::size_t count;
    if (in_uCodePoint < 0x80)
        bytes[0] = static_cast<char>(in_uCodePoint), count = 1;
    else if (in_uCodePoint < 0x800)
    {
        bytes[0] = static_cast<char>(0xC0 | in_uCodePoint >> 6);
        bytes[1] = static_cast<char>(0x80 | (in_uCodePoint & 0x3F));
        count = 2;
    }
    else if (in_uCodePoint < 0x10000)
    {
        bytes[0] = static_cast<char>(0xE0 | in_uCodePoint >> 12);
        bytes[1] = static_cast<char>(0x80 | (in_uCodePoint >> 6 & 0x3F));
        bytes[2] = static_cast<char>(0x80 | (in_uCodePoint & 0x3F));
        count = 3;
    }
    else
    {
        bytes[0] = static_cast<char>(0xF0 | in_uCodePoint >> 18);
        bytes[1] = static_cast<char>(0x80 | (in_uCodePoint >> 12 & 0x3F));
        bytes[2] = static_cast<char>(0x80 | (in_uCodePoint >> 6 & 0x3F));
        bytes[3] = static_cast<char>(0x80 | (in_uCodePoint & 0x3F));
        count = 4;
    }
    // A stream belongs to one thread: the unlocked form spares a lock per byte.
    for (std::size_t i = 0; i < count; ++i)
    {
        if (putc_unlocked(static_cast<unsigned char>(bytes[i]), m_pFile) == EOF)
        {
            setstate(std::ios_base::badbit);
            return;
        }
    }
}

void WideOfstream::FlushHighSurrogate()
{
    if (m_highSurrogate != 0)
    {
        m_highSurrogate = 0;
        PutCodePoint(kReplacement);
    }
}

WideOfstream& WideOfstream::write(const wchar_t* in_pText, std::size_t in_uCount)
{
    if (!m_pFile || !good())
    {
        setstate(std::ios_base::badbit);
        return *this;
    }
    for (std::size_t i = 0; i < in_uCount; ++i)
    {
        const std::uint32_t unit = static_cast<std::uint32_t>(in_pText[i]) & 0xFFFF;
        if (m_highSurrogate != 0)
        {
            if (unit >= 0xDC00 && unit <= 0xDFFF)
            {
                const std::uint32_t high = static_cast<std::uint32_t>(m_highSurrogate);
                m_highSurrogate = 0;
                PutCodePoint(0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
                continue;
            }
            FlushHighSurrogate();
        }
        if (unit >= 0xD800 && unit <= 0xDBFF)
            m_highSurrogate = static_cast<wchar_t>(unit);
        else if (unit >= 0xDC00 && unit <= 0xDFFF)
            PutCodePoint(kReplacement);
        else if (unit == L'\n')
        {
            PutCodePoint(L'\r');
            PutCodePoint(L'\n');
        }
        else
            PutCodePoint(unit);
    }
    return *this;
}

WideOfstream& WideOfstream::operator<<(const wchar_t* in_szText)
{
    if (in_szText == nullptr)
    {
        setstate(std::ios_base::badbit);
        return *this;
    }
    return write(in_szText, std::wcslen(in_szText));
}

WideOfstream& WideOfstream::put(wchar_t in_ch)
{
    return write(&in_ch, 1);
}

WideOfstream& WideOfstream::flush()
{
    if (m_pFile && std::fflush(m_pFile) != 0)
        setstate(std::ios_base::badbit);
    return *this;
}

void WideOfstream::swap(WideOfstream& io_other) noexcept
{
    std::swap(m_pFile, io_other.m_pFile);
    std::swap(m_state, io_other.m_state);
    std::swap(m_highSurrogate, io_other.m_highSurrogate);
}
} // namespace za
