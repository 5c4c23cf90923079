// The project-load entries the object base writes: their catalogue texts, their sub-items and
// the logger's refusal when it is not logging.
#include "core/objectmodel/ObjectLoadLog.h"

#include <gtest/gtest.h>

#include "common/KernelTestDoubles.h"
#include "common/ProjectTestDoubles.h"
#include "core/services/loadlog/ProjectLoadLogSubItems.h"
#include "core/tests/plugins/PluginTestObject.h"

namespace
{
class LoadLog : public ktest::KernelFixture
{
protected:
    std::vector<std::string>& Lines() { return m_env.m_log; }
    const IProjectLoadLogger::LoggedItem& Last() { return m_env.m_logger.m_items.back(); }
};

bool WasModified(const IProjectLoadLogger::LoggedItem& in_item, std::size_t in_index)
{
    const auto* pItem = dynamic_cast<const ProjectLoadLogSubItems::ZObjectLogSubItem*>(in_item.subItems[in_index].Get());
    return pItem && pItem->WasModified;
}
} // namespace

TEST_F(LoadLog, PropertyEntriesHaveFourSubItemsAndTheirPlatformFormFive)
{
    // Platforms are named from the open project's list.
    CSmartPtr<IZObject> project = Create(ZObjectType_Project);
    ptest::TestProjects projects;
    projects.m_pProject = dynamic_cast<IZProject*>(project.Get());
    ASSERT_NE(projects.m_pProject, nullptr);
    const GUID windows = projects.m_pProject->AddPlatform(L"Windows", nullptr, GUID{});
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Door");
    ObjectLoadLog::LogDuplicatePropertyValue(sound.Get(), {GUID{}, ROString("Volume")}, za::Variant(6.5f));
    EXPECT_EQ(Last().subItems.size(), 4u);
    ObjectLoadLog::LogDuplicatePropertyValue(sound.Get(), {windows, ROString("Volume")},
                                             za::Variant(std::int32_t(3)));
    EXPECT_EQ(Last().subItems.size(), 5u);
    ObjectLoadLog::LogPlatformSpecifiedForNonPlatformSpecific(sound.Get(), {windows, ROString("Pitch")},
                                                              za::Variant(true));
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "Sound '\\Door' had multiple values for property 'Volume'. Value '6.5' has been discarded.",
                           "Sound '\\Door' had multiple values for property 'Volume' on platform 'Windows'. Value '3' "
                           "has been discarded.",
                           "Sound '\\Door' had a platform-specific property 'Pitch', value 'True'. This type of object "
                           "doesn't have platform-specific values.  The value for all platforms has been used instead."}));
    EXPECT_TRUE(WasModified(Last(), 1));
}

TEST_F(LoadLog, UnknownObjectsAndTheLinkedPlatformHaveFixedTexts)
{
    EXPECT_EQ(ktest::Utf8(ProjectLoadLogSubItems::PlatformLogSubItem(GUID{}).GetString()), "Linked");
    EXPECT_EQ(ktest::Utf8(ProjectLoadLogSubItems::ZObjectLogSubItem(nullptr, false).GetString()), "<UNKNOWN OBJECT>");

    // A reference to a missing target, held for all platforms.
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Door");
    CSmartPtr<IObjectReference> ref;
    ref.Attach(new TestObjectReference(ktest::MakeGuid(9), nullptr));
    ObjectLoadLog::LogReferenceNotFound(sound.Get(), ref.Get());
    ObjectLoadLog::LogInvalidChildType(nullptr, sound.Get());
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"Sound '\\Door' has a '' reference to '' that does not exist, for platform "
                                        "'Linked'. The reference has been removed.",
                                        "Object '<UNKNOWN OBJECT>' cannot have child of type Sound.  The child 'Door' has "
                                        "been discarded."}));
}

TEST_F(LoadLog, AnIdentityConflictMarksOnlyTheObjectThatGotTheNewGuid)
{
    CSmartPtr<IZObject> first = Create(ZObjectType_Sound, L"First");
    CSmartPtr<IZObject> second = Create(ZObjectType_ActorMixer, L"Second");
    ObjectLoadLog::LogObjectIDConflict(second.Get(), first.Get());
    EXPECT_EQ(Lines().back(), "Actor-Mixer '\\Second' has a unique ID conflicting with the already loaded Sound "
                              "'\\First'. It has been assigned a new unique ID.");
    EXPECT_TRUE(WasModified(Last(), 1));
    EXPECT_FALSE(WasModified(Last(), 3));
}

TEST_F(LoadLog, NothingIsKeptWhileTheLoggerIsNotLogging)
{
    m_env.m_logger.m_bLogging = false;
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Door");
    ObjectLoadLog::LogShortIDConflict(sound.Get());
    CSmartPtr<IObjectReference> ref;
    ref.Attach(new TestObjectReference(ktest::MakeGuid(9), nullptr));
    ObjectLoadLog::LogInvalidReference(sound.Get(), {GUID{}, ROString("OutputBus")}, ref.Get());
    EXPECT_TRUE(Lines().empty());
    EXPECT_FALSE(ObjectLoadLog::IsLogging());
}
