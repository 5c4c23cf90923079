#include "core/repository/helpers/ObjectActions.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/strings/Utf8.h"

namespace
{
std::string ActionText(const CStdStr<wchar_t>& in_text)
{
    return za::WideToUtf8(in_text.c_str(), in_text.size());
}

TEST(ObjectActions, ListAppendsEveryActionOnce)
{
    std::vector<ROString> actions{ROString("Kept1"), ROString("Kept2")};
    ObjectActions::GetActions(actions);
    ASSERT_EQ(actions.size(), 13u);
    EXPECT_EQ(actions[0], ROString("Kept1"));
    EXPECT_EQ(actions[1], ROString("Kept2"));
    for (const char* pszId :
         {"ToggleMute", "ToggleSolo", "Inspect", "TransportPlay", "TransportPlayDirectly", "TransportPlayStop",
          "TransportStop", "Delete", "Rename", "PassMidiNote", "PassMidiMessage"})
        EXPECT_EQ(std::count(actions.begin() + 2, actions.end(), ROString(pszId)), 1) << pszId;
}

TEST(ObjectActions, DisplayNames)
{
    const std::pair<const ROString*, const char*> cases[] = {
        {&ObjectActions::ToggleMute, "Mute"},
        {&ObjectActions::TransportPlayDirectly, "Play - Bypass properties"},
        {&ObjectActions::TransportPlayStop, "Play/Stop"},
        {&ObjectActions::PassMidiMessage, "Pass MIDI message"},
    };
    for (const auto& [pAction, pszName] : cases)
    {
        CStdStr<wchar_t> name;
        ObjectActions::GetDisplayName(*pAction, name);
        EXPECT_EQ(ActionText(name), pszName);
    }
    CStdStr<wchar_t> kept(L"unchanged");
    ObjectActions::GetDisplayName(ROString("NoSuchAction"), kept);
    ObjectActions::GetDisplayName(ROString(), kept);
    EXPECT_EQ(ActionText(kept), "unchanged");
}
} // namespace
