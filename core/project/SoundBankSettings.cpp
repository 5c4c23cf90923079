#include "core/project/SoundBankSettings.h"

#include "base/fs/FileHelp.h"
#include "base/fs/FileNameConstants.h"
#include "base/fs/Path.h"
#include "core/audiofiles/AudioFileLanguages.h"
#include "core/objects/project/IZSoundBank.h"
#include "core/project/IProjectManager.h"
#include "core/project/SoundBankSettingsPersistence.h"
#include "core/services/IServiceProvider.h"
#include "core/services/ISoundBankManager.h"
#include "core/services/ServiceIds.h"
#include "core/services/constants/PropNames.h"

namespace Persistence = SoundBankSettingsPersistence;

namespace
{
CStdStr<wchar_t> WithSeparator(const CStdStr<wchar_t>& in_path)
{
    if (in_path.empty() || in_path.back() == L'\\')
        return in_path;
    return in_path + L"\\";
}

const SoundBankSettings::CommandLineData& EmptyStep()
{
    static const SoundBankSettings::CommandLineData s_empty;
    return s_empty;
}

const CStdStr<wchar_t>& EmptyText()
{
    static const CStdStr<wchar_t> s_empty;
    return s_empty;
}

template <class Map>
const typename Map::mapped_type* FindCached(const Map& in_map, const SoundBankSettings::GUID& in_platform)
{
    const auto it = in_map.find(in_platform);
    return it == in_map.end() ? nullptr : &it->second;
}

CStdStr<wchar_t> BankFileName(IZSoundBank* in_pBank, bool in_bUseNames)
{
    if (in_bUseNames)
        return in_pBank->GetName();
    CStdStr<wchar_t> id;
    id.Format(L"%u", in_pBank->GetShortId(false));
    return id;
}
} // namespace

std::uint32_t SoundBankSettings::Flags::ComputeHash() const
{
    std::uint32_t hash = 0x811C9DC5u;
    for (std::size_t i = 1; i < k_count; ++i)
    {
        hash *= 16777619u;
        hash ^= values[i] ? 1u : 0u;
    }
    return hash;
}

void SoundBankSettings::CacheStrings(const std::vector<GUID>& in_platforms, bool in_bIgnoreUserOverrides,
                                     const CStdStr<wchar_t>* in_pHeaderPath, const PathMap* in_pBankPaths,
                                     const StepMap* in_pPreSteps, const StepMap* in_pPostSteps,
                                     const PathMap* in_pExternalInputs, const PathMap* in_pExternalOutputs)
{
    ClearStringCache();
    const bool bUser = !in_bIgnoreUserOverrides;

    CStdStr<wchar_t> header = in_pHeaderPath && !in_pHeaderPath->empty() ? *in_pHeaderPath
                                                                         : LoadHeaderFullFilePath(in_bIgnoreUserOverrides);
    HandleRelativePaths(header);
    m_headerFilePath = WithSeparator(header);

    bool bInputOverride = false, bOutputOverride = false;
    if (bUser)
    {
        Persistence::LoadExternalSourcesUserOverride(bInputOverride, bOutputOverride);
        m_bConvertExternalSources = Persistence::LoadConvertExternalSources();
    }

    std::vector<GUID> platforms{GUID{}};
    platforms.insert(platforms.end(), in_platforms.begin(), in_platforms.end());
    for (const GUID& platform : platforms)
    {
        if (platform != GUID{})
        {
            const CStdStr<wchar_t>* pGiven = in_pBankPaths ? FindCached(*in_pBankPaths, platform) : nullptr;
            CStdStr<wchar_t> folder = pGiven && !pGiven->empty() ? *pGiven
                                                                 : LoadSoundBankPath(platform, in_bIgnoreUserOverrides);
            HandleRelativePaths(folder);
            m_bankPaths[platform] = WithSeparator(folder);
        }

        const CommandLineData* pPre = in_pPreSteps ? FindCached(*in_pPreSteps, platform) : nullptr;
        m_preGenerateSteps[platform] = pPre ? *pPre : LoadPreGenerateCmdLine(platform, in_bIgnoreUserOverrides);
        const CommandLineData* pPost = in_pPostSteps ? FindCached(*in_pPostSteps, platform) : nullptr;
        m_postGenerateSteps[platform] = pPost ? *pPost : LoadPostGenerateCmdLine(platform, in_bIgnoreUserOverrides);

        const CStdStr<wchar_t>* pInput = in_pExternalInputs ? FindCached(*in_pExternalInputs, platform) : nullptr;
        m_externalSourcesInputPaths[platform] =
            pInput ? *pInput
                   : Persistence::GetExternalSourcesPath(PropNames::ExternalSourcesInputPath, platform, bInputOverride);
        const CStdStr<wchar_t>* pOutput = in_pExternalOutputs ? FindCached(*in_pExternalOutputs, platform) : nullptr;
        m_externalSourcesOutputPaths[platform] =
            pOutput ? *pOutput
                    : Persistence::GetExternalSourcesPath(PropNames::ExternalSourcesOutputPath, platform, bOutputOverride);
    }
    m_bCached = true;
}

void SoundBankSettings::ClearStringCache()
{
    m_headerFilePath.clear();
    m_bankPaths.clear();
    m_preGenerateSteps.clear();
    m_postGenerateSteps.clear();
    m_externalSourcesInputPaths.clear();
    m_externalSourcesOutputPaths.clear();
    m_bCached = false;
}

void SoundBankSettings::GetFlags(Flags& out_flags, bool in_bIgnoreUserOverride) const
{
    Persistence::GetFlags(out_flags, !in_bIgnoreUserOverride && Persistence::LoadSettingsUserOverride());
}

bool SoundBankSettings::ArePlatformPathsCached(const std::vector<GUID>& in_platforms) const
{
    if (!m_bCached)
        return false;
    for (const GUID& platform : in_platforms)
    {
        if (m_bankPaths.count(platform) == 0)
            return false;
    }
    return true;
}

std::uint32_t SoundBankSettings::GetFalseBankFilterFlags(GenerateType in_type)
{
    switch (in_type)
    {
    case GenerateType_1:
        return 4;
    case GenerateType_2:
    case GenerateType_3:
        return 3;
    default:
        return 7;
    }
}

CStdStr<wchar_t> SoundBankSettings::GetHeaderFullFilePath() const
{
    FileHelp::EnsureDirectoryExists(m_headerFilePath.c_str());
    return m_headerFilePath;
}

CStdStr<wchar_t> SoundBankSettings::GetSoundBankPath(std::uint32_t in_languageId, const GUID& in_platform,
                                                     SoundBankFilePathType in_type) const
{
    CStdStr<wchar_t> path;
    if (in_type == SoundBankFilePathType_Full)
    {
        if (const CStdStr<wchar_t>* pFolder = FindCached(m_bankPaths, in_platform))
            path = *pFolder;
    }
    if ((!path.empty() || in_type == SoundBankFilePathType_LanguageOnly) && in_languageId != AudioFileLanguages::k_uSfxId)
    {
        const CStdStr<wchar_t> language = AudioFileLanguages::GetLanguageName(in_languageId);
        if (!language.empty())
            path += language + L"\\";
    }
    if (in_type == SoundBankFilePathType_Full && !path.empty())
        FileHelp::EnsureDirectoryExists(path.c_str());
    return path;
}

CStdStr<wchar_t> SoundBankSettings::GetSoundBankPath(IZSoundBank* in_pBank, const GUID& in_platform,
                                                     std::uint32_t in_languageId, bool in_bUseNames,
                                                     SoundBankFilePathType in_type) const
{
    if (!in_pBank)
        return {};
    return GetSoundBankPath(in_languageId, in_platform, in_type) + BankFileName(in_pBank, in_bUseNames) + L"."
         + DVFileExtensions::k_csSoundBankFile;
}

CStdStr<wchar_t> SoundBankSettings::BuildDefaultSoundBankPathFromProjectFullPath(const CStdStr<wchar_t>& in_projectPath)
{
    za::Path folder = za::Path::Combine({za::Path(in_projectPath).GetParent(), L"GeneratedSoundBanks\\"});
    return folder.GetFullPath();
}

const SoundBankSettings::CommandLineData& SoundBankSettings::GetPreGenerateCmdLine(const GUID& in_platform) const
{
    const CommandLineData* pStep = FindCached(m_preGenerateSteps, in_platform);
    return pStep ? *pStep : EmptyStep();
}

const SoundBankSettings::CommandLineData& SoundBankSettings::GetPostGenerateCmdLine(const GUID& in_platform) const
{
    const CommandLineData* pStep = FindCached(m_postGenerateSteps, in_platform);
    return pStep ? *pStep : EmptyStep();
}

const CStdStr<wchar_t>& SoundBankSettings::GetExternalSourcesInputPaths(const GUID& in_platform) const
{
    const CStdStr<wchar_t>* pPath = FindCached(m_externalSourcesInputPaths, in_platform);
    return pPath ? *pPath : EmptyText();
}

const CStdStr<wchar_t>& SoundBankSettings::GetExternalSourcesOutputPaths(const GUID& in_platform) const
{
    const CStdStr<wchar_t>* pPath = FindCached(m_externalSourcesOutputPaths, in_platform);
    return pPath ? *pPath : EmptyText();
}

CStdStr<wchar_t> SoundBankSettings::LoadHeaderFullFilePath(bool in_bIgnoreUserOverride) const
{
    return Persistence::GetHeaderFilePath(!in_bIgnoreUserOverride && Persistence::LoadSettingsUserOverride());
}

CStdStr<wchar_t> SoundBankSettings::LoadSoundBankPath(const GUID& in_platform, bool in_bIgnoreUserOverride) const
{
    return Persistence::GetSoundBankPath(in_platform,
                                         !in_bIgnoreUserOverride && Persistence::LoadSoundBankPathUserOverride());
}

SoundBankSettings::CommandLineData SoundBankSettings::LoadPreGenerateCmdLine(const GUID& in_platform,
                                                                             bool in_bIgnoreUserOverride) const
{
    return Persistence::GetPreGenerateCmdLine(in_platform,
                                              !in_bIgnoreUserOverride && Persistence::LoadPreGenerateStepUserOverride());
}

SoundBankSettings::CommandLineData SoundBankSettings::LoadPostGenerateCmdLine(const GUID& in_platform,
                                                                              bool in_bIgnoreUserOverride) const
{
    return Persistence::GetPostGenerateCmdLine(
        in_platform, !in_bIgnoreUserOverride && Persistence::LoadPostGenerateStepUserOverride());
}

void SoundBankSettings::HandleRelativePaths(CStdStr<wchar_t>& io_path)
{
    za::Path path(io_path);
    if (!path.IsRelative())
        return;
    IProjectManager* pProjects = IProjectManager::m_pInstance;
    const CStdStr<wchar_t> folder = pProjects ? pProjects->GetProjectFolder() : CStdStr<wchar_t>();
    io_path = za::Path::Combine({folder, io_path}).GetFullPath();
}

CStdStr<wchar_t> GetSoundBankFileBaseName(IZSoundBank* in_pBank)
{
    if (!in_pBank)
        return {};
    SoundBankSettings::Flags flags;
    Persistence::GetFlags(flags, Persistence::LoadSettingsUserOverride());
    return BankFileName(in_pBank, flags[SoundBankSettings::Flags::k_useBankNames]);
}

bool IsSoundBankFileUpToDate(std::uint8_t in_kind, IZSoundBank* in_pBank, const SoundBankSettings::GUID& in_platform,
                             std::uint32_t in_languageId, std::int64_t in_timestamp)
{
    static const wchar_t* const s_extensions[] = {L".xml", L".json", L".bnk"};
    ISoundBankManager* pBanks = za::FindService<ISoundBankManager>(ServiceId::SoundBankManager);
    if (in_kind >= std::size(s_extensions) || !pBanks || in_timestamp == -1)
        return false;
    const CStdStr<wchar_t> name = in_pBank ? GetSoundBankFileBaseName(in_pBank) : CStdStr<wchar_t>(L"SoundbanksInfo");
    const CStdStr<wchar_t> folder =
        pBanks->GetSoundBankSettings().GetSoundBankPath(in_languageId, in_platform, SoundBankSettings::SoundBankFilePathType_Full);
    return za::Path(folder + name + s_extensions[in_kind]).GetLastWriteTime() == in_timestamp;
}
