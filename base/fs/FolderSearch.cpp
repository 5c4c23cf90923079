#include "base/fs/FolderSearch.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>

#include "base/fs/NativePath.h"
#include "base/strings/AsciiCase.h"
#include "base/system/LastError.h"

namespace za
{
namespace
{
constexpr std::uint32_t kErrorNoMoreFiles = 18;

bool IsSeparator(wchar_t in_ch)
{
    return in_ch == L'\\' || in_ch == L'/';
}

// '*' and '?' only, ASCII case ignored.
bool MatchPlain(const wchar_t* in_pName, std::size_t in_uName, const wchar_t* in_pPattern, std::size_t in_uPattern)
{
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t starP = std::wstring::npos; // pattern index after the last '*'
    std::size_t starN = 0;                  // name index that '*' was matched up to
    while (n < in_uName)
    {
        if (p < in_uPattern && in_pPattern[p] == L'*')
        {
            starP = ++p;
            starN = n;
        }
        else if (p < in_uPattern && (in_pPattern[p] == L'?' || AsciiLower(in_pPattern[p]) == AsciiLower(in_pName[n])))
        {
            ++p;
            ++n;
        }
        else if (starP != std::wstring::npos)
        {
            p = starP;
            n = ++starN;
        }
        else
            return false;
    }
    while (p < in_uPattern && in_pPattern[p] == L'*')
        ++p;
    return p == in_uPattern;
}

bool HasWildcards(const std::wstring& in_text)
{
    return in_text.find_first_of(L"*?") != std::wstring::npos;
}

std::int64_t ToFileTime(const struct statx_timestamp& in_time)
{
    return static_cast<std::int64_t>(in_time.tv_sec) * 10000000 + in_time.tv_nsec / 100 + kFileTimeUnixEpoch;
}

// Adds what the name tells (hidden) to the bits read from the file system, and the normal
// bit when no other is set.
std::uint32_t CompleteAttributes(std::uint32_t in_uAttributes, const char* in_szName)
{
    std::uint32_t uAttributes = in_uAttributes;
    if (in_szName[0] == '.' && std::string_view(in_szName) != "." && std::string_view(in_szName) != "..")
        uAttributes |= kFileAttributeHidden;
    return uAttributes == 0 ? kFileAttributeNormal : uAttributes;
}

bool NameOrdersBefore(const FindData& in_left, const FindData& in_right)
{
    const std::wstring& a = in_left.name;
    const std::wstring& b = in_right.name;
    const std::size_t uCount = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < uCount; ++i)
    {
        const auto ca = static_cast<std::uint16_t>(AsciiLower(a[i]));
        const auto cb = static_cast<std::uint16_t>(AsciiLower(b[i]));
        if (ca != cb)
            return ca < cb;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}
} // namespace

bool WildcardMatch(const wchar_t* in_pName, std::size_t in_uName, const wchar_t* in_pPattern, std::size_t in_uPattern)
{
    if (MatchPlain(in_pName, in_uName, in_pPattern, in_uPattern))
        return true;
    // "x.*" also takes a name without the dot part: "*.*" matches every name.
    if (in_uPattern >= 2 && in_pPattern[in_uPattern - 2] == L'.' && in_pPattern[in_uPattern - 1] == L'*')
        return WildcardMatch(in_pName, in_uName, in_pPattern, in_uPattern - 2);
    // "x." stands for a name without extension.
    if (in_uPattern >= 2 && in_pPattern[in_uPattern - 1] == L'.' && in_pPattern[in_uPattern - 2] != L'.'
        && std::find(in_pName, in_pName + in_uName, L'.') == in_pName + in_uName)
        return MatchPlain(in_pName, in_uName, in_pPattern, in_uPattern - 1);
    return false;
}

bool ReadFindData(const std::string& in_native, FindData& out_data)
{
    constexpr unsigned kMask = STATX_BASIC_STATS | STATX_BTIME;
    struct statx stx;
    if (::statx(AT_FDCWD, in_native.c_str(), AT_SYMLINK_NOFOLLOW, kMask, &stx) != 0)
    {
        SetLastErrorFromErrno();
        return false;
    }
    std::uint32_t uAttributes = 0;
    if (S_ISLNK(stx.stx_mode))
    {
        uAttributes |= kFileAttributeReparsePoint;
        struct statx target;
        // A dangling link reports itself.
        if (::statx(AT_FDCWD, in_native.c_str(), 0, kMask, &target) == 0)
            stx = target;
    }
    if (S_ISDIR(stx.stx_mode))
        uAttributes |= kFileAttributeDirectory;
    if ((stx.stx_mode & S_IWUSR) == 0)
        uAttributes |= kFileAttributeReadOnly;

    const std::string::size_type uSlash = in_native.find_last_of('/');
    const char* szName = in_native.c_str() + (uSlash == std::string::npos ? 0 : uSlash + 1);
    out_data.uAttributes = CompleteAttributes(uAttributes, szName);
    out_data.uSize = (uAttributes & kFileAttributeDirectory) ? 0 : stx.stx_size;
    out_data.iLastWriteTime = ToFileTime(stx.stx_mtime);
    out_data.iLastAccessTime = ToFileTime(stx.stx_atime);
    // Not every file system keeps a birth time; the last write is the best
    // lower bound left.
    out_data.iCreationTime = (stx.stx_mask & STATX_BTIME) ? ToFileTime(stx.stx_btime) : out_data.iLastWriteTime;
    return true;
}

std::unique_ptr<FolderSearch> FolderSearch::Start(const wchar_t* in_szPattern, FindData& out_data, FindDetail in_detail)
{
    const std::wstring pattern = in_szPattern ? in_szPattern : L"";
    std::size_t uSep = pattern.size();
    while (uSep > 0 && !IsSeparator(pattern[uSep - 1]))
        --uSep;
    std::wstring folder = pattern.substr(0, uSep);
    std::wstring namePattern = pattern.substr(uSep);
    // 'Z:*' searches the drive's root.
    if (folder.empty() && namePattern.size() >= 2 && namePattern[1] == L':')
    {
        folder = namePattern.substr(0, 2);
        namePattern.erase(0, 2);
    }
    if (namePattern.empty())
    {
        SetLastError(kErrorFileNotFound);
        return nullptr;
    }

    std::unique_ptr<FolderSearch> pSearch(new FolderSearch());
    if (!HasWildcards(namePattern))
    {
        // One named entry: no need to read the whole folder.
        std::string native;
        if (!NativePath::ToNative(pattern.c_str(), native))
            return nullptr;
        FindData data;
        if (!ReadFindData(native, data))
        {
            SetLastError(kErrorFileNotFound);
            return nullptr;
        }
        const std::string::size_type uSlash = native.find_last_of('/');
        data.name = NativePath::FromNative(uSlash == std::string::npos ? native : native.substr(uSlash + 1));
        pSearch->m_entries.push_back(std::move(data));
    }
    else
    {
        std::string nativeFolder = ".";
        if (!folder.empty() && !NativePath::ToNativeText(folder.c_str(), nativeFolder))
            return nullptr;
        DIR* pDir = nullptr;
        const auto openFolder = [&pDir](const std::string& in_native) {
            pDir = ::opendir(in_native.c_str());
            return pDir != nullptr;
        };
        if (folder.empty())
            openFolder(nativeFolder);
        else
            NativePath::ProbeWithCaseFallback(nativeFolder, openFolder);
        if (!pDir)
        {
            const int iErrno = errno;
            SetLastError(iErrno == ENOENT || iErrno == ENOTDIR ? kErrorPathNotFound : ErrorFromErrno(iErrno));
            return nullptr;
        }
        if (nativeFolder.back() != '/')
            nativeFolder += '/';
        while (const struct dirent* pEntry = ::readdir(pDir))
        {
            FindData data;
            data.name = NativePath::FromNative(pEntry->d_name);
            if (!WildcardMatch(data.name.data(), data.name.size(), namePattern.data(), namePattern.size()))
                continue;
            // A link must be followed to know whether it leads to a folder, and some file
            // systems leave the kind of an entry unknown (DT_UNKNOWN): those are read in full.
            if (in_detail == FindDetail::Kind && (pEntry->d_type == DT_DIR || pEntry->d_type == DT_REG))
            {
                const std::uint32_t uKind = pEntry->d_type == DT_DIR ? std::uint32_t{kFileAttributeDirectory} : 0U;
                data.uAttributes = CompleteAttributes(uKind, pEntry->d_name);
                pSearch->m_entries.push_back(std::move(data));
            }
            // An entry removed meanwhile is simply not found.
            else if (ReadFindData(nativeFolder + pEntry->d_name, data))
                pSearch->m_entries.push_back(std::move(data));
        }
        ::closedir(pDir);
        std::sort(pSearch->m_entries.begin(), pSearch->m_entries.end(), NameOrdersBefore);
    }

    if (pSearch->m_entries.empty())
    {
        SetLastError(kErrorFileNotFound);
        return nullptr;
    }
    out_data = pSearch->m_entries[0];
    pSearch->m_uNext = 1;
    return pSearch;
}

bool FolderSearch::Next(FindData& out_data)
{
    if (m_uNext >= m_entries.size())
    {
        SetLastError(kErrorNoMoreFiles);
        return false;
    }
    out_data = m_entries[m_uNext++];
    return true;
}

std::unique_ptr<FolderSearch> FolderSearch::Clone() const
{
    return std::unique_ptr<FolderSearch>(new FolderSearch(*this));
}
} // namespace za
