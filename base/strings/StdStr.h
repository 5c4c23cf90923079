#pragma once
#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <functional>
#include <iterator>
#include <locale>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/strings/Utf8.h"

namespace za
{
// Formats like the platform's wide printf (the engine of CStdStr<wchar_t>::Format):
// %s and %c take wide text (UTF-16 units in wchar_t), %S, %hs and %hc narrow
// UTF-8 text, %ls, %ws and %lc wide; numbers always use the C locale whatever
// the global or thread locale is. Flags - + space # 0, width and precision
// (also '*'), and the length modifiers hh h l ll L j z t I I32 I64 are read.
// %n writes nothing (its pointer argument is consumed). A null text argument
// prints "(null)". An unknown conversion is copied to the output as written.
// Returns the first in_uMaxUnits units of the formatted text; a width or precision
// larger than that costs no more than the units kept.
std::wstring FormatWideV(const wchar_t* in_pszFormat, va_list in_args, std::size_t in_uMaxUnits);
} // namespace za

// The system's string: the standard string plus the members the whole system
// relies on. CStdStr<wchar_t> holds UTF-16 code units; CStdStr<char> holds
// UTF-8. It adds no data member, so it converts freely to and from the
// standard string. Wherever a member takes a C text, null means the empty text,
// and a pointer into the string's own content behaves as if copied first.
template <typename CT>
class CStdStr : public std::basic_string<CT>
{
public:
    using Base = std::basic_string<CT>;
    using typename Base::size_type;
    using Traits = typename Base::traits_type;

    CStdStr() = default;
    CStdStr(const CStdStr&) = default;
    CStdStr(CStdStr&&) noexcept = default;
    CStdStr(const Base& in_str) : Base(in_str) {}
    CStdStr(Base&& in_str) noexcept : Base(std::move(in_str)) {}
    // Null gives the empty string.
    CStdStr(const CT* in_psz) : Base(in_psz ? in_psz : EmptyText()) {}
    // The first in_uCount units of in_p (which must hold that many).
    CStdStr(const CT* in_p, size_type in_uCount) : Base(in_p ? in_p : EmptyText(), in_p ? in_uCount : 0) {}
    // A one-unit string.
    CStdStr(CT in_ch) : Base(1, in_ch) {}
    CStdStr(size_type in_uCount, CT in_ch) : Base(in_uCount, in_ch) {}
    explicit CStdStr(std::basic_string_view<CT> in_view) : Base(in_view) {}
    template <std::input_iterator It>
    CStdStr(It in_first, It in_last) : Base(in_first, in_last)
    {
    }
    // Wide string from UTF-8: decoded as AssignUtf8(const std::string&).
    CStdStr(const std::string& in_utf8)
        requires std::is_same_v<CT, wchar_t>
    {
        AssignUtf8(in_utf8);
    }

    CStdStr& operator=(const CStdStr& in_other)
    {
        if (this != &in_other && this->data() != in_other.data())
            Base::operator=(in_other);
        return *this;
    }
    CStdStr& operator=(CStdStr&& in_other) noexcept
    {
        Base::operator=(std::move(in_other));
        return *this;
    }
    CStdStr& operator=(const Base& in_str)
    {
        Base::operator=(in_str);
        return *this;
    }
    CStdStr& operator=(Base&& in_str) noexcept
    {
        Base::operator=(std::move(in_str));
        return *this;
    }
    // Null empties the string; a pointer into the own content keeps the text
    // from that position to the end.
    CStdStr& operator=(const CT* in_psz)
    {
        if (!in_psz)
            this->clear();
        else if (IsOwnPointer(in_psz))
            this->erase(0, static_cast<size_type>(in_psz - this->data()));
        else
            this->assign(in_psz);
        return *this;
    }
    CStdStr& operator=(CT in_ch)
    {
        this->assign(1, in_ch);
        return *this;
    }

    // Replaces the content with the leniently decoded UTF-8 text (invalid
    // bytes become U+FFFD, decoding ends at the first NUL); null empties it.
    CStdStr& AssignUtf8(const char* in_pszUtf8)
        requires std::is_same_v<CT, wchar_t>
    {
        std::wstring decoded;
        if (in_pszUtf8)
            za::AppendUtf8Lenient(decoded, in_pszUtf8, std::strlen(in_pszUtf8));
        Base::operator=(std::move(decoded));
        return *this;
    }
    CStdStr& AssignUtf8(const std::string& in_utf8)
        requires std::is_same_v<CT, wchar_t>
    {
        std::wstring decoded;
        za::AppendUtf8Lenient(decoded, in_utf8.data(), in_utf8.size());
        Base::operator=(std::move(decoded));
        return *this;
    }

    // Appends the text; null changes nothing; a pointer into the own content
    // appends that part as it was before the call.
    CStdStr& operator+=(const CT* in_psz)
    {
        if (!in_psz)
            return *this;
        if (IsOwnPointer(in_psz))
        {
            const Base copy(in_psz);
            this->append(copy);
        }
        else
            this->append(in_psz);
        return *this;
    }
    CStdStr& operator+=(const Base& in_str)
    {
        this->append(in_str);
        return *this;
    }
    CStdStr& operator+=(CT in_ch)
    {
        this->push_back(in_ch);
        return *this;
    }

    friend CStdStr operator+(const CStdStr& in_left, const CStdStr& in_right)
    {
        CStdStr result;
        result.reserve(in_left.size() + in_right.size());
        result.append(in_left).append(in_right);
        return result;
    }
    friend CStdStr operator+(const CStdStr& in_left, const Base& in_right)
    {
        CStdStr result(in_left);
        result.append(in_right);
        return result;
    }
    friend CStdStr operator+(const Base& in_left, const CStdStr& in_right)
    {
        CStdStr result(in_left);
        result.append(in_right);
        return result;
    }
    friend CStdStr operator+(const CT* in_pszLeft, const CStdStr& in_right)
    {
        CStdStr result(in_pszLeft);
        result.append(in_right);
        return result;
    }
    friend CStdStr operator+(const CStdStr& in_left, const CT* in_pszRight)
    {
        CStdStr result(in_left);
        if (in_pszRight)
            result.append(in_pszRight);
        return result;
    }
    friend CStdStr operator+(CT in_chLeft, const CStdStr& in_right)
    {
        CStdStr result(in_chLeft);
        result.append(in_right);
        return result;
    }
    friend CStdStr operator+(const CStdStr& in_left, CT in_chRight)
    {
        CStdStr result(in_left);
        result.push_back(in_chRight);
        return result;
    }

    // Same length and same units (case-sensitive); null counts as empty.
    friend bool operator==(const CStdStr& in_left, const CT* in_pszRight)
    {
        if (!in_pszRight)
            return in_left.empty();
        const size_type uLen = Traits::length(in_pszRight);
        return in_left.size() == uLen && Traits::compare(in_left.data(), in_pszRight, uLen) == 0;
    }

    // Replaces the content with the formatted text (see za::FormatWideV for
    // the conversions). Output beyond 43008 units is cut off.
    CStdStr& Format(const CT* in_pszFormat, ...)
        requires std::is_same_v<CT, wchar_t>
    {
        va_list args;
        va_start(args, in_pszFormat);
        FormatV(in_pszFormat, args);
        va_end(args);
        return *this;
    }
    CStdStr& FormatV(const CT* in_pszFormat, va_list in_args)
        requires std::is_same_v<CT, wchar_t>
    {
        Base::operator=(za::FormatWideV(in_pszFormat, in_args, kMaxFormatUnits));
        return *this;
    }

    // Lower-cases every unit in place with the locale's character
    // classification; returns the string.
    CStdStr& ToLower(const std::locale& in_locale)
    {
        if (!this->empty())
        {
            const auto& ctype = std::use_facet<std::ctype<CT>>(in_locale);
            ctype.tolower(this->data(), this->data() + this->size());
        }
        return *this;
    }

    // Removes leading white space (as the global locale classifies it).
    CStdStr& TrimLeft()
    {
        const std::locale loc;
        size_type uFirst = 0;
        while (uFirst < this->size() && IsSpace((*this)[uFirst], loc))
            ++uFirst;
        this->erase(0, uFirst);
        return *this;
    }
    // Removes trailing white space; white space only gives the empty string.
    CStdStr& TrimRight()
    {
        const std::locale loc;
        size_type uEnd = this->size();
        while (uEnd > 0 && IsSpace((*this)[uEnd - 1], loc))
            --uEnd;
        this->erase(uEnd);
        return *this;
    }

    // Returns the next token at or after io_iPos, skipping leading delimiters,
    // and moves io_iPos behind the delimiter that ends it (capped at the
    // length). No token left: returns "" and sets io_iPos to -1. With a null or
    // empty delimiter set the rest of the string is returned and io_iPos is
    // left as it is. A negative io_iPos throws std::invalid_argument("Invalid start").
    CStdStr Tokenize(const CT* in_pszDelimiters, int& io_iPos) const
    {
        if (io_iPos < 0)
            throw std::invalid_argument("Invalid start");
        const size_type uStart = static_cast<size_type>(io_iPos);
        if (!in_pszDelimiters || !*in_pszDelimiters)
        {
            if (uStart < this->size())
                return CStdStr(this->data() + uStart, this->size() - uStart);
            io_iPos = -1;
            return CStdStr();
        }
        const size_type uDelims = Traits::length(in_pszDelimiters);
        const size_type uFirst = uStart < this->size() ? this->find_first_not_of(in_pszDelimiters, uStart, uDelims) : Base::npos;
        if (uFirst == Base::npos)
        {
            io_iPos = -1;
            return CStdStr();
        }
        size_type uLast = this->find_first_of(in_pszDelimiters, uFirst, uDelims);
        if (uLast == Base::npos)
            uLast = this->size();
        io_iPos = static_cast<int>(std::min(uLast + 1, this->size()));
        return CStdStr(this->data() + uFirst, uLast - uFirst);
    }

    // Replaces every occurrence of in_pszOld by in_pszNew, left to right,
    // resuming behind each inserted text. A null or empty search text changes
    // nothing; a null replacement removes. Returns the number replaced.
    int Replace(const CT* in_pszOld, const CT* in_pszNew)
    {
        if (!in_pszOld || !*in_pszOld)
            return 0;
        const Base sought(in_pszOld); // either text may point into this string
        const Base replacement(in_pszNew ? in_pszNew : EmptyText());
        int iCount = 0;
        for (size_type u = this->find(sought); u != Base::npos; u = this->find(sought, u + sought.size()))
            ++iCount;
        if (iCount == 0)
            return 0;
        Base result;
        result.reserve(this->size() + (replacement.size() > sought.size() ? iCount * (replacement.size() - sought.size()) : 0));
        size_type uFrom = 0;
        for (size_type u = this->find(sought); u != Base::npos; u = this->find(sought, uFrom))
        {
            result.append(*this, uFrom, u - uFrom).append(replacement);
            uFrom = u + sought.size();
        }
        result.append(*this, uFrom, Base::npos);
        Base::operator=(std::move(result));
        return iCount;
    }

    // in_iCount units from in_iStart: a negative start counts as 0, a start at
    // or beyond the length gives "", a negative count as 0, the count is
    // clamped to what is left.
    CStdStr Mid(int in_iStart, int in_iCount) const
    {
        const size_type uStart = in_iStart < 0 ? 0 : static_cast<size_type>(in_iStart);
        if (uStart >= this->size() || in_iCount <= 0)
            return CStdStr();
        const size_type uCount = std::min(static_cast<size_type>(in_iCount), this->size() - uStart);
        return CStdStr(this->data() + uStart, uCount);
    }
    // From in_iStart to the end (same clamping as above).
    CStdStr Mid(int in_iStart) const
    {
        const size_type uStart = in_iStart < 0 ? 0 : static_cast<size_type>(in_iStart);
        if (uStart >= this->size())
            return CStdStr();
        return CStdStr(this->data() + uStart, this->size() - uStart);
    }
    // The first in_iCount units, the count clamped to 0 and to the length.
    CStdStr Left(int in_iCount) const
    {
        if (in_iCount <= 0)
            return CStdStr();
        return CStdStr(this->data(), std::min(static_cast<size_type>(in_iCount), this->size()));
    }

    // Sets the length (negative counts as 0; growing fills with NUL units) and
    // returns the writable buffer. Shorten afterwards when less was written.
    CT* GetBufferSetLength(int in_iLength)
    {
        this->resize(in_iLength < 0 ? 0 : static_cast<size_type>(in_iLength));
        return this->data();
    }

    static constexpr size_type kMaxFormatUnits = 43008;

private:
    static const CT* EmptyText()
    {
        static constexpr CT s_empty[1] = {};
        return s_empty;
    }
    bool IsOwnPointer(const CT* in_p) const
    {
        const std::less_equal<const CT*> le;
        return le(this->data(), in_p) && le(in_p, this->data() + this->size());
    }
    static bool IsSpace(CT in_ch, const std::locale& in_locale)
    {
        return std::use_facet<std::ctype<CT>>(in_locale).is(std::ctype_base::space, in_ch);
    }
};

// Decodes in_uBytes bytes of UTF-8 (stopping at the first NUL among them)
// leniently, as CStdStr<wchar_t>::AssignUtf8. A null pointer gives "".
CStdStr<wchar_t> Utf8ToWideString(const char* in_pBytes, std::size_t in_uBytes);
