// The factories of the core library, by service id. Services that live in a
// service library are created through that library's creation export, loaded
// on first use from the program's folder; each export has its own loader,
// kept until the process ends.
#include "core/audiofiles/AudioFilesManager.h"
#include "core/audiofiles/OriginalsAnalyzer.h"
#include "core/editing/plugins/PluginHostInterfaceExternals.h"
#include "core/editing/gameparams/RTPCManager.h"
#include "core/project/ProjectManager.h"
#include "core/project/ProjectPlatforms.h"
#include "core/project/SoundBankInfoCache.h"
#include "core/project/UserPreferences.h"
#include "core/repository/DataManager.h"
#include "core/repository/notify/CNotifyMgr.h"
#include "core/repository/props/GlobalPropMgr.h"
#include "core/repository/services/EditingManager.h"
#include "core/repository/services/LumbraLock.h"
#include "core/repository/services/PropertyGroupService.h"
#include "core/repository/services/UIHandlerService.h"
#include "core/repository/undo/UndoMgr.h"
#include "core/services/ServiceIds.h"
#include "core/services/ServiceLibraries.h"
#include "core/services/ServiceProvider.h"
#include "core/services/loadlog/ProjectLoadLogger.h"
#include "core/services/log/LogCentral.h"
#include "core/services/plugins/PluginMgr.h"
#include "core/services/sourcecontrol/SourceControlMgr.h"

namespace
{
using Loader = LibraryFunctionLoaderT<CreateServiceFunction>;

ServiceFactoryTable BuildCoreFactoryTable()
{
    ServiceFactoryTable table;
    table[ServiceId::LogCentral] = []() -> IServiceBase* { return new LogCentral(); };
    table[ServiceId::DataManager] = []() -> IServiceBase* { return DataManager::Create(); };
    table[ServiceId::NotifyMgr] = []() -> IServiceBase* { return CNotifyMgr::Create(); };
    table[ServiceId::PluginMgr] = []() -> IServiceBase* {
        auto* pRegistry = new PluginMgr();
        // Before Init reads the descriptions, so that they can name their platforms.
        pRegistry->SetPlatforms(&Platforms::GetPluginPlatforms());
        // Plug-ins are loaded through the registry: they find the host's answers installed.
        PluginHostInterfaceExternals::Install();
        return pRegistry;
    };
    table[ServiceId::ProjectManager] = []() -> IServiceBase* { return new ProjectManager(); };
    table[ServiceId::GlobalPropMgr] = []() -> IServiceBase* { return GlobalPropMgr::Create(); };
    table[ServiceId::UndoMgr] = []() -> IServiceBase* { return UndoMgr::Create(); };
    table[ServiceId::EditingManager] = []() -> IServiceBase* { return EditingManager::Create(); };
    table[ServiceId::SourceControlMgr] = []() -> IServiceBase* { return SourceControlMgr::Create(); };
    table[ServiceId::ProjectLoadLogger] = []() -> IServiceBase* { return new ProjectLoadLogger(); };
    table[ServiceId::LumbraLock] = []() -> IServiceBase* { return LumbraLock::Create(); };
    table[ServiceId::UIHandlerService] = []() -> IServiceBase* { return UIHandlerService::Create(); };
    table[ServiceId::PropertyGroupService] = []() -> IServiceBase* { return PropertyGroupService::Create(); };
    table[ServiceId::RTPCManager] = []() -> IServiceBase* { return RTPCManager::Create(); };
    table[ServiceId::UserPreferences] = []() -> IServiceBase* { return UserPreferences::Create(); };
    table[ServiceId::AudioFilesManager] = []() -> IServiceBase* { return new AudioFilesManager(); };
    table[ServiceId::OriginalsAnalyzer] = []() -> IServiceBase* { return new OriginalsAnalyzer(); };
    table[ServiceId::SoundBankInfoCache] = []() -> IServiceBase* { return new SoundBankInfoCache(); };
    table[ServiceId::ValidationCache] = [] {
        static Loader s_loader(ServiceLibraries::Persist(), "CreateValidationCache");
        return ServiceLibraries::CreateFromLibrary(s_loader, ServiceLibraries::Persist(), "CreateValidationCache");
    };
    table[ServiceId::PersistService] = [] {
        static Loader s_loader(ServiceLibraries::Persist(), "CreatePersistService");
        return ServiceLibraries::CreateFromLibrary(s_loader, ServiceLibraries::Persist(), "CreatePersistService");
    };
    table[ServiceId::UiHost] = [] {
        static Loader s_loader(ServiceLibraries::UiHost(), "CreateUiHost");
        return ServiceLibraries::CreateFromLibrary(s_loader, ServiceLibraries::UiHost(), "CreateUiHost");
    };
    table[ServiceId::ZALTransportManager] = [] {
        static Loader s_loader(ServiceLibraries::AudiolibZAL(), "CreateZALTransportManager");
        return ServiceLibraries::CreateFromLibrary(s_loader, ServiceLibraries::AudiolibZAL(),
                                                   "CreateZALTransportManager");
    };
    table[ServiceId::MonitoringHub] = [] {
        static Loader s_loader(ServiceLibraries::MonitoringHub(), "CreateMonitoringHub");
        return ServiceLibraries::CreateFromLibrary(s_loader, ServiceLibraries::MonitoringHub(), "CreateMonitoringHub");
    };
    table[ServiceId::ProfilerQueryRegistry] = [] {
        static Loader s_loader(ServiceLibraries::ProfilerStatistics(), "CreateProfilingQueryRegistry");
        return ServiceLibraries::CreateFromLibrary(s_loader, ServiceLibraries::ProfilerStatistics(),
                                                   "CreateProfilingQueryRegistry");
    };
    table[ServiceId::LumbraMgr] = [] {
        static Loader s_loader(ServiceLibraries::LumbraMgr(), "CreateLumbraMgr");
        return ServiceLibraries::CreateFromLibrary(s_loader, ServiceLibraries::LumbraMgr(), "CreateLumbraMgr");
    };
    table[ServiceId::ZaapiMgr] = [] {
        static Loader s_loader(ServiceLibraries::ZaapiMgr(), "CreateZaapiMgr");
        return ServiceLibraries::CreateFromLibrary(s_loader, ServiceLibraries::ZaapiMgr(), "CreateZaapiMgr");
    };
    table[ServiceId::SoundBankManager] = [] {
        static Loader s_loader(ServiceLibraries::SoundBanksBuilder(), "CreateSoundBankManager");
        return ServiceLibraries::CreateFromLibrary(s_loader, ServiceLibraries::SoundBanksBuilder(),
                                                   "CreateSoundBankManager");
    };
    table[ServiceId::DawLinkService] = []() -> IServiceBase* {
        static Loader s_loader(ServiceLibraries::DawLinkService(), "CreateDawLinkService");
        // Optional: its absence is the normal case and goes unreported.
        IServiceBase* pService = ServiceLibraries::CreateFromLibrary(s_loader, ServiceLibraries::DawLinkService(),
                                                                     "CreateDawLinkService", true);
        return pService ? pService : &OptionalServiceDummy::Instance();
    };
    return table;
}
} // namespace

const ServiceFactoryTable& ServiceProvider::GetCoreFactoryTable()
{
    static const ServiceFactoryTable s_table = BuildCoreFactoryTable();
    return s_table;
}
