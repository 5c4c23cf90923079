#include "core/services/log/LogCentralApi.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "base/data/JsonHelpers.h"
#include "common/LogTestDoubles.h"

namespace
{
ILogCentral::Item MakeItem(const char* in_szId)
{
    ILogCentral::Item item;
    item.time = 1600000000;
    item.severity = ILogCentral::Warning;
    item.messageId = ROString(in_szId);
    item.message = L"Tab\there \"quoted\"";
    return item;
}
} // namespace

// The JSON text of each key's value (key order is not meaningful).
std::map<std::string, std::string> Fields(const DvJsonBase& in_json)
{
    std::map<std::string, std::string> fields;
    for (const auto& [key, value] : in_json.GetMap())
        fields[key.c_str()] = za::JsonHelpers::ToString(value);
    return fields;
}

TEST(LogCentralApi, EntryWithoutPlatformOrParametersHasFourKeys)
{
    for (const char* szId : {"MediaNotFound", "None", ""})
    {
        const std::string expectedId = std::string(szId) == "MediaNotFound" ? "\"MediaNotFound\"" : "\"\"";
        EXPECT_EQ(Fields(LogCentralApi::ToJson(MakeItem(szId))),
                  (std::map<std::string, std::string>{{"message", "\"Tab\\there \\\"quoted\\\"\""},
                                                      {"messageId", expectedId},
                                                      {"severity", "\"Warning\""},
                                                      {"time", "1600000000"}}))
            << szId;
    }
}

TEST(LogCentralApi, PlatformAndParametersWhenPresent)
{
    zatest::FakeProjectManager projects;
    projects.platforms[0x12] = L"Linux";
    ILogCentral::Item item = MakeItem("X");
    item.platform.Data1 = 0x12;
    item.parameters.emplace_back(new zatest::TextParameter(L"a"));
    item.parameters.emplace_back(new zatest::TextParameter(L"b"));
    const DvJsonBase json = LogCentralApi::ToJson(item);
    const DvJsonBase::MapType& map = json.GetMap();
    ASSERT_EQ(map.count(ROString("platform")), 1u);
    EXPECT_EQ(Fields(map.at(ROString("platform"))),
              (std::map<std::string, std::string>{{"id", "\"{00000012-0000-0000-0000-000000000000}\""},
                                                  {"name", "\"Linux\""}}));
    EXPECT_EQ(za::JsonHelpers::ToString(map.at(ROString("parameters"))), "[\"a\",\"b\"]");

    // A platform the project does not know is left out.
    item.platform.Data1 = 0x13;
    EXPECT_EQ(LogCentralApi::ToJson(item).GetMap().count(ROString("platform")), 0u);
}

TEST(LogCentralApi, ChannelNames)
{
    const char* const names[] = {"soundbankGenerate", "conversion", "copyPlatformSettings", "zaapi",
                                 "general",           "projectLoad", "import"};
    for (int channel = 0; channel < 7; ++channel)
    {
        const CStdStr<wchar_t> name = LogCentralApi::GetStringFromChannel(static_cast<ILogCentral::Channel>(channel));
        EXPECT_EQ(name, CStdStr<wchar_t>(std::string(names[channel])));
        EXPECT_EQ(LogCentralApi::GetChannelFromString(name), channel);
    }
    EXPECT_TRUE(LogCentralApi::GetStringFromChannel(static_cast<ILogCentral::Channel>(7)).empty());
    EXPECT_TRUE(LogCentralApi::GetStringFromChannel(ILogCentral::NoChannel).empty());
    EXPECT_EQ(LogCentralApi::GetChannelFromString(L"SoundbankGenerate"), ILogCentral::NoChannel);
    EXPECT_EQ(LogCentralApi::GetChannelFromString(L""), ILogCentral::NoChannel);
}
