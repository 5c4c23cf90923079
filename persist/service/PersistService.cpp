#include "persist/service/PersistService.h"

#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <thread>

#include "base/data/Timestamp.h"
#include "base/data/XmlFileName.h"
#include "base/fs/Path.h"
#include "core/api/ZorrinConfig.h"
#include "core/services/ServiceLibraries.h"
#include "persist/document/PersistFileReader.h"
#include "persist/document/PersistFileWriter.h"
#include "persist/document/SchemaFiles.h"
#include "persist/handlers/AcousticTexturePersistHandler.h"
#include "persist/handlers/ActionPersistHandler.h"
#include "persist/handlers/ActorMixerPersistHandler.h"
#include "persist/handlers/ArgumentPersistHandler.h"
#include "persist/handlers/ArgumentValuePersistHandler.h"
#include "persist/handlers/AttenuationPersistHandler.h"
#include "persist/handlers/AudioDevicePersistHandler.h"
#include "persist/handlers/AudioFileSourcePersistHandler.h"
#include "persist/handlers/AuxBusPersistHandler.h"
#include "persist/handlers/BusPersistHandler.h"
#include "persist/handlers/ChildrenListPersistHandler.h"
#include "persist/handlers/ControlSurfaceBindingGroupPersistHandler.h"
#include "persist/handlers/ControlSurfaceBindingPersistHandler.h"
#include "persist/handlers/ControlSurfaceSessionPersistHandler.h"
#include "persist/handlers/ConversionPersistHandler.h"
#include "persist/handlers/ConversionPluginPersistHandler.h"
#include "persist/handlers/CurvePersistHandler.h"
#include "persist/handlers/CustomStatePersistHandler.h"
#include "persist/handlers/DialogueEventPersistHandler.h"
#include "persist/handlers/EffectPersistHandler.h"
#include "persist/handlers/EventActionExceptionPersistHandler.h"
#include "persist/handlers/EventPersistHandler.h"
#include "persist/handlers/ExternalSourcePersistHandler.h"
#include "persist/handlers/FolderPersistHandler.h"
#include "persist/handlers/GameParameterPersistHandler.h"
#include "persist/handlers/LanguagePersistHandler.h"
#include "persist/handlers/LayerContainerPersistHandler.h"
#include "persist/handlers/LayerPersistHandler.h"
#include "persist/handlers/MediaIdPersistHandler.h"
#include "persist/handlers/MidiFileSourcePersistHandler.h"
#include "persist/handlers/MixingSessionPersistHandler.h"
#include "persist/handlers/ModifierPersistHandler.h"
#include "persist/handlers/ModulatorEnvelopePersistHandler.h"
#include "persist/handlers/ModulatorLfoPersistHandler.h"
#include "persist/handlers/ModulatorTimePersistHandler.h"
#include "persist/handlers/MusicClipEventPersistHandler.h"
#include "persist/handlers/MusicClipMidiPersistHandler.h"
#include "persist/handlers/MusicClipPersistHandler.h"
#include "persist/handlers/MusicCuePersistHandler.h"
#include "persist/handlers/MusicFadePersistHandler.h"
#include "persist/handlers/MusicPlaylistItemPersistHandler.h"
#include "persist/handlers/MusicRndSeqContainerPersistHandler.h"
#include "persist/handlers/MusicSegmentPersistHandler.h"
#include "persist/handlers/MusicStingerListPersistHandler.h"
#include "persist/handlers/MusicStingerPersistHandler.h"
#include "persist/handlers/MusicSwitchContainerPersistHandler.h"
#include "persist/handlers/MusicTrackPersistHandler.h"
#include "persist/handlers/MusicTrackSequencePersistHandler.h"
#include "persist/handlers/MusicTransitionListPersistHandler.h"
#include "persist/handlers/MusicTransitionPersistHandler.h"
#include "persist/handlers/PannerPersistHandler.h"
#include "persist/handlers/PlaybenchSessionPersistHandler.h"
#include "persist/handlers/PluginInnerObjectPersistHandler.h"
#include "persist/handlers/PluginMediaSourcePersistHandler.h"
#include "persist/handlers/PositionPersistHandler.h"
#include "persist/handlers/PositioningInfoPersistHandler.h"
#include "persist/handlers/ProjectPersistHandler.h"
#include "persist/handlers/PropertyCurveListPersistHandler.h"
#include "persist/handlers/PropertyListPersistHandler.h"
#include "persist/handlers/QueryPersistHandler.h"
#include "persist/handlers/RTPCPersistHandler.h"
#include "persist/handlers/ReferenceListPersistHandler.h"
#include "persist/handlers/RndSeqContainerPersistHandler.h"
#include "persist/handlers/SearchCriteriaPersistHandler.h"
#include "persist/handlers/SoundBankPersistHandler.h"
#include "persist/handlers/SoundPersistHandler.h"
#include "persist/handlers/SourcePluginPersistHandler.h"
#include "persist/handlers/StateGroupPersistHandler.h"
#include "persist/handlers/StateInfoPersistHandler.h"
#include "persist/handlers/StatePersistHandler.h"
#include "persist/handlers/SwitchContainerPersistHandler.h"
#include "persist/handlers/SwitchGroupPersistHandler.h"
#include "persist/handlers/SwitchPersistHandler.h"
#include "persist/handlers/TriggerPersistHandler.h"
#include "persist/handlers/UserPreferencesPersistHandler.h"
#include "persist/handlers/UserProjectSettingsPersistHandler.h"
#include "persist/handlers/WorkUnitPersistHandler.h"
#include "persist/service/DocumentReadAhead.h"
#include "persist/service/IPersistHandler.h"
#include "persist/service/MigrationStepTable.h"
#include "persist/service/PersistRegistries.h"
#include "persist/service/ProjectBackup.h"
#include "persist/service/ProjectDocuments.h"
#include "persist/service/ProjectMigration.h"

PersistService::PersistService() = default;

namespace
{
// Parsed documents waiting for the load: enough to keep the workers busy, few enough that a
// project of large work units does not pile up in memory.
constexpr std::size_t kMaxDocumentsAhead = 16;
constexpr std::size_t kMaxBytesAhead = 128 * 1024 * 1024;

// True when the machine has at least one core idle besides the caller's, by the load average
// of the last minute. Parsing ahead on a machine whose cores are all busy only takes time from
// the load: measured there, the load got slower.
bool HasSpareCores()
{
    std::FILE* pFile = std::fopen("/proc/loadavg", "r");
    if (pFile == nullptr)
        return true;
    double load = 0;
    const bool bRead = std::fscanf(pFile, "%lf", &load) == 1;
    std::fclose(pFile);
    return !bRead || load + 1.0 < static_cast<double>(std::thread::hardware_concurrency());
}
} // namespace

PersistService::~PersistService()
{
    if (m_bInitialised)
        Term();
    if (m_pReadAhead)
        m_pReadAhead->Stop();
}

void PersistService::Destroy()
{
    delete this;
}

void PersistService::CreateHandlers()
{
    // Registration order, each handler added here as it is built: Project, UserProjectSettings,
    // UserPreferences, Folder, MediaId, ActorMixer, RndSeqContainer, SwitchContainer,
    // LayerContainer, Layer, Sound, SourcePlugin, AudioFileSource, MidiFileSource, Bus, AuxBus,
    // Event, Action, EventActionException, Position, Curve ("Path2D"), Curve ("Curve"),
    // SwitchGroup, Switch, StateGroup, State, CustomState, GameParameter, SoundBank, Effect,
    // AudioDevice, Modifier, RTPC, PlaybenchSession, MusicSegment, MusicTrack,
    // MusicRndSeqContainer, MusicSwitchContainer, MusicPlaylistItem, MusicTransition, MusicFade,
    // MusicStinger, Query, SearchCriteria, Trigger, Attenuation, Panner, ConversionPlugin,
    // Argument, ArgumentValue, DialogueEvent, PluginInnerObject, MixingSession,
    // PluginMediaSource, Conversion, ExternalSource, ControlSurfaceSession,
    // ControlSurfaceBinding, ControlSurfaceBindingGroup, ChildrenList, PropertyList,
    // ReferenceList, PropertyCurveList, PositioningInfo, StateInfo, MusicTransitionList,
    // MusicStingerList, Language, MusicCue, MusicClip, MusicClipMidi, MusicClipEvent,
    // MusicTrackSequence, WorkUnit, ModulatorLfo, ModulatorEnvelope, ModulatorTime,
    // AcousticTexture (each the class of that name with the suffix PersistHandler).
    m_ownedHandlers.push_back(new CurvePersistHandler("Path2D"));
    m_ownedHandlers.push_back(new CurvePersistHandler("Curve"));
    m_ownedHandlers.push_back(new RTPCPersistHandler());
    m_ownedHandlers.push_back(new ChildrenListPersistHandler());
    m_ownedHandlers.push_back(new PropertyListPersistHandler());
    m_ownedHandlers.push_back(new ReferenceListPersistHandler());
    m_ownedHandlers.push_back(new PropertyCurveListPersistHandler());
    m_ownedHandlers.push_back(new WorkUnitPersistHandler());
    m_ownedHandlers.push_back(new PositionPersistHandler());
    m_ownedHandlers.push_back(new ModifierPersistHandler());
    m_ownedHandlers.push_back(new AttenuationPersistHandler());
    m_ownedHandlers.push_back(new PannerPersistHandler());
    m_ownedHandlers.push_back(new PositioningInfoPersistHandler());
    m_ownedHandlers.push_back(new ModulatorLfoPersistHandler());
    m_ownedHandlers.push_back(new ModulatorEnvelopePersistHandler());
    m_ownedHandlers.push_back(new ModulatorTimePersistHandler());
    m_ownedHandlers.push_back(new EventPersistHandler());
    m_ownedHandlers.push_back(new ActionPersistHandler());
    m_ownedHandlers.push_back(new EventActionExceptionPersistHandler());
    m_ownedHandlers.push_back(new SwitchGroupPersistHandler());
    m_ownedHandlers.push_back(new SwitchPersistHandler());
    m_ownedHandlers.push_back(new StateGroupPersistHandler());
    m_ownedHandlers.push_back(new StatePersistHandler());
    m_ownedHandlers.push_back(new CustomStatePersistHandler());
    m_ownedHandlers.push_back(new GameParameterPersistHandler());
    m_ownedHandlers.push_back(new QueryPersistHandler());
    m_ownedHandlers.push_back(new SearchCriteriaPersistHandler());
    m_ownedHandlers.push_back(new TriggerPersistHandler());
    m_ownedHandlers.push_back(new ControlSurfaceSessionPersistHandler());
    m_ownedHandlers.push_back(new ControlSurfaceBindingPersistHandler());
    m_ownedHandlers.push_back(new ControlSurfaceBindingGroupPersistHandler());
    m_ownedHandlers.push_back(new StateInfoPersistHandler());
    m_ownedHandlers.push_back(new AcousticTexturePersistHandler());
    m_ownedHandlers.push_back(new ProjectPersistHandler());
    m_ownedHandlers.push_back(new FolderPersistHandler());
    m_ownedHandlers.push_back(new LanguagePersistHandler());
    m_ownedHandlers.push_back(new PlaybenchSessionPersistHandler());
    m_ownedHandlers.push_back(new MixingSessionPersistHandler());
    m_ownedHandlers.push_back(new UserProjectSettingsPersistHandler());
    m_ownedHandlers.push_back(new UserPreferencesPersistHandler());
    m_ownedHandlers.push_back(new MediaIdPersistHandler());
    m_ownedHandlers.push_back(new AudioFileSourcePersistHandler());
    m_ownedHandlers.push_back(new MidiFileSourcePersistHandler());
    m_ownedHandlers.push_back(new ExternalSourcePersistHandler());
    m_ownedHandlers.push_back(new SoundPersistHandler());
    m_ownedHandlers.push_back(new SoundBankPersistHandler());
    m_ownedHandlers.push_back(new MusicRndSeqContainerPersistHandler());
    m_ownedHandlers.push_back(new MusicSwitchContainerPersistHandler());
    m_ownedHandlers.push_back(new MusicPlaylistItemPersistHandler());
    m_ownedHandlers.push_back(new ArgumentPersistHandler());
    m_ownedHandlers.push_back(new ArgumentValuePersistHandler());
    m_ownedHandlers.push_back(new DialogueEventPersistHandler());
    m_ownedHandlers.push_back(new MusicTransitionPersistHandler());
    m_ownedHandlers.push_back(new MusicStingerPersistHandler());
    m_ownedHandlers.push_back(new MusicTransitionListPersistHandler());
    m_ownedHandlers.push_back(new MusicStingerListPersistHandler());
    m_ownedHandlers.push_back(new MusicTrackPersistHandler());
    m_ownedHandlers.push_back(new MusicFadePersistHandler());
    m_ownedHandlers.push_back(new MusicClipPersistHandler());
    m_ownedHandlers.push_back(new MusicClipMidiPersistHandler());
    m_ownedHandlers.push_back(new MusicTrackSequencePersistHandler());
    m_ownedHandlers.push_back(new MusicSegmentPersistHandler());
    m_ownedHandlers.push_back(new MusicCuePersistHandler());
    m_ownedHandlers.push_back(new MusicClipEventPersistHandler());
    m_ownedHandlers.push_back(new EffectPersistHandler());
    m_ownedHandlers.push_back(new AudioDevicePersistHandler());
    m_ownedHandlers.push_back(new SourcePluginPersistHandler());
    m_ownedHandlers.push_back(new PluginInnerObjectPersistHandler());
    m_ownedHandlers.push_back(new ConversionPluginPersistHandler());
    m_ownedHandlers.push_back(new ConversionPersistHandler());
    m_ownedHandlers.push_back(new PluginMediaSourcePersistHandler());
    m_ownedHandlers.push_back(new ActorMixerPersistHandler());
    m_ownedHandlers.push_back(new BusPersistHandler());
    m_ownedHandlers.push_back(new AuxBusPersistHandler());
    m_ownedHandlers.push_back(new RndSeqContainerPersistHandler());
    m_ownedHandlers.push_back(new SwitchContainerPersistHandler());
    m_ownedHandlers.push_back(new LayerContainerPersistHandler());
    m_ownedHandlers.push_back(new LayerPersistHandler());
}

bool PersistService::Init()
{
    if (m_bInitialised)
        return true;
    PersistRegistries::Publish(&m_handlers, &m_factories);
    CreateHandlers();
    for (IPersistHandler* pHandler : m_ownedHandlers)
        m_handlers.RegisterHandler(pHandler);
    m_bInitialised = true;
    return true;
}

bool PersistService::Term()
{
    if (m_pReadAhead)
        m_pReadAhead->Stop();
    m_pReadAhead.reset();
    for (IPersistHandler* pHandler : m_ownedHandlers)
        pHandler->Release();
    m_ownedHandlers.clear();
    m_handlers.Clear();
    PersistRegistries::Publish(nullptr, nullptr);
    m_bInitialised = false;
    return true;
}

IPersistableFactoryRegistry* PersistService::GetPersistableFactoryRegistry()
{
    return m_bInitialised ? &m_factories : nullptr;
}

IPersistHandlerRegistry* PersistService::GetPersistHandlerRegistry()
{
    return m_bInitialised ? &m_handlers : nullptr;
}

IPersistFileReader* PersistService::CreateReader(const CStdStr<wchar_t>& in_path)
{
    return new (std::nothrow) PersistFileReader(in_path, m_pReadAhead);
}

void PersistService::ReadDocumentsAhead(const std::vector<CStdStr<wchar_t>>& in_paths)
{
    // Parsing ahead only saves time: when it cannot start, the load reads every file itself.
    try
    {
        if (!m_pReadAhead)
            m_pReadAhead = std::make_shared<DocumentReadAhead>(DocumentReadAhead::DefaultWorkerCount(),
                                                               kMaxDocumentsAhead, kMaxBytesAhead);
        if (!HasSpareCores())
        {
            m_pReadAhead->Clear();
            return;
        }
        std::vector<std::string> fileNames;
        fileNames.reserve(in_paths.size());
        for (const CStdStr<wchar_t>& path : in_paths)
            if (std::string name; za::XmlFileNameFromPath(path.c_str(), name))
                fileNames.push_back(std::move(name));
        m_pReadAhead->Start(std::move(fileNames));
    }
    catch (const std::exception&)
    {
        EndReadAhead();
    }
}

void PersistService::EndReadAhead()
{
    if (m_pReadAhead)
        m_pReadAhead->Clear();
}

IPersistFileWriter* PersistService::CreateWriter(const CStdStr<wchar_t>& in_path)
{
    return new (std::nothrow) PersistFileWriter(in_path);
}

void PersistService::CollectProjectDocuments(const CStdStr<wchar_t>& in_projectFile,
                                             std::vector<CStdStr<wchar_t>>& out_all,
                                             std::vector<CStdStr<wchar_t>>& io_toMigrate, int& out_minVersion)
{
    ProjectDocuments::Collect(in_projectFile, out_all, io_toMigrate, out_minVersion);
}

bool PersistService::BackupProject(const CStdStr<wchar_t>& in_projectFile,
                                   const std::vector<CStdStr<wchar_t>>& in_documents)
{
    return ProjectBackup::Run(in_projectFile, in_documents, za::Timestamp::GetCurrentTimestamp(), m_lastBackupFolder);
}

bool PersistService::MigrateProject(int in_projectVersion, const CStdStr<wchar_t>& in_projectFile,
                                    const std::vector<CStdStr<wchar_t>>& in_documents, void* in_pCallerValue,
                                    IProjectLoadLogger* in_pLogger, CStdStr<wchar_t>& out_errorText)
{
    CStdStr<wchar_t> backupFolder = m_lastBackupFolder;
    if (backupFolder.empty())
        backupFolder = za::Path::Join({za::Path(in_projectFile).GetParent(), L".backup"}).GetFullPath();
    const ProjectMigration migration(MigrationStepTable::Get(), ZorrinConfig::GetDataDirectory(ZorrinConfig::Schemas), backupFolder);
    return migration.Run(in_projectVersion, in_projectFile, in_documents, in_pCallerValue, in_pLogger, out_errorText);
}

// The export the service registry calls for service 123.
extern "C" CreateServiceFunction CreatePersistService;

extern "C" IServiceBase* CreatePersistService()
{
    return new (std::nothrow) PersistService();
}
