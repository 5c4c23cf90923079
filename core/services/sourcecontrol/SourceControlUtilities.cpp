#include "core/services/sourcecontrol/SourceControlUtilities.h"

#include <cwchar>
#include <string>

#include "base/strings/AsciiCase.h"
#include "core/api/ZorrinWcout.h"
#include "core/audiofiles/AudioFilesFinder.h"
#include "core/project/ProjectManager.h"
#include "core/project/IUserPreferences.h"
#include "core/services/globals/GlobalNames.h"
#include "core/services/sourcecontrol/SourceControlMgr.h"

namespace
{
void CopyTruncated(const CStdStr<wchar_t>& in_text, wchar_t* out_szBuffer, std::uint32_t in_uSize)
{
    if (!out_szBuffer || in_uSize == 0)
        return;
    const std::size_t length = std::min<std::size_t>(in_text.size(), in_uSize - 1);
    std::wmemcpy(out_szBuffer, in_text.c_str(), length);
    out_szBuffer[length] = 0;
}

int PrintCancelled(const wchar_t* in_szCaption, const wchar_t* in_szText)
{
    ZorrinWcout::Print(CStdStr<wchar_t>(in_szCaption ? in_szCaption : L"") + L":" + (in_szText ? in_szText : L"") +
                           L" -Cancelled-\n",
                       0);
    return 2;
}
} // namespace

bool SourceControlUtilities::GetSection(CStdStr<wchar_t>& out_section) const
{
    SourceControlMgr* pMgr = SourceControlMgr::Get();
    const DV::Zorrin::ISourceControl::PluginInfo* pInfo = pMgr ? pMgr->GetCurrentPluginInfo() : nullptr;
    if (!pInfo || !IUserPreferences::Get())
        return false;
    out_section = CStdStr<wchar_t>(UserPrefNames::k_szProjectSourceControlSection) + (pInfo->m_szName ? pInfo->m_szName : L"");
    return true;
}

void SourceControlUtilities::SetUserPreferenceDword(const wchar_t* in_szKey, std::uint32_t in_uValue)
{
    SetUserPreferenceString(in_szKey, std::to_wstring(in_uValue).c_str());
}

void SourceControlUtilities::GetUserPreferenceDword(const wchar_t* in_szKey, std::uint32_t& io_uValue)
{
    CStdStr<wchar_t> section;
    if (!in_szKey || !GetSection(section))
        return;
    const CStdStr<wchar_t> text = IUserPreferences::Get()->GetString(section, in_szKey, std::to_wstring(io_uValue));
    try
    {
        std::size_t used = 0;
        const unsigned long value = std::stoul(text, &used);
        if (used == text.size() && value <= 0xFFFFFFFFul)
            io_uValue = std::uint32_t(value);
    }
    catch (const std::exception&)
    {
        // Not a number: the default stays.
    }
}

void SourceControlUtilities::SetUserPreferenceString(const wchar_t* in_szKey, const wchar_t* in_szValue)
{
    CStdStr<wchar_t> section;
    if (in_szKey && GetSection(section))
        IUserPreferences::Get()->SetString(section, in_szKey, in_szValue ? in_szValue : L"");
}

void SourceControlUtilities::GetUserPreferenceString(const wchar_t* in_szKey, wchar_t* io_szValue, std::uint32_t in_uSize)
{
    CStdStr<wchar_t> section;
    if (in_uSize == 0 || !io_szValue || !in_szKey || !GetSection(section))
        return;
    CopyTruncated(IUserPreferences::Get()->GetString(section, in_szKey, io_szValue), io_szValue, in_uSize);
}

void SourceControlUtilities::GetMoveRootPath(const wchar_t* in_szPath, wchar_t* out_szRoot, std::uint32_t in_uSize)
{
    if (in_uSize == 0 || !out_szRoot)
        return;
    const CStdStr<wchar_t> path(in_szPath ? in_szPath : L"");
    CStdStr<wchar_t> projectFolder, originalsFolder, relative;
    CopyTruncated(GetProjectFolders(path, projectFolder, originalsFolder, relative)
                      ? ComputeMoveRoot(path, projectFolder, originalsFolder, relative)
                      : CStdStr<wchar_t>(),
                  out_szRoot, in_uSize);
}

bool SourceControlUtilities::GetProjectFolders(const CStdStr<wchar_t>& in_path, CStdStr<wchar_t>& out_projectFolder,
                                               CStdStr<wchar_t>& out_originalsFolder,
                                               CStdStr<wchar_t>& out_relativeToLanguage)
{
    const ProjectManager* pProjects = ProjectManager::m_pInstance;
    if (!pProjects)
        return false;
    out_projectFolder = pProjects->m_projectFolder;
    out_originalsFolder = pProjects->m_rootFolders[0];
    std::uint32_t languageId = 0;
    AudioFilesFinder::ParsePath(in_path, languageId, out_relativeToLanguage);
    return true;
}

CStdStr<wchar_t> SourceControlUtilities::ComputeMoveRoot(const CStdStr<wchar_t>& in_path,
                                                         const CStdStr<wchar_t>& in_projectFolder,
                                                         const CStdStr<wchar_t>& in_originalsFolder,
                                                         const CStdStr<wchar_t>& in_relativeToLanguage)
{
    if (!in_originalsFolder.empty() && in_path.compare(0, in_originalsFolder.size(), in_originalsFolder) == 0)
    {
        if (!in_relativeToLanguage.empty() && in_path.size() >= in_relativeToLanguage.size() &&
            in_path.compare(in_path.size() - in_relativeToLanguage.size(), in_relativeToLanguage.size(),
                            in_relativeToLanguage) == 0)
            return in_path.substr(0, in_path.size() - in_relativeToLanguage.size());
        return in_path;
    }
    CStdStr<wchar_t> extension;
    if (const std::size_t dot = in_path.find_last_of(L'.'); dot != CStdStr<wchar_t>::npos)
        extension = in_path.substr(dot);
    for (wchar_t& c : extension)
        c = za::AsciiLower(c);
    if (extension == L".zwu")
    {
        // The separator that ends the project folder itself is not the end of the top-level folder.
        std::size_t start = in_projectFolder.size();
        if (start < in_path.size() && in_path[start] == L'\\' &&
            (in_projectFolder.empty() || in_projectFolder.back() != L'\\'))
            ++start;
        const std::size_t separator = in_path.find(L'\\', start);
        return separator == CStdStr<wchar_t>::npos ? CStdStr<wchar_t>() : CStdStr<wchar_t>(in_path.substr(0, separator));
    }
    return {};
}

int SourceControlUtilitiesConsole::MessageBoxW(void*, const wchar_t* in_szText, const wchar_t* in_szCaption, std::uint32_t)
{
    return PrintCancelled(in_szCaption, in_szText);
}

int SourceControlUtilitiesConsole::PromptMessage(void*, const wchar_t* in_szText, const wchar_t* in_szCaption, wchar_t*,
                                                 std::uint32_t, bool)
{
    return PrintCancelled(in_szCaption, in_szText);
}

bool SourceControlUtilitiesConsole::ShowBrowseForFolderDialog(const wchar_t* in_szTitle, wchar_t* io_szFolder,
                                                              std::uint32_t, const wchar_t*)
{
    PrintCancelled(in_szTitle, io_szFolder);
    return false;
}
