#include "core/objects/plugins/PluginMediaFolders.h"

#include <string>

#include "core/audiofiles/AudioFilesFinder.h"
#include "core/objects/media/AudioSourcesHelpers.h"

bool PluginMediaFolders::IsSafeFileName(const CStdStr<wchar_t>& in_name)
{
    if (!AudioSourcesHelpers::IsSafeSourceFilePath(in_name))
        return false;
    const std::wstring name(in_name.c_str(), in_name.size());
    for (std::size_t start = 0; start <= name.size();)
    {
        std::size_t end = name.find_first_of(L"\\/", start);
        if (end == std::wstring::npos)
            end = name.size();
        if (name.compare(start, end - start, L"..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

CStdStr<wchar_t> PluginMediaFolders::GetRelativeFolder(std::uint32_t in_pluginClassId)
{
    const CStdStr<wchar_t> relative = AudioFilesFinder::GetOriginalRelativePath(in_pluginClassId);
    const CStdStr<wchar_t>& prefix = AudioFilesFinder::s_csPlugInFolder;
    if (relative.size() <= prefix.size() + 1 || relative.compare(0, prefix.size(), prefix) != 0 ||
        relative.back() != L'\\')
        return {};
    const CStdStr<wchar_t> name(relative.substr(prefix.size(), relative.size() - prefix.size() - 1));
    if (name.find_first_of(L"\\/") != CStdStr<wchar_t>::npos || name == L"." || !IsSafeFileName(name))
        return {};
    return relative;
}
