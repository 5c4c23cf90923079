#include "core/audiofiles/AudioFileLanguages.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/strings/AsciiCase.h"
#include "core/objectmodel/IZObject.h"
#include "core/project/IZProject.h"
#include "core/project/IProjectManager.h"
#include "core/services/globals/GlobalNames.h"
#include "core/services/plugins/PluginInfo.h"
#include "core/services/plugins/PluginMgr.h"

namespace
{
IZProject* AudioFileLanguagesProject()
{
    return IProjectManager::m_pInstance ? IProjectManager::m_pInstance->GetProject() : nullptr;
}

std::vector<std::pair<std::uint32_t, ZObjectType>> AudioFileLanguagesPluginsWithData()
{
    std::vector<std::pair<std::uint32_t, ZObjectType>> plugins;
    if (PluginMgr::m_pInstance)
        PluginMgr::m_pInstance->GetPluginWithDataList(plugins, PluginMgr::Guid{});
    return plugins;
}
} // namespace

CStdStr<wchar_t> AudioFileLanguages::GetLanguageName(std::uint32_t in_languageId)
{
    if (IZObject* pLanguage = GetLanguage(in_languageId))
        return pLanguage->GetName();
    if (PluginMgr::m_pInstance)
        if (const PluginInfo* pInfo = PluginMgr::m_pInstance->GetPluginInfo(in_languageId & ~0xFu))
            return pInfo->Name();
    return {};
}

CStdStr<wchar_t> AudioFileLanguages::GetReferenceLanguageName(std::uint32_t in_languageId)
{
    CStdStr<wchar_t> name;
    name.Format(L"%s (Reference)", GetLanguageName(in_languageId).c_str());
    return name;
}

IZObject* AudioFileLanguages::GetLanguage(std::uint32_t in_languageId)
{
    const IZProject* pProject = AudioFileLanguagesProject();
    if (!pProject)
        return nullptr;
    for (const CSmartPtr<IZObject>& language : pProject->GetLanguages())
        if (language && language->GetShortId(true) == in_languageId)
            return language.Get();
    return nullptr;
}

std::uint32_t AudioFileLanguages::GetLanguageID(const CStdStr<wchar_t>& in_name)
{
    if (const IZProject* pProject = AudioFileLanguagesProject())
        for (const CSmartPtr<IZObject>& language : pProject->GetLanguages())
            if (language && za::EqualsNoAsciiCase<wchar_t>(language->GetName(), in_name))
                return language->GetShortId(true);
    if (PluginMgr::m_pInstance)
        for (const auto& plugin : AudioFileLanguagesPluginsWithData())
            if (const PluginInfo* pInfo = PluginMgr::m_pInstance->GetPluginInfo(plugin.first);
                pInfo && pInfo->Name() == in_name)
                return plugin.first;
    return 0;
}

bool AudioFileLanguages::IsLanguage(std::uint32_t in_languageId)
{
    return GetLanguage(in_languageId) != nullptr;
}

bool AudioFileLanguages::IsInternalLanguage(std::uint32_t in_languageId)
{
    return in_languageId == k_uSfxId || in_languageId == k_uExternalId || in_languageId == k_uMixedId;
}

bool AudioFileLanguages::IsInternalLanguage(const CStdStr<wchar_t>& in_name)
{
    return FileSystemNames::IsInternalLanguage(in_name);
}

bool AudioFileLanguages::IsSafeLanguageName(const CStdStr<wchar_t>& in_name)
{
    if (in_name.empty() || in_name == L"." || in_name == L"..")
        return false;
    return std::none_of(in_name.begin(), in_name.end(), [](wchar_t in_ch) {
        return in_ch < 0x20 || in_ch == 0x7F || in_ch == L'\\' || in_ch == L'/' || in_ch == L':';
    });
}
