// Platform operations of the project manager: adding and renaming platforms with the platform
// folders that follow their names, and copying every setting of one platform to another.
#include <array>
#include <map>

#include "common/ProjectTestDoubles.h"
#include "common/QuietProjectEnvironment.h"
#include "core/project/IZPlatform.h"
#include "core/project/ProjectManager.h"
#include "core/project/ProjectPlatforms.h"

namespace
{
using namespace ptest;

const char* const kPlatformPathNames[] = {"ExternalSourcesInputPath", "ExternalSourcesOutputPath", "SoundBankPaths"};

class PlatformOperations : public ProjectFixture
{
protected:
    PlatformOperations()
    {
        for (const char* pszName : kPlatformPathNames)
            m_classes.Declare(kProjectClass, std::string(R"(<Property Name=")") + pszName +
                                                 R"(" Type="string" SupportLink="true"><DefaultValue></DefaultValue></Property>)");
        m_manager.m_project = m_project.Get();
        m_windows = m_manager.AddPlatform(Platforms::GetBasePlatformID(L"Windows"), L"Windows");
        m_mac = m_manager.AddPlatform(Platforms::GetBasePlatformID(L"Mac"), L"Mac");
    }
    ~PlatformOperations() override { m_manager.m_project = nullptr; }

    // The three platform paths: input, external output, banks.
    void SetPaths(const GUID& in_platform, const std::array<const wchar_t*, 3>& in_paths)
    {
        for (std::size_t i = 0; i < 3; ++i)
        {
            const PropertyDescriptor key(in_platform, ROString(kPlatformPathNames[i]));
            m_project->SetLinked(key, false);
            m_project->SetValue(key, za::Variant(in_paths[i]));
        }
    }
    std::array<std::wstring, 3> Paths(const GUID& in_platform) const
    {
        std::array<std::wstring, 3> paths;
        for (std::size_t i = 0; i < 3; ++i)
        {
            za::Variant value;
            if (m_project->GetValue(PropertyDescriptor(in_platform, ROString(kPlatformPathNames[i])), value) &&
                value.m_vt == za::VT_BSTR)
                paths[i] = value.Text();
        }
        return paths;
    }

    ProjectManager m_manager{ptest::QuietProjectEnvironment()};
    GUID m_windows{};
    GUID m_mac{};
};
} // namespace

TEST_F(PlatformOperations, AddedPlatformsKeepTheirBasePlatformAndUnknownBasesGiveNone)
{
    ASSERT_NE(m_windows, GUID{});
    const TypedZObjectSmartPtr<IZPlatform> windows = Platforms::GetPlatform(m_windows);
    ASSERT_TRUE(windows);
    EXPECT_EQ(std::wstring(windows->GetName().c_str()), L"Windows");
    EXPECT_EQ(windows->GetBasePlatformID(), Platforms::GetBasePlatformID(L"Windows"));

    const GUID custom = m_manager.AddPlatform(ktest::MakeGuid(99), L"Custom");
    ASSERT_NE(custom, GUID{});
    EXPECT_EQ(Platforms::GetPlatform(custom)->GetBasePlatformID(), Platforms::BasePlatformID{});
    EXPECT_EQ(Platforms::GetPlatformCount(), 3u);

    m_manager.RemovePlatform(custom);
    m_manager.RemovePlatform(ktest::MakeGuid(5));
    EXPECT_EQ(Platforms::GetPlatformCount(), 2u);
}

TEST_F(PlatformOperations, PlatformNamesAreReplacedOnlyAsWholePathComponents)
{
    const struct
    {
        const char* label;
        bool bRename;
        std::array<const wchar_t*, 3> before;
        std::array<std::wstring, 3> after;
    } cases[] = {
        {"rename, components in any case and with either separator", true,
         {L"Src\\windows", L"windows/Out/WINDOWS", L"Banks\\Windows\\"},
         {L"Src\\PC", L"PC/Out/PC", L"Banks\\PC\\"}},
        {"rename never resets: longer names and empty paths stay", true,
         {L"WindowsX\\In", L"Out\\WindowsX", L""},
         {L"WindowsX\\In", L"Out\\WindowsX", L""}},
        {"copy resets output paths without the name; the input path stays", false,
         {L"In\\Other", L"Out\\WindowsX", L""},
         {L"In\\Other", L"GeneratedSoundBanks\\PC\\", L"GeneratedSoundBanks\\PC\\"}},
        {"copy replaces the component of every path", false,
         {L"In\\Windows", L"Out\\Windows", L"Windows"},
         {L"In\\PC", L"Out\\PC", L"PC"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        SetPaths(m_windows, c.before);
        ProjectManager::ReplacePlatformNameInPaths(m_project.Get(), m_windows, L"Windows", L"PC", c.bRename);
        EXPECT_EQ(Paths(m_windows), c.after);
    }

    // An empty old name matches nothing, not every position.
    SetPaths(m_windows, {L"In", L"Out", L"Banks"});
    ProjectManager::ReplacePlatformNameInPaths(m_project.Get(), m_windows, L"", L"PC", true);
    EXPECT_EQ(Paths(m_windows), (std::array<std::wstring, 3>{L"In", L"Out", L"Banks"}));
}

TEST_F(PlatformOperations, RenamingAPlatformRenamesItsFolders)
{
    SetPaths(m_windows, {L"Ext\\Windows", L"Ext\\WindowsX", L"Banks\\Windows"});
    SetPaths(m_mac, {L"Ext\\Windows", L"Ext\\Windows", L"Banks\\Windows"});
    m_project->ClearDirty();
    m_manager.RenamePlatform(m_windows, L"PC");
    EXPECT_EQ(std::wstring(Platforms::GetPlatformName(m_windows).c_str()), L"PC");
    EXPECT_EQ(Paths(m_windows), (std::array<std::wstring, 3>{L"Ext\\PC", L"Ext\\WindowsX", L"Banks\\PC"}));
    EXPECT_EQ(Paths(m_mac)[0], L"Ext\\Windows") << "other platforms keep theirs";
    EXPECT_TRUE(m_project->IsDirty());

    m_manager.RenamePlatform(ktest::MakeGuid(5), L"Nobody");
    EXPECT_EQ(Platforms::GetPlatformCount(), 2u);
}

TEST_F(PlatformOperations, CopyingSettingsReportsEveryTypeAndRenamesTheCopiedFolders)
{
    SetPaths(m_windows, {L"Ext\\In", L"Ext\\Out", L"Banks\\Windows\\"});
    std::vector<std::uint32_t> started;
    std::size_t finished = 0;
    std::map<std::uint32_t, std::size_t> copied;
    ProjectManager::CopySettingsProgress progress;
    std::map<std::uint32_t, std::size_t> counts;
    progress.typeStarted = [&](std::uint32_t in_type, std::size_t in_count) {
        started.push_back(in_type);
        counts[in_type] = in_count;
    };
    progress.objectCopied = [&](std::size_t in_done) { copied[started.back()] = in_done; };
    progress.typeFinished = [&] { ++finished; };

    m_manager.CopySettingsBetweenPlatforms(m_windows, L"ignored", m_mac, L"ignored", &progress);
    ASSERT_EQ(started.size(), 76u);
    EXPECT_EQ(started.front(), 1u);
    EXPECT_EQ(started.back(), 76u);
    EXPECT_EQ(finished, 76u);
    EXPECT_EQ(counts[ZObjectType_Project], 1u);
    EXPECT_EQ(copied[ZObjectType_Project], 1u);
    EXPECT_EQ(counts[ZObjectType_Platform], 2u);
    EXPECT_EQ(copied[ZObjectType_Platform], 2u);
    EXPECT_EQ(Paths(m_mac),
              (std::array<std::wstring, 3>{L"Ext\\In", L"GeneratedSoundBanks\\Mac\\", L"Banks\\Mac\\"}));
    EXPECT_EQ(Paths(m_windows)[2], L"Banks\\Windows\\");

    // Without progress the copy runs the same.
    SetPaths(m_windows, {L"Ext\\Windows", L"Ext\\Windows", L"Windows"});
    m_manager.CopySettingsBetweenPlatforms(m_windows, L"", m_mac, L"", nullptr);
    EXPECT_EQ(Paths(m_mac), (std::array<std::wstring, 3>{L"Ext\\Mac", L"Ext\\Mac", L"Mac"}));
}
