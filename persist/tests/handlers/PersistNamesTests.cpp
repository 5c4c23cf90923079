#include <gtest/gtest.h>

#include "persist/handlers/PersistNames.h"

TEST(PersistNames, ActionTypesByScopeAndAction)
{
    const PersistNames::ActionTypeTable& actions = PersistNames::GetActionTypeTable();
    EXPECT_EQ(56u, actions.size());
    struct Case
    {
        const char* scope;
        const char* action;
        int type; // -1: not in the table
    };
    const Case cases[] = {{"None", "None", 0},
                          {"One", "Play", 1},
                          {"All", "UnMute", 6},
                          {"AllExcept", "UnMute", 6},
                          {"All", "Mute", -1},
                          {"All", "SetState", 22},
                          {"One", "SetState", 22},
                          {"AllExcept", "SetState", -1},
                          {"One", "ChangeBusVolume", 11},
                          {"One", "ChangeVolume", 12},
                          {"All", "ResetBusVolume", 15},
                          {"AllExcept", "ResetVolume", 17},
                          {"One", "ResetPlaylist", 42},
                          {"one", "Play", -1},
                          {"None", "Play", -1}};
    for (const Case& c : cases)
    {
        const auto found = actions.find({c.scope, c.action});
        EXPECT_EQ(c.type, found == actions.end() ? -1 : static_cast<int>(found->second)) << c.scope << " " << c.action;
    }
}

TEST(PersistNames, FadeDirectionsAndMessageNamesByNumber)
{
    const auto& fades = PersistNames::GetFadeDirectionTable();
    EXPECT_EQ(27u, fades.size());
    EXPECT_EQ(1u, fades.at(1));
    EXPECT_EQ(1u, fades.at(38));
    EXPECT_EQ(0u, fades.at(2));
    EXPECT_EQ(0u, fades.at(39));
    EXPECT_EQ(0u, fades.count(20)) << "UseState has no fade";

    const auto& messages = PersistNames::GetMessageIdNameTable();
    EXPECT_EQ(38u, messages.size());
    EXPECT_EQ("", messages.at(0));
    EXPECT_EQ("WritingZorrinIDsFileFailed", messages.at(12));
    EXPECT_EQ("NoSupportedAudioDevice", messages.at(37));
    EXPECT_EQ(0u, messages.count(38));
}

TEST(PersistNames, SeveritiesAndInternedNames)
{
    EXPECT_EQ(0, PersistNames::SeverityFromText(L"Message"));
    EXPECT_EQ(3, PersistNames::SeverityFromText(L"FatalError"));
    EXPECT_EQ(-1, PersistNames::SeverityFromText(L"error"));
    EXPECT_EQ(-1, PersistNames::SeverityFromText(nullptr));
    // Interned: the same handle as any other "Curve" text, so look-ups compare by identity.
    EXPECT_EQ(ROString("Curve").c_str(), PersistNames::CurveElement().c_str());
    EXPECT_STREQ("UnknownBasePlatform", PersistNames::UnknownBasePlatform().c_str());
}
