#include "pluginloader/conversion/PluginPaths.h"

#include <cstring>

#include "base/fs/NativePath.h"
#include "base/strings/Utf8.h"
#include "pluginloader/bridges/PluginTextHelpers.h"

namespace PluginPaths
{
namespace
{
CStdStr<wchar_t> Native(const CStdStr<wchar_t>& in_path)
{
    std::string native;
    if (in_path.empty() || !za::NativePath::ToNative(in_path.c_str(), native))
        return in_path;
    return CStdStr<wchar_t>(za::Utf8ToWide(native));
}
} // namespace

std::unique_ptr<char[]> ToPluginUtf8(const CStdStr<wchar_t>& in_path)
{
    return PluginTextHelpers::Utf16ToUtf8(Native(in_path));
}

std::u16string ToPluginUtf16(const CStdStr<wchar_t>& in_path)
{
    return PluginTextHelpers::ToUtf16(Native(in_path));
}
} // namespace PluginPaths
