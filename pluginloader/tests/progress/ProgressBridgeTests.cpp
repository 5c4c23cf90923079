// Progress carried between the core and plug-ins of both interfaces.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/ConversionDoubles.h"
#include "pluginloader/progress/ProgressBridges.h"

using Calls = std::vector<std::wstring>;

namespace
{
// A plug-in's progress of either interface, recording what it receives.
class PluginProgress : public DV::Zorrin::IProgress, public DV::Zorrin::Plugin::IProgress
{
public:
    void SetCurrentOperationName(const char16_t* in_pszName) override
    {
        m_calls.push_back(in_pszName == nullptr ? L"name:null" : L"name:" + std::wstring(in_pszName, in_pszName + std::char_traits<char16_t>::length(in_pszName)));
    }
    void SetCurrentOperationName(const char* in_szName) override
    {
        m_calls.push_back(in_szName == nullptr ? L"name:null" : L"name:" + std::wstring(in_szName, in_szName + std::strlen(in_szName)));
    }
    void SetRange(std::uint32_t in_uLow, std::uint32_t in_uHigh) override
    {
        m_calls.push_back(L"range:" + std::to_wstring(in_uLow) + L"-" + std::to_wstring(in_uHigh));
    }
    void NotifyProgress(std::uint32_t in_uPosition) override { m_calls.push_back(L"at:" + std::to_wstring(in_uPosition)); }
    bool IsCancelled() override { return true; }
    void ErrorMessage(const DV::CString& in_message, std::int32_t in_iSeverity) override
    {
        m_calls.push_back(L"error:" + std::wstring(in_message.begin(), in_message.end()) + L"/" + std::to_wstring(in_iSeverity));
    }
    void ErrorMessage(const char* in_szMessage, std::int32_t in_iSeverity) override
    {
        m_calls.push_back(L"error:" + std::wstring(in_szMessage, in_szMessage + std::strlen(in_szMessage)) + L"/" +
                          std::to_wstring(in_iSeverity));
    }
    Calls m_calls;
};

TEST(ProgressBridge, OldPluginReportsIntoTheCore)
{
    test::RecordingProgress core;
    core.m_bCancelled = true;
    ProgressBridge bridge(&core);
    bridge.SetCurrentOperationName(u"Encoding");
    bridge.SetCurrentOperationName(u"");
    bridge.SetCurrentOperationName(nullptr);
    bridge.SetRange(0, 100);
    bridge.NotifyProgress(40);
    EXPECT_TRUE(bridge.IsCancelled());
    bridge.ErrorMessage(u"bad", 2);
    EXPECT_EQ(core.m_calls,
              (Calls{L"name:Encoding", L"clear", L"clear", L"range:0-100", L"at:40", L"cancelled?", L"error:bad/2"}));

    ProgressBridge none(nullptr);
    none.SetCurrentOperationName(u"x");
    none.SetRange(1, 2);
    none.NotifyProgress(1);
    none.ErrorMessage(u"x", 1);
    EXPECT_FALSE(none.IsCancelled());
}

TEST(ProgressBridge, ContainerPluginSetsEvenAnEmptyName)
{
    test::RecordingProgress core;
    ProgressNewBridge bridge(core);
    bridge.SetCurrentOperationName("\xC3\xA9tape");
    bridge.SetCurrentOperationName("");
    bridge.SetCurrentOperationName(nullptr);
    bridge.SetRange(1, 2);
    bridge.NotifyProgress(2);
    EXPECT_FALSE(bridge.IsCancelled());
    bridge.ErrorMessage("bad \xFF", 1);
    EXPECT_EQ(core.m_calls, (Calls{L"name:\u00E9tape", L"name:", L"name:", L"range:1-2", L"at:2", L"cancelled?",
                                   L"error:bad \uFFFD/1"}));
}

TEST(ProgressBridge, CoreReportsIntoAPluginsProgress)
{
    PluginProgress old;
    ProgressHostBridge host(old);
    host.SetCurrentOperationName(L"Step");
    host.ClearCurrentOperationName();
    host.SetRange(0, 9);
    host.NotifyProgress(3);
    EXPECT_TRUE(host.IsCancelled());
    host.ErrorMessage(L"oops", 2);
    EXPECT_EQ(old.m_calls, (Calls{L"name:Step", L"name:null", L"range:0-9", L"at:3", L"error:oops/2"}));

    PluginProgress container;
    ProgressNewHostBridge newHost(container);
    ProgressNewHostBridge copy(newHost);
    copy.SetCurrentOperationName(L"Step");
    copy.ClearCurrentOperationName();
    // A text that is not valid UTF-16 goes as an empty text.
    const wchar_t broken[] = {L'a', 0xD800, 0};
    copy.SetCurrentOperationName(broken);
    copy.ErrorMessage(L"oops", 1);
    EXPECT_TRUE(copy.IsCancelled());
    EXPECT_EQ(container.m_calls, (Calls{L"name:Step", L"name:", L"name:", L"error:oops/1"}));
}
} // namespace
