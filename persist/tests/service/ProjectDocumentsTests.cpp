#include <gtest/gtest.h>

#include <climits>
#include <ctime>
#include <filesystem>

#include "common/PersistTestDoubles.h"
#include "core/project/PerUserFiles.h"
#include "persist/service/ProjectBackup.h"
#include "persist/service/ProjectDocuments.h"

using namespace ptest;
namespace fs = std::filesystem;

namespace
{
std::string Document(const char* in_szVersion)
{
    std::string root = "<ZorrinDocument Type=\"WorkUnit\"";
    if (in_szVersion)
        root += std::string(" SchemaVersion=\"") + in_szVersion + "\"";
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + root + "/>\n";
}

// A project folder P with Game.zproj; files are added below it by relative native path.
class ProjectFolder
{
public:
    ProjectFolder() : m_root(m_dir.Sub("P")) { fs::create_directories(m_root); }

    std::string Add(const std::string& in_relative, const std::string& in_text)
    {
        const std::string native = m_root + "/" + in_relative;
        fs::create_directories(fs::path(native).parent_path());
        WriteFile(native, in_text);
        return native;
    }
    std::string Native(const std::string& in_relative) const { return m_root + "/" + in_relative; }
    CStdStr<wchar_t> Win(const std::string& in_relative) const { return WinText(Native(in_relative)); }

    struct Listing
    {
        std::vector<CStdStr<wchar_t>> all;
        std::vector<CStdStr<wchar_t>> toMigrate;
        int minimum = 0;
    };
    Listing Collect() const
    {
        Listing listing;
        listing.all.push_back(L"stale entry");
        ProjectDocuments::Collect(Win("Game.zproj"), listing.all, listing.toMigrate, listing.minimum);
        return listing;
    }

    zatest::TempDir m_dir;
    std::string m_root;
};

std::vector<std::wstring> Texts(const std::vector<CStdStr<wchar_t>>& in_paths)
{
    return std::vector<std::wstring>(in_paths.begin(), in_paths.end());
}
} // namespace

TEST(ProjectDocuments, ListsTheWorkUnitsOfTheCategoryFolders)
{
    ProjectFolder project;
    project.Add("Game.zproj", Document("97"));
    project.Add("Events/Default Work Unit.ZWU", Document("97"));
    project.Add("Events/a/b/c/Deep.zwu", Document("97"));
    project.Add("Events/notes.txt", "not a work unit");
    project.Add("Events/Default Work Unit.zwu.bak", "not a work unit");
    project.Add("Actor-Mixer Hierarchy/Default Work Unit.zwu", Document("97"));
    project.Add("events/Lower.zwu", Document("97"));
    project.Add("Unknown/Other.zwu", Document("97"));
    project.Add("Top.zwu", Document("97"));
    project.Add("Outside/Linked.zwu", Document("97"));
    fs::create_directory_symlink(project.Native("Outside"), project.Native("Events/link"));
    fs::create_directory_symlink(project.Native("Outside"), project.Native("States"));

    const ProjectFolder::Listing listing = project.Collect();
    EXPECT_EQ(Texts(listing.all), (std::vector<std::wstring>{
                                      project.Win("Game.zproj"),
                                      project.Win("Actor-Mixer Hierarchy/Default Work Unit.zwu"),
                                      project.Win("Events/a/b/c/Deep.zwu"),
                                      project.Win("Events/Default Work Unit.ZWU"),
                                  }));
    EXPECT_EQ(listing.minimum, 97);
    EXPECT_TRUE(listing.toMigrate.empty());
}

TEST(ProjectDocuments, ListsTheUserSettingsAndMediaIdsWhenTheyExist)
{
    ProjectFolder project;
    project.Add("Game.zproj", Document("97"));
    project.Add("Events/Default Work Unit.zwu", Document("96"));
    const CStdStr<wchar_t> settings =
        PerUserFiles::GetPerUserFilePath(za::Path(project.Win("Game.zproj")), L"zsettings");
    ASSERT_NE(std::wstring(settings).find(std::wstring(PerUserFiles::GetUserNameForFiles()) + L".zsettings"),
              std::wstring::npos);
    std::string settingsNative;
    za::NativePath::ToNativeText(settings.c_str(), settingsNative);
    WriteFile(settingsNative, Document("80"));
    project.Add("Game.mediaid", "<?xml version=\"1.0\"?><ZorrinDocument Type=\"MediaIDs\" SchemaVersion=\"bad\"/>");
    project.Add("Game.other.zsettings", Document("10"));

    const ProjectFolder::Listing listing = project.Collect();
    EXPECT_EQ(Texts(listing.all),
              (std::vector<std::wstring>{project.Win("Game.zproj"), settings,
                                         project.Win("Events/Default Work Unit.zwu"), project.Win("Game.mediaid")}));
    EXPECT_EQ(Texts(listing.toMigrate),
              (std::vector<std::wstring>{settings, project.Win("Events/Default Work Unit.zwu")}));
    EXPECT_EQ(listing.minimum, 80);
}

TEST(ProjectDocuments, WithoutAReadableVersionTheMinimumStaysAtItsStart)
{
    ProjectFolder project;
    project.Add("Game.zproj", Document(nullptr));
    project.Add("Events/A.zwu", "not xml");
    project.Add("Events/B.zwu", Document("-5"));
    project.Add("Events/C.zwu", Document("97x"));
    const ProjectFolder::Listing listing = project.Collect();
    EXPECT_EQ(listing.all.size(), 4u);
    EXPECT_EQ(listing.minimum, INT_MAX);
    EXPECT_TRUE(listing.toMigrate.empty());

    ProjectFolder missing;
    const ProjectFolder::Listing nothing = missing.Collect();
    EXPECT_EQ(Texts(nothing.all), std::vector<std::wstring>{missing.Win("Game.zproj")});
    EXPECT_EQ(nothing.minimum, INT_MAX);
}

namespace
{
// Local time is UTC while it lives.
class UtcTime
{
public:
    UtcTime()
    {
        if (const char* szOld = std::getenv("TZ"))
            m_old = szOld, m_bHadOld = true;
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    ~UtcTime()
    {
        if (m_bHadOld)
            ::setenv("TZ", m_old.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::string m_old;
    bool m_bHadOld = false;
};

constexpr std::int64_t k20190502140359 = 1556805839;
} // namespace

TEST(ProjectBackup, CopiesIntoATimeStampedFolder)
{
    UtcTime utc;
    ProjectFolder project;
    project.Add("Game.zproj", Document("96"));
    project.Add("Events/Default Work Unit.zwu", Document("96"));
    CStdStr<wchar_t> backupFolder;
    EXPECT_TRUE(ProjectBackup::Run(project.Win("Game.zproj"),
                                   {project.Win("Game.zproj"), project.Win("Events/Default Work Unit.zwu")},
                                   k20190502140359, backupFolder));
    EXPECT_EQ(std::wstring(backupFolder), std::wstring(project.Win(".backup/2019-05-02-14-03-59")));
    EXPECT_EQ(ReadFile(project.Native(".backup/2019-05-02-14-03-59/Game.zproj")), Document("96"));
    EXPECT_EQ(ReadFile(project.Native(".backup/2019-05-02-14-03-59/Events/Default Work Unit.zwu")), Document("96"));

    CStdStr<wchar_t> emptyBackup;
    EXPECT_TRUE(ProjectBackup::Run(project.Win("Game.zproj"), {}, k20190502140359 + 1, emptyBackup));
}

TEST(ProjectBackup, StopsAtTheFirstDocumentItCannotCopy)
{
    UtcTime utc;
    ProjectFolder project;
    project.Add("Game.zproj", Document("96"));
    project.Add("Events/A.zwu", Document("96"));
    const std::string outside = project.m_dir.Sub("Elsewhere.zwu");
    WriteFile(outside, Document("96"));
    const struct
    {
        CStdStr<wchar_t> failing;
    } rows[] = {
        {project.Win("Events/Missing.zwu")},
        {WinText(outside)},
        {project.Win("Events/../../Elsewhere.zwu")},
        {WinText(project.m_dir.Sub("PX/Game.zproj"))},
    };
    std::int64_t time = k20190502140359;
    for (const auto& row : rows)
    {
        CStdStr<wchar_t> backupFolder;
        EXPECT_FALSE(ProjectBackup::Run(project.Win("Game.zproj"),
                                        {project.Win("Game.zproj"), row.failing, project.Win("Events/A.zwu")}, ++time,
                                        backupFolder))
            << za::WideToUtf8(row.failing.c_str());
        std::string native;
        za::NativePath::ToNativeText(backupFolder.c_str(), native);
        EXPECT_TRUE(fs::exists(native + "/Game.zproj"));
        EXPECT_FALSE(fs::exists(native + "/Events/A.zwu"));
    }
}

TEST(ProjectBackup, TakesTheRelativePathByThePrefix)
{
    const struct
    {
        const wchar_t* folder;
        const wchar_t* document;
        const wchar_t* relative; // null: refused
    } rows[] = {
        {L"C:/P", L"C:/P/Events/Default Work Unit.zwu", L"Events/Default Work Unit.zwu"},
        {L"C:/P", L"C:\\P\\Game.zproj", L"Game.zproj"},
        {L"C:\\P\\", L"C:\\P\\Game.zproj", L"Game.zproj"},
        {L"C:/P", L"C:/PX/Game.zproj", nullptr},
        {L"C:/P", L"C:/Q/Game.zproj", nullptr},
        {L"C:/P", L"C:/P", nullptr},
        {L"C:/P", L"C:/P/", nullptr},
        {L"C:/P", L"C:/P/../Q/Game.zproj", nullptr},
        {L"C:/P", L"C:/P/Events/../../Q.zwu", nullptr},
        {L"C:/P", L"C:/P/..", nullptr},
        {L"C:/P", L"C:/P/..x/Game.zproj", L"..x/Game.zproj"},
        {L"", L"Game.zproj", nullptr},
    };
    for (const auto& row : rows)
    {
        CStdStr<wchar_t> relative = L"untouched";
        const bool bTaken = ProjectBackup::RelativeToFolder(row.folder, row.document, relative);
        EXPECT_EQ(bTaken, row.relative != nullptr) << za::WideToUtf8(row.document);
        EXPECT_EQ(std::wstring(relative), row.relative ? row.relative : L"untouched") << za::WideToUtf8(row.document);
    }
}
