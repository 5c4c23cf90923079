#include <string_view>

#include "base/fs/FileNameConstants.h"
#include "base/fs/Path.h"
#include "base/strings/AsciiCase.h"

namespace za
{
namespace
{
bool IsBlank(wchar_t in_ch)
{
    return in_ch == L' ' || (in_ch >= L'\t' && in_ch <= L'\r') || in_ch == 0x85 || in_ch == 0xA0
        || in_ch == 0x1680 || (in_ch >= 0x2000 && in_ch <= 0x200A) || in_ch == 0x2028 || in_ch == 0x2029
        || in_ch == 0x202F || in_ch == 0x205F || in_ch == 0x3000;
}

} // namespace

bool Path::IsReservedName(const CStdStr<wchar_t>& in_text)
{
    std::wstring_view name(in_text);
    while (!name.empty() && IsBlank(name.front()))
        name.remove_prefix(1);
    while (!name.empty() && IsBlank(name.back()))
        name.remove_suffix(1);
    for (const CStdStr<wchar_t>& reserved : ReservedDeviceNames())
    {
        if (EqualsNoAsciiCase(name, std::wstring_view(reserved)))
            return true;
    }
    return false;
}

bool Path::ContainsReservedName() const
{
    const std::wstring_view text(Text());
    std::size_t uPos = 0;
    while (uPos < text.size())
    {
        std::size_t uEnd = uPos;
        while (uEnd < text.size() && text[uEnd] != L'\\' && text[uEnd] != L'/')
            ++uEnd;
        const std::wstring_view element = text.substr(uPos, uEnd - uPos);
        uPos = uEnd + 1;
        // An element that begins with '.' never names a device.
        if (element.empty() || element[0] == L'.')
            continue;
        const std::wstring_view first = element.substr(0, element.find(L'.'));
        if (IsReservedName(CStdStr<wchar_t>(first)))
            return true;
    }
    return false;
}

bool Path::IsLegal() const
{
    const std::wstring& text = Text();
    if (text.find_first_of(InvalidPathCharacters()) != std::wstring::npos)
        return false;
    if (ContainsReservedName())
        return false;
    return text.empty() || text[0] != L'.';
}

bool Path::IsLegalDirectoryName() const
{
    const std::wstring& text = Text();
    if (!text.empty() && text.back() == L'.')
        return false;
    return IsLegal();
}

Path& Path::MakeLegal()
{
    CStdStr<wchar_t> name = GetFileName();
    if (name.empty())
        return *this;
    const CStdStr<wchar_t>& invalid = InvalidFileNameCharacters();
    for (wchar_t& ch : name)
    {
        if (invalid.find(ch) != std::wstring::npos)
            ch = L'_';
    }
    if (name.back() == L'.')
        name.pop_back();
    *this = Join({GetParent(), name});
    return *this;
}
} // namespace za
