#include "core/project/CoreApp.h"

#include <mutex>

#include "base/data/Variant.h"
#include "base/fs/FileStream.h"
#include "base/fs/Path.h"
#include "base/strings/Utf8.h"
#include "core/api/ZorrinConfig.h"
#include "core/api/ZorrinWcout.h"
#include "core/project/CommandLineParametersLegacy.h"
#include "core/repository/props/GlobalPropMgr.h"
#include "core/services/IServiceProvider.h"
#include "core/services/IZaapiMgr.h"
#include "core/services/ServiceIds.h"
#include "core/services/analytics/AnalyticsAnonymousAutoItem.h"
#include "core/services/analytics/AnalyticsLogger.h"
#include "core/services/globals/GlobalNames.h"
#include "core/services/log/ILogCentral.h"

#ifndef ZORRIN_VERSION_TEXT
#define ZORRIN_VERSION_TEXT "v0.0.0"
#endif
#ifndef ZORRIN_BUILD_NUMBER
#define ZORRIN_BUILD_NUMBER 0
#endif
#define ZORRIN_APP_STRINGIFY2(x) #x
#define ZORRIN_APP_STRINGIFY(x) ZORRIN_APP_STRINGIFY2(x)

namespace
{
constexpr std::uint32_t kAppPropState = CProp::PropState::Enable;

void SetAppUInt16(CProp& io_root, const ROString& in_name, std::uint16_t in_value)
{
    io_root.NewProp(in_name, za::VT_UI2, kAppPropState) = za::Variant(in_value);
}

void SetAppText(CProp& io_root, const ROString& in_name, const CStdStr<wchar_t>& in_value)
{
    io_root.NewProp(in_name, za::VT_BSTR, kAppPropState) = in_value;
}
} // namespace

void CoreApp::PreInitGlobalProperties(const CommandLineParametersLegacy& in_params, CProp& in_root)
{
    in_root.NewProp(GlobalPropNames::ZorrinRunningMode, za::VT_I4, kAppPropState) =
        std::int32_t{in_params.m_bCommandLineOnly ? 1 : 0};
    if (in_params.m_zaapiWampPort)
        SetAppUInt16(in_root, GlobalPropNames::CommandLineZaapiWampPort, *in_params.m_zaapiWampPort);
    if (in_params.m_zaapiHttpPort)
        SetAppUInt16(in_root, GlobalPropNames::CommandLineZaapiHttpPort, *in_params.m_zaapiHttpPort);
    if (in_params.m_zaapiWampMaxClients)
        SetAppUInt16(in_root, GlobalPropNames::CommandLineZaapiWampMaxClients, *in_params.m_zaapiWampMaxClients);
    if (in_params.m_zaapiHttpMaxClients)
        SetAppUInt16(in_root, GlobalPropNames::CommandLineZaapiHttpMaxClients, *in_params.m_zaapiHttpMaxClients);
    // Written only as given: an absent value leaves the servers on loopback with their
    // restricted origin.
    if (!in_params.m_strZaapiAllowedAddr.empty())
        SetAppText(in_root, GlobalPropNames::CommandLineZaapiAllowedAddr, in_params.m_strZaapiAllowedAddr);
    if (!in_params.m_strZaapiAllowedOrigin.empty())
        SetAppText(in_root, GlobalPropNames::CommandLineZaapiAllowedOrigin, in_params.m_strZaapiAllowedOrigin);
    if (in_params.m_bZaapiServer)
        in_root.NewProp(GlobalPropNames::EnableZaapi, za::VT_BOOL, kAppPropState) = za::Variant(true);
}

bool CoreApp::StartZaapiServers(const CommandLineParametersLegacy& in_params)
{
    if (GlobalPropMgr* pGlobals = GlobalPropMgr::m_pInstance)
        PreInitGlobalProperties(in_params, pGlobals->Base());
    IZaapiMgr* pServers = za::FindService<IZaapiMgr>(ServiceId::ZaapiMgr);
    return pServers != nullptr && pServers->StartServers();
}

void CoreApp::SetCurrentDirectoryForBin()
{
    const CStdStr<wchar_t>& folder = ZorrinConfig::GetBinDirectory();
    if (!folder.empty())
        za::Path::SetCurrent(za::Path(folder));
}

void CoreApp::Log(const CStdStr<wchar_t>& in_text)
{
    // Printed at the normal level: verbose and normal output show it, quiet output does not.
    ZorrinWcout::Print(in_text + L"\n", 1);
}

void CoreApp::InitAnalytics()
{
    AnalyticsLogger::Get()->Init(za::Utf8ToWide(ZORRIN_VERSION_TEXT));
}

void CoreApp::TermAnalytics() { AnalyticsLogger::Get()->Term(); }

void CoreApp::SetZorrinDataOnAnalyticsItem(AnalyticsAnonymousAutoItem& io_item,
                                           const CommandLineParametersLegacy& in_params)
{
    const auto value = [](const DvVariant& in_value) {
        DvJsonBase json;
        json.AssignVariant(in_value);
        return json;
    };
    const CommandLineParametersLegacy& p = in_params;
    const std::pair<const char*, bool> switches[] = {
        {"IsCommandLineOnly", p.m_bCommandLineOnly},
        {"AbortOnLoadProjectIssues", p.m_bAbortOnLoadIssues},
        {"GetCreateNewProject", p.m_bCreateNewProject},
        {"GetGenerateSoundBanks", p.m_bGenerateSoundBanks},
        {"GetLumbraServer", p.m_bLumbraServer},
        {"GetZaapiServer", p.m_bZaapiServer},
        {"GetImportDefinitionFile", p.m_bImportDefinitionFile},
        {"GetClearAudioFileCache", p.m_bClearAudioFileCache},
        {"GetGenerateHeaderFile", p.m_bGenerateHeaderFile},
        {"GetConvertExternalSrc", p.m_bConvertExternalSources},
        {"GetTabDelimitedImport", p.m_bTabDelimitedImport},
        {"GetShowNewProject", p.m_bShowNewProject},
        {"GetAutomationMode", p.m_bAutomationMode},
        {"SaveRequested", p.m_bSave},
        {"ContinueOnError", p.m_bContinueOnError},
        {"NoZorrinDat", p.m_bNoZorrinDat},
        {"Verbose", p.m_bVerbose},
        {"Quiet", p.m_bQuiet},
        {"NoDecode", p.m_bNoDecode},
        {"IsZaapiWampPortSet", p.m_zaapiWampPort.has_value()},
        {"IsZaapiHttpPortSet", p.m_zaapiHttpPort.has_value()},
    };
    DvJsonBase parameters;
    parameters.SetKind(DvJsonBase::Map);
    for (const auto& [pszKey, bValue] : switches)
        parameters.GetMap()[ROString(pszKey)] = value(DvVariant(bValue));

    DvJsonBase data;
    data.SetKind(DvJsonBase::Map);
    data.GetMap()[ROString("version")] =
        value(DvVariant(ZORRIN_VERSION_TEXT "." ZORRIN_APP_STRINGIFY(ZORRIN_BUILD_NUMBER)));
    data.GetMap()[ROString("appName")] = value(DvVariant(ZorrinConfig::GetAppName().c_str()));
    data.GetMap()[ROString("parameters")] = parameters;
    io_item.SetExtraData(data);
}

void CoreApp::WriteLogToFile(const CStdStr<wchar_t>& in_basePath) const
{
    za::FileOutputStream file;
    if (!file.Open(in_basePath + L"_migration.log"))
        return;
    ILogCentral* pLog = ILogCentral::m_pInstance;
    if (!pLog)
        return;
    // Holding the log's lock keeps entries from being added while they are written.
    const std::vector<ILogCentral::Item>* pItems = pLog->LockItems(ILogCentral::ProjectLoad);
    if (!pItems)
        return;
    for (const ILogCentral::Item& item : *pItems)
        file.WriteLine(item.message.c_str());
    file.Close();
    pLog->UnlockItems(ILogCentral::ProjectLoad);
}
