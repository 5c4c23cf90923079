#include "base/fs/PathChecks.h"

#include <regex>
#include <sys/stat.h>

#include "base/fs/FileNameConstants.h"
#include "base/fs/NativePath.h"

namespace za
{
bool IsPathSeparator(const CStdStr<wchar_t>& in_text)
{
    return in_text.size() == 1 && (in_text[0] == L'\\' || in_text[0] == L'/');
}

bool PathFileExistsW(const CStdStr<wchar_t>& in_path)
{
    std::string native;
    struct stat st;
    return NativePath::ToNative(in_path.c_str(), native) && ::lstat(native.c_str(), &st) == 0;
}

bool FileExists(const CStdStr<wchar_t>& in_path)
{
    std::string native;
    struct stat st;
    return NativePath::ToNative(in_path.c_str(), native) && ::stat(native.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool FileNameHasInvalidCharacters(const CStdStr<wchar_t>& in_name)
{
    return in_name.find_first_of(InvalidFileNameCharacters()) != std::wstring::npos;
}

bool FilePathHasInvalidCharacters(const CStdStr<wchar_t>& in_path)
{
    return in_path.find_first_of(InvalidPathCharacters()) != std::wstring::npos;
}

bool RegexPathFilter(const CStdStr<wchar_t>& in_path, const CStdStr<wchar_t>& in_expression)
{
    const std::wregex expression(in_expression, std::regex_constants::ECMAScript);
    return std::regex_match(in_path, expression);
}

namespace PathFilter
{
bool Basic(const CStdStr<wchar_t>& in_path)
{
    // The language of the expression
    //   ^((\.+(/|\\)*)+|((/|\\)+\.*)+|([A-z]:(/|\\)?))$
    // matched by hand: its nested repetitions make a backtracking regular
    // expression engine take exponential time on a long run of dots that is
    // followed by anything else. Its first two branches together take every
    // non-empty text of dots and separators; the third a drive root, where
    // the range A-z also takes the six characters between Z and a.
    const std::wstring& path = in_path;
    auto isSeparator = [](wchar_t in_ch) { return in_ch == L'\\' || in_ch == L'/'; };
    const bool bDotsAndSeparators = !path.empty()
        && path.find_first_not_of(L"./\\") == std::wstring::npos;
    const bool bDriveRoot = (path.size() == 2 || (path.size() == 3 && isSeparator(path[2])))
        && path[0] >= L'A' && path[0] <= L'z' && path[1] == L':';
    return !bDotsAndSeparators && !bDriveRoot;
}
} // namespace PathFilter
} // namespace za
