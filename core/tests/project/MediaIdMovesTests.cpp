// Moving the media ids between the work units and the media-ids document, and rewriting that
// document: refusals that touch nothing, the files written and deleted, and a move that fails
// half-way putting the property and the ids back.
#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include "base/fs/NativePath.h"
#include "base/tests/common/TempDir.h"
#include "common/ProjectTestDoubles.h"
#include "common/QuietProjectEnvironment.h"
#include "common/WorkUnitDocumentDoubles.h"
#include "core/audiofiles/MediaIdManager.h"
#include "core/objectmodel/IZWorkUnit.h"
#include "core/project/IZProject.h"
#include "core/project/IZUserProjectSettings.h"
#include "core/project/ProjectManager.h"
#include "core/services/log/LogCentral.h"
#include "core/services/log/LogCentralUserPref.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
using namespace ptest;
constexpr std::uint32_t kMoveTestLanguage = 393239870u;

class MoveTestMediaIds final : public MediaIdManager
{
public:
    MoveTestMediaIds()
    {
        Publish();
        SetEnabled(true);
    }
    bool AdjustConversionHash(IZObject*, const GUID&, std::uint32_t&) override { return false; }
};

// Writers fail for the paths the test names, once their allowed writes are used up.
class MoveTestDocuments final : public wutest::TestDocuments
{
public:
    IPersistFileWriter* CreateWriter(const CStdStr<wchar_t>& in_path) override
    {
        const auto it = m_writesBeforeFailing.find(in_path.c_str());
        if (it == m_writesBeforeFailing.end())
            return TestDocuments::CreateWriter(in_path);
        const int closeResult = it->second > 0 ? 1 : -1;
        --it->second;
        return new wutest::TestWriter(m_written, in_path.c_str(), closeResult);
    }
    std::map<std::wstring, int> m_writesBeforeFailing;
};

using MoveTestSource = mtest::TestClass<mtest::SourceStub<ZAudioSourceBase<IAudioSourceBase>>, ZObjectType_AudioFileSource>;

class MediaIdMoves : public ProjectFixture
{
protected:
    MediaIdMoves()
    {
        m_classes.Declare(kProjectClass, R"(<Property Name="MediaIDsInSingleFile" Type="bool"><DefaultValue>false</DefaultValue></Property>)");
        m_classes.Declare(kProjectClass, R"(<Property Name="AlwaysSaveMediaIDsFile" Type="bool"><DefaultValue>false</DefaultValue></Property>)");
        LogCentralUserPref::ResetCache();
        m_pLog = new LogCentral();
        m_pLog->Init();
        const std::wstring folder = za::NativePath::FromNative(m_root.string()).c_str();
        m_env.m_services.Serve(ServiceId::PersistService, &m_documents);
        m_manager.m_project = m_project.Get();
        m_manager.m_projectFolder = folder + L"\\";
        m_manager.m_projectPath = folder + L"\\Game.zproj";
        m_mediaIdPath = folder + L"\\Game.mediaid";
        m_project->SetProjectFolder(m_manager.m_projectFolder);
        m_manager.CreateTopWorkUnits();
        for (const wchar_t* pszName : {L"Weapons", L"Voices"})
        {
            CSmartPtr<IZObject> workUnit = CreateWorkUnit(pszName, ZObjectCategories::ActorMixerHierarchy);
            m_manager.m_topWorkUnits.at(ZObjectCategories::ActorMixerHierarchy)->AddChild(workUnit.Get());
            workUnit->FireLoaded();
            dynamic_cast<IZWorkUnit*>(workUnit.Get())->ClearDirty();
            m_workUnits.push_back(workUnit);
        }
        m_project->ClearDirty();
        m_pNotify->Register(WorkUnitNotifications::rosWorkUnit, NotifyHandler(this, &MediaIdMoves::OnWorkUnit));
    }
    ~MediaIdMoves() override
    {
        m_pNotify->Unregister(WorkUnitNotifications::rosWorkUnit, NotifyHandler(this, &MediaIdMoves::OnWorkUnit));
        // The media-ids document's stand-in lived only during its save: its pointers are
        // dropped unreleased; the other objects are released.
        for (wutest::Written& written : m_documents.m_written)
        {
            std::size_t index = 0;
            for (ElementGroup& group : written.groups)
                for (auto& object : group.objects)
                    if (written.typeNames.at(index++) == L"MediaIDs")
                        object.Detach();
        }
        m_ids.Clear();
        m_manager.m_userProjectSettings = nullptr;
        m_manager.m_project = nullptr;
        m_manager.m_topWorkUnits.clear();
        m_env.m_services.Serve(ServiceId::PersistService, nullptr);
        m_pLog->Term();
        m_pLog->Destroy();
        LogCentralUserPref::ResetCache();
    }

    void OnWorkUnit(CNotifyItemBase* in_pItem)
    {
        if (in_pItem->GetName() == WorkUnitNotifications::rosDirtyChanged)
            ++m_dirtyNotifications;
    }

    void KeepIdsInOneFile()
    {
        m_project->EnableMediaIDsInSingleFile();
        m_project->ClearDirty();
    }
    std::string NativeMediaIdPath() const
    {
        std::string native;
        za::NativePath::ToNative(m_mediaIdPath.c_str(), native);
        return native;
    }
    void CreateMediaIdFile() const { std::ofstream(NativeMediaIdPath()) << "ids"; }

    bool AllWorkUnitsDirty() const
    {
        for (const auto& workUnit : m_workUnits)
            if (!dynamic_cast<const IZWorkUnit*>(workUnit.Get())->IsDirty())
                return false;
        return true;
    }
    std::set<std::wstring> WrittenPaths() const
    {
        std::set<std::wstring> paths;
        for (const wutest::Written& written : m_documents.m_written)
            paths.insert(written.path);
        return paths;
    }
    // The entries of the general channel as "<id>: <text>".
    std::vector<std::string> GeneralLog() const
    {
        std::vector<std::string> lines;
        if (const std::vector<ILogCentral::Item>* pItems = m_pLog->LockItems(ILogCentral::General))
        {
            for (const ILogCentral::Item& item : *pItems)
                lines.push_back(std::string(item.messageId.c_str()) + ": " + Utf8(item.message));
            m_pLog->UnlockItems(ILogCentral::General);
        }
        return lines;
    }

    // Two files that both hold id 5: regrouping gives the second one a new id.
    void RegisterConflictingIds()
    {
        for (const wchar_t* pszFile : {L"a.wav", L"b.wav"})
        {
            CSmartPtr<MoveTestSource> source;
            source.Attach(new MoveTestSource());
            source->SetGuid(za::CreateGuid());
            const auto usage = m_ids.AddAudioFileUsage(kMoveTestLanguage, source.Get(), pszFile);
            ASSERT_TRUE(m_ids.SetMediaId(usage, GUID{}, 5));
            m_usages.push_back(usage);
            m_sources.push_back(source);
        }
    }
    std::vector<std::uint32_t> UserIds() const
    {
        std::vector<std::uint32_t> ids;
        for (const auto& usage : m_usages)
            ids.push_back(MediaIdManager::GetMediaId(usage, GUID{}));
        return ids;
    }

    LogCentral* m_pLog = nullptr;
    zatest::TempDir m_scratch;
    std::filesystem::path m_root{m_scratch.Native()};
    std::wstring m_mediaIdPath;
    MoveTestDocuments m_documents;
    MoveTestMediaIds m_ids;
    std::vector<CSmartPtr<IZObject>> m_workUnits;
    std::vector<CSmartPtr<MoveTestSource>> m_sources;
    std::vector<IManagedFile::CachedFileUsage> m_usages;
    int m_dirtyNotifications = 0;
    ProjectManager m_manager{ptest::QuietProjectEnvironment()};
};
} // namespace

TEST_F(MediaIdMoves, WorkUnitsAreMarkedDirtySilentlyOnlyWhenAsked)
{
    m_manager.SetWorkUnitsDirty(false);
    m_pNotify->ProcessPending();
    EXPECT_TRUE(AllWorkUnitsDirty());
    EXPECT_EQ(m_dirtyNotifications, 0);

    for (const auto& workUnit : m_workUnits)
        dynamic_cast<IZWorkUnit*>(workUnit.Get())->ClearDirty();
    m_dirtyNotifications = 0;
    m_manager.SetWorkUnitsDirty(true);
    m_pNotify->ProcessPending();
    EXPECT_TRUE(AllWorkUnitsDirty());
    EXPECT_EQ(m_dirtyNotifications, 2);
}

TEST_F(MediaIdMoves, RefusalsTouchNothingAndLogOneEntry)
{
    // A work unit made while the user's settings disable it stays unloaded.
    CSmartPtr<IZObject> settings = Create(ZObjectType_UserProjectSettings, nullptr);
    dynamic_cast<IZUserProjectSettings*>(settings.Get())->SetWorkUnitEnabled(ktest::MakeGuid(77), false);
    m_manager.m_userProjectSettings = settings;
    CSmartPtr<IZObject> unloaded;
    unloaded.Attach(m_pRepository->CreateObject(ZObjectType_WorkUnit, 0, ktest::MakeGuid(77), 0));
    ASSERT_FALSE(dynamic_cast<IZWorkUnit*>(unloaded.Get())->IsLoaded());

    const struct
    {
        const char* label;
        bool bInSingleFile;
        bool bUnloaded;
        int operation; // 0 into the work units, 1 into the single file, 2 update
        std::string log;
    } cases[] = {
        {"already in the work units", false, false, 0,
         "MediaIdMoveError: Can't move media IDs; IDs are already in desired location."},
        {"already in the single file", true, false, 1,
         "MediaIdMoveError: Can't move media IDs; IDs are already in desired location."},
        {"move with an unloaded work unit", true, true, 0,
         "MediaIdMoveError: Can't move media IDs; not all work units are loaded."},
        {"update with an unloaded work unit", true, true, 2,
         "MediaIdUpdateError: Can't update media IDs; not all work units are loaded."},
        {"update of ids kept in the work units", false, false, 2,
         "MediaIdUpdateError: Can't update media IDs; IDs are not in single file " + Utf8(m_mediaIdPath) + "."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        m_pLog->Clear(ILogCentral::General);
        if (c.bInSingleFile)
            KeepIdsInOneFile();
        else
            m_project->DisableMediaIDsInSingleFile();
        m_project->ClearDirty();
        m_manager.m_userProjectSettings = c.bUnloaded ? settings : nullptr;
        const ProjectManager::ProjectManagerResult result =
            c.operation == 2 ? m_manager.UpdateMediaIDs() : m_manager.MoveMediaIDs(c.operation == 0);
        EXPECT_EQ(result, ProjectManager::MediaIdOperationFailed);
        EXPECT_EQ(GeneralLog(), std::vector<std::string>{c.log});
        EXPECT_EQ(m_project->GetMediaIDsInSingleFile(), c.bInSingleFile);
        EXPECT_TRUE(m_documents.m_written.empty());
        EXPECT_FALSE(std::filesystem::exists(NativeMediaIdPath()));
        for (const auto& workUnit : m_workUnits)
            EXPECT_FALSE(dynamic_cast<IZWorkUnit*>(workUnit.Get())->IsDirty());
    }
}

TEST_F(MediaIdMoves, WithoutAProjectBothFailAndLog)
{
    m_manager.m_project = nullptr;
    EXPECT_EQ(m_manager.MoveMediaIDs(true), ProjectManager::Failed);
    EXPECT_EQ(m_manager.UpdateMediaIDs(), ProjectManager::Failed);
    EXPECT_EQ(GeneralLog().size(), 2u);
}

TEST_F(MediaIdMoves, MovingIntoTheWorkUnitsSavesEveryWorkUnitAndDeletesTheDocument)
{
    KeepIdsInOneFile();
    CreateMediaIdFile();
    EXPECT_EQ(m_manager.MoveMediaIDs(true), ProjectManager::Success);
    EXPECT_FALSE(m_project->GetMediaIDsInSingleFile());
    EXPECT_FALSE(std::filesystem::exists(NativeMediaIdPath()));
    const std::set<std::wstring> written = WrittenPaths();
    EXPECT_EQ(written.size(), 3u) << "the project and both work units";
    EXPECT_TRUE(written.contains(std::wstring(m_manager.m_projectPath.c_str())));
    EXPECT_FALSE(AllWorkUnitsDirty());
    EXPECT_FALSE(m_project->IsDirty());
    EXPECT_TRUE(GeneralLog().empty());
}

TEST_F(MediaIdMoves, MovingIntoTheSingleFileWritesTheDocumentAndTheProjectNamingIt)
{
    RegisterConflictingIds();
    EXPECT_EQ(m_manager.MoveMediaIDs(false), ProjectManager::Success);
    EXPECT_TRUE(m_project->GetMediaIDsInSingleFile());
    EXPECT_TRUE(WrittenPaths().contains(m_mediaIdPath));
    EXPECT_TRUE(std::filesystem::exists(NativeMediaIdPath()));
    EXPECT_NE(UserIds()[1], 5u) << "the ids were regrouped";
    EXPECT_FALSE(m_project->IsDirty());
    EXPECT_TRUE(GeneralLog().empty());
}

TEST_F(MediaIdMoves, AMoveIntoTheSingleFileThatCannotWriteItPutsThePropertyAndTheIdsBack)
{
    RegisterConflictingIds();
    m_documents.m_writesBeforeFailing[m_mediaIdPath] = 0;
    EXPECT_EQ(m_manager.MoveMediaIDs(false), ProjectManager::MediaIdOperationFailed);
    EXPECT_EQ(GeneralLog(), std::vector<std::string>{"MediaIdMoveError: Can't move media IDs; can't create or write "
                                                     "to file " + Utf8(m_mediaIdPath) + "."});
    EXPECT_FALSE(m_project->GetMediaIDsInSingleFile());
    EXPECT_EQ(UserIds(), (std::vector<std::uint32_t>{5, 5}));
    EXPECT_EQ(m_ids.MediaIdToFileName(5), L"a.wav") << "the registry is back too";
    EXPECT_TRUE(AllWorkUnitsDirty()) << "the next save writes the ids into every work unit again";
}

TEST_F(MediaIdMoves, AMoveIntoTheWorkUnitsWhoseSaveFailsKeepsTheDocumentAndALaterSaveNeedsIt)
{
    KeepIdsInOneFile();
    CreateMediaIdFile();
    RegisterConflictingIds();
    // The first save (before the property changes) works, the second fails on the project file.
    m_documents.m_writesBeforeFailing[m_manager.m_projectPath.c_str()] = 1;
    EXPECT_EQ(m_manager.MoveMediaIDs(true), ProjectManager::MediaIdOperationFailed);
    EXPECT_EQ(GeneralLog(),
              std::vector<std::string>{"MediaIdMoveError: Can't move media IDs; can't save project."});
    EXPECT_TRUE(m_project->GetMediaIDsInSingleFile());
    EXPECT_EQ(UserIds(), (std::vector<std::uint32_t>{5, 5}));
    EXPECT_TRUE(std::filesystem::exists(NativeMediaIdPath()));

    // A later save writes the project naming the document, which is still there.
    m_documents.m_writesBeforeFailing.clear();
    m_documents.m_written.clear();
    std::map<CStdStr<wchar_t>, ProjectManager::ProjectManagerResult> results;
    EXPECT_EQ(m_manager.SaveProject(results), ProjectManager::Success);
    EXPECT_TRUE(WrittenPaths().contains(std::wstring(m_manager.m_projectPath.c_str())));
    EXPECT_TRUE(m_project->GetMediaIDsInSingleFile());
    EXPECT_TRUE(std::filesystem::exists(NativeMediaIdPath()));
}

TEST_F(MediaIdMoves, UpdatingWritesTheDocumentEvenWhenTheManagerIsClean)
{
    KeepIdsInOneFile();
    RegisterConflictingIds();
    m_ids.ClearDirty();
    EXPECT_EQ(m_manager.UpdateMediaIDs(), ProjectManager::Success);
    EXPECT_EQ(WrittenPaths(), std::set<std::wstring>{m_mediaIdPath});
    EXPECT_FALSE(m_ids.IsDirty());

    m_documents.m_writesBeforeFailing[m_mediaIdPath] = 0;
    EXPECT_EQ(m_manager.UpdateMediaIDs(), ProjectManager::MediaIdOperationFailed);
    EXPECT_EQ(GeneralLog(), std::vector<std::string>{"MediaIdUpdateError: Can't update media IDs; can't write to "
                                                     "file " + Utf8(m_mediaIdPath) + "."});
}
