#include "core/objectmodel/ZObjectFactory.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "common/KernelTestDoubles.h"
#include "core/objectmodel/ObjectTypeTable.h"

namespace
{
struct TypeRow
{
    int code;
    const wchar_t* name; // null: creatable type without a name
    unsigned classNumber;
    int category; // -1: asked of the object
};

// The type table as the product documents it.
const TypeRow kTypes[] = {
    {1, L"Project", 3, 0}, {2, L"WorkUnit", 25, -1}, {3, L"Folder", 2, -1}, {4, L"ActorMixer", 8, 2},
    {5, L"RandomSequenceContainer", 9, 2}, {6, L"SwitchContainer", 10, 2}, {7, L"BlendContainer", 29, 2},
    {8, L"AudioFileSource", 0, -1}, {9, L"Sound", 1, 2}, {10, L"Event", 4, 3}, {11, L"Action", 5, 3},
    {12, L"SwitchGroup", 19, 4}, {13, L"Switch", 20, 4}, {14, L"StateGroup", 7, 5}, {15, L"State", 6, 5},
    {16, L"SourcePlugin", 16, 2}, {17, L"Effect", 17, 8}, {18, L"SoundBank", 18, 6}, {19, L"Bus", 21, 1},
    {20, L"AuxBus", 61, 1}, {21, L"RTPC", 22, 0}, {22, L"GameParameter", 23, 7}, {23, nullptr, 24, 0},
    {24, L"PlaybenchSession", 26, 10}, {25, L"Modifier", 15, 0}, {26, L"Path2D", 11, 0}, {27, L"Position", 12, 0},
    {28, L"Curve", 14, 0}, {29, L"MusicSwitchContainer", 35, 12}, {30, L"MusicPlaylistContainer", 34, 12},
    {31, L"MusicSegment", 27, 12}, {32, L"MusicTrack", 28, 12}, {33, L"MusicPlaylistItem", 36, 12},
    {34, L"BlendTrack", 30, 2}, {35, nullptr, 31, 0}, {36, L"Query", 32, 11}, {37, L"SearchCriteria", 33, 0},
    {38, L"MusicTransition", 37, 12}, {39, L"MusicStinger", 38, 0}, {40, L"MusicFade", 39, 12},
    {41, L"Trigger", 40, 13}, {42, L"Attenuation", 41, 14}, {43, L"Panner", 42, 0}, {44, L"ConversionPlugin", 43, 0},
    {45, L"DialogueEvent", 46, 15}, {49, L"UserProjectSettings", 51, 0}, {50, L"PluginInnerObject", 52, 0},
    {51, L"MixingSession", 53, 16}, {52, L"PluginMediaSource", 54, 8}, {53, L"Conversion", 55, 17},
    {54, nullptr, 56, 0}, {55, L"ExternalSource", 57, 2}, {56, L"MusicTrackSequence", 58, 12},
    {57, L"MusicCue", 59, 12}, {58, L"MusicClip", 60, 12}, {59, L"MusicClipMidi", 62, 12},
    {60, L"MidiParameter", 63, 7}, {61, L"ModulatorLfo", 64, 18}, {62, L"ModulatorEnvelope", 65, 18},
    {63, L"ControlSurfaceSession", 66, 19}, {64, L"ControlSurfaceBindingGroup", 68, 19},
    {65, L"ControlSurfaceBinding", 67, 19}, {66, L"Platform", 69, 0}, {67, L"UserPreferences", 70, 0},
    {68, L"AudioDevice", 71, 20}, {69, L"AcousticTexture", 72, 21}, {70, nullptr, 74, 0}, {71, L"Language", 75, 0},
    {72, L"EventActionException", 76, 3}, {73, L"ModulatorTime", 78, 18}, {74, L"MusicEventCue", 77, 12},
    {75, L"CustomState", 79, 0}, {76, L"MidiFileSource", 80, 12},
};

CSmartPtr<IZObject> Build(int in_code, std::uint32_t in_flags = 0)
{
    CSmartPtr<IZObject> object;
    object.Attach(ZObjectFactory::CreateObject(static_cast<ZObjectType>(in_code), in_flags));
    return object;
}
} // namespace

TEST(ObjectFactory, EveryTypeOfTheTableIsBuiltWithItsNameClassIdAndCategory)
{
    ASSERT_EQ(std::size(kTypes), 73u);
    int named = 0;
    for (const TypeRow& row : kTypes)
    {
        SCOPED_TRACE(row.code);
        const auto type = static_cast<ZObjectType>(row.code);
        CSmartPtr<IZObject> object = Build(row.code);
        ASSERT_TRUE(object);
        EXPECT_EQ(object->GetType(), type);
        // The multi-selection object is built with the bare class id 70.
        EXPECT_EQ(object->GetClassId(), row.code == ZObjectType_MultiObject ? 70u : (row.classNumber << 16) | 0x10u);
        EXPECT_EQ(object->GetGuid(), GUID{});
        EXPECT_TRUE(object->GetName().empty());
        CStdStr<wchar_t> name(L"untouched");
        if (row.name)
        {
            ++named;
            ASSERT_TRUE(ZObjectFactory::ObjectTypeToString(type, name));
            EXPECT_EQ(ktest::Utf8(name), ktest::Utf8(row.name));
            EXPECT_EQ(ZObjectFactory::StringToObjectType(row.name), type);
            EXPECT_EQ(ZObjectFactory::Utf8ToObjectType(ktest::Utf8(row.name).c_str()), type);
            CSmartPtr<IZObject> persisted;
            ZObjectFactory factory;
            persisted.Attach(factory.CreatePersistable(row.name, 0));
            ASSERT_TRUE(persisted);
            EXPECT_EQ(persisted->GetType(), type);
            CSmartPtr<IZObject> persistedUtf8;
            persistedUtf8.Attach(factory.CreatePersistableUtf8(ktest::Utf8(row.name).c_str(), 0));
            ASSERT_TRUE(persistedUtf8);
            EXPECT_EQ(persistedUtf8->GetType(), type);
        }
        else
        {
            EXPECT_FALSE(ZObjectFactory::ObjectTypeToString(type, name));
            EXPECT_EQ(ktest::Utf8(name), "untouched");
        }
        const int expected = row.category < 0 ? 0 : row.category;
        EXPECT_EQ(ZObjectCategories::GetZObjectCategory(type), expected);
    }
    EXPECT_EQ(named, 69);
}

TEST(ObjectFactory, CodesWithoutAClassAndUnknownNamesGiveNothing)
{
    for (int code : {0, 46, 47, 48, 77, -1, 1000})
    {
        EXPECT_FALSE(Build(code)) << code;
        CStdStr<wchar_t> name;
        EXPECT_FALSE(ZObjectFactory::ObjectTypeToString(static_cast<ZObjectType>(code), name));
    }
    EXPECT_TRUE(ZObjectHelpers::IsObjectTypeObsolete(static_cast<ZObjectType>(47)));
    EXPECT_FALSE(ZObjectHelpers::IsObjectTypeObsolete(ZObjectType_Sound));
    for (const wchar_t* name : {L"", L"sound", L"SOUND", L"Sound ", L"EventAction", L"ZSound"})
        EXPECT_EQ(ZObjectFactory::StringToObjectType(name), ZObjectType_None) << ktest::Utf8(name);
    EXPECT_EQ(ZObjectFactory::StringToObjectType(L"Action"), ZObjectType_Action);
    for (const char* name : {"", "sound", "Sound ", "Sound\xFF", "\xEF\xBF\xBD", "So\xC3\xBCnd"})
        EXPECT_EQ(ZObjectFactory::Utf8ToObjectType(name), ZObjectType_None) << name;
    EXPECT_EQ(ZObjectFactory::Utf8ToObjectType(nullptr), ZObjectType_None);
    ZObjectFactory factory;
    EXPECT_EQ(factory.CreatePersistable(L"sound", 0), nullptr);
    EXPECT_EQ(factory.CreatePersistableUtf8("sound", 0), nullptr);
    EXPECT_EQ(factory.CreatePersistableUtf8(nullptr, 0), nullptr);
    EXPECT_EQ(Build(ZObjectType_Sound)->GetClassId(), 0x10010u);
}

TEST(ObjectFactory, SourcePluginsAndPannersAreAlwaysEmbedded)
{
    for (int code : {16, 43})
    {
        EXPECT_EQ(Build(code, 0)->GetCreationFlags(), 0x2u);
        EXPECT_FALSE(Build(code, 0)->IsReferenceable());
        EXPECT_EQ(Build(code, 0x1)->GetCreationFlags(), 0x3u);
    }
    EXPECT_TRUE(Build(ZObjectType_Effect, 0)->IsReferenceable());
    EXPECT_EQ(Build(ZObjectType_Effect, 0)->GetShortIdMode(), IZObject::ShortId_NameInType);
    EXPECT_EQ(Build(ZObjectType_Effect, 0x2)->GetShortIdMode(), IZObject::ShortId_Generated);
}

TEST(ObjectFactory, BaseTypesShareNamespaces)
{
    EXPECT_EQ(Build(ZObjectType_AuxBus)->GetBaseType(), ZObjectType_Bus);
    EXPECT_EQ(Build(ZObjectType_MidiParameter)->GetBaseType(), ZObjectType_GameParameter);
    EXPECT_EQ(Build(ZObjectType_ModulatorEnvelope)->GetBaseType(), ZObjectType_ModulatorLfo);
    EXPECT_EQ(Build(ZObjectType_Sound)->GetBaseType(), ZObjectType_Sound);
}

TEST(ObjectCategories, LeafAndSupportedTypes)
{
    std::set<ZObjectType> types;
    ZObjectCategories::GetLeafTypes(ZObjectCategories::MasterMixerHierarchy, types);
    EXPECT_EQ(types, (std::set<ZObjectType>{ZObjectType_Bus, ZObjectType_AuxBus}));
    for (int category : {0, 9, 22})
    {
        std::set<ZObjectType> none;
        ZObjectCategories::GetLeafTypes(static_cast<ZObjectCategories::Category>(category), none);
        EXPECT_TRUE(none.empty()) << category;
    }

    // Parents come from the class information; a double gives the containers of a sound.
    struct ParentsInformation : IClassInformation
    {
        ParentsInformation()
        {
            m_records[ZObjectType_Sound].parentTypes = {ZObjectType_ActorMixer, ZObjectType_WorkUnit};
            m_records[ZObjectType_ActorMixer].parentTypes = {ZObjectType_ActorMixer, ZObjectType_Folder};
            m_records[ZObjectType_Folder].parentTypes = {ZObjectType_Project};
            m_records[ZObjectType_WorkUnit].parentTypes = {ZObjectType_Project};
        }
        const ZObjectClassInfo& GetClassInfo(ZObjectType in_type) const override
        {
            const auto it = m_records.find(in_type);
            return it == m_records.end() ? IClassInformation::GetClassInfo(in_type) : it->second;
        }
        std::map<ZObjectType, ZObjectClassInfo> m_records;
    } information;
    KernelSeam<IClassInformation>::Scoped installed(information);
    std::set<ZObjectType> supported{ZObjectType_Trigger};
    ZObjectCategories::GetSupportedObjectTypes(ZObjectCategories::ActorMixerHierarchy, supported);
    EXPECT_EQ(supported, (std::set<ZObjectType>{ZObjectType_Trigger, ZObjectType_Sound, ZObjectType_ActorMixer,
                                                ZObjectType_WorkUnit, ZObjectType_Folder}));
}
