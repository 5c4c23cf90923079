// Loading and saving whole projects of 10,000 and 100,000 objects from real files, each beside
// the time xmllint takes to stream-parse the same files in the same run.
//
// The projects are made through the object model and written by the project's own save, in a
// temporary folder that also serves as the home of the run (so that preferences, analytics and
// lock files never touch the user's own). The program runs as the console program would.
//
// Counters:
//   objects               objects in the repository once the project is in memory
//   ns_per_object         time of one load or save divided by the objects (flat when linear)
//   xmllint_ms            `xmllint --stream --noout` over the project's documents (median of 3)
//   vs_xmllint            load or save time divided by xmllint_ms
//   heap_bytes_per_object heap in use after the load minus before, per object
//   rss_bytes_per_object  resident size after the load minus before, per object (first load of
//                         the size only: later loads reuse the pages the earlier ones freed)
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "base/data/Variant.h"
#include "base/fs/NativePath.h"
#include "core/objectmodel/IParamControlAware.h"
#include "core/objectmodel/IZCurve.h"
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/IZParamControl.h"
#include "core/objectmodel/IZVirtualFolder.h"
#include "core/objectmodel/IZWorkUnit.h"
#include "core/objectmodel/ZObjectFactory.h"
#include "core/project/IZPlatform.h"
#include "core/project/IZProject.h"
#include "core/project/IZUserProjectSettings.h"
#include "core/project/PlatformToCreate.h"
#include "core/project/ProjectManager.h"
#include "core/project/ZProject.h"
#include "core/repository/IDataManager.h"
#include "core/repository/IGlobalPropMgr.h"
#include "core/repository/undo/IUndoMgr.h"
#include "core/services/ServiceIds.h"
#include "core/services/ServiceProvider.h"
#include "core/services/globals/GlobalNames.h"

extern char** environ;

namespace
{
using Clock = std::chrono::steady_clock;
using ZObjectCategories::Category;

// Per actor-mixer work unit: 2 folders x 4 actor-mixers x 6 sounds, every second sound with a
// game-parameter control (and its curve): 1 + 2 + 8 + 48 + 24 + 24 objects.
constexpr int kFoldersPerWorkUnit = 2;
constexpr int kMixersPerFolder = 4;
constexpr int kSoundsPerMixer = 6;
constexpr int kObjectsPerWorkUnit = 1 + kFoldersPerWorkUnit * (1 + kMixersPerFolder * (1 + kSoundsPerMixer * 2));
constexpr int kGameParameters = 16;

// The folder of the run, made before anything reads the environment and removed at exit. HOME and
// the XDG folders point into it.
class RunFolder
{
public:
    static RunFolder& Get()
    {
        static RunFolder s_folder;
        return s_folder;
    }
    const std::filesystem::path& Root() const { return m_root; }

    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

private:
    RunFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zorrin-project-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
        {
            std::perror("mkdtemp");
            std::exit(1);
        }
        m_root = pattern;
        for (const char* name : {"home", "data", "config", "cache", "runtime"})
            std::filesystem::create_directories(m_root / name);
        std::filesystem::permissions(m_root / "runtime", std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);
        setenv("HOME", (m_root / "home").c_str(), 1);
        setenv("XDG_DATA_HOME", (m_root / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (m_root / "config").c_str(), 1);
        setenv("XDG_CACHE_HOME", (m_root / "cache").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (m_root / "runtime").c_str(), 1);
    }
    ~RunFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }

    std::filesystem::path m_root;
};

// The services a console load and save use, started in the program's order and ended in reverse.
class ConsoleServices
{
public:
    ConsoleServices()
    {
        RunFolder::Get();
        // The running mode first: the other services read it as they start.
        m_provider.Init({ServiceId::GlobalPropMgr}, ServiceProvider::GetCoreFactoryTable());
        if (IGlobalPropMgr::m_pInstance)
            IGlobalPropMgr::m_pInstance->SetInt32(GlobalPropNames::ZorrinRunningMode, 1);
        m_provider.Init({ServiceId::NotifyMgr, ServiceId::ValidationCache, ServiceId::PersistService,
                         ServiceId::DataManager, ServiceId::UndoMgr, ServiceId::UserPreferences,
                         ServiceId::LogCentral, ServiceId::SourceControlMgr, ServiceId::LumbraLock,
                         ServiceId::UIHandlerService, ServiceId::AudioFilesManager, ServiceId::PropertyGroupService,
                         ServiceId::PluginMgr, ServiceId::ProjectManager, ServiceId::SoundBankInfoCache,
                         ServiceId::EditingManager, ServiceId::RTPCManager, ServiceId::ProjectLoadLogger},
                        ServiceProvider::GetCoreFactoryTable());
    }
    ~ConsoleServices()
    {
        if (ProjectManager* pManager = ProjectManager::m_pInstance)
            pManager->CloseProject();
        m_provider.Term();
    }
    ConsoleServices(const ConsoleServices&) = delete;
    ConsoleServices& operator=(const ConsoleServices&) = delete;

    static ProjectManager& Projects() { return *ProjectManager::m_pInstance; }

private:
    ServiceProvider m_provider;
};

CStdStr<wchar_t> Wide(const std::filesystem::path& in_native)
{
    return za::NativePath::FromNative(in_native.string());
}

std::wstring Numbered(const wchar_t* in_pszStem, int in_a, int in_b = -1)
{
    std::wstring name = in_pszStem + std::to_wstring(in_a);
    if (in_b >= 0)
        name += L"_" + std::to_wstring(in_b);
    return name;
}

// A new object named so, added under the parent (when there is one); a folder takes the category
// of the hierarchy it goes into.
CSmartPtr<IZObject> NewChild(IZObject* in_pParent, ZObjectType in_type, const std::wstring& in_name)
{
    CSmartPtr<IZObject> object;
    object.Attach(IDataManager::Get()->CreateObject(in_type, 0, GUID{}, 0));
    if (!object)
    {
        std::fprintf(stderr, "The repository cannot make objects of type %d.\n", static_cast<int>(in_type));
        std::exit(1);
    }
    object->SetName(in_name.c_str());
    if (auto* pFolder = dynamic_cast<IZVirtualFolder*>(object.Get()); pFolder && in_pParent)
        pFolder->SetCategory(ZObjectCategories::GetZObjectCategory(in_pParent));
    if (in_pParent && !in_pParent->AddChild(object.Get()))
    {
        std::fprintf(stderr, "An object of type %d was refused as a child.\n", static_cast<int>(in_type));
        std::exit(1);
    }
    return object;
}

za::Variant Real(double in_value)
{
    za::Variant value;
    value.SetDouble(in_value);
    return value;
}

// A shared value, and a value of its own on the platform.
void SetUnlinked(IZObject* io_pObject, const GUID& in_platform, const char* in_szName, const za::Variant& in_shared,
                 const za::Variant& in_own)
{
    io_pObject->SetValue(PropertyDescriptor(GUID{}, ROString(in_szName)), in_shared);
    io_pObject->SetLinked(PropertyDescriptor(in_platform, ROString(in_szName)), false);
    io_pObject->SetValue(PropertyDescriptor(in_platform, ROString(in_szName)), in_own);
}

void RouteTo(IZObject* io_pObject, IZObject* in_pBus)
{
    io_pObject->SetValue(PropertyDescriptor(GUID{}, ROString("OverrideOutput")), za::Variant(true));
    const IZObject* pWorkUnit = in_pBus->GetParent();
    io_pObject->SetReference(PropertyDescriptor(GUID{}, ROString("OutputBus")), in_pBus->GetGuid(), in_pBus->GetName(),
                             pWorkUnit ? pWorkUnit->GetGuid() : GUID{});
}

// Volume driven by the game parameter through a two-point curve.
void AddVolumeControl(IZObject* io_pObject, IZObject* in_pParameter, int in_index)
{
    CSmartPtr<IZObject> control = NewChild(nullptr, ZObjectType_RTPC, L"");
    auto* pControl = dynamic_cast<IZParamControl*>(control.Get());
    IParamControlAware* pAware = io_pObject->GetParamControlAware();
    if (!pControl || !pAware || !pAware->AddParamControl(ROString("Volume"), pControl))
    {
        std::fprintf(stderr, "A sound refused its game-parameter control.\n");
        std::exit(1);
    }
    pControl->SetControlInput(in_pParameter->GetGuid(), 0);
    CSmartPtr<IZObject> curve = NewChild(nullptr, ZObjectType_Curve, L"");
    if (auto* pCurve = dynamic_cast<IZCurve*>(curve.Get()))
    {
        pCurve->InitDefault(0, -24 - in_index % 7, 100, 0);
        std::size_t index = 0;
        pCurve->AddPoint(50, -6 - in_index % 5, &index);
    }
    pControl->SetCurve(curve.Get());
}

std::size_t CountObjects()
{
    std::size_t count = 0;
    for (std::int32_t type = 1; type <= kZObjectTypeLast; ++type)
        IDataManager::Get()->ForEachObjectOfType(static_cast<ZObjectType>(type), [&count](IZObject*) { ++count; });
    return count;
}

// Makes a new project in memory at the path: the default content, two platforms and one
// language, then actor-mixer work units until the objects reach the count.
void MakeProject(const std::filesystem::path& in_projectFile, int in_objects)
{
    ProjectManager& manager = ConsoleServices::Projects();
    std::filesystem::create_directories(in_projectFile.parent_path());
    manager.m_projectPath = Wide(in_projectFile);
    manager.ResolveProjectFolders();
    // New objects take their values from the class defaults.
    manager.m_defaultValues.Build();
    CSmartPtr<IZObject> project;
    project.Attach(IDataManager::Get()->CreateObject(ZObjectType_Project, 0, GUID{}, 0));
    manager.m_project = project;
    if (auto* pProject = dynamic_cast<ZProject*>(project.Get()))
        pProject->SetProjectFolder(manager.m_projectFolder);
    project->SetName(L"Game");
    manager.CreateProjectDefaults({{L"Windows", L"Windows"}, {L"Mac", L"Mac"}});
    manager.ResolveProjectFolders();

    const IZProject* pProject = manager.GetProject();
    if (!pProject || pProject->GetPlatforms().size() < 2)
    {
        std::fprintf(stderr, "The project did not get its two platforms.\n");
        std::exit(1);
    }
    const GUID second = pProject->GetPlatforms()[1]->GetGuid();
    CSmartPtr<IZObject> bus;
    bus.Attach(IDataManager::Get()->GetObject(IDefaultSettings::MasterAudioBusGuid()));
    CSmartPtr<IZObject> parameters;
    CSmartPtr<IZObject> actorMixers;
    if (!bus || !manager.GetDefaultWorkUnit(ZObjectCategories::GameParameters, parameters) ||
        !manager.GetTopWorkUnit(ZObjectCategories::ActorMixerHierarchy, actorMixers))
    {
        std::fprintf(stderr, "The project lacks its default content.\n");
        std::exit(1);
    }
    std::vector<CSmartPtr<IZObject>> gameParameters;
    for (int i = 0; i < kGameParameters; ++i)
        gameParameters.push_back(NewChild(parameters.Get(), ZObjectType_GameParameter, Numbered(L"Parameter", i)));

    const int workUnits = std::max(1, in_objects / kObjectsPerWorkUnit);
    int sound = 0;
    for (int w = 0; w < workUnits; ++w)
    {
        CSmartPtr<IZObject> workUnit = NewChild(nullptr, ZObjectType_WorkUnit, Numbered(L"Unit", w));
        dynamic_cast<IZWorkUnit*>(workUnit.Get())->SetCategory(ZObjectCategories::ActorMixerHierarchy);
        actorMixers->AddChild(workUnit.Get());
        for (int f = 0; f < kFoldersPerWorkUnit; ++f)
        {
            CSmartPtr<IZObject> folder = NewChild(workUnit.Get(), ZObjectType_Folder, Numbered(L"Folder", w, f));
            for (int m = 0; m < kMixersPerFolder; ++m)
            {
                const int mixerIndex = f * kMixersPerFolder + m;
                CSmartPtr<IZObject> mixer =
                    NewChild(folder.Get(), ZObjectType_ActorMixer, Numbered(L"Mixer", w, mixerIndex));
                SetUnlinked(mixer.Get(), second, "Volume", Real(-1.5), Real(-4.5));
                RouteTo(mixer.Get(), bus.Get());
                for (int s = 0; s < kSoundsPerMixer; ++s, ++sound)
                {
                    CSmartPtr<IZObject> object =
                        NewChild(mixer.Get(), ZObjectType_Sound, Numbered(L"Sound", w, mixerIndex * kSoundsPerMixer + s));
                    SetUnlinked(object.Get(), second, "Volume", Real(-(sound % 12) - 1.0), Real(-(sound % 12) - 4.0));
                    SetUnlinked(object.Get(), second, "Lowpass", za::Variant(static_cast<std::int16_t>(sound % 20 + 1)),
                                za::Variant(static_cast<std::int16_t>(sound % 20 + 11)));
                    RouteTo(object.Get(), bus.Get());
                    if (s % 2 == 0)
                        AddVolumeControl(object.Get(), gameParameters[sound % kGameParameters].Get(), sound);
                }
            }
        }
    }
}

// Marks the project and every work-unit document modified, so that the next save writes them all.
void MarkAllModified()
{
    ProjectManager& manager = ConsoleServices::Projects();
    if (manager.m_project)
        manager.m_project->MarkModified();
    IDataManager::Get()->ForEachObjectOfType(ZObjectType_WorkUnit, [](IZObject* in_pObject) {
        const auto* pWorkUnit = dynamic_cast<const IZWorkUnit*>(in_pObject);
        if (pWorkUnit && !pWorkUnit->IsPhysicalFolder())
            in_pObject->MarkModified();
    });
}

// Writes every document of the project in memory; exits on a failure (a benchmark of a save that
// failed measures nothing).
void SaveAll()
{
    ProjectManager& manager = ConsoleServices::Projects();
    std::map<CStdStr<wchar_t>, ProjectManager::ProjectManagerResult> failures;
    const ProjectManager::ProjectManagerResult result = manager.SaveProjectFiles(manager.m_projectPath, failures);
    if (result != ProjectManager::Success || !failures.empty())
    {
        std::fprintf(stderr, "Saving the project failed (%d, %zu files).\n", static_cast<int>(result), failures.size());
        std::exit(1);
    }
}

std::vector<std::string> ProjectDocuments(const std::filesystem::path& in_folder)
{
    std::vector<std::string> documents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(in_folder))
    {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".zproj" || extension == ".zwu" || extension == ".mediaid"))
            documents.push_back(entry.path().string());
    }
    std::sort(documents.begin(), documents.end());
    return documents;
}

// The wall time of `xmllint --stream --noout <documents>`, started directly (no shell); empty when
// xmllint cannot be started or does not accept the documents.
std::optional<double> TimeXmllintMs(const std::vector<std::string>& in_documents)
{
    std::vector<std::string> arguments = {"xmllint", "--stream", "--noout"};
    arguments.insert(arguments.end(), in_documents.begin(), in_documents.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    if (posix_spawnp(&child, "xmllint", nullptr, nullptr, argv.data(), environ) != 0)
        return std::nullopt;
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR)
    {
    }
    const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return elapsed;
}

// The median of three runs, measured once per size and run.
std::optional<double> XmllintMs(const std::filesystem::path& in_folder)
{
    static std::map<std::string, std::optional<double>> s_measured;
    const auto known = s_measured.find(in_folder.string());
    if (known != s_measured.end())
        return known->second;
    const std::vector<std::string> documents = ProjectDocuments(in_folder);
    std::vector<double> runs;
    for (int i = 0; i < 3; ++i)
        if (std::optional<double> ms = TimeXmllintMs(documents))
            runs.push_back(*ms);
    std::optional<double> median;
    if (runs.size() == 3)
    {
        std::sort(runs.begin(), runs.end());
        median = runs[1];
    }
    return s_measured[in_folder.string()] = median;
}

// Adds xmllint's time and the ratio to it, or says why there is none.
void ReportBesideXmllint(benchmark::State& io_state, const std::filesystem::path& in_folder, double in_ms)
{
    if (const std::optional<double> xmllint = XmllintMs(in_folder))
    {
        io_state.counters["xmllint_ms"] = *xmllint;
        io_state.counters["vs_xmllint"] = in_ms / *xmllint;
    }
    else
        io_state.SetLabel("xmllint not measured: not installed, or it refused the documents");
}

std::filesystem::path ProjectFileOfSize(int in_objects)
{
    return RunFolder::Get().Root() / ("Project" + std::to_string(in_objects)) / "Game.zproj";
}

void BM_SaveProject(benchmark::State& io_state)
{
    const int size = static_cast<int>(io_state.range(0));
    const std::filesystem::path file = ProjectFileOfSize(size);
    ConsoleServices services;
    MakeProject(file, size);
    SaveAll();
    const std::size_t objects = CountObjects();

    double totalMs = 0;
    for (auto _ : io_state)
    {
        MarkAllModified();
        const Clock::time_point start = Clock::now();
        SaveAll();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        io_state.SetIterationTime(ms / 1000.0);
        totalMs += ms;
    }
    const double meanMs = totalMs / static_cast<double>(io_state.iterations());
    io_state.counters["objects"] = static_cast<double>(objects);
    io_state.counters["ns_per_object"] = meanMs * 1e6 / static_cast<double>(objects);
    ReportBesideXmllint(io_state, file.parent_path(), meanMs);
}
BENCHMARK(BM_SaveProject)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
