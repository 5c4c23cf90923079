// A project made in memory, written by the project manager through the persistence library and
// read back by a project load: the same objects come back under the same GUIDs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "base/tests/common/TempDir.h"
#include "common/DocumentFileHelpers.h"
#include "common/RealPersistService.h"
#include "core/objectmodel/IZObject.h"
#include "core/project/IZProject.h"
#include "core/project/IZUserProjectSettings.h"
#include "core/project/ProjectManager.h"
#include "core/repository/DataManager.h"
#include "core/repository/notify/CNotifyMgr.h"
#include "core/services/IPersistService.h"
#include "core/services/ServiceIds.h"
#include "core/services/ServiceLibraries.h"
#include "core/tests/common/KernelTestDoubles.h"
#include "core/tests/common/ScopedRuntimeDir.h"
#include "persist/service/DocumentReadAhead.h"
#include "persist/service/PersistService.h"

namespace
{
CSmartPtr<IZObject> RoundTripObject(const GUID& in_guid)
{
    CSmartPtr<IZObject> object;
    object.Attach(IDataManager::Get()->GetObject(in_guid));
    return object;
}
} // namespace

TEST(ProjectLoadRoundTrip, AProjectSavedWithItsFilesLoadsBackWithItsObjects)
{
    zatest::TempDir dir;
    const ktest::ScopedRuntimeDir runtime(dir.Sub("run"));

    ktest::TestServiceProvider services;
    IPersistService* pPersist = pstest::CreateRealPersistService();
    ASSERT_TRUE(pPersist);
    services.Serve(ServiceId::PersistService, pPersist);
    pPersist->Init();
    CNotifyMgr* pNotify = CNotifyMgr::Create();
    pNotify->SetMainThreadTest([] { return true; });
    IDataManager* pRepository = DataManager::Create();
    ASSERT_TRUE(pRepository->Init());
    pRepository->StartTracking();

    GUID projectGuid{};
    GUID mixerGuid{};
    {
        ProjectManager manager;
        const CStdStr<wchar_t> path = ptest::WinText(dir.Native()) + L"\\Game.zproj";
        manager.m_projectPath = path;
        manager.m_project.Attach(pRepository->CreateObject(ZObjectType_Project, 0, GUID{}, 0));
        auto* pProject = dynamic_cast<IZProject*>(manager.m_project.Get());
        ASSERT_TRUE(pProject);
        CSmartPtr<IZObject> english;
        english.Attach(pRepository->CreateObject(ZObjectType_Language, 0, GUID{}, 0));
        english->SetName(L"English");
        ASSERT_TRUE(pProject->AddLanguage(english.Get()));
        pProject->SetDefaultLanguage(pProject->GetLanguageID(L"English"), false);
        manager.ResolveProjectFolders();
        manager.CreateTopWorkUnits();
        manager.CheckProjectDefaults(false);
        CSmartPtr<IZObject> mixers;
        ASSERT_TRUE(manager.GetDefaultWorkUnit(ZObjectCategories::ActorMixerHierarchy, mixers));
        CSmartPtr<IZObject> mixer;
        mixer.Attach(pRepository->CreateObject(ZObjectType_ActorMixer, 0, GUID{}, 0));
        mixer->SetName(L"Mixer");
        ASSERT_TRUE(mixers->AddChild(mixer.Get()));
        projectGuid = manager.m_project->GetGuid();
        mixerGuid = mixer->GetGuid();
        manager.m_project->MarkModified();

        std::map<CStdStr<wchar_t>, ProjectManager::ProjectManagerResult> failures;
        ASSERT_EQ(manager.SaveProjectFiles(path, failures), ProjectManager::Success);
        EXPECT_TRUE(failures.empty());
        ASSERT_TRUE(std::filesystem::exists(dir.Sub("Actor-Mixer Hierarchy/Default Work Unit.zwu")));
        // The files a load of these categories reads, in its order, are what it has parsed ahead.
        const std::vector<CStdStr<wchar_t>> listed = manager.WorkUnitFilesInLoadOrder(
            {ZObjectCategories::ConversionSettings, ZObjectCategories::ActorMixerHierarchy});
        ASSERT_EQ(listed.size(), 2u);
        EXPECT_TRUE(std::wstring(listed[0].c_str()).ends_with(L"\\Conversion Settings\\Default Work Unit.zwu"));
        EXPECT_TRUE(std::wstring(listed[1].c_str()).ends_with(L"\\Actor-Mixer Hierarchy\\Default Work Unit.zwu"));

        manager.CloseProject();
        english = nullptr;
        mixers = nullptr;
        mixer = nullptr;
        pRepository->Clear();
        ASSERT_FALSE(RoundTripObject(mixerGuid));

        ProjectManager::LoadErrorDetails details;
        bool bCacheMissing = false;
        bool bCacheDeleted = false;
        ASSERT_EQ(manager.LoadProject(path, false, true, ProjectManager::MigrateSilently, nullptr, nullptr, details,
                                      bCacheMissing, bCacheDeleted),
                  ProjectManager::Success)
            << za::WideToUtf8(details.filePath.c_str()) << ": " << za::WideToUtf8(details.errorMessage.c_str());
        ASSERT_TRUE(manager.m_project);
        // Nothing parsed for the load outlives it.
        auto* pService = dynamic_cast<PersistService*>(pPersist);
        ASSERT_TRUE(pService && pService->GetReadAhead());
        EXPECT_EQ(pService->GetReadAhead()->HeldCount(), 0u);
        EXPECT_EQ(manager.m_project->GetGuid(), projectGuid);
        EXPECT_NE(manager.GetProject()->GetLanguageID(L"English"), 0u) << "the language came back";
        EXPECT_TRUE(RoundTripObject(IDefaultSettings::MasterAudioBusGuid()));
        const CSmartPtr<IZObject> loaded = RoundTripObject(mixerGuid);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(std::wstring(loaded->GetName().c_str()), L"Mixer");
        ASSERT_TRUE(loaded->GetParent());
        EXPECT_EQ(std::wstring(loaded->GetParent()->GetName().c_str()), L"Default Work Unit");
        manager.CloseProject();
    }
    pRepository->Clear();
    pRepository->Term();
    pRepository->Destroy();
    pNotify->Destroy();
    pPersist->Term();
    pPersist->Destroy();
}
