#include "base/strings/TextEdit.h"

#include <algorithm>
#include <cctype>
#include <cwchar>
#include <cwctype>
#include <locale>

#include "base/strings/CaseMapping.h"
#include "base/strings/UserLocale.h"

namespace
{
template <typename S>
void SplitPieces(const S& in_text, typename S::value_type in_delimiter, std::vector<S>& out_pieces)
{
    out_pieces.clear();
    std::size_t uStart = 0;
    while (uStart < in_text.size())
    {
        std::size_t uEnd = in_text.find(in_delimiter, uStart);
        if (uEnd == S::npos)
            uEnd = in_text.size();
        out_pieces.emplace_back(in_text, uStart, uEnd - uStart);
        uStart = uEnd + 1;
    }
}

template <typename S>
void RemoveSet(S& io_text, const S& in_set)
{
    io_text.erase(std::remove_if(io_text.begin(), io_text.end(),
                                 [&](typename S::value_type ch) { return in_set.find(ch) != S::npos; }),
                  io_text.end());
}

template <typename S>
void TrimSet(S& io_text, const S& in_set)
{
    const std::size_t uFirst = io_text.find_first_not_of(in_set);
    if (uFirst == S::npos)
    {
        io_text.clear();
        return;
    }
    io_text.erase(io_text.find_last_not_of(in_set) + 1);
    io_text.erase(0, uFirst);
}

// The class of one unit for word splitting. Both units of a surrogate pair get
// the class of their code point, so no word is ever cut inside a character.
enum class Kind
{
    Separator,
    Digit,
    Lower,
    Letter, // a letter that is not lower case
};

Kind KindOf(const wchar_t* in_pText, std::size_t in_uLen, std::size_t in_uPos)
{
    const wchar_t ch = in_pText[in_uPos];
    if (ch >= L'0' && ch <= L'9')
        return Kind::Digit;
    if (ch >= L'a' && ch <= L'z')
        return Kind::Lower;
    if (ch >= L'A' && ch <= L'Z')
        return Kind::Letter;
    if (ch <= 127)
        return Kind::Separator;

    std::size_t uStart = in_uPos;
    if (za::priv::IsLowSurrogate(ch) && in_uPos > 0 && za::priv::IsHighSurrogate(in_pText[in_uPos - 1]))
        uStart = in_uPos - 1;
    std::size_t uUnits = 1;
    const char32_t cp = za::priv::CodePointAt(in_pText, in_uLen, uStart, uUnits);
    if (uUnits == 1 && za::priv::IsSurrogate(ch))
        return Kind::Separator; // unpaired
    const std::ctype<wchar_t>& ctype = za::priv::GetUserCType();
    const wchar_t wc = static_cast<wchar_t>(cp);
    if (!ctype.is(std::ctype_base::alpha, wc))
        return Kind::Separator;
    return ctype.is(std::ctype_base::lower, wc) ? Kind::Lower : Kind::Letter;
}

bool IsLetter(Kind in_kind)
{
    return in_kind == Kind::Lower || in_kind == Kind::Letter;
}
} // namespace

namespace StringHelp
{
CStdStr<wchar_t> XmlEscape(CStdStr<wchar_t> in_text)
{
    in_text.Replace(L"&", L"&amp;");
    in_text.Replace(L"<", L"&lt;");
    in_text.Replace(L">", L"&gt;");
    in_text.Replace(L"'", L"&apos;");
    in_text.Replace(L"\"", L"&quot;");
    return in_text;
}

CStdStr<wchar_t> MenuEscape(CStdStr<wchar_t> in_text)
{
    in_text.Replace(L"&", L"&&");
    return in_text;
}

void SplitString(const std::wstring& in_text, wchar_t in_delimiter, std::vector<std::wstring>& out_pieces)
{
    SplitPieces(in_text, in_delimiter, out_pieces);
}

void SplitString(const std::string& in_text, char in_delimiter, std::vector<std::string>& out_pieces)
{
    SplitPieces(in_text, in_delimiter, out_pieces);
}

void SplitString(const CStdStr<wchar_t>& in_text, wchar_t in_delimiter, std::vector<CStdStr<wchar_t>>& out_pieces)
{
    std::vector<std::wstring> pieces;
    SplitPieces(static_cast<const std::wstring&>(in_text), in_delimiter, pieces);
    out_pieces.clear();
    out_pieces.reserve(pieces.size());
    for (const std::wstring& piece : pieces)
        out_pieces.emplace_back(piece.c_str());
}

void VectorToString(const std::vector<CStdStr<wchar_t>>& in_elements, CStdStr<wchar_t>& out_text, const CStdStr<wchar_t>& in_separator)
{
    CStdStr<wchar_t> text;
    for (std::size_t u = 0; u < in_elements.size(); ++u)
    {
        if (u > 0)
            text.append(in_separator);
        text.append(in_elements[u]);
    }
    out_text = std::move(text);
}

CStdStr<wchar_t>& RemoveControlCharacters(CStdStr<wchar_t>& io_text)
{
    io_text.erase(std::remove_if(io_text.begin(), io_text.end(), [](wchar_t ch) { return ch >= 0x01 && ch <= 0x1F; }),
                  io_text.end());
    return io_text;
}

void ToLower(std::string& io_text)
{
    for (char& ch : io_text)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
}

void ToLower(std::wstring& io_text)
{
    za::priv::MapCodePoints(io_text.data(), io_text.size(), [](wchar_t ch) { return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(ch))); });
}

void Remove(std::wstring& io_text, const std::wstring& in_set)
{
    RemoveSet(io_text, in_set);
}

void Remove(std::string& io_text, const std::string& in_set)
{
    RemoveSet(io_text, in_set);
}

void Trim(std::wstring& io_text, const std::wstring& in_set)
{
    TrimSet(io_text, in_set);
}

void Trim(std::string& io_text, const std::string& in_set)
{
    TrimSet(io_text, in_set);
}

bool SplitEachWord(const wchar_t* in_pszText, void* in_pContext, bool in_bSplitAtDigits, WordCallback in_callback)
{
    if (!in_pszText || !in_callback)
        return false;
    const std::size_t uLen = std::wcslen(in_pszText);

    std::size_t uFirst = 0;
    while (uFirst < uLen && KindOf(in_pszText, uLen, uFirst) == Kind::Separator)
        ++uFirst;
    if (uFirst == uLen)
        return false;

    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t uPart = uFirst;
    std::size_t uCompound = kNone;
    const auto report = [&](std::size_t in_uBegin, std::size_t in_uEnd) {
        return in_callback(in_pContext, in_pszText + in_uBegin, in_uEnd - in_uBegin);
    };
    // Ends the current part (and an open compound) before in_uPos.
    const auto boundary = [&](std::size_t in_uPos, bool in_bSeparator) {
        if (in_uPos > uPart)
        {
            if (report(uPart, in_uPos))
                return true;
            if (uCompound != kNone)
            {
                if (report(uCompound, in_uPos))
                    return true;
                uCompound = kNone;
            }
        }
        uPart = in_bSeparator ? in_uPos + 1 : in_uPos;
        return false;
    };

    Kind prev = KindOf(in_pszText, uLen, uFirst);
    for (std::size_t u = uFirst + 1; u < uLen; ++u)
    {
        const Kind cur = KindOf(in_pszText, uLen, u);
        if (in_bSplitAtDigits && ((IsLetter(prev) && cur == Kind::Digit) || (prev == Kind::Digit && IsLetter(cur))))
        {
            if (boundary(u, false))
                return true;
        }
        else if (cur == Kind::Separator)
        {
            if (boundary(u, true))
                return true;
        }
        else if (prev == Kind::Lower && cur == Kind::Letter)
        {
            if (u > uPart)
            {
                if (report(uPart, u))
                    return true;
                if (uCompound == kNone)
                    uCompound = uPart;
            }
            uPart = u;
        }
        prev = cur;
    }
    if (uLen > uPart)
    {
        if (report(uPart, uLen))
            return true;
        if (uCompound != kNone && report(uCompound, uLen))
            return true;
    }
    return false;
}

void SplitWords(const CStdStr<wchar_t>& in_text, std::vector<CStdStr<wchar_t>>& out_words, bool in_bSplitAtDigits)
{
    out_words.clear();
    struct Context
    {
        std::vector<CStdStr<wchar_t>>* m_pWords;
        const std::ctype<wchar_t>* m_pCType;
    };
    const std::locale global;
    Context context{&out_words, &std::use_facet<std::ctype<wchar_t>>(global)};
    SplitEachWord(in_text.c_str(), &context, in_bSplitAtDigits, [](void* in_p, const wchar_t* in_pWord, std::size_t in_uLen) {
        auto* pContext = static_cast<Context*>(in_p);
        CStdStr<wchar_t> word(in_pWord, in_uLen);
        za::priv::MapCodePoints(word.data(), word.size(), [&](wchar_t ch) { return pContext->m_pCType->tolower(ch); });
        pContext->m_pWords->push_back(std::move(word));
        return false;
    });
}
} // namespace StringHelp
