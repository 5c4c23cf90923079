// Consolidating conversion settings: overrides lifted to a parent whose children all end up with
// the same settings, custom settings turned into share-sets, the statistics of the analysis, and
// the search index around large consolidations.
#include "conversion/ConversionTestSupport.h"

#include "core/audiofiles/ConversionConsolidationEngine.h"
#include "core/objectmodel/IConversionAware.h"
#include "core/objectmodel/IObjectReference.h"
#include "core/objectmodel/IZWorkUnit.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/query/ISearchIndex.h"
#include "core/repository/helpers/ZObjectEditingRules.h"
#include "core/services/ServiceIds.h"

#include "base/IProgress.h"

namespace
{
using namespace convtest;
using Engine = ConversionConsolidationEngine;

// The project as consolidation reaches it: its current platform and its conversion settings'
// top work unit.
class ConsolidationProjects : public Projects
{
public:
    bool GetTopWorkUnit(ZObjectCategories::Category in_category, CSmartPtr<IZObject>& out_workUnit) const override
    {
        if (in_category != ZObjectCategories::ConversionSettings || !m_top)
            return false;
        out_workUnit = m_top;
        return true;
    }
    CSmartPtr<IZObject> m_top;
};

// Notes what the index is told.
class IndexDouble : public ISearchIndex
{
public:
    bool Init() override
    {
        m_calls.push_back("Init");
        return true;
    }
    bool Term() override
    {
        m_calls.push_back("Term");
        return true;
    }
    void Destroy() override {}
    void RebuildIndex() override { m_calls.push_back("Rebuild"); }
    std::vector<std::string> m_calls;
};

// Notes texts and ranges; reports a cancel once asked more than m_cancelAfter times.
class ProgressDouble : public IProgress
{
public:
    void SetCurrentOperationName(const wchar_t* in_szName) override { m_notes.push_back(Utf8(in_szName)); }
    void ClearCurrentOperationName() override {}
    void SetRange(std::uint32_t in_low, std::uint32_t in_high) override
    {
        m_notes.push_back("range " + std::to_string(in_low) + "-" + std::to_string(in_high));
    }
    void NotifyProgress(std::uint32_t) override {}
    bool IsCancelled() override { return ++m_questions > m_cancelAfter; }
    void ErrorMessage(const wchar_t*, int) override {}

    std::vector<std::string> m_notes;
    int m_questions = 0;
    int m_cancelAfter = 1 << 30;
};

class ConsolidationTest : public ConversionFixture
{
protected:
    ConsolidationTest()
    {
        for (ZObjectType type : {ZObjectType_ActorMixer, ZObjectType_Sound, ZObjectType_AudioFileSource})
        {
            const std::uint32_t classId = GetZObjectTypeInfo(type)->ClassId();
            m_pClasses->Declare(classId, R"(<Property Name="OverrideConversion" Type="bool"><DefaultValue>false</DefaultValue></Property>)");
            m_pClasses->Declare(classId, R"(<Reference Name="Conversion"/>)");
        }
        m_consolidationProjects.m_pProject = m_project.Get();
        m_consolidationProjects.SetCurrentPlatformGUID(kPc);
        m_env.m_services.Serve(ServiceId::SearchIndex, &m_index);
        m_default = NewConversion(L"Default Conversion Settings");
        m_project->SetDefaultConversion(m_default->GetGuid(), m_default->GetName());
    }
    ~ConsolidationTest() override
    {
        m_env.m_services.Serve(ServiceId::SearchIndex, nullptr);
        m_consolidationProjects.m_top = nullptr;
    }

    // A node under the parent (none: at the top), overriding with the settings when given.
    CSmartPtr<IZObject> Node(ZObjectType in_type, const wchar_t* in_pszName, IZObject* in_pParent,
                             IZObject* in_pConversion = nullptr)
    {
        CSmartPtr<IZObject> node = Create(in_type, in_pszName);
        if (in_pParent)
        {
            EXPECT_TRUE(in_pParent->AddChild(node.Get())) << Utf8(in_pszName);
        }
        if (in_pConversion)
        {
            node->SetValue(PropertyDescriptor(kPc, ROString("OverrideConversion")), za::Variant(true));
            Aware(node.Get())->SetConversion(in_pConversion->GetGuid(), in_pConversion->GetName());
        }
        return node;
    }
    static IConversionAware* Aware(IZObject* in_pObject) { return dynamic_cast<IConversionAware*>(in_pObject); }
    // A custom copy of settings with the sample rate on PC.
    CSmartPtr<IZObject> Custom(std::int32_t in_rate)
    {
        if (!m_shared)
            m_shared = NewConversion(L"Shared");
        ZObjectSmartPtr copy = ZObjectHelpers::CreateCustomObject(m_shared.Get(), false);
        SetInt(*copy, kPc, "SampleRate", in_rate);
        m_kept.emplace_back(copy.Get());
        return m_kept.back();
    }
    // A share-set with the sample rate on PC.
    CSmartPtr<IZObject> Shareset(const wchar_t* in_pszName, std::int32_t in_rate)
    {
        CSmartPtr<ZConversion> conversion = NewConversion(in_pszName);
        SetInt(*conversion, kPc, "SampleRate", in_rate);
        m_kept.emplace_back(conversion.Get());
        return m_kept.back();
    }
    static CSmartPtr<IZObject> ConversionOf(IZObject* in_pObject)
    {
        CSmartPtr<IZObject> conversion;
        Aware(in_pObject)->GetConversion(conversion);
        return conversion;
    }
    static bool Overrides(IZObject* in_pObject)
    {
        za::Variant value;
        return in_pObject->GetValue(PropertyDescriptor(kPc, ROString("OverrideConversion")), value) &&
               value.m_vt == za::VT_BOOL && value.m_value.boolVal != 0;
    }
    static std::uint32_t HashOf(IZObject* in_pObject) { return Engine::ComputeContentHash(ConversionOf(in_pObject).Get()); }

    ConsolidationProjects m_consolidationProjects;
    IndexDouble m_index;
    CSmartPtr<ZConversion> m_default;
    CSmartPtr<ZConversion> m_shared;
    std::vector<CSmartPtr<IZObject>> m_kept;
};

TEST_F(ConsolidationTest, ContentHashesFollowTheValuesOnEveryPlatform)
{
    CSmartPtr<IZObject> first = Shareset(L"First", 22050);
    CSmartPtr<IZObject> second = Shareset(L"Second", 22050);
    EXPECT_EQ(Engine::ComputeContentHash(nullptr), 0u);
    EXPECT_NE(Engine::ComputeContentHash(first.Get()), 0u);
    EXPECT_EQ(Engine::ComputeContentHash(first.Get()), Engine::ComputeContentHash(second.Get())) << "names do not count";
    SetInt(*second, kMac, "Channels", 2);
    EXPECT_NE(Engine::ComputeContentHash(first.Get()), Engine::ComputeContentHash(second.Get())) << "another platform";
}

TEST_F(ConsolidationTest, IdenticalChildOverridesMoveToTheirContainer)
{
    CSmartPtr<IZObject> top = Node(ZObjectType_ActorMixer, L"Top", nullptr, Shareset(L"Top Settings", 48000).Get());
    CSmartPtr<IZObject> container = Node(ZObjectType_ActorMixer, L"Container", top.Get());
    std::vector<CSmartPtr<IZObject>> children;
    for (const wchar_t* pszName : {L"A", L"B", L"C"})
        children.push_back(Node(ZObjectType_ActorMixer, pszName, container.Get(), Custom(24000).Get()));
    // A sound whose two sources override alike: the sources end up with no reference at all.
    CSmartPtr<IZObject> sound = Node(ZObjectType_Sound, L"Voice", nullptr);
    std::vector<CSmartPtr<IZObject>> sources;
    for (const wchar_t* pszName : {L"Source1", L"Source2"})
        sources.push_back(Node(ZObjectType_AudioFileSource, pszName, sound.Get(), Custom(16000).Get()));
    const std::uint32_t sourcesHash = HashOf(sources[0].Get());
    const std::uint32_t lifted = HashOf(children[0].Get());

    Engine engine;
    engine.SetTargets({container.Get()});
    engine.Analyze();
    EXPECT_EQ(engine.GetStats().inUseCount, 3);
    EXPECT_EQ(engine.GetStats().changeCount, -2);
    EXPECT_EQ(engine.GetStats().distinctHashes, std::set<std::uint32_t>{lifted});

    engine.SetMinimumCountForShareset(0x7FFFFFFF);
    engine.Process();
    EXPECT_TRUE(Overrides(container.Get()));
    CSmartPtr<IZObject> containerSettings = ConversionOf(container.Get());
    ASSERT_TRUE(containerSettings);
    EXPECT_FALSE(containerSettings->IsReferenceable()) << "a custom copy";
    EXPECT_EQ(HashOf(container.Get()), lifted);
    for (const CSmartPtr<IZObject>& child : children)
    {
        EXPECT_FALSE(Overrides(child.Get())) << Utf8(child->GetName());
        EXPECT_EQ(ConversionOf(child.Get()).Get(), static_cast<IZObject*>(m_default.Get())) << Utf8(child->GetName());
    }
    EXPECT_TRUE(m_index.m_calls.empty()) << "a small consolidation leaves the index alone";

    // Sources point to nothing, not to the project default. The sound is a top: it overrides.
    Engine sourceEngine;
    sourceEngine.SetTargets({sound.Get()});
    sourceEngine.Analyze();
    EXPECT_EQ(sourceEngine.GetStats().changeCount, -2) << "the sound defined its own (empty) settings";
    sourceEngine.SetMinimumCountForShareset(0x7FFFFFFF);
    sourceEngine.Process();
    for (const CSmartPtr<IZObject>& source : sources)
    {
        EXPECT_FALSE(Overrides(source.Get()));
        CSmartPtr<IObjectReference> ref;
        source->GetReference(ref, PropertyDescriptor(GUID{}, ROString("Conversion")));
        EXPECT_TRUE(!ref || ref->GetTargetGuid() == GUID{}) << Utf8(source->GetName());
    }
    EXPECT_TRUE(Overrides(sound.Get()));
    EXPECT_EQ(HashOf(sound.Get()), sourcesHash);
}

TEST_F(ConsolidationTest, AContainerThatAlreadyOverridesCountsOneMoreDefinitionGone)
{
    CSmartPtr<IZObject> top = Node(ZObjectType_ActorMixer, L"Top", nullptr, Shareset(L"Top Settings", 48000).Get());
    CSmartPtr<IZObject> container = Node(ZObjectType_ActorMixer, L"Container", top.Get(), Custom(8000).Get());
    for (const wchar_t* pszName : {L"A", L"B", L"C"})
        Node(ZObjectType_ActorMixer, pszName, container.Get(), Custom(24000).Get());
    Engine engine;
    engine.SetTargets({container.Get()});
    engine.Analyze();
    EXPECT_EQ(engine.GetStats().inUseCount, 4);
    EXPECT_EQ(engine.GetStats().changeCount, -3);
    EXPECT_EQ(engine.GetStats().distinctHashes.size(), 2u);
}

TEST_F(ConsolidationTest, OneDifferingChildBlocksItsParentAndEveryAncestor)
{
    CSmartPtr<IZObject> top = Node(ZObjectType_ActorMixer, L"Top", nullptr, Shareset(L"Top Settings", 48000).Get());
    CSmartPtr<IZObject> alike = Node(ZObjectType_ActorMixer, L"Alike", top.Get());
    CSmartPtr<IZObject> mixed = Node(ZObjectType_ActorMixer, L"Mixed", top.Get());
    CSmartPtr<IZObject> a = Node(ZObjectType_ActorMixer, L"A", alike.Get(), Custom(24000).Get());
    CSmartPtr<IZObject> b = Node(ZObjectType_ActorMixer, L"B", alike.Get(), Custom(24000).Get());
    CSmartPtr<IZObject> c = Node(ZObjectType_ActorMixer, L"C", mixed.Get(), Custom(24000).Get());
    CSmartPtr<IZObject> d = Node(ZObjectType_ActorMixer, L"D", mixed.Get(), Custom(32000).Get());
    const CSmartPtr<IZObject> topSettings = ConversionOf(top.Get());

    Engine engine;
    engine.SetTargets({top.Get()});
    engine.Analyze();
    EXPECT_EQ(engine.GetStats().inUseCount, 5);
    EXPECT_EQ(engine.GetStats().changeCount, -1) << "only Alike takes over its two children";
    engine.SetMinimumCountForShareset(0x7FFFFFFF);
    engine.Process();
    EXPECT_TRUE(Overrides(alike.Get()));
    EXPECT_FALSE(Overrides(a.Get()));
    EXPECT_FALSE(Overrides(mixed.Get()));
    EXPECT_TRUE(Overrides(c.Get()));
    EXPECT_TRUE(Overrides(d.Get()));
    EXPECT_EQ(ConversionOf(top.Get()).Get(), topSettings.Get());
}

TEST_F(ConsolidationTest, GroupsOfEqualCustomSettingsBecomeShareSets)
{
    // The conversion settings' default work unit, which takes the "Consolidation" folder.
    CSmartPtr<IZObject> top = CreateWorkUnit(L"Conversion Settings", ZObjectCategories::ConversionSettings);
    CSmartPtr<IZObject> defaultWorkUnit = CreateWorkUnit(L"Default Work Unit", ZObjectCategories::ConversionSettings);
    ASSERT_TRUE(top->AddChild(defaultWorkUnit.Get()));
    m_consolidationProjects.m_top = top;

    CSmartPtr<IZObject> root = Create(ZObjectType_ActorMixer, L"Root");
    const auto leaves = [&](const wchar_t* in_pszPrefix, int in_count, std::int32_t in_rate) {
        std::vector<CSmartPtr<IZObject>> nodes;
        for (int i = 0; i < in_count; ++i)
        {
            const std::wstring name = in_pszPrefix + std::to_wstring(i);
            nodes.push_back(Node(ZObjectType_ActorMixer, name.c_str(), root.Get(), Custom(in_rate).Get()));
        }
        return nodes;
    };
    const std::vector<CSmartPtr<IZObject>> small = leaves(L"Small", 2, 11025);
    CSmartPtr<IZObject> used = Shareset(L"Used", 12000);
    CSmartPtr<IZObject> user = Node(ZObjectType_ActorMixer, L"User", root.Get(), used.Get());
    const std::vector<CSmartPtr<IZObject>> withUser = leaves(L"WithUser", 2, 12000);
    CSmartPtr<IZObject> known = Shareset(L"Known", 13000);
    const std::vector<CSmartPtr<IZObject>> ofKnown = leaves(L"OfKnown", 3, 13000);
    const std::vector<CSmartPtr<IZObject>> first = leaves(L"First", 3, 14000);
    const std::vector<CSmartPtr<IZObject>> second = leaves(L"Second", 3, 15000);

    ProgressDouble progress;
    Engine engine;
    engine.SetTargets({root.Get()});
    engine.Analyze();
    EXPECT_EQ(engine.GetStats().changeCount, 0) << "the root's children differ";
    engine.SetMinimumCountForShareset(3);
    engine.SetProgress(&progress);
    engine.Process();

    for (const CSmartPtr<IZObject>& node : small)
        EXPECT_FALSE(ConversionOf(node.Get())->IsReferenceable()) << "a group of two stays custom";
    EXPECT_EQ(ConversionOf(user.Get()).Get(), used.Get());
    for (const CSmartPtr<IZObject>& node : withUser)
        EXPECT_EQ(ConversionOf(node.Get()).Get(), used.Get());
    for (const CSmartPtr<IZObject>& node : ofKnown)
        EXPECT_EQ(ConversionOf(node.Get()).Get(), known.Get());

    ASSERT_EQ(defaultWorkUnit->GetChildCount(), 1u) << "one folder for every new share-set";
    IZObject* pFolder = defaultWorkUnit->GetChildList()[0];
    EXPECT_EQ(pFolder->GetType(), ZObjectType_Folder);
    EXPECT_EQ(Utf8(pFolder->GetName()), "Consolidation");
    ASSERT_EQ(pFolder->GetChildCount(), 2u);
    std::set<std::string> names;
    for (const std::vector<CSmartPtr<IZObject>>* pGroup : {&first, &second})
    {
        const CSmartPtr<IZObject> made = ConversionOf((*pGroup)[0].Get());
        ASSERT_TRUE(made);
        EXPECT_TRUE(made->IsReferenceable());
        EXPECT_EQ(made->GetParent(), pFolder);
        names.insert(Utf8(made->GetName()));
        for (const CSmartPtr<IZObject>& node : *pGroup)
            EXPECT_EQ(ConversionOf(node.Get()).Get(), made.Get());
    }
    EXPECT_EQ(names.size(), 2u) << "made unique";
    EXPECT_EQ(names.count("New Conversion Settings"), 1u);
    EXPECT_EQ(progress.m_notes, (std::vector<std::string>{"Consolidating Conversion Settings...", "range 0-0",
                                                          "Creating ShareSets...", "range 0-5"}));
}

TEST_F(ConsolidationTest, ACancelAfterTheIndexStoppedLeavesItRunningAndRebuilt)
{
    CSmartPtr<IZObject> shared = Shareset(L"Everyone", 22050);
    CSmartPtr<IZObject> root = Create(ZObjectType_ActorMixer, L"Root");
    std::vector<CSmartPtr<IZObject>> nodes;
    for (int i = 0; i < 1002; ++i)
        nodes.push_back(Node(ZObjectType_ActorMixer, (L"Node" + std::to_wstring(i)).c_str(), root.Get(), shared.Get()));

    Engine engine;
    engine.SetTargets({root.Get()});
    engine.Analyze();
    EXPECT_EQ(engine.GetStats().changeCount, -1002);
    ProgressDouble progress;
    progress.m_cancelAfter = 10;
    engine.SetProgress(&progress);
    engine.Process();
    EXPECT_EQ(m_index.m_calls, (std::vector<std::string>{"Term", "Init", "Rebuild"}));
    EXPECT_EQ(progress.m_notes, (std::vector<std::string>{"Consolidating Conversion Settings...", "range 0-10"}))
        << "no share-set phase after a cancel";
    EXPECT_TRUE(Overrides(nodes.back().Get())) << "the walk stopped early";
}
} // namespace
