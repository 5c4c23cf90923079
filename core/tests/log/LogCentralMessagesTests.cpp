#include "core/services/log/LogCentralMessages.h"

#include <gtest/gtest.h>

#include "base/strings/Utf8.h"
#include "core/services/log/LogCentralMessageTables.h"

using LogCentralMessages::Definition;

TEST(LogCentralMessages, CatalogueHoldsTheCoreDefinitionsByChannel)
{
    EXPECT_EQ(LogCentralMessages::GetMessages(ILogCentral::General).size(), 30u);
    // Bank generation messages have no fixed channel ("InvalidEventAction" may
    // belong to the project-load messages, which register first).
    EXPECT_GE(LogCentralMessages::GetMessages(ILogCentral::NoChannel).size(), 39u);
    EXPECT_EQ(LogCentralMessages::Find(ROString("MediaDuplicated"))->m_eChannel, ILogCentral::NoChannel);
    for (int channel : {0, 1, 2, 3, 6})
        EXPECT_TRUE(LogCentralMessages::GetMessages(static_cast<ILogCentral::Channel>(channel)).empty()) << channel;

    const Definition* pDefinition = LogCentralMessages::Find(ROString("PluginMgr_PluginInvalidID"));
    ASSERT_NE(pDefinition, nullptr);
    EXPECT_EQ(pDefinition->m_eSeverity, ILogCentral::Error);
    EXPECT_EQ(pDefinition->m_eChannel, ILogCentral::General);
    EXPECT_EQ(za::WideToUtf8(pDefinition->m_text.c_str()), "Plug-in Manager: out-of-range plug-in ID [0,32767]");
    EXPECT_FALSE(pDefinition->m_bFlag);
    EXPECT_EQ(LogCentralMessages::Find(ROString("NoSuchId")), nullptr);
}

TEST(LogCentralMessages, FirstRegistrationOfAnIdWins)
{
    const Definition* pFirst = LogCentralMessages::Find(ROString("MediaNotFound"));
    ASSERT_NE(pFirst, nullptr);
    const std::size_t count = LogCentralMessages::GetMessages().size();
    const Definition later(ROString("MediaNotFound"), ILogCentral::Message, L"later", ILogCentral::General, false);
    EXPECT_EQ(LogCentralMessages::Find(ROString("MediaNotFound")), pFirst);
    EXPECT_EQ(LogCentralMessages::GetMessages().size(), count);
    // The later one is a valid object of its own, and converts to its id.
    const ROString& id = later;
    EXPECT_EQ(id, ROString("MediaNotFound"));
    // Static, as definitions are: the catalogue keeps pointing at it.
    static const Definition fresh(ROString("TestOnly_NewId"), ILogCentral::Warning, L"new", ILogCentral::Import, false);
    EXPECT_EQ(LogCentralMessages::Find(ROString("TestOnly_NewId")), &fresh);
}
