// The multi-switch layer on dialogue events: arguments and entry paths kept consistent through
// edits, undo, copies and load repairs, and the dialogue event's own hooks.
#include <gtest/gtest.h>

#include <map>

#include "base/system/CreateGuid.h"
#include "common/MixinTestClasses.h"
#include "core/editing/multiswitch/MultiSwitchEntry.h"
#include "core/objects/gamesyncs/ZDialogueEvent.h"
#include "core/repository/undo/PropertySetUndo.h"
#include "core/repository/undo/UndoMgr.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
using Path = IMultiSwitchAware::Path;
const GUID kMultiP1 = ktest::MakeGuid(0x2001);

class MultiSwitch : public ktest::KernelFixture
{
protected:
    MultiSwitch()
    {
        m_classes.Declare(MultiSwitchEntry::kClassId,
                          R"(<Property Name="Probability" Type="Real64"><DefaultValue>100</DefaultValue>
            <Restrictions><ValueRestriction><Range Type="Real64"><Min>0</Min><Max>100</Max></Range></ValueRestriction></Restrictions></Property>)");
        m_classes.Declare(MultiSwitchEntry::kClassId,
                          R"(<Property Name="Weight" Type="Real64"><DefaultValue>50</DefaultValue></Property>)");
        m_classes.Declare(MultiSwitchEntry::kClassId,
                          R"(<Property Name="Enabled" Type="bool"><DefaultValue>true</DefaultValue></Property>)");
        m_env.m_platforms = {kMultiP1};
        UndoMgr::Hooks hooks;
        hooks.tickCount = [this] { return m_uNow += 1000; };
        m_pUndo = new UndoMgr(hooks);
        m_pNotify->Register(DialogueEventNotify::rosDialogueEvent, NotifyHandler(this, &MultiSwitch::OnTopic));

        m_surface = Create(ZObjectType_SwitchGroup, L"Surface");
        m_wood = Value(m_surface.Get(), L"Wood");
        m_stone = Value(m_surface.Get(), L"Stone");
        m_mood = Create(ZObjectType_StateGroup, L"Mood");
        m_calm = Value(m_mood.Get(), L"Calm");
        m_angry = Value(m_mood.Get(), L"Angry");
        m_hero = Create(ZObjectType_SwitchGroup, L"Hero");
        m_event = Event(L"Talk");
    }
    ~MultiSwitch() override
    {
        m_pNotify->Unregister(DialogueEventNotify::rosDialogueEvent, NotifyHandler(this, &MultiSwitch::OnTopic));
        m_event = nullptr;
        m_pUndo->Destroy();
    }

    CSmartPtr<IZObject> Value(IZObject* in_pGroup, const wchar_t* in_pszName)
    {
        CSmartPtr<IZObject> value = Create(in_pGroup->GetType() == ZObjectType_StateGroup ? ZObjectType_State
                                                                                         : ZObjectType_Switch,
                                           in_pszName);
        in_pGroup->AddChild(value.Get());
        return value;
    }
    CSmartPtr<ZDialogueEvent> Event(const wchar_t* in_pszName)
    {
        CSmartPtr<IZObject> object = Create(ZObjectType_DialogueEvent, in_pszName);
        return CSmartPtr<ZDialogueEvent>(dynamic_cast<ZDialogueEvent*>(object.Get()));
    }
    void AddArgument(IZObject* in_pGroup, std::uint16_t in_position = 0xFFFF, ZDialogueEvent* in_pEvent = nullptr)
    {
        (in_pEvent ? in_pEvent : m_event.Get())->AddArgument(in_pGroup->GetGuid(), in_pGroup->GetName(), in_position);
    }
    CSmartPtr<IMultiSwitchEntry> Entry(std::initializer_list<IZObject*> in_values)
    {
        Path path;
        for (IZObject* pValue : in_values)
            path.push_back(pValue->GetGuid());
        CSmartPtr<IMultiSwitchEntry> entry;
        m_event->CreateEntry(entry, path);
        return entry;
    }
    std::string NameOf(const GUID& in_guid)
    {
        CSmartPtr<IZObject> object;
        object.Attach(m_pRepository->GetObject(in_guid));
        return object ? ktest::Utf8(object->GetName()) : "?";
    }
    // "Wood.Calm" per entry in list order, with the names of the path's objects.
    std::vector<std::string> Paths(ZDialogueEvent* in_pEvent = nullptr)
    {
        std::vector<std::string> paths;
        for (const CSmartPtr<IMultiSwitchEntry>& entry : (in_pEvent ? in_pEvent : m_event.Get())->GetEntryList())
        {
            std::string text;
            for (const GUID& value : entry->GetPath())
                text += (text.empty() ? "" : ".") + NameOf(value);
            paths.push_back(text);
        }
        return paths;
    }
    std::vector<std::string> Arguments(ZDialogueEvent* in_pEvent = nullptr)
    {
        std::vector<std::string> names;
        for (const MultiSwitchArgument& argument : (in_pEvent ? in_pEvent : m_event.Get())->GetArgumentList())
            names.push_back(NameOf(argument.groupId));
        return names;
    }
    // Every path has one value per argument, each argument's index lists every entry once under
    // its value, and the reference table counts every use.
    void ExpectConsistent(ZDialogueEvent* in_pEvent = nullptr)
    {
        ZDialogueEvent& event = in_pEvent ? *in_pEvent : *m_event;
        const IMultiSwitchAware::ArgumentList& arguments = event.GetArgumentList();
        std::map<GUID, std::uint32_t, GuidLess> uses;
        for (const MultiSwitchArgument& argument : arguments)
        {
            ++uses[argument.groupId];
            EXPECT_EQ(argument.valueIndex.size(), event.GetEntryList().size());
        }
        for (const CSmartPtr<IMultiSwitchEntry>& entry : event.GetEntryList())
        {
            const Path& path = entry->GetPath();
            ASSERT_EQ(path.size(), arguments.size());
            for (std::size_t i = 0; i < path.size(); ++i)
            {
                ++uses[path[i]];
                const auto range = arguments[i].valueIndex.equal_range(path[i]);
                int pairs = 0;
                for (auto it = range.first; it != range.second; ++it)
                    pairs += it->second == entry.Get() ? 1 : 0;
                EXPECT_EQ(pairs, 1) << NameOf(path[i]);
            }
        }
        const MultiSwitchCore::ReferenceTable& references = event.GetMultiSwitchReferences();
        ASSERT_EQ(references.size(), uses.size());
        for (const auto& [guid, count] : uses)
        {
            const auto it = references.find(guid);
            ASSERT_NE(it, references.end()) << NameOf(guid);
            EXPECT_EQ(it->second.useCount, count) << NameOf(guid);
        }
    }
    std::string UndoName()
    {
        CStdStr<wchar_t> name;
        m_pUndo->GetUndoName(name);
        return ktest::Utf8(name);
    }
    void OnTopic(CNotifyItemBase* in_pItem)
    {
        std::string line = in_pItem->GetName().c_str();
        if (const auto* pArgs =
                dynamic_cast<const DialogueEventNotify::DialogueEventArgumentsChangedNotifyParam*>(in_pItem->GetPayload()))
            line += " " + std::to_string(pArgs->m_index) + " " + std::to_string(pArgs->m_second);
        if (const auto* pEntry =
                dynamic_cast<const DialogueEventNotify::MultiSwitchEntryChangedNotifyParam*>(in_pItem->GetPayload()))
            line += pEntry->m_entry ? " entry" : " null";
        m_topics.push_back(line);
    }

    mtest::TestClasses m_classes;
    std::uint32_t m_uNow = 5000;
    UndoMgr* m_pUndo = nullptr;
    CSmartPtr<IZObject> m_surface, m_wood, m_stone, m_mood, m_calm, m_angry, m_hero;
    CSmartPtr<ZDialogueEvent> m_event;
    std::vector<std::string> m_topics;
};
} // namespace

TEST_F(MultiSwitch, AddingAGroupGivesEveryEntryTheWildcardThere)
{
    AddArgument(m_surface.Get());
    Entry({m_wood.Get()});
    Entry({m_stone.Get()});
    m_topics.clear();
    AddArgument(m_mood.Get(), 7);
    EXPECT_EQ(m_topics, std::vector<std::string>{"ArgumentsAdded 1 0"}) << "past the end appends";
    AddArgument(m_hero.Get(), 0);
    EXPECT_EQ(Arguments(), (std::vector<std::string>{"Hero", "Surface", "Mood"}));
    EXPECT_EQ(Paths(), (std::vector<std::string>{"Hero.Wood.Mood", "Hero.Stone.Mood"}));
    EXPECT_EQ(m_event->GetMultiSwitchReferences().at(m_mood->GetGuid()).useCount, 3u);
    EXPECT_EQ(ktest::Utf8(m_event->GetEntryList().front()->GetPathText()), "*.Wood.*");
    ExpectConsistent();

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(Paths(), (std::vector<std::string>{"Wood.Mood", "Stone.Mood"}));
    ExpectConsistent();
}

TEST_F(MultiSwitch, ADialogueEventTakesAGroupTwiceAndRemovesBothLastFirst)
{
    AddArgument(m_surface.Get());
    EXPECT_TRUE(m_event->AddArgument(m_surface->GetGuid(), L"Surface", 5));
    EXPECT_TRUE(m_event->AllowsDuplicateArguments());
    Entry({m_wood.Get(), m_surface.Get()});
    EXPECT_EQ(m_event->GetMultiSwitchReferences().at(m_surface->GetGuid()).useCount, 3u);
    ExpectConsistent();
    m_topics.clear();
    m_event->RemoveArgument(m_surface->GetGuid());
    EXPECT_EQ(m_topics, (std::vector<std::string>{"ArgumentsRemoved 1 0", "EntryRemoved entry", "ArgumentsRemoved 0 0"}));
    EXPECT_TRUE(m_event->GetArgumentList().empty());
    EXPECT_TRUE(m_event->GetMultiSwitchReferences().empty());
}

TEST_F(MultiSwitch, RemovingAnArgumentKeepsWildcardEntriesAndOneUndoRestoresTheRest)
{
    struct Case
    {
        bool byPosition;
        std::vector<std::string> topics;
    };
    for (const Case& test : {Case{false, {"EntryRemoved entry", "EntryRemoved entry", "ArgumentsRemoved 1 0"}},
                             Case{true, {"ArgumentsRemoved 1 0", "EntryRemoved null"}}})
    {
        m_event = Event(L"Talk");
        AddArgument(m_surface.Get());
        AddArgument(m_mood.Get());
        Entry({m_wood.Get(), m_calm.Get()});
        Entry({m_wood.Get(), m_mood.Get()});
        Entry({m_stone.Get(), m_angry.Get()});
        CSmartPtr<IMultiSwitchEntry> weighted = Entry({m_stone.Get(), m_mood.Get()});
        weighted->SetValue(PropertyDescriptor(GUID{}, ROString("Probability")), za::Variant(25.0));
        m_pUndo->Clear();
        m_topics.clear();

        if (test.byPosition)
            m_event->RemoveArgumentAt(1);
        else
            m_event->RemoveArgument(m_mood->GetGuid());
        EXPECT_EQ(m_topics, test.topics) << test.byPosition;
        EXPECT_EQ(Paths(), (std::vector<std::string>{"Wood", "Stone"}));
        EXPECT_EQ(UndoName(), "Remove Switch/State Group");
        ExpectConsistent();

        ASSERT_TRUE(m_pUndo->Undo(1));
        std::vector<std::string> paths = Paths();
        std::sort(paths.begin(), paths.end());
        EXPECT_EQ(paths, (std::vector<std::string>{"Stone.Angry", "Stone.Mood", "Wood.Calm", "Wood.Mood"}));
        ExpectConsistent();
        ASSERT_TRUE(m_pUndo->Redo(1));
        EXPECT_EQ(Paths(), (std::vector<std::string>{"Wood", "Stone"}));
        ExpectConsistent();
    }
    m_event->RemoveArgumentAt(5);
    EXPECT_EQ(Arguments(), std::vector<std::string>{"Surface"}) << "a position out of range changes nothing";
}

TEST_F(MultiSwitch, MovingAnArgumentPermutesEveryPath)
{
    struct Case
    {
        std::uint16_t from, to;
        std::vector<std::string> order;
    };
    const std::vector<Case> cases{{0, 1, {"Surface", "Mood", "Hero"}}, {2, 2, {"Surface", "Mood", "Hero"}},
                                  {0, 3, {"Mood", "Hero", "Surface"}}, {2, 0, {"Hero", "Surface", "Mood"}},
                                  {3, 0, {"Surface", "Mood", "Hero"}}, {0, 4, {"Surface", "Mood", "Hero"}}};
    for (const Case& test : cases)
    {
        m_event = Event(L"Talk");
        AddArgument(m_surface.Get());
        AddArgument(m_mood.Get());
        AddArgument(m_hero.Get());
        Entry({m_wood.Get(), m_calm.Get(), m_hero.Get()});
        m_pUndo->Clear();
        m_event->MoveArgument(test.from, test.to);
        EXPECT_EQ(Arguments(), test.order) << test.from << "->" << test.to;
        std::string path;
        for (const std::string& name : test.order)
            path += (path.empty() ? "" : ".") +
                    std::string(name == "Surface" ? "Wood" : name == "Mood" ? "Calm" : "Hero");
        EXPECT_EQ(Paths(), std::vector<std::string>{path}) << test.from << "->" << test.to;
        ExpectConsistent();
        if (test.order[0] == "Surface" && test.order[1] == "Mood")
            continue;
        EXPECT_EQ(UndoName(), "Change Switch/State Order");
        ASSERT_TRUE(m_pUndo->Undo(1));
        EXPECT_EQ(Arguments(), (std::vector<std::string>{"Surface", "Mood", "Hero"}));
        ASSERT_TRUE(m_pUndo->Redo(1));
        EXPECT_EQ(Arguments(), test.order);
        ExpectConsistent();
    }
}

TEST_F(MultiSwitch, StoredPathsAreFittedToTheArguments)
{
    AddArgument(m_surface.Get());
    AddArgument(m_mood.Get());
    const std::string longer = "'\\Talk' contains a Switch/State path longer than the number of Switch/State Groups "
                               "used.  The path has been trimmed to the number of Switch/State Groups used.";
    const std::string shorter = "'\\Talk' contains a Switch/State path shorter than the number of Switch/State Groups "
                                "used.  The missing values have been set to any value.";
    Entry({m_wood.Get(), m_calm.Get(), m_angry.Get(), m_stone.Get()});
    EXPECT_EQ(m_env.m_log, (std::vector<std::string>{longer, longer}));
    m_env.m_log.clear();
    Entry({m_stone.Get()});
    EXPECT_EQ(m_env.m_log, std::vector<std::string>{shorter});
    Entry({});
    EXPECT_EQ(Paths(), (std::vector<std::string>{"Wood.Calm", "Stone.Mood", "Surface.Mood"}));
    ExpectConsistent();

    m_env.m_log.clear();
    m_env.m_logger.m_bLogging = false;
    Entry({m_wood.Get(), m_calm.Get(), m_angry.Get()});
    EXPECT_TRUE(m_env.m_log.empty()) << "only while a project loads";
    ExpectConsistent();
}

TEST_F(MultiSwitch, EntriesAreFoundByValuesAndGoWithTheValuesTheyName)
{
    AddArgument(m_surface.Get());
    AddArgument(m_mood.Get());
    CSmartPtr<IMultiSwitchEntry> woodCalm = Entry({m_wood.Get(), m_calm.Get()});
    CSmartPtr<IMultiSwitchEntry> woodAny = Entry({m_wood.Get(), m_mood.Get()});
    CSmartPtr<IMultiSwitchEntry> stoneAngry = Entry({m_stone.Get(), m_angry.Get()});
    CSmartPtr<IMultiSwitchEntry> anyAngry = Entry({m_surface.Get(), m_angry.Get()});

    std::set<IMultiSwitchEntry*> found;
    m_event->FindEntriesMatching({{}, {}}, found);
    EXPECT_TRUE(found.empty());
    m_event->FindEntriesMatching({{m_wood->GetGuid()}}, found);
    EXPECT_EQ(found, (std::set<IMultiSwitchEntry*>{woodCalm.Get(), woodAny.Get()}));
    m_event->FindEntriesMatching({{}, {m_angry->GetGuid(), m_calm->GetGuid()}}, found);
    EXPECT_EQ(found, (std::set<IMultiSwitchEntry*>{woodCalm.Get(), stoneAngry.Get(), anyAngry.Get()}));
    m_event->FindEntriesMatching({{m_stone->GetGuid()}, {m_angry->GetGuid()}}, found);
    EXPECT_EQ(found, std::set<IMultiSwitchEntry*>{stoneAngry.Get()});

    std::vector<CSmartPtr<IMultiSwitchEntry>> using_;
    m_event->GetEntriesUsing(m_surface->GetGuid(), using_);
    EXPECT_EQ(using_, std::vector<CSmartPtr<IMultiSwitchEntry>>{anyAngry});
    using_.clear();
    m_event->GetEntriesUsing(m_angry->GetGuid(), using_);
    EXPECT_EQ(using_.size(), 2u);
    EXPECT_EQ(m_event->FindEntry({m_wood->GetGuid(), m_mood->GetGuid()}), woodAny);

    m_pUndo->Clear();
    ASSERT_TRUE(m_angry->Delete());
    EXPECT_EQ(Paths(), (std::vector<std::string>{"Wood.Calm", "Wood.Mood"}));
    ExpectConsistent();
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(m_event->GetEntryList().size(), 4u);
    ExpectConsistent();
    ASSERT_TRUE(m_surface->Delete());
    EXPECT_EQ(Arguments(), std::vector<std::string>{"Mood"});
    ExpectConsistent();
}

TEST_F(MultiSwitch, OnceReferencesResolveWhatAStoredEventNamesButNoLongerExistsGoes)
{
    const GUID goneGroup = za::CreateGuid();
    const GUID goneState = za::CreateGuid();
    m_event->PushStateFlags(IPropertySet::State_Loading);
    m_event->AddArgument(m_mood->GetGuid(), L"Mood", 0);
    m_event->AddArgument(goneGroup, L"Weather", 1);
    CSmartPtr<IMultiSwitchEntry> entry;
    m_event->CreateEntry(entry, {m_calm->GetGuid(), goneGroup});
    m_event->CreateEntry(entry, {goneState, goneGroup});
    m_event->PopStateFlags(IPropertySet::State_Loading);
    m_env.m_log.clear();

    const ROString channel("ObjectReferenceMgrUpAndRunning");
    NotifyData up(channel);
    m_pNotify->Notify(channel, &up);
    EXPECT_EQ(Arguments(), std::vector<std::string>{"Mood"});
    EXPECT_EQ(Paths(), std::vector<std::string>{"Calm"});
    ASSERT_EQ(m_env.m_log.size(), 2u);
    std::sort(m_env.m_log.begin(), m_env.m_log.end());
    EXPECT_NE(m_env.m_log[0].find("was using an Switch/State that no longer exists.  The"), std::string::npos);
    EXPECT_NE(m_env.m_log[1].find("was using the Switch Group/State Group 'Weather' which no longer exists."),
              std::string::npos);
    ExpectConsistent();
}

TEST_F(MultiSwitch, CopiesAndDeletionsCarryTheArgumentsAndEntries)
{
    AddArgument(m_surface.Get());
    CSmartPtr<IMultiSwitchEntry> entry = Entry({m_wood.Get()});
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Line");
    CSmartPtr<IZObject> other = Create(ZObjectType_Sound, L"Other");
    entry->SetObject(GUID{}, sound->GetGuid(), L"Line", GUID{});
    entry->UnlinkTarget(kMultiP1);
    entry->SetObject(kMultiP1, other->GetGuid(), L"Other", GUID{});
    entry->SetValue(PropertyDescriptor(GUID{}, ROString("Probability")), za::Variant(10.0));

    CSmartPtr<ZDialogueEvent> copy = Event(L"Copy");
    ASSERT_TRUE(m_event->CopyTo(copy.Get(), false));
    EXPECT_FALSE(m_event->CopyTo(sound.Get(), false));
    EXPECT_EQ(Paths(copy.Get()), std::vector<std::string>{"Wood"});
    ExpectConsistent(copy.Get());
    const CSmartPtr<IMultiSwitchEntry> copied = copy->GetEntryList().front();
    CSmartPtr<IObjectReference> ref;
    copied->GetObjectReference(kMultiP1, ref);
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ref->GetTargetGuid(), other->GetGuid());
    za::Variant probability;
    copied->GetValue(PropertyDescriptor(GUID{}, ROString("Probability")), probability);
    EXPECT_EQ(probability.m_value.r8, 10.0);

    m_pUndo->Clear();
    ASSERT_TRUE(m_event->Delete());
    EXPECT_TRUE(m_event->GetEntryList().empty());
    EXPECT_TRUE(m_event->GetMultiSwitchReferences().empty());
    ASSERT_TRUE(m_pUndo->Undo(1));
    CSmartPtr<IZObject> restored;
    restored.Attach(m_pRepository->GetObject(m_event->GetGuid()));
    auto* pRestored = dynamic_cast<ZDialogueEvent*>(restored.Get());
    ASSERT_NE(pRestored, nullptr);
    EXPECT_EQ(Paths(pRestored), std::vector<std::string>{"Wood"});
    ExpectConsistent(pRestored);
    pRestored->GetEntryList().front()->GetObjectReference(kMultiP1, ref);
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ref->GetTargetGuid(), other->GetGuid()) << "the platform's own target came back";
}

TEST_F(MultiSwitch, EntryChangesUndoThroughTheirOwnerAndPath)
{
    AddArgument(m_surface.Get());
    CSmartPtr<IMultiSwitchEntry> entry = Entry({m_wood.Get()});
    CSmartPtr<IZObject> first = Create(ZObjectType_Sound, L"First");
    CSmartPtr<IZObject> second = Create(ZObjectType_Sound, L"Second");
    entry->SetObject(GUID{}, first->GetGuid(), L"First", GUID{});
    m_pUndo->Clear();
    m_topics.clear();

    entry->SetObject(GUID{}, second->GetGuid(), L"Second", GUID{});
    EXPECT_EQ(UndoName(), "Change Audio Node");
    EXPECT_EQ(m_topics, std::vector<std::string>{"AudioNodeChanged entry"});
    CSmartPtr<IObjectReference> ref;
    ASSERT_TRUE(m_pUndo->Undo(1));
    entry->GetObjectReference(GUID{}, ref);
    EXPECT_EQ(ref->GetTargetGuid(), first->GetGuid());
    ASSERT_TRUE(m_pUndo->Redo(1));
    entry->GetObjectReference(GUID{}, ref);
    EXPECT_EQ(ref->GetTargetGuid(), second->GetGuid());

    entry->SetPath({m_stone->GetGuid()});
    EXPECT_EQ(UndoName(), "Update Path");
    ExpectConsistent();
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(Paths(), std::vector<std::string>{"Wood"});
    ExpectConsistent();

    struct Limits
    {
        const char* name;
        std::pair<bool, bool> has;
        double min, max;
    };
    for (const Limits& expected : {Limits{"Probability", {true, true}, 0.0, 100.0},
                                   Limits{"Enabled", {true, true}, 0.0, 1.0},
                                   Limits{"Weight", {false, false}, -99950.0, 100050.0},
                                   Limits{"Undeclared", {false, false}, -1.0, -1.0}})
    {
        double min = -1.0, max = -1.0;
        EXPECT_EQ(entry->GetUIRange(ROString(expected.name), min, max), expected.has) << expected.name;
        EXPECT_EQ(std::make_pair(min, max), std::make_pair(expected.min, expected.max)) << expected.name;
    }

    // A value of an entry concerns its owner: the entry has no GUID of its own.
    std::vector<CStdStr<wchar_t>> before;
    entry->SetValue(PropertyDescriptor(GUID{}, ROString("Probability")), za::Variant(40.0));
    CSmartPtr<IPropertySetGetter> getter;
    static_cast<MultiSwitchEntry*>(entry.Get())->GetPropertySetGetter(getter);
    PropertySetUndo_SetValue event(getter.Get(), PropertyDescriptor(GUID{}, ROString("Probability")),
                                   za::Variant(100.0));
    EXPECT_EQ(event.GetObjectID(), m_event->GetGuid());
    ASSERT_TRUE(m_pUndo->Undo(1));
    za::Variant probability;
    entry->GetValue(PropertyDescriptor(GUID{}, ROString("Probability")), probability);
    EXPECT_EQ(probability.m_value.r8, 100.0);
}

TEST_F(MultiSwitch, ADialogueEventTargetsPlayableObjectsOfTheActorMixerHierarchy)
{
    struct Case
    {
        ZObjectType type;
        bool valid;
    };
    const Case cases[] = {{ZObjectType_Sound, true},
                          {ZObjectType_RandomSequenceContainer, true},
                          {ZObjectType_SwitchContainer, true},
                          {ZObjectType_BlendContainer, true},
                          {ZObjectType_BlendTrack, true},
                          {ZObjectType_SourcePlugin, true},
                          {ZObjectType_ExternalSource, true},
                          {ZObjectType_ActorMixer, false},
                          {ZObjectType_AudioFileSource, false},
                          {ZObjectType_Event, false},
                          {ZObjectType_Bus, false},
                          {ZObjectType_MusicSegment, false}};
    CSmartPtr<IZObject> hierarchy = CreateWorkUnit(L"Default Work Unit");
    for (const Case& test : cases)
    {
        CSmartPtr<IZObject> object = Create(test.type, L"Target");
        if (test.type == ZObjectType_AudioFileSource)
        {
            CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Owner");
            hierarchy->AddChild(sound.Get());
            sound->AddChild(object.Get());
        }
        EXPECT_EQ(m_event->IsValidTarget(object->GetGuid()), test.valid) << static_cast<int>(test.type);
    }
    EXPECT_FALSE(m_event->IsValidTarget(hierarchy->GetGuid()));
    CSmartPtr<IZObject> folder = Create(ZObjectType_Folder, L"Folder");
    hierarchy->AddChild(folder.Get());
    EXPECT_FALSE(m_event->IsValidTarget(folder->GetGuid()));
    EXPECT_TRUE(m_event->IsValidTarget(za::CreateGuid())) << "a GUID that names no object";
    CSmartPtr<IZObject> root;
    m_event->GetTargetRoot(root);
    EXPECT_EQ(root, nullptr);
    EXPECT_EQ(m_event->GetType(), ZObjectType_DialogueEvent);
    EXPECT_EQ(ktest::Utf8(m_event->GetTypeName()), "DialogueEvent");
}
