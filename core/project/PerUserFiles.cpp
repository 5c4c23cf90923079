#include "core/project/PerUserFiles.h"

#include <algorithm>

#include "base/system/Environment.h"

namespace PerUserFiles
{
namespace
{
CStdStr<wchar_t> WithoutSeparators(CStdStr<wchar_t> in_name)
{
    in_name.erase(std::remove_if(in_name.begin(), in_name.end(), [](wchar_t ch) { return ch == L'/' || ch == L'\\'; }),
                  in_name.end());
    return in_name;
}
} // namespace

CStdStr<wchar_t> GetUserNameForFiles()
{
    return WithoutSeparators(za::GetUserNameW());
}

za::Path GetPerUserFilePath(const za::Path& in_projectFile, const CStdStr<wchar_t>& in_userName,
                            const CStdStr<wchar_t>& in_extension)
{
    CStdStr<wchar_t> extension;
    extension.Format(L"%s.%s", WithoutSeparators(in_userName).c_str(), in_extension.c_str());
    za::Path path(in_projectFile);
    path.ReplaceExtension(extension);
    return path;
}

za::Path GetPerUserFilePath(const za::Path& in_projectFile, const CStdStr<wchar_t>& in_extension)
{
    return GetPerUserFilePath(in_projectFile, za::GetUserNameW(), in_extension);
}
} // namespace PerUserFiles
