// The class-information table, its install by the repository, and the categories of objects.
#include "core/repository/helpers/ClassInformationTable.h"

#include <gtest/gtest.h>

#include "common/ObjectHelperDoubles.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objectmodel/ZObjectFactory.h"
#include "core/services/plugins/PluginObjectModelQueries.h"

namespace
{
using ohtest::HelperFixture;
using ohtest::TestFolder;
using ohtest::TestWorkUnit;
using Cat = ZObjectCategories::Category;

class ClassInformation : public HelperFixture
{
};
} // namespace

TEST(ClassInformationTable, ClassIdsComeFromTheTypeTableOnFirstUse)
{
    // No record is asked for first: the table is built by the class-id lookup itself.
    EXPECT_EQ(ZObjectHelpers::GetClassID(ZObjectType_ActorMixer), 0x080010u);
    EXPECT_EQ(ZObjectHelpers::GetClassID(ZObjectType_WorkUnit), 0x190010u);
    EXPECT_EQ(ZObjectHelpers::GetClassID(ZObjectType_Folder), 0x020010u);
    EXPECT_EQ(ZObjectHelpers::GetClassID(ZObjectType_None), 0xFFFFFFFFu);
    EXPECT_EQ(ZObjectHelpers::GetClassID(static_cast<ZObjectType>(47)), 0xFFFFFFFFu);
    EXPECT_EQ(ZObjectHelpers::GetClassID(static_cast<ZObjectType>(77)), 0xFFFFFFFFu);
    EXPECT_FALSE(ZObjectHelpers::IsObjectTypeObsolete(ZObjectType_DialogueEvent));
    EXPECT_TRUE(ZObjectHelpers::IsObjectTypeObsolete(static_cast<ZObjectType>(46)));
    EXPECT_FALSE(ZObjectHelpers::IsObjectTypeObsolete(ZObjectType_UserProjectSettings));

    // Every record's class id is the type table's.
    for (std::int32_t code = 1; code <= kZObjectTypeLast; ++code)
    {
        const auto type = static_cast<ZObjectType>(code);
        if (const ZObjectTypeInfo* pInfo = GetZObjectTypeInfo(type))
        {
            EXPECT_EQ(ZObjectHelpers::GetClassID(type), pInfo->ClassId()) << code;
        }
    }

    // Work units and folders answer their own records: the table keeps a default one for them.
    const ZObjectClassInfo& workUnit = ZObjectHelpers::GetClassInfoW(ZObjectType_WorkUnit);
    EXPECT_EQ(workUnit.classId, 0xFFFFFFFFu);
    EXPECT_TRUE(workUnit.childTypes.empty());
    EXPECT_EQ(ZObjectHelpers::GetClassID(ZObjectType_WorkUnit), 0x190010u);
}

TEST(ClassInformationTable, RecordsCarryTheTypesAndFlagsOfTheirRows)
{
    struct Case
    {
        ZObjectType type;
        std::uint32_t classId;
        std::set<ZObjectType> children;
        std::set<ZObjectType> parents;
        bool playable, playlist, deletable, renamable;
    };
    const Case cases[] = {
        {ZObjectType_Project, 0x030010, {}, {}, false, false, false, false},
        {ZObjectType_Sound,
         0x010010,
         {ZObjectType_AudioFileSource, ZObjectType_SourcePlugin, ZObjectType_ExternalSource},
         {ZObjectType_WorkUnit, ZObjectType_Folder, ZObjectType_ActorMixer, ZObjectType_RandomSequenceContainer,
          ZObjectType_SwitchContainer, ZObjectType_BlendContainer},
         true,
         true,
         true,
         true},
        {ZObjectType_Action,
         0x050010,
         {ZObjectType_EventActionException},
         {ZObjectType_Event},
         false,
         false,
         true,
         false},
        {ZObjectType_MusicTrack,
         0x1C0010,
         {ZObjectType_AudioFileSource, ZObjectType_SourcePlugin, ZObjectType_MidiFileSource},
         {ZObjectType_MusicSegment},
         false,
         true,
         true,
         true},
        {ZObjectType_MidiParameter,
         0x3F0010,
         {},
         {ZObjectType_WorkUnit, ZObjectType_Folder},
         false,
         false,
         false,
         false},
        {ZObjectType_MultiObject, 0x4A0010, {}, {}, false, false, true, true},
    };
    for (const Case& c : cases)
    {
        const ZObjectClassInfo& info = ZObjectHelpers::GetClassInfoW(c.type);
        EXPECT_EQ(info.classId, c.classId) << c.type;
        EXPECT_EQ(info.childTypes, c.children) << c.type;
        EXPECT_EQ(info.parentTypes, c.parents) << c.type;
        EXPECT_EQ(info.flags[ZObjectClassInfo::Flag_Playable] != 0, c.playable) << c.type;
        EXPECT_EQ(info.flags[ZObjectClassInfo::Flag_PlaylistEntry] != 0, c.playlist) << c.type;
        EXPECT_EQ(info.flags[ZObjectClassInfo::Flag_Deletable] != 0, c.deletable) << c.type;
        EXPECT_EQ(info.flags[ZObjectClassInfo::Flag_Renamable] != 0, c.renamable) << c.type;
    }
}

TEST_F(ClassInformation, TheStartedRepositoryAnswersTheObjectKernelFromTheTable)
{
    CSmartPtr<IZObject> mixer = Create(ZObjectType_ActorMixer, L"Mixer");
    CSmartPtr<IZObject> inner = Create(ZObjectType_ActorMixer, L"Inner");
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Sound");
    CSmartPtr<IZObject> bus = Create(ZObjectType_Bus, L"Bus");
    CSmartPtr<IZObject> container = Create(ZObjectType_RandomSequenceContainer, L"Random");

    EXPECT_FALSE(sound->CanAddChild(bus.Get()));
    EXPECT_TRUE(mixer->CanAddChild(sound.Get()));
    ASSERT_TRUE(mixer->AddChild(inner.Get()));
    // The inner mixer may hold mixers, but not its own parent or any ancestor.
    EXPECT_TRUE(inner->GetClassInfo().childTypes.count(ZObjectType_ActorMixer));
    EXPECT_FALSE(inner->CanAddChild(mixer.Get()));
    ASSERT_TRUE(inner->AddChild(container.Get()));
    EXPECT_FALSE(container->CanAddChild(mixer.Get()));

    EXPECT_TRUE(sound->IsPlayable());
    EXPECT_TRUE(sound->IsClassFlagB());
    EXPECT_FALSE(mixer->IsPlayable());
    EXPECT_FALSE(mixer->IsClassFlagB());
    EXPECT_EQ(PluginObjectModelQueries::TypeClassId(ZObjectType_Event), 0x040010u);
    EXPECT_EQ(PluginObjectModelQueries::TypeClassId(static_cast<ZObjectType>(48)), 0u);

    // By type, work units and folders accept each other and what names them as a parent.
    CSmartPtr<TestWorkUnit> workUnit = Make<TestWorkUnit>(L"WU", Cat::ActorMixerHierarchy, false);
    CSmartPtr<TestFolder> folder = Make<TestFolder>(L"Folder", Cat::ActorMixerHierarchy);
    EXPECT_TRUE(workUnit->CanAddChild(folder.Get()));
    EXPECT_TRUE(folder->CanAddChild(sound.Get()));
    EXPECT_TRUE(workUnit->CanAddChild(bus.Get()));
    CSmartPtr<IZObject> action = Create(ZObjectType_Action, L"Action");
    EXPECT_FALSE(workUnit->CanAddChild(action.Get()));

    // Stopping the repository gives the slot back.
    m_pRepository->Term();
    EXPECT_TRUE(sound->CanAddChild(bus.Get()));
}

TEST_F(ClassInformation, CategoriesOfObjects)
{
    const std::vector<Cat>& categories = ZObjectCategories::GetActiveCategories();
    ASSERT_EQ(categories.size(), 21u);
    for (std::size_t u = 0; u < categories.size(); ++u)
        EXPECT_EQ(categories[u], static_cast<Cat>(u + 1));
    EXPECT_EQ(&ZObjectCategories::GetActiveCategories(), &categories);

    ohtest::TestPresetManager presets;
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Sound");
    CSmartPtr<IZObject> track = Create(ZObjectType_MusicTrack, L"Track");
    CSmartPtr<IZObject> source = Create(ZObjectType_AudioFileSource, L"Source");
    CSmartPtr<IZObject> effect = Create(ZObjectType_Effect, L"Reverb");
    CSmartPtr<TestWorkUnit> events = Make<TestWorkUnit>(L"Events", Cat::Events, false);
    CSmartPtr<TestFolder> folder = Make<TestFolder>(L"Folder", Cat::Switches);

    EXPECT_EQ(ZObjectCategories::GetZObjectCategory(nullptr), Cat::None);
    EXPECT_EQ(ZObjectCategories::GetZObjectCategory(source.Get()), Cat::None); // detached
    ASSERT_TRUE(sound->AddChild(source.Get()));
    EXPECT_EQ(ZObjectCategories::GetZObjectCategory(source.Get()), Cat::ActorMixerHierarchy);
    ASSERT_TRUE(track->AddChild(source.Get()));
    EXPECT_EQ(ZObjectCategories::GetZObjectCategory(source.Get()), Cat::InteractiveMusicHierarchy);
    EXPECT_EQ(ZObjectCategories::GetZObjectCategory(events.Get()), Cat::Events);
    EXPECT_EQ(ZObjectCategories::GetZObjectCategory(ZObjectType_WorkUnit), Cat::None);
    EXPECT_EQ(ZObjectCategories::GetZObjectCategory(folder.Get()), Cat::Switches);
    EXPECT_EQ(ZObjectCategories::GetZObjectCategory(effect.Get()), Cat::Effects);
    presets.InsertPresetObject(effect.Get());
    EXPECT_EQ(ZObjectCategories::GetZObjectCategory(effect.Get()), Cat::Presets);
    // A source under a preset track counts as a preset as well.
    presets.InsertPresetObject(track.Get());
    EXPECT_EQ(ZObjectCategories::GetZObjectCategory(source.Get()), Cat::Presets);
}

TEST_F(ClassInformation, SupportedTypesOfACategoryFollowTheParentTypes)
{
    std::set<ZObjectType> types;
    ZObjectCategories::GetSupportedObjectTypes(Cat::Switches, types);
    EXPECT_EQ(types, (std::set<ZObjectType>{ZObjectType_WorkUnit, ZObjectType_Folder, ZObjectType_SwitchGroup,
                                            ZObjectType_Switch}));
    types.clear();
    PluginObjectModelQueries::TypesOfCategory(Cat::MasterMixerHierarchy, types);
    EXPECT_EQ(types,
              (std::set<ZObjectType>{ZObjectType_WorkUnit, ZObjectType_Folder, ZObjectType_Bus, ZObjectType_AuxBus}));
}
