#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include <libxml/tree.h>
#include <sys/resource.h>

#include "common/PersistTestDoubles.h"
#include "core/services/loadlog/IProjectLoadLogger.h"
#include "persist/service/MigrationStepTable.h"
#include "persist/service/ProjectMigration.h"
#include "persist/service/XmlRewriting.h"

using namespace ptest;
namespace fs = std::filesystem;

namespace
{
std::string MigrationText(const std::string& in_version, const std::string& in_content = "")
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ZorrinDocument Type=\"WorkUnit\" SchemaVersion=\"" +
           in_version + "\">" + in_content + "</ZorrinDocument>\n";
}

class RecordingLogger : public IProjectLoadLogger
{
public:
    const std::vector<LoggedItem>& GetLoggedItems() const override { return m_items; }
    bool AddEntry(const ROString& in_name, const SubItems& in_subItems) override
    {
        std::string line = in_name.c_str();
        for (const auto& pItem : in_subItems)
            line += " " + za::WideToUtf8(pItem->GetString().c_str());
        m_lines.push_back(line);
        return true;
    }
    std::vector<LoggedItem> m_items;
    std::vector<std::string> m_lines;
};

// What the test steps saw: per call the target and each document's version at that moment.
struct StepRecord
{
    int target;
    std::vector<int> versions;
};
std::vector<StepRecord> g_steps;
int g_failAt = 0;
std::string g_grow; // a document path whose tree the step to 97 makes large

bool TestStep(int in_target, MigrationContext& io_context)
{
    StepRecord record{in_target, {}};
    for (const MigrationDocument& document : io_context.documents)
        record.versions.push_back(document.version);
    g_steps.push_back(record);
    if (in_target == g_failAt)
    {
        io_context.errorText = L"step failed";
        return false;
    }
    for (MigrationDocument& document : io_context.documents)
    {
        xmlNode* pRoot = xmlDocGetRootElement(document.document.get());
        if (in_target == 97)
            xmlNewChild(pRoot, nullptr, reinterpret_cast<const xmlChar*>("Migrated"), nullptr);
        if (in_target == 97 && !g_grow.empty() && XmlRewriting::ToUtf8(document.path).find(g_grow) != std::string::npos)
        {
            const std::string big(256 * 1024, 'x');
            xmlNewTextChild(pRoot, nullptr, reinterpret_cast<const xmlChar*>("Big"),
                            reinterpret_cast<const xmlChar*>(big.c_str()));
        }
    }
    return true;
}

std::vector<MigrationStepEntry> TestSteps()
{
    std::vector<MigrationStepEntry> steps;
    for (int target = 57; target <= 97; ++target)
        steps.push_back({target, &TestStep});
    return steps;
}

class ProjectMigrationTest : public ::testing::Test
{
protected:
    ProjectMigrationTest()
    {
        g_steps.clear();
        g_failAt = 0;
        g_grow.clear();
        fs::create_directories(m_dir.Sub("Schemas"));
        fs::create_directories(m_dir.Sub("P/Events"));
        // The frame's schema stands for the schema of every older version.
        for (int version = 56; version <= 97; ++version)
            fs::copy_file(ShippedSchemaNative(),
                          m_dir.Sub("Schemas/ObjectDataSchema." + std::to_string(version) + ".xsd"));
    }

    std::string Add(const std::string& in_relative, const std::string& in_text)
    {
        const std::string native = m_dir.Sub("P/" + in_relative);
        WriteFile(native, in_text);
        m_documents.push_back(WinText(native));
        return native;
    }

    bool Migrate(int in_version, CStdStr<wchar_t>& out_error)
    {
        const ProjectMigration migration(m_steps, WinText(m_dir.Sub("Schemas")) + L"\\",
                                         WinText(m_dir.Sub("P/.backup/now")));
        return migration.Run(in_version, WinText(m_dir.Sub("P/Game.zproj")), m_documents, this, &m_logger, out_error);
    }

    zatest::TempDir m_dir;
    std::vector<MigrationStepEntry> m_steps = TestSteps();
    std::vector<CStdStr<wchar_t>> m_documents;
    RecordingLogger m_logger;
};
} // namespace

TEST_F(ProjectMigrationTest, RunsEveryStepAboveTheProjectVersion)
{
    const std::string project = Add("Game.zproj", MigrationText("80"));
    const std::string workUnit = Add("Events/Default Work Unit.zwu", MigrationText("85", "<Things/>"));
    CStdStr<wchar_t> error;
    ASSERT_TRUE(Migrate(80, error)) << za::WideToUtf8(error.c_str());

    ASSERT_EQ(g_steps.size(), 17u);
    std::vector<std::string> expectedLog;
    for (int i = 0; i < 17; ++i)
    {
        const int target = 81 + i;
        EXPECT_EQ(g_steps[i].target, target);
        // Each document follows once the steps reach its own version.
        EXPECT_EQ(g_steps[i].versions, (std::vector<int>{target - 1, std::max(target - 1, 85)}));
        expectedLog.push_back("Migration_StepCompleted " + std::to_string(target));
    }
    EXPECT_EQ(m_logger.m_lines, expectedLog);

    EXPECT_EQ(ReadFile(project),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<ZorrinDocument Type=\"WorkUnit\" SchemaVersion=\"97\"><Migrated/></ZorrinDocument>\n");
    EXPECT_NE(ReadFile(workUnit).find("SchemaVersion=\"97\"><Things/><Migrated/>"), std::string::npos);
    EXPECT_EQ(FolderEntries(m_dir.Sub("P/Events")), std::vector<std::string>{"Default Work Unit.zwu"});
}

TEST_F(ProjectMigrationTest, AFailingStepWritesNothing)
{
    const std::string project = Add("Game.zproj", MigrationText("80"));
    const std::string workUnit = Add("Events/Default Work Unit.zwu", MigrationText("85"));
    g_failAt = 90;
    CStdStr<wchar_t> error;
    EXPECT_FALSE(Migrate(80, error));
    EXPECT_EQ(std::wstring(error), L"step failed");
    EXPECT_EQ(g_steps.back().target, 90);
    EXPECT_EQ(m_logger.m_lines.size(), 9u);
    EXPECT_EQ(ReadFile(project), MigrationText("80"));
    EXPECT_EQ(ReadFile(workUnit), MigrationText("85"));

    // A step the product does not have yet fails the same way.
    m_steps[95 - 57].step = nullptr;
    g_failAt = 0;
    EXPECT_FALSE(Migrate(80, error));
    EXPECT_EQ(std::wstring(error), L"The migration step to schema version 95 is not available");
    EXPECT_EQ(ReadFile(project), MigrationText("80"));
}

TEST_F(ProjectMigrationTest, DocumentsThatCannotBeUpgradedAreNamedByTheirFault)
{
    const struct
    {
        std::string text;
        const wchar_t* error; // null: the validator's message
    } rows[] = {
        {"<ZorrinDocument Type=\"WorkUnit\" SchemaVersion=\"80\">", L"Document failed to load"},
        {"<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY e SYSTEM \"http://example.invalid/x\">]><d>&e;</d>",
         L"Document contains no schema version"},
        {"<ZorrinDocument Type=\"WorkUnit\"/>", L"Document contains no schema version"},
        {"<ZorrinDocument Type=\"WorkUnit\" SchemaVersion=\"\"/>", L"Document contains no schema version"},
        {"<ZorrinDocument SchemaVersion=\"80\"/>", nullptr},
    };
    for (const auto& row : rows)
    {
        m_documents.clear();
        const std::string good = Add("Game.zproj", MigrationText("80"));
        const std::string bad = Add("Events/Bad.zwu", row.text);
        CStdStr<wchar_t> error;
        EXPECT_FALSE(Migrate(80, error)) << row.text;
        if (row.error)
            EXPECT_EQ(std::wstring(error), row.error) << row.text;
        else
            EXPECT_NE(std::wstring(error).find(L"'Type' is required"), std::wstring::npos)
                << za::WideToUtf8(error.c_str());
        EXPECT_TRUE(g_steps.empty());
        EXPECT_EQ(ReadFile(good), MigrationText("80"));
        EXPECT_EQ(ReadFile(bad), row.text);
    }
}

TEST_F(ProjectMigrationTest, ProjectsOlderThan56AreRefusedUntouched)
{
    const std::string project = Add("Game.zproj", MigrationText("55"));
    CStdStr<wchar_t> error;
    EXPECT_FALSE(Migrate(55, error));
    EXPECT_EQ(std::wstring(error), L"Migration of pre-2013.1 projects is not supported on Linux: please migrate "
                                   L"project using Zorrin Authoring for Windows");
    EXPECT_TRUE(g_steps.empty());
    EXPECT_EQ(ReadFile(project), MigrationText("55"));
}

TEST_F(ProjectMigrationTest, AFailedSaveLeavesEachFileOldOrNew)
{
    const std::string first = Add("Game.zproj", MigrationText("96"));
    const std::string big = Add("Events/Big.zwu", MigrationText("96"));
    const std::string last = Add("Events/Last.zwu", MigrationText("96"));
    g_grow = "Big.zwu";

    // Files may not grow past 64 KiB while the migration writes: the large document fails.
    struct rlimit previous;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    struct rlimit limited = previous;
    limited.rlim_cur = 64 * 1024;
    auto* pPreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    CStdStr<wchar_t> error;
    const bool bMigrated = Migrate(96, error);
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, pPreviousHandler);

    EXPECT_FALSE(bMigrated);
    const std::string text = za::WideToUtf8(error.c_str());
    EXPECT_NE(text.find(big), std::string::npos) << text;
    EXPECT_NE(text.find(m_dir.Sub("P/.backup/now")), std::string::npos) << text;
    EXPECT_EQ(ReadFile(big), MigrationText("96"));
    EXPECT_NE(ReadFile(first).find("SchemaVersion=\"97\"><Migrated/>"), std::string::npos);
    EXPECT_NE(ReadFile(last).find("SchemaVersion=\"97\"><Migrated/>"), std::string::npos);
    EXPECT_EQ(FolderEntries(m_dir.Sub("P/Events")), (std::vector<std::string>{"Big.zwu", "Last.zwu"}));
}

TEST(MigrationStepTable, HoldsOneEntryPerVersionFrom57To97)
{
    const auto table = MigrationStepTable::Get();
    ASSERT_EQ(table.size(), 41u);
    for (std::size_t u = 0; u < table.size(); ++u)
        EXPECT_EQ(table[u].targetVersion, static_cast<int>(57 + u));
}
