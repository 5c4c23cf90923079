// Object names: which names a type allows, where they must be unique, how bad names are
// repaired, what the user is told, and the check of a loaded project.
#include "core/repository/helpers/ObjectName.h"

#include <gtest/gtest.h>

#include "common/MixinTestClasses.h"
#include "common/ObjectHelperDoubles.h"
#include "core/repository/helpers/ObjectNameChecker.h"
#include "core/repository/helpers/ZObjectEditingRules.h"
#include "core/services/constants/PropNames.h"

namespace
{
using namespace ObjectName;
using ktest::Utf8;

std::wstring Repeat(wchar_t in_ch, std::size_t in_count)
{
    return std::wstring(in_count, in_ch);
}

// A source of one language.
class Source : public mtest::TestAudioSource
{
public:
    explicit Source(std::uint32_t in_languageId) { m_languageId = in_languageId; }
};

// A user-interface host that keeps the style bits and gives the answer the test sets.
class AnsweringHost : public ktest::TestService, public IUiHost
{
public:
    int MessageBoxEx(const CStdStr<wchar_t>& in_text, const CStdStr<wchar_t>& in_caption, std::uint32_t in_style,
                     std::uintptr_t) override
    {
        m_shown = Utf8(in_caption) + ": " + Utf8(in_text);
        m_style = in_style;
        return m_answer;
    }
    bool RunOnMainThread(void (*)(void*), void*, bool) override { return false; }
    std::string m_shown;
    std::uint32_t m_style = 0;
    int m_answer = 1;
};

class ObjectNames : public ohtest::HelperFixture
{
protected:
    CSmartPtr<IZObject> Child(IZObject* in_pParent, ZObjectType in_type, const wchar_t* in_pszName)
    {
        CSmartPtr<IZObject> child = Create(in_type, in_pszName);
        EXPECT_TRUE(in_pParent->AddChild(child.Get()));
        return child;
    }
    static void SetRaw(IZObject* in_pObject, const ROString& in_name, const za::Variant& in_value)
    {
        in_pObject->PushStateFlags(IPropertySet::State_CreateOnDemand);
        in_pObject->SetValue({GUID{}, in_name}, in_value);
        in_pObject->PopStateFlags(IPropertySet::State_CreateOnDemand);
    }
    static std::string Repaired(ZObjectType in_type, const std::wstring& in_name, const IZObject* in_pParent = nullptr,
                                const IZObject* in_pObject = nullptr)
    {
        CStdStr<wchar_t> name(in_name.c_str());
        MakeObjectNameValid(in_type, name, in_pParent, in_pObject, 0);
        return Utf8(name);
    }
};
} // namespace

TEST_F(ObjectNames, CharactersLengthsAndReservedNamesByType)
{
    const struct
    {
        ZObjectType type;
        std::wstring name;
        NameValidationResult expected;
    } cases[] = {
        {ZObjectType_Event, L"", EmptyName},
        {ZObjectType_Event, L"Foot_Step_01", Valid},
        {ZObjectType_Event, L"Foot step!", InvalidCharacters},
        {ZObjectType_Event, L"\u00e9t\u00e9", InvalidCharacters},
        {ZObjectType_GameParameter, L"3D_Distance", InvalidCharacters},
        {ZObjectType_Platform, L"3DS", Valid},
        {ZObjectType_Platform, Repeat(L'p', 64), Valid},
        {ZObjectType_Platform, Repeat(L'p', 65), NameTooLong},
        {ZObjectType_Language, Repeat(L'l', 65), NameTooLong},
        {ZObjectType_SoundBank, Repeat(L'b', 252), Valid},
        {ZObjectType_SoundBank, Repeat(L'b', 253), NameTooLong},
        {ZObjectType_Sound, Repeat(L's', 260), Valid},
        {ZObjectType_Sound, Repeat(L's', 261), NameTooLong},
        {static_cast<ZObjectType>(200), Repeat(L's', 261), NameTooLong},
        {ZObjectType_Sound, L"Footstep (left) \u00e9", Valid},
        {ZObjectType_Sound, L"v1.2", InvalidCharacters},
        {ZObjectType_Sound, L"50%", InvalidCharacters},
        {static_cast<ZObjectType>(200), L"a|b", InvalidCharacters},
        {ZObjectType_WorkUnit, L"CON", InvalidCharacters},
        {ZObjectType_WorkUnit, L"..\\Escape", InvalidCharacters},
        {ZObjectType_Language, L"English(US)", Valid},
        {ZObjectType_Switch, L"none", ReservedName},
        {ZObjectType_Effect, L"NONE", ReservedName},
        {ZObjectType_AudioDevice, L"None", ReservedName},
        {ZObjectType_SoundBank, L"init", ReservedName},
        {ZObjectType_State, L"None", Valid},
        {ZObjectType_Event, L"Init", Valid},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ValidateObjectName(c.type, c.name.c_str(), nullptr, nullptr, false), c.expected)
            << c.type << " " << Utf8(c.name.c_str());
    for (const wchar_t ch : std::wstring(kForbiddenCharacters))
        EXPECT_EQ(ValidateObjectName(ZObjectType_Sound, CStdStr<wchar_t>(1, ch) + L"x", nullptr, nullptr, false),
                  InvalidCharacters);

    EXPECT_EQ(ValidateObjectName(nullptr, L"x"), NoObject);
    // An effect owned by one object is never validated.
    CSmartPtr<IZObject> custom = Create(ZObjectType_Effect, L"Custom", IZObject::Creation_Embedded);
    EXPECT_EQ(ValidateObjectName(custom.Get(), L"None"), Valid);

    const NameSet names{L"Taken"};
    EXPECT_EQ(ValidateObjectName(ZObjectType_Event, L"TAKEN", names), NameConflict);
    EXPECT_EQ(ValidateObjectName(ZObjectType_Event, L"", names), EmptyName);
    EXPECT_EQ(ValidateObjectName(ZObjectType_Event, L"Free", names), Valid);
}

TEST_F(ObjectNames, UniqueAcrossTheProjectOrAmongSiblings)
{
    CSmartPtr<IZObject> play = Create(ZObjectType_Event, L"play");
    CSmartPtr<IZObject> play01 = Create(ZObjectType_Event, L"PLAY_01");
    CSmartPtr<IZObject> next = Create(ZObjectType_Event, L"Play");
    EXPECT_EQ(ValidateObjectName(next.Get(), L"Play"), NameConflict);
    EXPECT_EQ(ValidateObjectName(play01.Get(), L"play_01"), Valid); // itself
    GiveValidName(next.Get(), false, false);
    EXPECT_EQ(Utf8(next->GetName()), "Play_02");
    EXPECT_EQ(Repaired(ZObjectType_Event, L"Play"), "Play_03");

    // Shared namespaces.
    CSmartPtr<IZObject> bus = Create(ZObjectType_Bus, L"Master");
    EXPECT_EQ(ValidateObjectName(ZObjectType_AuxBus, L"master", nullptr, nullptr, true), NameConflict);
    CSmartPtr<IZObject> midi = Create(ZObjectType_MidiParameter, L"Pitch");
    EXPECT_EQ(ValidateObjectName(ZObjectType_GameParameter, L"pitch", nullptr, nullptr, true), NameConflict);
    CSmartPtr<IZObject> lfo = Create(ZObjectType_ModulatorLfo, L"Wobble");
    EXPECT_EQ(ValidateObjectName(ZObjectType_ModulatorTime, L"WOBBLE", nullptr, nullptr, true), NameConflict);
    EXPECT_EQ(ValidateObjectName(ZObjectType_ModulatorTime, L"WOBBLE", nullptr, nullptr, false), Valid);

    // Siblings: sounds are compared under their actor-mixer, not across the project.
    CSmartPtr<IZObject> mixer = Create(ZObjectType_ActorMixer, L"Mixer");
    CSmartPtr<IZObject> other = Create(ZObjectType_ActorMixer, L"Other");
    CSmartPtr<IZObject> step = Child(mixer.Get(), ZObjectType_Sound, L"Step");
    CSmartPtr<IZObject> step2 = Child(mixer.Get(), ZObjectType_Sound, L"step");
    CSmartPtr<IZObject> elsewhere = Child(other.Get(), ZObjectType_Sound, L"Step");
    EXPECT_EQ(ValidateObjectName(step2.Get(), L"STEP"), NameConflict);
    EXPECT_EQ(ValidateObjectName(elsewhere.Get(), L"Step"), Valid);
    EXPECT_EQ(ValidateObjectName(ZObjectType_Sound, L"Step", nullptr, nullptr, true), Valid);
    GiveValidName(step2.Get(), false, false);
    EXPECT_EQ(Utf8(step2->GetName()), "step_01");
    EXPECT_EQ(Utf8(step->GetName()), "Step");

    // A binding group asks for distinct names only with group type 3.
    CSmartPtr<IZObject> group = Create(ZObjectType_ControlSurfaceBindingGroup, L"Group");
    EXPECT_FALSE(NeedToValidateSibling(group.Get()));
    SetRaw(group.Get(), PropNames::GroupType, za::Variant(std::int32_t(3)));
    EXPECT_TRUE(NeedToValidateSibling(group.Get()));
    EXPECT_FALSE(NeedToValidateSibling(nullptr));
}

TEST_F(ObjectNames, PresetsBlendTracksAndLanguagesHaveTheirOwnScopes)
{
    ohtest::TestPresetManager presets;
    CSmartPtr<IZObject> hit = Create(ZObjectType_Event, L"Hit");
    presets.InsertPresetObject(hit.Get());
    CSmartPtr<IZObject> event = Create(ZObjectType_Event, L"Other");
    CSmartPtr<IZObject> preset = Create(ZObjectType_Event, L"Preset");
    presets.InsertPresetObject(preset.Get());
    EXPECT_EQ(ValidateObjectName(event.Get(), L"hit"), Valid);
    EXPECT_EQ(ValidateObjectName(preset.Get(), L"hit"), NameConflict);
    // Presets of a type that is not project-wide are still unique among themselves.
    CSmartPtr<IZObject> wood = Create(ZObjectType_Sound, L"Wood");
    CSmartPtr<IZObject> metal = Create(ZObjectType_Sound, L"Metal");
    presets.InsertPresetObject(wood.Get());
    presets.InsertPresetObject(metal.Get());
    EXPECT_EQ(ValidateObjectName(metal.Get(), L"WOOD"), NameConflict);

    // Blend tracks are owned by their container, never its children.
    CSmartPtr<IZObject> blendA = Create(ZObjectType_BlendContainer, L"A");
    CSmartPtr<IZObject> blendB = Create(ZObjectType_BlendContainer, L"B");
    CSmartPtr<IZObject> layer = Create(ZObjectType_BlendTrack, L"Layer");
    CSmartPtr<IZObject> layer2 = Create(ZObjectType_BlendTrack, L"Other");
    CSmartPtr<IZObject> layerB = Create(ZObjectType_BlendTrack, L"Other");
    layer->SetOwner(blendA.Get());
    layer2->SetOwner(blendA.Get());
    layerB->SetOwner(blendB.Get());
    EXPECT_EQ(ValidateObjectName(layer2.Get(), L"layer"), NameConflict);
    EXPECT_EQ(ValidateObjectName(layerB.Get(), L"layer"), Valid);

    // A sound's sources are compared within their language.
    const std::uint32_t english = 0x1234u;
    const std::uint32_t french = 0x5678u;
    CSmartPtr<IZObject> voice = Create(ZObjectType_Sound, L"Voice");
    CSmartPtr<IZObject> en;
    en.Attach(new Source(english));
    en->SetName(L"Line");
    CSmartPtr<IZObject> fr;
    fr.Attach(new Source(french));
    fr->SetName(L"Line");
    CSmartPtr<IZObject> en2;
    en2.Attach(new Source(english));
    en2->SetName(L"Line2");
    for (IZObject* pSource : {en.Get(), fr.Get(), en2.Get()})
        ASSERT_TRUE(voice->AddChild(pSource));
    EXPECT_EQ(ValidateObjectName(fr.Get(), L"Line"), Valid);
    EXPECT_EQ(ValidateObjectName(en2.Get(), L"LINE"), NameConflict);
    NameSet names;
    FillSiblingNames(voice.Get(), names, french);
    EXPECT_EQ(names, (NameSet{L"Line"}));
    FillSiblingNames(voice.Get(), names, kLanguageIndependent);
    EXPECT_EQ(names.size(), 2u);
}

TEST_F(ObjectNames, RepairsAlwaysEnd)
{
    const std::wstring bank300(300, L'b');
    std::wstring underscored(300, L'b');
    underscored[280] = L'_';
    std::wstring early(300, L'b');
    early[0] = L'_';
    std::wstring partial(300, L'b');
    partial[10] = L'_';
    const struct
    {
        ZObjectType type;
        std::wstring name;
        std::string expected;
    } cases[] = {
        {ZObjectType_SoundBank, bank300, std::string(252, 'b')},
        // The 48 characters before the last underscore go; the numbered tail stays.
        {ZObjectType_SoundBank, underscored, std::string(232, 'b') + "_" + std::string(19, 'b')},
        // Without an underscore that leaves room, the tail is cut.
        {ZObjectType_SoundBank, early, "_" + std::string(251, 'b')},
        {ZObjectType_SoundBank, partial, "_" + std::string(251, 'b')},
        {ZObjectType_Event, L"Foot step!", "Foot_step_"},
        {ZObjectType_GameParameter, L"3D", "_D"},
        {ZObjectType_Sound, L"Step: left/right", "Step_ left_right"},
        {ZObjectType_Language, L"a:b", "a_b"},
        {ZObjectType_WorkUnit, L"x<y", "x_y"},
        // A device name that no replacement fixes takes a number.
        {ZObjectType_WorkUnit, L"CON", "CON_01"},
        {ZObjectType_Switch, L"none", "none_01"},
        {ZObjectType_SoundBank, L"INIT", "INIT_01"},
        // Names that would become empty stay as they are.
        {ZObjectType_Language, L".", "."},
        {ZObjectType_Event, L"", ""},
        {ZObjectType_Event, L"Valid", "Valid"},
    };
    for (const auto& c : cases)
    {
        const std::string repaired = Repaired(c.type, c.name);
        EXPECT_EQ(repaired, c.expected) << c.type << " " << Utf8(c.name.c_str());
        if (repaired != Utf8(c.name.c_str()))
        {
            EXPECT_EQ(ValidateObjectName(c.type, za::Utf8ToWide(repaired).c_str(), nullptr, nullptr, true), Valid);
        }
    }

    // Counting past nine.
    for (int i = 0; i <= 10; ++i)
        Create(ZObjectType_Trigger, i == 0 ? L"Go" : (L"Go_" + std::to_wstring(100 + i).substr(1)).c_str());
    EXPECT_EQ(Repaired(ZObjectType_Trigger, L"Go"), "Go_11");

    CStdStr<wchar_t> typed(L"Foot step!\x01");
    EXPECT_TRUE(AutoFixNameCharacters(ZObjectType_Event, typed));
    EXPECT_EQ(Utf8(typed), "Foot_step!");
    CStdStr<wchar_t> sound(L"Foot\tstep");
    EXPECT_FALSE(AutoFixNameCharacters(ZObjectType_Sound, sound));
    EXPECT_EQ(Utf8(sound), "Footstep");
    EXPECT_EQ(ValidateNameLength(Repeat(L'n', 300).c_str()).size(), 260u);
    EXPECT_EQ(ValidateNameLength(L"short"), CStdStr<wchar_t>(L"short"));
}

TEST_F(ObjectNames, RenamesRecurseAndGoToTheLoadLog)
{
    CSmartPtr<IZObject> mixer = Create(ZObjectType_ActorMixer, L"Mixer");
    CSmartPtr<IZObject> inner = Child(mixer.Get(), ZObjectType_ActorMixer, L"Inner");
    Child(mixer.Get(), ZObjectType_ActorMixer, L"inner");
    CSmartPtr<IZObject> deep = Child(inner.Get(), ZObjectType_Sound, L"a:b");
    CSmartPtr<IZObject> custom = Create(ZObjectType_Effect, L"None", IZObject::Creation_Embedded);

    GiveValidName(mixer.Get(), true, true);
    // The first of two siblings is renamed too: each is compared with all the others.
    EXPECT_EQ(Utf8(inner->GetName()), "Inner_01");
    EXPECT_EQ(Utf8(mixer->GetChildList()[1]->GetName()), "inner");
    EXPECT_EQ(Utf8(deep->GetName()), "a_b");
    ASSERT_EQ(m_env.m_log.size(), 2u);
    EXPECT_NE(m_env.m_log[0].find("name 'Inner' conflicts"), std::string::npos) << m_env.m_log[0];
    EXPECT_NE(m_env.m_log[0].find("renamed to '"), std::string::npos);
    EXPECT_NE(m_env.m_log[1].find("name 'a:b'"), std::string::npos) << m_env.m_log[1];

    GiveValidName(custom.Get(), false, true);
    EXPECT_EQ(Utf8(custom->GetName()), "None");
    GiveValidName(nullptr, true, true);
    EXPECT_EQ(m_env.m_log.size(), 2u);
}

TEST_F(ObjectNames, NewEventNamesComeFromTheAction)
{
    EXPECT_EQ(Utf8(GetANewEventName(nullptr)), "Event");
    Create(ZObjectType_Event, L"Event");
    EXPECT_EQ(Utf8(GetANewEventName(nullptr)), "Event_01");

    CSmartPtr<IZObject> action = Create(ZObjectType_Action, L"Action");
    // Stored value 3 is Stop with scope All; "Scope" is the action's reach, not its scope.
    SetRaw(action.Get(), PropNames::ActionType, za::Variant(std::int16_t(3)));
    SetRaw(action.Get(), PropNames::Scope, za::Variant(std::int16_t(0)));
    EXPECT_EQ(Utf8(GetANewEventName(action.Get())), "Stop_All");
}

TEST_F(ObjectNames, ErrorTexts)
{
    const struct
    {
        NameValidationResult result;
        ZObjectType type;
        std::string expected;
    } cases[] = {
        {EmptyName, ZObjectType_Sound, "Object names in Zorrin cannot be empty. Please specify a different name."},
        {NameTooLong, ZObjectType_SoundBank,
         "Names for this type of object are limited to 252 characters. Please specify a different name."},
        {InvalidCharacters, ZObjectType_Event,
         "This object's name can contain only numbers, underscores ('_'), and unaccented Roman letters. It cannot, "
         "however, begin with a number.\nPlease specify a different name."},
        {InvalidCharacters, ZObjectType_Sound,
         "Object names cannot contain any of the following characters: ':<>*?\"\\/|.%'\nPlease specify a different "
         "name."},
        {NameConflict, ZObjectType_Event,
         "The project already contains an object named 'A%s'. Please specify a different name."},
        {NameConflict, ZObjectType_Sound,
         "The parent object already contains an object named 'A%s'. Please specify a different name."},
        {ReservedName, ZObjectType_Switch,
         "This object cannot be named \"A%s\". This name is reserved for internal use."},
        {Valid, ZObjectType_Sound, ""},
        {NoObject, ZObjectType_Sound, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8(GetInvalidNameErrorMessage(c.result, c.type, L"A%s")), c.expected);

    AnsweringHost host;
    m_env.m_services.Serve(ServiceId::UiHost, &host);
    EXPECT_TRUE(DisplayInvalidNameErrorMessage(EmptyName, ZObjectType_Sound, L"", true));
    EXPECT_EQ(host.m_style, 0x11u);
    EXPECT_EQ(host.m_shown.rfind("Error in Object Name: Object names in Zorrin", 0), 0u);
    host.m_answer = 2;
    EXPECT_FALSE(DisplayInvalidNameErrorMessage(ReservedName, ZObjectType_Switch, L"None", false));
    EXPECT_EQ(host.m_style, 0x10u);
}

TEST_F(ObjectNames, CheckerFindsWhatTheLoaderRepairs)
{
    CSmartPtr<IZObject> mixer = Create(ZObjectType_ActorMixer, L"Mixer");
    CSmartPtr<IZObject> empty = Create(ZObjectType_Event, L"");
    CSmartPtr<IZObject> bad = Create(ZObjectType_Switch, L"None");
    CSmartPtr<IZObject> twice = Create(ZObjectType_Event, L"a b");
    CSmartPtr<IZObject> first = Create(ZObjectType_Sound, L"Same");
    CSmartPtr<IZObject> second = Create(ZObjectType_Sound, L"SAME");
    ObjectNameChecker checker(ObjectNameChecker::Check_All);
    checker.CheckList({empty.Get(), nullptr, bad.Get(), twice.Get(), first.Get(), second.Get()});
    std::vector<std::pair<IZObject*, NameValidationResult>> found;
    for (const auto& finding : checker.GetFindings())
        found.emplace_back(finding.first.Get(), finding.second);
    const std::vector<std::pair<IZObject*, NameValidationResult>> expected{{empty.Get(), EmptyName},
                                                                           {bad.Get(), ReservedName},
                                                                           {twice.Get(), InvalidCharacters},
                                                                           {second.Get(), NameConflict}};
    EXPECT_EQ(found, expected);

    ObjectNameChecker onlyDuplicates(ObjectNameChecker::Check_Duplicates);
    onlyDuplicates.CheckList({bad.Get(), first.Get(), second.Get()});
    EXPECT_EQ(onlyDuplicates.GetFindings().size(), 1u);

    // The loader: each category tree with every test, then project-wide duplicates.
    ohtest::TestProjectManager projects;
    CSmartPtr<ohtest::TestWorkUnit> top =
        Make<ohtest::TestWorkUnit>(L"Actor-Mixer Hierarchy", ZObjectCategories::ActorMixerHierarchy, true);
    projects.m_tops[ZObjectCategories::ActorMixerHierarchy] = top.Get();
    ASSERT_TRUE(top->AddChild(mixer.Get()));
    CSmartPtr<IZObject> one = Child(mixer.Get(), ZObjectType_Sound, L"Hit");
    CSmartPtr<IZObject> two = Child(mixer.Get(), ZObjectType_Sound, L"hit");
    CSmartPtr<IZObject> fixMe = Child(mixer.Get(), ZObjectType_Sound, L"Hit|2");
    CSmartPtr<IZObject> midi = Child(top.Get(), ZObjectType_MidiParameter, L"CC #7: Volume");
    CSmartPtr<IZObject> bus = Create(ZObjectType_Bus, L"Main");
    CSmartPtr<IZObject> aux = Create(ZObjectType_AuxBus, L"MAIN");
    m_env.m_log.clear();
    ObjectNameChecker::RepairLoadedProject();
    EXPECT_EQ(Utf8(one->GetName()), "Hit");
    EXPECT_EQ(Utf8(two->GetName()), "hit_01");
    EXPECT_EQ(Utf8(fixMe->GetName()), "Hit_2");
    EXPECT_EQ(Utf8(midi->GetName()), "CC #7: Volume");
    EXPECT_TRUE(ValidateObjectName(bus.Get(), bus->GetName()) == Valid &&
                ValidateObjectName(aux.Get(), aux->GetName()) == Valid);
    EXPECT_TRUE(Utf8(bus->GetName()) == "Main_01" || Utf8(aux->GetName()) == "MAIN_01");
    EXPECT_EQ(m_env.m_log.size(), 3u);
}

TEST_F(ObjectNames, TheRepositoryInstallsTheRulesForPasteAndTypedNames)
{
    EXPECT_EQ(NameRules().ValidateObjectName(nullptr, L"x"), NoObject);
    CSmartPtr<IZObject> mixer = Create(ZObjectType_ActorMixer, L"Mixer");
    CSmartPtr<IZObject> step = Child(mixer.Get(), ZObjectType_Sound, L"Step");
    CSmartPtr<IZObject> copy;
    copy.Attach(ZObjectHelpers::CopyObject(mixer.Get(), step.Get()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(Utf8(copy->GetName()), "Step_01");

    m_pRepository->Term();
    EXPECT_EQ(NameRules().ValidateObjectName(nullptr, L"x"), Valid);
    m_pRepository->Init();
}
