#include "core/services/log/LogCentralUserPref.h"

#include <gtest/gtest.h>

#include "common/LogTestDoubles.h"

using LogCentralUserPref::IdSet;

namespace
{
class IgnoreListTest : public testing::Test
{
protected:
    IgnoreListTest() { LogCentralUserPref::ResetCache(); }
    ~IgnoreListTest() override { LogCentralUserPref::ResetCache(); }

    static bool Ignored(int in_iChannel, const char* in_szId)
    {
        return LogCentralUserPref::IsLogCentralItemIgnored(static_cast<ILogCentral::Channel>(in_iChannel),
                                                           ROString(in_szId));
    }

    zatest::FakeUserPreferences m_prefs;
};
} // namespace

TEST_F(IgnoreListTest, DefaultsApplyUntilAValueIsStored)
{
    EXPECT_TRUE(Ignored(3, "WampInvoke"));
    EXPECT_TRUE(Ignored(3, "WampServerStarted"));
    EXPECT_TRUE(Ignored(4, "Skin_UnknownBitmap"));
    EXPECT_TRUE(Ignored(4, "CommandMgr_SessionCommandLoaded"));
    EXPECT_FALSE(Ignored(4, "WampInvoke"));
    for (int channel : {-2, -1, 0, 1, 2, 5, 6, 7})
        EXPECT_FALSE(Ignored(channel, "WampInvoke")) << channel;
    EXPECT_EQ(LogCentralUserPref::GetDefaultIgnoreItems(ILogCentral::Zaapi).size(), 6u);
    EXPECT_EQ(LogCentralUserPref::GetDefaultIgnoreItems(ILogCentral::General).size(), 4u);
    EXPECT_TRUE(LogCentralUserPref::GetDefaultIgnoreItems(static_cast<ILogCentral::Channel>(9)).empty());

    // A stored empty value means nothing is ignored: the defaults do not come back.
    m_prefs.values[L"LogCentralUserPref|LogCentralIgnoreItemsZAAPI"] = L"";
    m_prefs.values[L"LogCentralUserPref|LogCentralIgnoreItemsImport"] = L"A,,B,";
    LogCentralUserPref::ResetCache();
    EXPECT_FALSE(Ignored(3, "WampInvoke"));
    IdSet import;
    LogCentralUserPref::GetLogCentralIgnoreItems(ILogCentral::Import, import);
    EXPECT_EQ(import, (IdSet{ROString("A"), ROString(""), ROString("B")}));
}

TEST_F(IgnoreListTest, SetStoresUnderTheChannelKey)
{
    LogCentralUserPref::SetLogCentralIgnoreItems(ILogCentral::ProjectLoad, {ROString("X"), ROString("Y")});
    EXPECT_TRUE(Ignored(5, "X"));
    const CStdStr<wchar_t> stored = m_prefs.values[L"LogCentralUserPref|LogCentralIgnoreItemsProjectLoad"];
    EXPECT_TRUE(stored == L"X,Y" || stored == L"Y,X");

    IdSet untouched{ROString("keep")};
    LogCentralUserPref::GetLogCentralIgnoreItems(static_cast<ILogCentral::Channel>(7), untouched);
    EXPECT_EQ(untouched.size(), 1u);
    LogCentralUserPref::SetLogCentralIgnoreItems(static_cast<ILogCentral::Channel>(7), {ROString("Z")});
    EXPECT_EQ(m_prefs.values.size(), 1u);
}

TEST_F(IgnoreListTest, BankAndConversionShareTheProjectList)
{
    // No project: nothing ignored, nothing stored.
    LogCentralUserPref::SetLogCentralIgnoreItems(ILogCentral::SoundBankGeneration, {ROString("M")});
    EXPECT_FALSE(Ignored(0, "M"));

    zatest::FakeProject project;
    zatest::FakeProjectManager projects;
    projects.m_pProject = &project;
    LogCentralUserPref::SetLogCentralIgnoreItems(ILogCentral::SoundBankGeneration, {ROString("M")});
    EXPECT_TRUE(project.bModified);
    EXPECT_TRUE(Ignored(0, "M"));
    EXPECT_TRUE(Ignored(1, "M"));
    EXPECT_TRUE(m_prefs.values.empty());
}
