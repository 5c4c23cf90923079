// The command line's platform and language names turned into the ids of the loaded project.
#include <algorithm>

#include "base/strings/DisplayText.h"
#include "core/audiofiles/AudioFileLanguages.h"
#include "core/project/CommandLineParametersLegacy.h"
#include "core/project/CommandLineUtils.h"
#include "core/project/ProjectPlatforms.h"

namespace
{
using Params = CommandLineParametersLegacy;

struct ResolvedPlatform
{
    Params::GUID id;
    CStdStr<wchar_t> name;
};

// The project's platforms in list order.
std::vector<ResolvedPlatform> ResolutionProjectPlatforms()
{
    std::vector<Params::GUID> ids;
    Platforms::GetPlatformList(ids);
    std::vector<ResolvedPlatform> platforms;
    for (const Params::GUID& id : ids)
        platforms.push_back({id, Platforms::GetPlatformName(id)});
    return platforms;
}

// Names are kept once, compared exactly (two spellings of one platform are both kept).
void AddResolutionName(std::vector<CStdStr<wchar_t>>& io_names, const CStdStr<wchar_t>& in_name)
{
    if (std::find(io_names.begin(), io_names.end(), in_name) == io_names.end())
        io_names.push_back(in_name);
}
} // namespace

Params::GUID CommandLineParametersLegacy::CheckForValidPlatformGUID(const CStdStr<wchar_t>& in_name, bool in_bSilent)
{
    const GUID id = Platforms::GetPlatformID(in_name.c_str());
    if (id == GUID{} && !in_bSilent)
        LogError(StringHelp::Localize(L"Unknown platform specified in command-line: ") + in_name);
    return id;
}

void CommandLineParametersLegacy::ParseLanguageRelatedInformation()
{
    const CStdStr<wchar_t> unknown = StringHelp::Localize(L"Unknown language specified in command-line: ");
    for (const CStdStr<wchar_t>& name : m_vecLanguageNames)
    {
        if (const std::uint32_t id = AudioFileLanguages::GetLanguageID(name))
            m_vecLanguageIds.push_back(id);
        else
            LogError(unknown + name);
    }
    if (!m_strImportLanguage.empty())
    {
        if (const std::uint32_t id = AudioFileLanguages::GetLanguageID(m_strImportLanguage))
            m_uImportLanguageId = id;
        else
            LogError(unknown + m_strImportLanguage);
    }
}

void CommandLineParametersLegacy::ParsePlatformRelatedInformation()
{
    const std::vector<ResolvedPlatform> projectPlatforms = ResolutionProjectPlatforms();

    // Command-line platforms: names and GUIDs stay parallel.
    std::vector<CStdStr<wchar_t>> knownNames;
    for (const CStdStr<wchar_t>& name : m_vecPlatformNames)
    {
        const GUID id = CheckForValidPlatformGUID(name, false);
        if (id != GUID{})
        {
            m_vecPlatformGuids.push_back(id);
            knownNames.push_back(name);
        }
    }
    m_vecPlatformNames = std::move(knownNames);

    for (const auto& [name, path] : m_mapBankPathsByName)
    {
        const GUID id = CheckForValidPlatformGUID(name, false);
        if (id != GUID{})
            m_mapBankPaths[id] = path;
    }
    for (const auto& [name, step] : m_mapPreGenerateStepsByName)
    {
        const GUID id = CheckForValidPlatformGUID(name, false);
        if (id != GUID{})
            m_mapPreGenerateSteps[id] = step;
    }
    for (const auto& [name, step] : m_mapPostGenerateStepsByName)
    {
        const GUID id = CheckForValidPlatformGUID(name, false);
        if (id != GUID{})
            m_mapPostGenerateSteps[id] = step;
    }

    // External-source inputs: a platform with its own path, or a path for every platform.
    if (m_vecConvertExternalSourcesArgs.empty())
    {
        for (const ResolvedPlatform& platform : projectPlatforms)
            AddResolutionName(m_vecExternalSourcePlatformNames, platform.name);
    }
    for (const std::vector<CStdStr<wchar_t>>& group : m_vecConvertExternalSourcesArgs)
    {
        if (group.empty())
            continue;
        const GUID id = CheckForValidPlatformGUID(group[0], true);
        if (id != GUID{})
        {
            AddResolutionName(m_vecExternalSourcePlatformNames, group[0]);
            if (group.size() > 1 && !group[1].empty())
                m_mapExternalSourcesInput[id] = group[1];
            continue;
        }
        // Only now is the value known to be a path: it counts from the folder the program was
        // started in, like the paths the parser cleaned.
        CStdStr<wchar_t> input = group[0];
        CommandLineUtils::CleanupPath(input, m_strStartFolder);
        // An empty path would hide the paths the project stores.
        if (input.empty())
            continue;
        for (const ResolvedPlatform& platform : projectPlatforms)
            m_mapExternalSourcesInput.emplace(platform.id, input);
    }

    // External-source outputs: a platform with its own folder, or a root with one folder per
    // platform.
    for (const std::vector<CStdStr<wchar_t>>& group : m_vecExternalSourcesOutputArgs)
    {
        if (group.empty())
            continue;
        const GUID id = CheckForValidPlatformGUID(group[0], true);
        if (id != GUID{})
        {
            // The parser cleaned the folder already.
            if (group.size() > 1)
                m_mapExternalSourcesOutput[id] = group[1];
            continue;
        }
        CStdStr<wchar_t> root = group[0];
        CommandLineUtils::CleanupPath(root, m_strStartFolder);
        // An empty root would put every platform's folder at the top of the drive.
        if (root.empty())
            continue;
        for (const ResolvedPlatform& platform : projectPlatforms)
            m_mapExternalSourcesOutput.emplace(platform.id, root + L"\\" + platform.name);
    }

    for (const CStdStr<wchar_t>& name : m_vecPlatformNames)
        AddResolutionName(m_vecExternalSourcePlatformNames, name);
    for (const CStdStr<wchar_t>& name : m_vecExternalSourcePlatformNames)
    {
        const GUID id = CheckForValidPlatformGUID(name, false);
        if (id != GUID{})
            m_vecExternalSourcePlatforms.push_back(id);
    }
}
