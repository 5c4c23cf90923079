#include "base/fs/NativePath.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <vector>

#include "base/fs/PathGrammar.h"
#include "base/strings/AsciiCase.h"
#include "base/strings/Utf8.h"
#include "base/system/LastError.h"

namespace za::NativePath
{
namespace
{
bool IsSep(wchar_t in_ch)
{
    return in_ch == L'\\' || in_ch == L'/';
}

bool IsAsciiLetter(wchar_t in_ch)
{
    return (in_ch >= L'a' && in_ch <= L'z') || (in_ch >= L'A' && in_ch <= L'Z');
}

// UTF-8 of a run of wide text with every separator written as '/'. A '\\' byte of UTF-8 is
// always the character itself, so the separators are turned after converting.
std::string ConvertRun(std::wstring_view in_text)
{
    std::string text = za::WideToUtf8(in_text);
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

bool Fail(std::string& out_native)
{
    out_native.clear();
    za::SetLastError(za::kErrorPathNotFound);
    return false;
}

bool EntryExists(const std::string& in_path)
{
    struct stat st;
    return ::lstat(in_path.c_str(), &st) == 0;
}

// Nothing is at the path with its exact case, and the case-insensitive fallback may find it.
bool IsMissingAsGiven(const std::string& in_native)
{
    return !EntryExists(in_native) && (errno == ENOENT || errno == ENOTDIR);
}

// The one entry of the folder whose name equals in_name ignoring ASCII case;
// empty when there is none or more than one.
std::string FindNoCase(const std::string& in_folder, const std::string& in_name)
{
    DIR* pDir = ::opendir(in_folder.empty() ? "." : in_folder.c_str());
    if (pDir == nullptr)
        return {};
    std::string found;
    int iMatches = 0;
    while (const dirent* pEntry = ::readdir(pDir))
    {
        if (EqualsNoAsciiCase(std::string_view(pEntry->d_name), std::string_view(in_name)))
        {
            found = pEntry->d_name;
            if (++iMatches > 1)
                break;
        }
    }
    ::closedir(pDir);
    return iMatches == 1 ? found : std::string();
}

// Rebuilds a native path that does not exist as given, component by
// component, taking the case-insensitive match of each missing component.
std::string ResolveCase(const std::string& in_native, bool in_bForCreate)
{
    const bool bAbsolute = !in_native.empty() && in_native[0] == '/';
    const bool bTrailing = in_native.size() > 1 && in_native.back() == '/';

    std::vector<std::string> parts;
    std::size_t uPos = 0;
    while (uPos <= in_native.size())
    {
        std::size_t uEnd = in_native.find('/', uPos);
        if (uEnd == std::string::npos)
            uEnd = in_native.size();
        if (uEnd > uPos)
            parts.emplace_back(in_native, uPos, uEnd - uPos);
        uPos = uEnd + 1;
    }

    std::string result = bAbsolute ? "/" : "";
    bool bSearching = true;
    for (std::size_t i = 0; i < parts.size(); ++i)
    {
        const std::string& part = parts[i];
        const bool bLast = i + 1 == parts.size();
        std::string chosen = part;
        if (bSearching && part != "." && part != "..")
        {
            const std::string candidate = result + part;
            if (!EntryExists(candidate))
            {
                if (errno != ENOENT || (bLast && in_bForCreate))
                {
                    bSearching = false;
                }
                else
                {
                    std::string match = FindNoCase(result, part);
                    if (match.empty())
                        bSearching = false;
                    else
                        chosen = std::move(match);
                }
            }
        }
        result += chosen;
        if (!bLast)
            result += '/';
    }
    if (bTrailing && !parts.empty())
        result += '/';
    return result;
}
} // namespace

bool ToNativeText(const wchar_t* in_szPath, std::string& out_native)
{
    if (in_szPath == nullptr || in_szPath[0] == L'\0')
        return Fail(out_native);

    std::wstring_view text(in_szPath);
    std::wstring normal;

    // '\\?\Z:\x': the long-path prefix carries no meaning here, but only a
    // drive path may follow it ('\\?\UNC\...' names a network share).
    if (text.size() >= 4 && IsSep(text[0]) && IsSep(text[1]) && text[2] == L'?' && IsSep(text[3]))
    {
        text.remove_prefix(4);
        if (text.size() < 2 || !IsAsciiLetter(text[0]) || text[1] != L':')
            return Fail(out_native);
    }
    else if (!(text.size() >= 2 && IsSep(text[0]) && IsSep(text[1])))
    {
        // Windows resolves '.' and '..' on the text before the file system
        // sees it ('Z:\a\missing\..\b' is 'Z:\a\b'); stored relative paths
        // rely on that. Either separator serves below, so a text already normal is kept.
        if (!PathGrammar::IsNormalButSeparators(text))
        {
            normal = PathGrammar::LexicallyNormal(text);
            text = normal;
        }
    }

    if (text.size() >= 2 && IsAsciiLetter(text[0]) && text[1] == L':')
    {
        if (text[0] != L'Z' && text[0] != L'z')
            return Fail(out_native);
        text.remove_prefix(2);
        out_native = (text.empty() || !IsSep(text[0])) ? "/" : "";
        out_native += ConvertRun(text);
        return true;
    }

    // Two leading separators: a network name or a device path.
    if (text.size() >= 2 && IsSep(text[0]) && IsSep(text[1]))
        return Fail(out_native);

    // A single leading separator is the root of the current drive, always Z:.
    out_native = ConvertRun(text);
    return true;
}

bool ToNative(const wchar_t* in_szPath, std::string& out_native, bool in_bForCreate)
{
    if (!ToNativeText(in_szPath, out_native))
        return false;
    const int iSavedErrno = errno;
    if (IsMissingAsGiven(out_native))
        out_native = ResolveCase(out_native, in_bForCreate);
    errno = iSavedErrno;
    return true;
}

bool ProbeWithCaseFallback(std::string& io_native, FunctionRef<bool(const std::string&)> in_probe)
{
    const int iSavedErrno = errno;
    if (in_probe(io_native))
        return true;
    const int iProbeErrno = errno;
    if ((iProbeErrno == ENOENT || iProbeErrno == ENOTDIR) && IsMissingAsGiven(io_native))
    {
        std::string resolved = ResolveCase(io_native, false);
        if (resolved != io_native)
        {
            io_native = std::move(resolved);
            errno = iSavedErrno;
            return in_probe(io_native);
        }
    }
    errno = iProbeErrno;
    return false;
}

CStdStr<wchar_t> FromNative(const std::string& in_native)
{
    CStdStr<wchar_t> result;
    if (in_native.empty())
        return result;
    if (in_native[0] == '/')
        result = L"Z:";
    result += CStdStr<wchar_t>(za::Utf8ToWide(in_native));
    for (wchar_t& ch : result)
    {
        if (ch == L'/')
            ch = L'\\';
    }
    return result;
}

CStdStr<wchar_t> FromNative(const char* in_szNative)
{
    return FromNative(std::string(in_szNative ? in_szNative : ""));
}
} // namespace za::NativePath
