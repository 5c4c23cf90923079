// The message box helper hands everything to the user-interface service unchanged.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "common/KernelTestDoubles.h"
#include "core/api/ZorrinConfig.h"
#include "core/services/DVMessageBox.h"

namespace
{
class MessageBoxRecordingHost : public ktest::TestService, public IUiHost
{
public:
    int MessageBoxEx(const CStdStr<wchar_t>& in_text, const CStdStr<wchar_t>& in_caption, std::uint32_t in_style,
                     std::uintptr_t in_extra) override
    {
        m_text = in_text;
        m_caption = in_caption;
        m_style = in_style;
        m_pKey = reinterpret_cast<const wchar_t*>(in_extra);
        return m_answer;
    }
    bool RunOnMainThread(void (*)(void*), void*, bool) override { return false; }

    std::wstring m_text;
    std::wstring m_caption;
    std::uint32_t m_style = 0;
    const wchar_t* m_pKey = nullptr;
    int m_answer = 1;
};

TEST(DVMessageBox, PassesEverythingToTheHostAndReturnsItsAnswer)
{
    // No user-interface service: no button.
    EXPECT_EQ(DVMessageBox(L"Lost?", 16u, nullptr), 0);

    ktest::TestServiceProvider services;
    MessageBoxRecordingHost host;
    services.Serve(ServiceId::UiHost, &host);

    EXPECT_EQ(DVMessageBox(L"Saved.", 64u, nullptr), 1);
    EXPECT_EQ(host.m_text, L"Saved.");
    EXPECT_EQ(host.m_caption, std::wstring(ZorrinConfig::GetAppName()));
    EXPECT_EQ(host.m_style, 64u);
    EXPECT_EQ(host.m_pKey, nullptr);

    const wchar_t* szKey = L"AskBeforeDelete";
    host.m_answer = 7;
    EXPECT_EQ(DVMessageBox(L"Delete?", L"Objects", 0x1000024u, szKey), 7);
    EXPECT_EQ(host.m_caption, L"Objects");
    EXPECT_EQ(host.m_style, 0x1000024u);
    EXPECT_EQ(host.m_pKey, szKey);
}
} // namespace
