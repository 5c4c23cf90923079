// The project-load logger: collecting, the unknown-platform summaries and the hand-over to the
// central log's "projectLoad" channel.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/strings/Utf8.h"
#include "common/LogTestDoubles.h"
#include "core/objectmodel/ZTestObject.h"
#include "core/services/loadlog/ProjectLoadLogSubItems.h"
#include "core/services/loadlog/ProjectLoadLogger.h"
#include "core/services/log/LogCentral.h"
#include "core/services/log/LogCentralUserPref.h"

namespace
{
class NamedLoadLogObject : public ZTestObject
{
public:
    explicit NamedLoadLogObject(const wchar_t* in_szName) : ZTestObject(ZObjectType_Sound), m_name(in_szName) {}
    const CStdStr<wchar_t>& GetName() const override { return m_name; }
    CStdStr<wchar_t> m_name;
};

IProjectLoadLogger::SubItems LoadLoggerTexts(std::initializer_list<const wchar_t*> in_texts)
{
    IProjectLoadLogger::SubItems items;
    for (const wchar_t* szText : in_texts)
        items.emplace_back().Attach(new ProjectLoadLogSubItems::StringLogSubItem(szText));
    return items;
}

class ProjectLoadLoggerTest : public testing::Test
{
protected:
    ProjectLoadLoggerTest()
    {
        m_projects.m_pProject = &m_project;
        LogCentralUserPref::ResetCache();
        m_pLog = new LogCentral();
        m_pLog->Init();
    }
    ~ProjectLoadLoggerTest() override
    {
        m_logger.Term();
        m_pLog->Term();
        m_pLog->Destroy();
        LogCentralUserPref::ResetCache();
    }

    struct Entry
    {
        std::string id;
        std::string text;
        std::vector<std::string> parameters;
    };
    std::vector<Entry> Entries()
    {
        std::vector<Entry> entries;
        const std::vector<ILogCentral::Item>* pItems = m_pLog->LockItems(ILogCentral::ProjectLoad);
        for (const ILogCentral::Item& item : *pItems)
        {
            Entry& entry = entries.emplace_back();
            entry.id = item.messageId.c_str();
            entry.text = za::WideToUtf8(item.message.c_str(), item.message.size());
            for (const auto& pParameter : item.parameters)
            {
                const CStdStr<wchar_t> text = pParameter->GetString();
                entry.parameters.push_back(za::WideToUtf8(text.c_str(), text.size()));
            }
        }
        m_pLog->UnlockItems(ILogCentral::ProjectLoad);
        return entries;
    }

    zatest::FakeNotifyMgr m_notify;
    zatest::FakeGlobalProps m_props{0};
    zatest::FakeProject m_project;
    zatest::FakeProjectManager m_projects;
    zatest::FakeUserPreferences m_prefs;
    LogCentral* m_pLog = nullptr;
    ProjectLoadLogger m_logger;
};

TEST_F(ProjectLoadLoggerTest, CollectsOnlyBetweenStartAndFlush)
{
    const ROString id("Migration_FileDeleted");
    EXPECT_FALSE(m_logger.AddEntry(id, LoadLoggerTexts({L"before"})));
    m_logger.StartLogging();
    EXPECT_TRUE(m_logger.IsLogging());
    EXPECT_TRUE(m_logger.AddEntry(id, LoadLoggerTexts({L"a.zwu"})));
    EXPECT_FALSE(m_logger.AddEntry(ROString("NoSuchLoadMessage"), {}));
    EXPECT_TRUE(m_logger.IsLogEmpty());
    m_logger.FlushPendingEntries();
    EXPECT_FALSE(m_logger.IsLogging());
    EXPECT_FALSE(m_logger.AddEntry(id, LoadLoggerTexts({L"after"})));

    const std::vector<Entry> entries = Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].id, "Migration_FileDeleted");
    EXPECT_EQ(entries[0].text, "The file 'a.zwu' was deleted during the migration of your project. If your project is "
                               "under source control, remember to delete this file.");
    EXPECT_FALSE(m_logger.IsLogEmpty());
    EXPECT_EQ(m_logger.GetLoggedItems().size(), 1u); // kept for the loader until cleared
}

TEST_F(ProjectLoadLoggerTest, UnknownPlatformsAreSummarisedOnceEach)
{
    m_logger.StartLogging();
    m_logger.AddUnknownPlatform(L"XboxOne");
    m_logger.AddUnknownPlatform(L"PS4");
    m_logger.AddUnknownPlatform(L"XboxOne");
    m_logger.AddBasePlatformUsedForUnknownPlatform(L"Windows", L"Custom B");
    m_logger.AddBasePlatformUsedForUnknownPlatform(L"Windows", L"Custom A");
    m_logger.AddBasePlatformUsedForUnknownPlatform(L"Android", L"Custom C");
    m_logger.FlushPendingEntries();

    const std::vector<Entry> entries = Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].id, "UnknownCustomPlatform");
    EXPECT_EQ(entries[0].text.rfind("Properties related to Platform(s) \"'PS4, XboxOne'\" were detected", 0), 0u);
    EXPECT_EQ(entries[1].id, "UnknownCustomPlatformToBasePlatform");
    EXPECT_EQ(entries[1].text, "Platform(s) \"'Custom A, Custom B, Custom C'\" Could not be found. Properties related "
                               "were added to platform \"'Android, Windows'\"");

    // The sets were emptied: a second load starts without them.
    m_logger.ClearPendingEntries();
    m_logger.StartLogging();
    m_logger.FlushPendingEntries();
    EXPECT_TRUE(Entries().empty());
}

TEST_F(ProjectLoadLoggerTest, IgnoredMessagesStayPendingAndObjectsBecomeParameters)
{
    LogCentralUserPref::SetLogCentralIgnoreItems(ILogCentral::ProjectLoad, {ROString("ProjectAlreadyOpened")});
    CSmartPtr<NamedLoadLogObject> pObject;
    pObject.Attach(new NamedLoadLogObject(L"Step"));

    m_logger.StartLogging();
    m_logger.AddEntry(ROString("ProjectAlreadyOpened"), {});
    IProjectLoadLogger::SubItems items(2);
    items[0].Attach(new ProjectLoadLogSubItems::ZObjectLogSubItem(pObject.Get(), true));
    items[1].Attach(new ProjectLoadLogSubItems::ZObjectLogSubItem(nullptr, true));
    m_logger.AddEntry(ROString("MissingDefaultWU"), items);
    m_logger.FlushPendingEntries();

    const std::vector<Entry> entries = Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].id, "MissingDefaultWU");
    EXPECT_EQ(entries[0].text, "The default work unit '\\Step' is missing.  It has been created. If your project is "
                               "under source control, remember to add this file.");
    EXPECT_EQ(entries[0].parameters, (std::vector<std::string>{"Step"})); // none for the null object
    EXPECT_EQ(m_logger.GetLoggedItems().size(), 2u); // the ignored one too, for the loader
}

TEST_F(ProjectLoadLoggerTest, ClearingTheLogAndThePendingListAreIndependent)
{
    m_logger.StartLogging();
    m_logger.AddEntry(ROString("MissingDefaultConversion"), {});
    m_logger.FlushPendingEntries();
    m_logger.ClearPendingEntries();
    EXPECT_TRUE(m_logger.GetLoggedItems().empty());
    EXPECT_EQ(Entries().size(), 1u);

    m_logger.StartLogging();
    EXPECT_TRUE(m_logger.IsLogEmpty());
    m_logger.SetMigratedFromVersion(96);
    m_logger.AddEntry(ROString("MissingDefaultConversion"), {});
    m_logger.FlushPendingEntries();
    EXPECT_TRUE(m_logger.WasMigrated());
    EXPECT_EQ(m_logger.GetMigratedFromVersion(), 96);
    m_logger.ClearLog();
    EXPECT_TRUE(m_logger.IsLogEmpty());
    EXPECT_FALSE(m_logger.WasMigrated());
    EXPECT_EQ(m_logger.GetLoggedItems().size(), 1u);
}
} // namespace
