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
//   cpu_ms                processor time of one load or save (every thread of the process)
//   xmllint_ms            `xmllint --stream --noout` over the project's documents (median of 3)
//   xmllint_cpu_ms        its processor time
//   vs_xmllint            load or save time divided by xmllint_ms
//   vs_xmllint_cpu        cpu_ms divided by xmllint_cpu_ms (steadier on a busy machine)
//   heap_bytes_per_object heap in use (the object memory pool's blocks too) after the load minus
//                         before, per object
//   rss_bytes_per_object  resident size after the load minus before (freed memory returned to the
//                         system first), per object
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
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
#include "base/strings/Utf8.h"
#include "core/api/ZorrinWcout.h"
#include "core/objectmodel/IParamControlAware.h"
#include "core/objectmodel/IZCurve.h"
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/IZParamControl.h"
#include "core/objectmodel/IZVirtualFolder.h"
#include "core/objectmodel/IZWorkUnit.h"
#include "core/objectmodel/ObjectMemoryPool.h"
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
        // Quiet, as with the console program's -Quiet: the load log would fill the report.
        ZorrinWcout::SetLogLevel(3);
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

// Makes a new project in memory at the path: the default content of a new project with two
// platforms, then actor-mixer work units until the objects reach the count. Nothing of it is
// recorded for undo.
void MakeProject(const std::filesystem::path& in_projectFile, int in_objects)
{
    ProjectManager& manager = ConsoleServices::Projects();
    IUndoMgr* pUndo = IUndoMgr::m_instance;
    if (pUndo)
        pUndo->SuspendRecording(false);
    std::filesystem::create_directories(in_projectFile.parent_path());
    manager.m_projectPath = Wide(in_projectFile);
    // New objects take their values from the class defaults.
    manager.m_defaultValues.Build();
    CSmartPtr<IZObject> project;
    project.Attach(IDataManager::Get()->CreateObject(ZObjectType_Project, 0, GUID{}, 0));
    manager.m_project = project;
    project->SetName(L"Game");
    // The folders (originals and cache too) before the languages, which make their folders there.
    manager.ResolveProjectFolders();
    if (auto* pProject = dynamic_cast<ZProject*>(project.Get()))
        pProject->SetProjectFolder(manager.m_projectFolder);
    manager.CreateProjectDefaults({{L"Windows", L"Windows"}, {L"Mac", L"Mac"}});

    const IZProject* pProject = manager.GetProject();
    if (!pProject || pProject->GetPlatforms().size() < 2 || pProject->GetLanguages().size() < 4)
    {
        std::fprintf(stderr, "The project did not get its two platforms and four languages.\n");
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
    if (pUndo)
        pUndo->SuspendRecording(true);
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

// Wall and processor time of one piece of work, in milliseconds. The machine may be busy with
// other work: the processor times compare better than the wall times then.
struct Span
{
    double wallMs = 0;
    double cpuMs = 0;
};

double ProcessCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

template <class Work> Span Measure(Work&& in_work)
{
    const Clock::time_point start = Clock::now();
    const double cpuStart = ProcessCpuMs();
    in_work();
    return {std::chrono::duration<double, std::milli>(Clock::now() - start).count(), ProcessCpuMs() - cpuStart};
}

// `xmllint --stream --noout <documents>`, started directly (no shell); its processor time is the
// child's. Empty when xmllint cannot be started or does not accept the documents.
std::optional<Span> TimeXmllint(const std::vector<std::string>& in_documents)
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
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR)
    {
    }
    const double wallMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    const auto ms = [](const timeval& in_time) {
        return static_cast<double>(in_time.tv_sec) * 1e3 + static_cast<double>(in_time.tv_usec) / 1e3;
    };
    return Span{wallMs, ms(usage.ru_utime) + ms(usage.ru_stime)};
}

double Median(std::vector<double> in_values)
{
    std::sort(in_values.begin(), in_values.end());
    return in_values[in_values.size() / 2];
}

// The medians of three runs, measured once per size and run.
std::optional<Span> XmllintTime(const std::filesystem::path& in_folder)
{
    static std::map<std::string, std::optional<Span>> s_measured;
    const auto known = s_measured.find(in_folder.string());
    if (known != s_measured.end())
        return known->second;
    const std::vector<std::string> documents = ProjectDocuments(in_folder);
    std::vector<double> wall;
    std::vector<double> cpu;
    for (int i = 0; i < 3; ++i)
        if (const std::optional<Span> run = TimeXmllint(documents))
        {
            wall.push_back(run->wallMs);
            cpu.push_back(run->cpuMs);
        }
    std::optional<Span> median;
    if (wall.size() == 3)
        median = Span{Median(wall), Median(cpu)};
    return s_measured[in_folder.string()] = median;
}

// The mean span of the iterations, per object and beside xmllint's (or why there is none).
void Report(benchmark::State& io_state, const std::filesystem::path& in_folder, Span in_total, std::size_t in_objects)
{
    const double iterations = static_cast<double>(io_state.iterations());
    const Span mean{in_total.wallMs / iterations, in_total.cpuMs / iterations};
    io_state.counters["objects"] = static_cast<double>(in_objects);
    io_state.counters["ns_per_object"] = mean.wallMs * 1e6 / static_cast<double>(in_objects);
    io_state.counters["cpu_ms"] = mean.cpuMs;
    if (const std::optional<Span> xmllint = XmllintTime(in_folder))
    {
        io_state.counters["xmllint_ms"] = xmllint->wallMs;
        io_state.counters["xmllint_cpu_ms"] = xmllint->cpuMs;
        io_state.counters["vs_xmllint"] = mean.wallMs / xmllint->wallMs;
        io_state.counters["vs_xmllint_cpu"] = mean.cpuMs / xmllint->cpuMs;
    }
    else
        io_state.SetLabel("xmllint not measured: not installed, or it refused the documents");
}

std::filesystem::path ProjectFileOfSize(int in_objects)
{
    return RunFolder::Get().Root() / ("Project" + std::to_string(in_objects)) / "Game.zproj";
}

// The project of that size on disk, made and saved the first time it is asked for.
std::filesystem::path EnsureProjectOnDisk(int in_objects)
{
    const std::filesystem::path file = ProjectFileOfSize(in_objects);
    if (!std::filesystem::exists(file))
    {
        ConsoleServices services;
        MakeProject(file, in_objects);
        SaveAll();
    }
    return file;
}

std::size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd + ObjectMemoryPool::Shared().GetStatistics().bytesInUse;
}

std::size_t ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

void BM_SaveProject(benchmark::State& io_state)
{
    const int size = static_cast<int>(io_state.range(0));
    const std::filesystem::path file = ProjectFileOfSize(size);
    ConsoleServices services;
    MakeProject(file, size);
    SaveAll();
    const std::size_t objects = CountObjects();

    Span total;
    for (auto _ : io_state)
    {
        MarkAllModified();
        const Span span = Measure(SaveAll);
        io_state.SetIterationTime(span.wallMs / 1000.0);
        total.wallMs += span.wallMs;
        total.cpuMs += span.cpuMs;
    }
    Report(io_state, file.parent_path(), total, objects);
}
BENCHMARK(BM_SaveProject)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LoadProject(benchmark::State& io_state)
{
    const int size = static_cast<int>(io_state.range(0));
    const std::filesystem::path file = EnsureProjectOnDisk(size);
    const CStdStr<wchar_t> path = Wide(file);

    Span total;
    double heapBytes = 0;
    double rssBytes = 0;
    std::size_t objects = 0;
    for (auto _ : io_state)
    {
        // Every load starts in a program that has just started: nothing of the last one is left.
        auto services = std::make_unique<ConsoleServices>();
        // Freed pages go back to the system, so that the resident size grows by what the load keeps.
        malloc_trim(0);
        ObjectMemoryPool::Shared().ReleaseUnusedRegions();
        const std::size_t heapBefore = HeapInUse();
        const std::size_t rssBefore = ResidentBytes();
        ProjectManager::LoadErrorDetails details;
        bool bCacheMissing = false;
        bool bCacheDeleted = false;
        ProjectManager::ProjectManagerResult result = ProjectManager::Failed;
        const Span span = Measure([&] {
            result = ConsoleServices::Projects().LoadProject(path, false, true, ProjectManager::MigrateSilently,
                                                             nullptr, nullptr, details, bCacheMissing, bCacheDeleted);
        });
        if (result != ProjectManager::Success)
        {
            const CStdStr<wchar_t> text = ProjectManager::GetOperationErrorMsg(result, &details);
            io_state.SkipWithError(("LoadProject failed with " + std::to_string(static_cast<int>(result)) + ": " +
                                    za::WideToUtf8(text.c_str(), text.size()))
                                       .c_str());
            return;
        }
        io_state.SetIterationTime(span.wallMs / 1000.0);
        total.wallMs += span.wallMs;
        total.cpuMs += span.cpuMs;
        heapBytes += static_cast<double>(HeapInUse()) - static_cast<double>(heapBefore);
        rssBytes += static_cast<double>(ResidentBytes()) - static_cast<double>(rssBefore);
        objects = CountObjects();
        services.reset();
    }
    const double perObject = static_cast<double>(io_state.iterations()) * static_cast<double>(objects);
    io_state.counters["heap_bytes_per_object"] = heapBytes / perObject;
    io_state.counters["rss_bytes_per_object"] = rssBytes / perObject;
    Report(io_state, file.parent_path(), total, objects);
}
BENCHMARK(BM_LoadProject)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace
