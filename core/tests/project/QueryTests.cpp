// Queries and search criteria: candidates by object-type code, start object and category,
// platforms, the logical operators, clearing, and the criteria's processors; the reflection-send
// criterion.
#include <gtest/gtest.h>

#include <set>

#include "base/strings/GuidText.h"
#include "common/MixinTestDoubles.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objects/project/ZQuery.h"
#include "core/objects/project/ZSearchCriteria.h"
#include "common/ProjectManagerDouble.h"
#include "core/query/ISearchServices.h"
#include "core/repository/search/ReflectionSendSearchProcessor.h"
#include "core/repository/undo/UndoMgr.h"
#include "core/services/IPresetManager.h"

namespace
{
using ktest::Utf8;

const GUID kQueryGroupOperation{0x6000, 0, 0, {}};

// Matches the objects whose names its criterion's "Names" lists (";"-separated); notes each
// evaluation as "<criterion name>:<object name>".
class QueryTestProcessor : public ISearchProcessor
{
public:
    QueryTestProcessor(const IPropertySet* in_pCriterion, std::vector<std::string>* io_pLog, bool in_bGroup)
        : m_pCriterion(in_pCriterion), m_pLog(io_pLog), m_bGroup(in_bGroup)
    {
    }
    void Destroy() override { delete this; }
    void InitExecute() override { m_pLog->push_back("begin " + Name()); }
    void TermExecute() override { m_pLog->push_back("end " + Name()); }
    bool Match(const IZObject* in_pObject, const GUID&) const override
    {
        const std::string object = Utf8(in_pObject->GetName());
        m_pLog->push_back(Name() + ":" + object);
        za::Variant names;
        if (!m_pCriterion->GetValue(PropertyDescriptor(GUID{}, ROString("Names")), names) ||
            names.m_vt != za::VT_BSTR)
            return false;
        return (";" + Utf8(names.m_value.text) + ";").find(";" + object + ";") != std::string::npos;
    }
    bool CriterionSupportsSubCriteria() const override { return m_bGroup; }

private:
    std::string Name() const { return Utf8(m_pCriterion->AsObject()->GetName()); }

    const IPropertySet* m_pCriterion;
    std::vector<std::string>* m_pLog;
    bool m_bGroup;
};

// Code 100 searches sounds and events, 200 sounds and events restricted to their category.
class QueryTestSearch : public ISearchServices
{
public:
    ISearchProcessor* CreateSearchProcessor(const IPropertySet* in_pCriterion, const GUID& in_operation) override
    {
        if (in_operation == GUID{})
            return nullptr;
        ++m_created;
        return new QueryTestProcessor(in_pCriterion, &m_log, in_operation == kQueryGroupOperation);
    }
    std::vector<ZObjectType> GetQueryObjectTypes(std::int32_t in_code) const override
    {
        if (in_code == 100 || in_code == 200)
            return {ZObjectType_Sound, ZObjectType_Event};
        return {};
    }
    std::vector<std::string> m_log;
    int m_created = 0;
};

class QueryTestProjects : public ktest::ProjectManagerDouble
{
public:
    QueryTestProjects() { m_platform = ktest::MakeGuid(0xB); }
};

// The test declarations, with the query's declared defaults, which clearing a query puts back.
class QueryTestClasses : public mtest::TestClasses
{
public:
    QueryTestClasses()
    {
        m_queryDefaults.Attach(new PlainPropertySet<1>());
        m_queryDefaults->PushStateFlags(IPropertySet::State_CreateOnDemand);
        m_queryDefaults->SetValue(PropertyDescriptor(GUID{}, ROString("ObjectType")), za::Variant(std::int32_t(0)));
        m_queryDefaults->SetValue(PropertyDescriptor(GUID{}, ROString("LogicalOperator")), za::Variant(std::int16_t(0)));
        m_queryDefaults->PopStateFlags(IPropertySet::State_CreateOnDemand);
    }
    void FindDefaultSets(std::uint32_t in_classId, CSmartPtr<IPropertySet>& out_project,
                         CSmartPtr<IPropertySet>& out_declared) const override
    {
        mtest::TestClasses::FindDefaultSets(in_classId, out_project, out_declared);
        if (in_classId == 0x200010)
            out_declared = m_queryDefaults.Get();
    }
    CSmartPtr<PlainPropertySet<1>> m_queryDefaults;
};

class QueryTest : public ktest::KernelFixture
{
protected:
    static constexpr std::uint32_t kQueryClass = 0x200010;
    static constexpr std::uint32_t kCriterionClass = 0x210010;

    QueryTest()
    {
        m_classes.Declare(kQueryClass, R"(<Property Name="ObjectType" Type="int32"><DefaultValue>0</DefaultValue></Property>)");
        m_classes.Declare(kQueryClass, R"(<Property Name="Platform" Type="int16"><DefaultValue>0</DefaultValue></Property>)");
        m_classes.Declare(kQueryClass, R"(<Property Name="LogicalOperator" Type="int16"><DefaultValue>0</DefaultValue></Property>)");
        m_classes.Declare(kQueryClass, R"(<Reference Name="StartObject"/>)");
        m_classes.Declare(kCriterionClass, R"(<Property Name="Names" Type="string"><DefaultValue></DefaultValue></Property>)");
        m_env.m_platforms = {ktest::MakeGuid(0xA), ktest::MakeGuid(0xB)};
        m_pUndo = new UndoMgr(UndoMgr::Hooks{});
        m_query = Query(L"Find", 0);
    }
    ~QueryTest() override
    {
        m_query = nullptr;
        m_pUndo->Destroy();
    }

    CSmartPtr<IZQuery> Query(const wchar_t* in_pszName, std::uint32_t in_flags)
    {
        CSmartPtr<IZObject> object = Create(ZObjectType_Query, in_pszName, in_flags);
        return CSmartPtr<IZQuery>(dynamic_cast<IZQuery*>(object.Get()));
    }
    // "ObjectType" is a 32-bit value, "Platform" and "LogicalOperator" 16-bit ones.
    void SetInt(IZObject* in_pObject, const char* in_szName, std::int32_t in_value)
    {
        const ROString name(in_szName);
        const za::Variant value = name == ROString("ObjectType") ? za::Variant(in_value)
                                                                 : za::Variant(static_cast<std::int16_t>(in_value));
        ASSERT_TRUE(in_pObject->SetValue(PropertyDescriptor(GUID{}, name), value));
    }
    CSmartPtr<IZSearchCriteria> Criterion(IZObject* in_pParent, const wchar_t* in_pszName, const wchar_t* in_pszNames,
                                          const GUID& in_operation = ktest::MakeGuid(0x5000))
    {
        CSmartPtr<IZObject> object = Create(ZObjectType_SearchCriteria, in_pszName);
        CSmartPtr<IZSearchCriteria> criterion(dynamic_cast<IZSearchCriteria*>(object.Get()));
        criterion->SetSearchOperationID(in_operation);
        criterion->SetValue(PropertyDescriptor(GUID{}, ROString("Names")), za::Variant(in_pszNames));
        EXPECT_TRUE(in_pParent->AddChild(object.Get()));
        return criterion;
    }
    std::vector<std::string> Run(IZQuery* in_pQuery)
    {
        std::vector<IZQuery::QueryResultEntry> results;
        in_pQuery->RunQuery(results);
        std::vector<std::string> lines;
        for (const auto& entry : results)
            lines.push_back(Utf8(entry.object->GetName()) + "@" + std::to_string(entry.platform.Data1));
        return lines;
    }

    QueryTestClasses m_classes;
    QueryTestSearch m_search;
    KernelSeam<ISearchServices>::Scoped m_searchSlot{m_search};
    QueryTestProjects m_projects;
    UndoMgr* m_pUndo = nullptr;
    CSmartPtr<IZQuery> m_query;
};
} // namespace

TEST_F(QueryTest, QueriesRunPlatformMajorBelowTheStartObject)
{
    ASSERT_TRUE(m_query);
    CSmartPtr<IZObject> mixer = Create(ZObjectType_ActorMixer, L"Mixer");
    CSmartPtr<IZObject> inside = Create(ZObjectType_Sound, L"Inside");
    CSmartPtr<IZObject> outside = Create(ZObjectType_Sound, L"Outside");
    ASSERT_TRUE(mixer->AddChild(inside.Get()));
    SetInt(m_query.Get(), "ObjectType", 100);
    EXPECT_EQ(Run(m_query.Get()).size(), 4u);

    m_query->SetReference(PropertyDescriptor(GUID{}, ROString("StartObject")), mixer->GetGuid(), L"Mixer");
    EXPECT_EQ(Run(m_query.Get()), (std::vector<std::string>{"Inside@10", "Inside@11"}));
    SetInt(m_query.Get(), "Platform", 1);
    EXPECT_EQ(Run(m_query.Get()), std::vector<std::string>{"Inside@11"});
    SetInt(m_query.Get(), "Platform", 2);
    EXPECT_TRUE(Run(m_query.Get()).empty());
    m_query->SetPlatforms({ktest::MakeGuid(3), ktest::MakeGuid(4)});
    EXPECT_EQ(Run(m_query.Get()), (std::vector<std::string>{"Inside@3", "Inside@4"}));
    m_query->SetPlatforms({});
    EXPECT_TRUE(Run(m_query.Get()).empty());

    SetInt(m_query.Get(), "ObjectType", 7);
    m_query->SetPlatforms({ktest::MakeGuid(3)});
    std::vector<IZQuery::QueryResultEntry> results;
    EXPECT_FALSE(m_query->RunQuery(results));
}

// Presets are the objects it holds.
class QueryTestPresets : public IPresetManager
{
public:
    QueryTestPresets() { m_pInstance = this; }
    ~QueryTestPresets() { m_pInstance = nullptr; }
    void InsertPresetObject(IZObject* in_pObject) override { m_presets.insert(in_pObject); }
    void ErasePresetObject(IZObject* in_pObject) override { m_presets.erase(in_pObject); }
    bool IsPresetObject(const IZObject* in_pObject) const override { return m_presets.count(in_pObject) != 0; }
    std::set<const IZObject*> m_presets;
};

TEST_F(QueryTest, CodeTwoHundredSearchesOnlyTheActorMixerHierarchyAndPresetsNeverMatch)
{
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Step");
    CSmartPtr<IZObject> event = Create(ZObjectType_Event, L"Play");
    CSmartPtr<IZObject> preset = Create(ZObjectType_Sound, L"Preset");
    QueryTestPresets presets;
    presets.InsertPresetObject(preset.Get());
    m_query->SetPlatforms({ktest::MakeGuid(1)});
    SetInt(m_query.Get(), "ObjectType", 200);
    EXPECT_EQ(Run(m_query.Get()), std::vector<std::string>{"Step@1"});
    SetInt(m_query.Get(), "ObjectType", 100);
    EXPECT_EQ(Run(m_query.Get()).size(), 2u);
}

TEST_F(QueryTest, LogicalOperatorsStopAtTheFirstDecidingCriterion)
{
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Step");
    SetInt(m_query.Get(), "ObjectType", 100);
    m_query->SetPlatforms({ktest::MakeGuid(1)});
    Criterion(m_query.Get(), L"c1", L"Other");
    Criterion(m_query.Get(), L"c2", L"Step");
    Criterion(m_query.Get(), L"c3", L"Step");

    SetInt(m_query.Get(), "LogicalOperator", 1);
    EXPECT_EQ(Run(m_query.Get()), std::vector<std::string>{"Step@1"});
    EXPECT_EQ(m_search.m_log, (std::vector<std::string>{"begin c1", "begin c2", "begin c3", "c1:Step", "c2:Step",
                                                        "end c1", "end c2", "end c3"}));
    m_search.m_log.clear();
    SetInt(m_query.Get(), "LogicalOperator", 0);
    EXPECT_TRUE(Run(m_query.Get()).empty());
    EXPECT_EQ(m_search.m_log[3], "c1:Step");
    EXPECT_EQ(m_search.m_log[4], "end c1");
}

TEST_F(QueryTest, ClearQueryIsOneStepAndKeepsTheStartObject)
{
    SetInt(m_query.Get(), "ObjectType", 100);
    SetInt(m_query.Get(), "LogicalOperator", 1);
    for (const wchar_t* pszName : {L"a", L"b", L"c"})
        Criterion(m_query.Get(), pszName, L"");
    m_query->SetReference(PropertyDescriptor(GUID{}, ROString("StartObject")), ktest::MakeGuid(8), L"Start");
    m_query->ClearQuery();
    EXPECT_EQ(m_query->GetChildCount(), 0u);
    CStdStr<wchar_t> name;
    ASSERT_TRUE(m_pUndo->GetUndoName(name));
    EXPECT_EQ(Utf8(name), "Clear Query");
    za::Variant value;
    ASSERT_TRUE(m_query->GetValue(PropertyDescriptor(GUID{}, ROString("ObjectType")), value));
    EXPECT_EQ(value.m_value.i4, 0);
    ASSERT_TRUE(m_query->GetValue(PropertyDescriptor(GUID{}, ROString("LogicalOperator")), value));
    EXPECT_EQ(value.m_value.i2, 0);
    CSmartPtr<IObjectReference> start;
    m_query->GetReference(start, PropertyDescriptor(GUID{}, ROString("StartObject")));
    ASSERT_TRUE(start);
    EXPECT_EQ(start->GetTargetGuid(), ktest::MakeGuid(8));
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(m_query->GetChildCount(), 3u);
}

TEST_F(QueryTest, ChangesAnnounceQueryDirtyAndTransientQueriesMarkNothing)
{
    std::vector<std::string> dirty;
    struct Listener
    {
        std::vector<std::string>* pDirty;
        void On(CNotifyItemBase* in_pItem)
        {
            const auto* pParam = dynamic_cast<const ZObjNotify::ZObjectNotifyParam*>(in_pItem->GetPayload());
            pDirty->push_back(std::string(in_pItem->GetName().c_str()) + " " + Utf8(pParam->m_pObject->GetName()));
        }
    } listener{&dirty};
    m_pNotify->Register(ROString("QueryNotif"), NotifyHandler(&listener, &Listener::On));
    CSmartPtr<IZObject> workUnit = CreateWorkUnit(L"Queries", ZObjectCategories::Queries);
    ASSERT_TRUE(workUnit->AddChild(m_query.Get()));
    CSmartPtr<IZQuery> scratch = Query(L"Scratch", IZObject::Creation_Temporary);
    dirty.clear();
    const int modified = m_env.m_transport.m_modified;
    SetInt(scratch.Get(), "ObjectType", 100);
    EXPECT_EQ(m_env.m_transport.m_modified, modified);
    SetInt(m_query.Get(), "ObjectType", 100);
    EXPECT_GT(m_env.m_transport.m_modified, modified);
    EXPECT_EQ(dirty, (std::vector<std::string>{"QueryDirty Scratch", "QueryDirty Find"}));
    m_pNotify->Unregister(ROString("QueryNotif"), NotifyHandler(&listener, &Listener::On));
}

TEST_F(QueryTest, CriteriaMakeTheirProcessorsAndHideTheirProperties)
{
    CSmartPtr<IZObject> object = Create(ZObjectType_SearchCriteria, L"Group");
    auto* pCriterion = dynamic_cast<IZSearchCriteria*>(object.Get());
    ASSERT_NE(pCriterion, nullptr);
    EXPECT_FALSE(pCriterion->IsGroup());
    EXPECT_FALSE(pCriterion->Evaluate(object.Get(), GUID{}));
    pCriterion->SetSearchOperationID(kQueryGroupOperation);
    EXPECT_TRUE(pCriterion->IsGroup());
    pCriterion->SetSearchOperationID(ktest::MakeGuid(0x5000));
    EXPECT_FALSE(pCriterion->IsGroup());

    std::uint32_t flags = 0x1;
    EXPECT_TRUE(object->GetPropertyFlags(ROString("Names"), flags));
    EXPECT_EQ(flags & 0x10u, 0x10u);
    flags = 0x3;
    EXPECT_FALSE(object->GetPropertyFlags(ROString("Undeclared"), flags));
    EXPECT_EQ(flags, 0x13u);

    object->SetValue(PropertyDescriptor(GUID{}, ROString("Names")), za::Variant(L"x"));
    const int created = m_search.m_created;
    CSmartPtr<IZObject> copy;
    copy.Attach(m_pRepository->CopyObject(object.Get(), 0, false, GUID{}, 0, 0, false));
    auto* pCopy = dynamic_cast<IZSearchCriteria*>(copy.Get());
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->GetSearchOperationID(), ktest::MakeGuid(0x5000));
    EXPECT_EQ(m_search.m_created, created + 1);
    za::Variant names;
    ASSERT_TRUE(copy->GetValue(PropertyDescriptor(GUID{}, ROString("Names")), names));
    EXPECT_EQ(Utf8(names.m_value.text), "x");
}

TEST_F(QueryTest, ReflectionSendMatchesOnlyWhereTheSettingsComeFrom)
{
    const std::uint32_t mixerClass = GetZObjectTypeInfo(ZObjectType_ActorMixer)->ClassId();
    m_classes.Declare(mixerClass, R"(<Property Name="OverrideEarlyReflections" Type="bool"><DefaultValue>false</DefaultValue></Property>)");
    m_classes.Declare(mixerClass, R"(<Reference Name="ReflectionsAuxSend"/>)");
    m_classes.Declare(kCriterionClass, R"(<Property Name="OutputBus" Type="string"><DefaultValue></DefaultValue></Property>)");
    CSmartPtr<IZObject> parent = Create(ZObjectType_ActorMixer, L"Parent");
    CSmartPtr<IZObject> child = Create(ZObjectType_ActorMixer, L"Child");
    ASSERT_TRUE(parent->AddChild(child.Get()));
    CSmartPtr<IZObject> bus = Create(ZObjectType_AuxBus, L"Hall");
    const PropertyDescriptor send(GUID{}, ROString("ReflectionsAuxSend"));
    parent->SetValue(PropertyDescriptor(GUID{}, ROString("OverrideEarlyReflections")), za::Variant(true));
    parent->SetReference(send, bus->GetGuid(), L"Hall");
    child->SetReference(send, bus->GetGuid(), L"Hall");

    CSmartPtr<IZObject> criterion = Create(ZObjectType_SearchCriteria, L"Reflections");
    const ReflectionSendSearchProcessor processor(criterion.Get(), ReflectionSendSearchProcessor::s_guidReflectionAuxBus);
    EXPECT_FALSE(processor.Match(parent.Get(), GUID{}));
    criterion->SetValue(PropertyDescriptor(GUID{}, ROString("OutputBus")),
                        za::Variant(StringHelp::ConvertDvGuidToString(bus->GetGuid()).c_str()));
    EXPECT_TRUE(processor.Match(parent.Get(), GUID{}));
    EXPECT_FALSE(processor.Match(child.Get(), GUID{}));
    EXPECT_FALSE(processor.Match(bus.Get(), GUID{}));
    EXPECT_FALSE(processor.Match(nullptr, GUID{}));
    EXPECT_TRUE(processor.Match(parent.Get(), ktest::MakeGuid(4)));
    EXPECT_EQ(processor.GetCurrentPlatform(), GUID{});

    const ReflectionSendSearchProcessor other(criterion.Get(), ktest::MakeGuid(1));
    EXPECT_FALSE(other.Match(parent.Get(), GUID{}));
    EXPECT_TRUE(ReflectionSendSearchProcessor::DoesSupportOperation(ReflectionSendSearchProcessor::s_guidReflectionAuxBus));
    EXPECT_FALSE(ReflectionSendSearchProcessor::DoesSupportOperation(ktest::MakeGuid(1)));
}
