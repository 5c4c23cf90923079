#pragma once
// The file name handed to libxml2 for a wide path. libxml2 takes names that look like URLs
// ("http://...", "ftp://...") as URLs, so a relative native path is given a "./" prefix:
// whatever a project names, only a local file is opened.
#include <string>

#include "base/fs/NativePath.h"

namespace za
{
// False when the path has no native form.
inline bool XmlFileNameFromPath(const wchar_t* in_szPath, std::string& out_name)
{
    if (!NativePath::ToNative(in_szPath, out_name))
        return false;
    if (!out_name.empty() && out_name[0] != '/')
        out_name.insert(0, "./");
    return true;
}
} // namespace za
