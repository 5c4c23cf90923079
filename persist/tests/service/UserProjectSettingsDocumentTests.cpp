// The per-user project settings document as the service writes and reads it, and the factory
// work units that ship with the program.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/data/XmlValidation.h"
#include "common/PersistTestDoubles.h"
#include "common/RealPersistService.h"
#include "core/objectmodel/IZObject.h"
#include "core/project/IUserProjectSettingsDocument.h"
#include "core/project/IZUserProjectSettings.h"
#include "core/repository/DataManager.h"
#include "core/services/IPersistService.h"
#include "core/services/ServiceLibraries.h"

using namespace ptest;

namespace
{
std::filesystem::path ShippedDataFolder()
{
    return std::filesystem::path(ZORRIN_TEST_DATA_DIR).parent_path().parent_path().parent_path() / "data";
}
} // namespace

TEST(UserProjectSettingsDocument, EverySectionWrittenIsReadBackInOrder)
{
    zatest::TempDir dir;
    IPersistService* pService = pstest::CreateRealPersistService();
    ASSERT_TRUE(pService);
    SingleServiceProvider services(ServiceId::PersistService, pService);
    pService->Init();
    IDataManager* pRepository = DataManager::Create();
    ASSERT_TRUE(pRepository->Init());
    auto* pDocument = dynamic_cast<IUserProjectSettingsDocument*>(pService);
    ASSERT_NE(pDocument, nullptr);
    {
        const CStdStr<wchar_t> path = WinText(dir.Sub("Game.ann.zsettings"));
        std::vector<IUserProjectSettingsDocument::Item> items(2);
        for (auto& item : items)
        {
            CSmartPtr<IZObject> settings;
            settings.Attach(pRepository->CreateObject(ZObjectType_UserProjectSettings, 0, GUID{}, 0));
            item.name = L"UserProjectSettingsInfo";
            item.objects.emplace_back(settings.Get());
        }
        ASSERT_EQ(pDocument->WriteUserProjectSettings(path, items), 1);
        const std::string text = ReadFile(dir.Sub("Game.ann.zsettings"));
        EXPECT_NE(text.find("Type=\"UserProjectSettings\""), std::string::npos) << text;

        std::vector<IUserProjectSettingsDocument::Item> read;
        ASSERT_EQ(pDocument->ReadUserProjectSettings(path, read), 1);
        ASSERT_EQ(read.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i)
        {
            EXPECT_EQ(std::wstring(read[i].name.c_str()), L"UserProjectSettingsInfo");
            ASSERT_EQ(read[i].objects.size(), 1u);
            EXPECT_NE(dynamic_cast<IZUserProjectSettings*>(read[i].objects[0].Get()), nullptr);
            EXPECT_NE(dynamic_cast<IZObject*>(read[i].objects[0].Get())->GetGuid(),
                      dynamic_cast<IZObject*>(read[1 - i].objects[0].Get())->GetGuid());
        }

        std::vector<IUserProjectSettingsDocument::Item> none;
        EXPECT_EQ(pDocument->ReadUserProjectSettings(WinText(dir.Sub("Missing.zsettings")), none),
                  static_cast<int>(PersistResult::FileNotFound));
        EXPECT_TRUE(none.empty());
    }
    ASSERT_TRUE(pRepository->Term());
    pRepository->Destroy();
    pService->Term();
    pService->Destroy();
}

TEST(ShippedFactoryContent, WorkUnitsAreValidDocumentsAndAssetsHaveAManifest)
{
    std::size_t workUnits = 0;
    for (const char* pszFolder : {"Default Project", "Factory Assets"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(ShippedDataFolder() / pszFolder))
        {
            if (entry.path().extension() != ".zwu")
                continue;
            ++workUnits;
            EXPECT_NE(entry.path().filename().string().find("Factory"), std::string::npos) << entry.path();
            za::XmlValidationErrorInfo error;
            EXPECT_TRUE(za::ValidateXmlFile(WinText(entry.path().string()), WinText(ShippedSchemaNative()), error))
                << entry.path() << ": " << za::WideToUtf8(error.message.c_str());
        }
    EXPECT_GE(workUnits, 5u);
    for (const auto& asset : std::filesystem::directory_iterator(ShippedDataFolder() / "Factory Assets"))
        EXPECT_TRUE(std::filesystem::exists(asset.path() / "Manifest.xml")) << asset.path();
}
