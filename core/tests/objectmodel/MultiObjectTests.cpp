// The multi-selection object: the mirror of values the selected objects agree on, writes
// forwarded in one undo step, refreshes deferred while "LockUIUpdate" is raised, ranges and
// the answers taken from the selection.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "base/fs/NativePath.h"
#include "common/MixinTestDoubles.h"
#include "core/objectmodel/IZVirtualFolder.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objectmodel/ZMultiObject.h"
#include "core/objectmodel/ZObjectFactory.h"
#include "core/objectmodel/ZTestObject.h"
#include "core/repository/helpers/ClassInformationTable.h"
#include "core/repository/props/GlobalPropMgr.h"
#include "core/repository/undo/UndoMgr.h"
#include "core/services/globals/GlobalNames.h"
#include "core/services/plugins/PluginMgr.h"

namespace
{
const ROString kMultiVolume("Volume");
const ROString kMultiPitch("Pitch");
const ROString kBusOnly("BusOnly");
const ROString kTarget("Target");

std::uint32_t ClassIdOf(ZObjectType in_type)
{
    return GetZObjectTypeInfo(in_type)->ClassId();
}

// The declarations of a class as a description element and as property elements.
struct ClassDeclarations
{
    ZObjectType type;
    const char* name;
    std::vector<std::string> properties;
};

const std::vector<ClassDeclarations>& Declarations()
{
    static const std::vector<ClassDeclarations> s_classes = {
        {ZObjectType_Sound, "Sound",
         {R"(<Property Name="Volume" Type="Real64"><DefaultValue>0</DefaultValue><Restrictions><ValueRestriction>
               <Range Type="Real64"><Min>0</Min><Max>10</Max></Range></ValueRestriction></Restrictions></Property>)",
          R"(<Property Name="Pitch" Type="int32"><DefaultValue>0</DefaultValue></Property>)",
          R"(<Reference Name="Target" SupportLink="true"/>)"}},
        {ZObjectType_Bus, "Bus",
         {R"(<Property Name="Volume" Type="Real64"><DefaultValue>5</DefaultValue><Restrictions><ValueRestriction>
               <Range Type="Real64"><Min>5</Min><Max>20</Max></Range></ValueRestriction></Restrictions></Property>)",
          R"(<Property Name="BusOnly" Type="bool"><DefaultValue>false</DefaultValue></Property>)"}},
    };
    return s_classes;
}

// The registry (for the union of declared properties) and the declarations and defaults the
// objects answer from, both from the same elements.
class DeclaredClasses
{
public:
    DeclaredClasses()
    {
        std::random_device random;
        m_root = std::filesystem::temp_directory_path() / ("multiobject-" + std::to_string(random()));
        std::filesystem::create_directories(m_root / "Plugins");
        std::string doc = "<Z>";
        for (const ClassDeclarations& entry : Declarations())
        {
            const std::uint32_t classId = ClassIdOf(entry.type);
            doc += "<ZorrinObject Name=\"" + std::string(entry.name) + "\" CompanyID=\"" +
                   std::to_string((classId >> 4) & 0xFFF) + "\" PluginID=\"" + std::to_string(classId >> 16) +
                   "\"><Properties>";
            for (const std::string& property : entry.properties)
                doc += property;
            doc += "</Properties></ZorrinObject>";
        }
        doc += "</Z>";
        std::ofstream(m_root / "ZObjects.xml", std::ios::binary) << doc;
        PluginMgr::Environment env;
        env.pluginsFolder = za::NativePath::FromNative((m_root / "Plugins").string());
        env.objectTypesPath = za::NativePath::FromNative((m_root / "ZObjects.xml").string());
        env.schemaPath = za::NativePath::FromNative(
            (std::filesystem::path(ZORRIN_TEST_DATA_DIR).parent_path().parent_path().parent_path() / "data" /
             "Plugin.xsd")
                .string());
        env.log = [](const LogCentralMessages::Definition&, const CStdStr<wchar_t>&) {};
        m_pRegistry = new PluginMgr(std::move(env));
        m_pRegistry->Init();
        // Installed after the registry: the objects answer from these.
        m_pClasses = std::make_unique<mtest::TestClasses>();
        for (const ClassDeclarations& entry : Declarations())
            for (const std::string& property : entry.properties)
                m_pClasses->Declare(ClassIdOf(entry.type), property);
    }
    ~DeclaredClasses()
    {
        m_pClasses.reset();
        m_pRegistry->Destroy();
        std::filesystem::remove_all(m_root);
    }

private:
    std::filesystem::path m_root;
    PluginMgr* m_pRegistry = nullptr;
    std::unique_ptr<mtest::TestClasses> m_pClasses;
};

// Counts the changes the multi-selection object reports to its own sinks, per name.
struct SinkRecorder
{
    void OnChange(const IPropertySet::PropertyChangeInfo* in_pInfo)
    {
        ++m_counts[in_pInfo->descriptor.name.c_str()];
        m_reasons.push_back(in_pInfo->reason);
    }
    IPropertySet::PropertySink Sink() { return IPropertySet::PropertySink(this, &SinkRecorder::OnChange); }
    std::map<std::string, int> m_counts;
    std::vector<std::int32_t> m_reasons;
};

// An object that binds the given controls to every property.
class BoundObject final : public ZTestObject, public IParamControlAware
{
public:
    explicit BoundObject(std::vector<GUID> in_controls) : m_controls(std::move(in_controls)) {}
    bool GetParamControls(ParamControlMap&) const override { return false; }
    bool GetPropertyParamControls(const ROString&, std::vector<GUID>& io_guids) const override
    {
        io_guids.insert(io_guids.end(), m_controls.begin(), m_controls.end());
        return !m_controls.empty();
    }
    bool GetAllParamControls(std::vector<GUID>& io_guids) const override { return GetPropertyParamControls({}, io_guids); }
    bool NotifyParamControlChanged(const ROString&, std::uint8_t) override { return true; }
    bool AddParamControl(const ROString&, IZParamControl*) override { return false; }
    bool RemoveParamControl(const ROString&, IZParamControl*) override { return false; }
    bool IsParamControlMixed(const ROString&) const override { return false; }
    std::uint32_t GetParamControlKind() const override { return 0; }

private:
    std::vector<GUID> m_controls;
};

class MultiObject : public ktest::KernelFixture
{
protected:
    MultiObject()
    {
        UndoMgr::Hooks hooks;
        hooks.tickCount = [this] { return m_uNow += 1000; };
        m_pUndo = new UndoMgr(hooks);
        m_a = Create(ZObjectType_Sound, L"A");
        m_b = Create(ZObjectType_Sound, L"B");
        m_bus = Create(ZObjectType_Bus, L"Bus");
        m_multi.Attach(static_cast<ZMultiObject*>(ZObjectFactory::CreateObject(ZObjectType_MultiObject, 0)));
    }
    ~MultiObject() override
    {
        m_multi.Reset();
        m_pUndo->Destroy();
        m_pGlobals->Destroy();
    }

    za::Variant Value(IPropertySet* in_pSet, const ROString& in_name)
    {
        za::Variant value;
        in_pSet->GetValue(PropertyDescriptor(GUID{}, in_name), value);
        return value;
    }
    void Select(std::vector<CSmartPtr<IZObject>> in_objects) { m_multi->SetObjects(in_objects); }

    GlobalPropMgr* m_pGlobals = GlobalPropMgr::Create();
    KernelSeam<IClassInformation>::Scoped m_classInfo{ClassInformationTable::Instance()};
    DeclaredClasses m_classes;
    std::uint32_t m_uNow = 5000;
    UndoMgr* m_pUndo = nullptr;
    CSmartPtr<IZObject> m_a, m_b, m_bus;
    CSmartPtr<ZMultiObject> m_multi;
};
} // namespace

TEST_F(MultiObject, FactoryBuildsTheMultiSelectionObjectForType70)
{
    ASSERT_NE(m_multi, nullptr);
    EXPECT_EQ(m_multi->GetType(), ZObjectType_MultiObject);
    EXPECT_EQ(m_multi->GetBaseType(), ZObjectType_MultiObject);
    EXPECT_EQ(m_multi->GetDescription(), L"Multi-Object: Represents one or more objects in a selection.");
    EXPECT_EQ(m_multi->GetObjectCount(), 0u);
    EXPECT_EQ(m_multi->GetPropertySetTypeOf(kMultiVolume), ZMultiObject::kNoPropertySetType);
    EXPECT_EQ(m_multi->GetEffectiveObject(), nullptr);
    EXPECT_FALSE(m_multi->SetValue(PropertyDescriptor(GUID{}, kMultiVolume), za::Variant(1.0)));
    EXPECT_TRUE(m_multi->SetLinked(PropertyDescriptor(GUID{}, kMultiVolume), false));
}

TEST_F(MultiObject, MixedValuesShowEmptyAndOneWriteSetsAllInOneUndoStep)
{
    m_a->SetValue(PropertyDescriptor(GUID{}, kMultiVolume), za::Variant(1.0));
    m_b->SetValue(PropertyDescriptor(GUID{}, kMultiVolume), za::Variant(2.0));
    Select({m_a, nullptr, m_b});
    EXPECT_EQ(m_multi->GetObjectCount(), 2u) << "the null entry is dropped";
    std::vector<ROString> names;
    ASSERT_TRUE(m_multi->GetPropertyNames(names));
    EXPECT_EQ(names.size(), 3u) << "Volume, Pitch and Target";
    EXPECT_EQ(Value(m_multi.Get(), kMultiVolume).m_vt, za::VT_EMPTY) << "mixed";
    EXPECT_EQ(Value(m_multi.Get(), kMultiPitch), za::Variant(std::int32_t(0))) << "common";

    std::vector<CStdStr<wchar_t>> before;
    m_pUndo->GetUndoNames(before);
    ASSERT_TRUE(m_multi->SetValue(PropertyDescriptor(GUID{}, kMultiVolume), za::Variant(3.0)));
    EXPECT_EQ(Value(m_a.Get(), kMultiVolume), za::Variant(3.0));
    EXPECT_EQ(Value(m_b.Get(), kMultiVolume), za::Variant(3.0));
    EXPECT_EQ(Value(m_multi.Get(), kMultiVolume), za::Variant(3.0)) << "the mirror follows";
    std::vector<CStdStr<wchar_t>> after;
    m_pUndo->GetUndoNames(after);
    EXPECT_EQ(after.size(), before.size() + 1) << "one undo step";

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(Value(m_a.Get(), kMultiVolume), za::Variant(1.0));
    EXPECT_EQ(Value(m_b.Get(), kMultiVolume), za::Variant(2.0));
    EXPECT_EQ(Value(m_multi.Get(), kMultiVolume).m_vt, za::VT_EMPTY);
}

TEST_F(MultiObject, PropertyOfSomeObjectsIsWrittenOnlyToThem)
{
    Select({m_a, m_bus});
    std::vector<ROString> names;
    m_multi->GetPropertyNames(names);
    EXPECT_EQ(names.size(), 4u) << "Volume, Pitch, Target and BusOnly";
    ASSERT_TRUE(m_multi->SetValue(PropertyDescriptor(GUID{}, kBusOnly), za::Variant(true)));
    EXPECT_EQ(Value(m_bus.Get(), kBusOnly), za::Variant(true));
    EXPECT_FALSE(m_a->HasProperty(kBusOnly));
    EXPECT_EQ(m_multi->GetPropertySetTypeOf(kBusOnly), ClassIdOf(ZObjectType_Bus));
}

TEST_F(MultiObject, RangesAreIntersectedInTheDeclaredType)
{
    Select({m_a, m_bus});
    za::Variant min, max;
    ASSERT_TRUE(m_multi->GetPropertyRange(kMultiVolume, min, max));
    EXPECT_EQ(min, za::Variant(5.0));
    EXPECT_EQ(max, za::Variant(10.0));

    m_multi->SetObjects({});
    EXPECT_FALSE(m_multi->GetPropertyRange(kMultiVolume, min, max)) << "nothing selected, no declaration";
}

TEST_F(MultiObject, ChangesWhileLockUIUpdateIsRaisedRefreshOncePerPropertyAtTheEnd)
{
    Select({m_a, m_b});
    SinkRecorder recorder;
    m_multi->AddPropertySink(PropertyDescriptor(GUID{}, ROString()), recorder.Sink(), false);

    GlobalProps::AddToInt32(GlobalPropNames::LockUIUpdate, 1);
    m_a->SetValue(PropertyDescriptor(GUID{}, kMultiVolume), za::Variant(4.0));
    m_a->SetValue(PropertyDescriptor(GUID{}, kMultiVolume), za::Variant(6.0));
    m_b->SetValue(PropertyDescriptor(GUID{}, kMultiPitch), za::Variant(std::int32_t(2)));
    EXPECT_TRUE(recorder.m_counts.empty()) << "deferred";
    EXPECT_EQ(Value(m_multi.Get(), kMultiVolume), za::Variant(0.0));
    GlobalProps::AddToInt32(GlobalPropNames::LockUIUpdate, -1);
    EXPECT_EQ(Value(m_multi.Get(), kMultiVolume).m_vt, za::VT_EMPTY);
    EXPECT_EQ(Value(m_multi.Get(), kMultiPitch).m_vt, za::VT_EMPTY);
    EXPECT_EQ(recorder.m_counts["Volume"], 1);
    EXPECT_EQ(recorder.m_counts["Pitch"], 1);
    m_multi->RemovePropertySink(PropertyDescriptor(GUID{}, ROString()), recorder.Sink());
}

TEST_F(MultiObject, OneSelectedObjectIsTheEffectiveObjectAndNeverMixed)
{
    Select({m_a});
    EXPECT_EQ(m_multi->GetEffectiveObject(), m_a.Get());
    EXPECT_FALSE(m_multi->IsParamControlMixed(kMultiVolume));
    EXPECT_FALSE(m_multi->IsStateMixed(kMultiVolume));
    EXPECT_EQ(m_multi->GetParamControlAware(), static_cast<IParamControlAware*>(m_multi.Get()));
    Select({m_a, m_b});
    EXPECT_EQ(m_multi->GetEffectiveObject(), nullptr);
    EXPECT_EQ(m_multi->GetChildList().size(), 0u);
}

TEST_F(MultiObject, CommonParentIsTheMultiObjectsParent)
{
    CSmartPtr<IZObject> folder = Create(ZObjectType_Folder, L"F");
    dynamic_cast<IZVirtualFolder*>(folder.Get())->SetCategory(ZObjectCategories::GetZObjectCategory(m_a.Get()));
    folder->AddChild(m_a.Get());
    folder->AddChild(m_b.Get());
    Select({m_a, m_b});
    EXPECT_EQ(m_multi->GetParent(), folder.Get());
    folder->RemoveChild(m_b.Get());
    EXPECT_EQ(m_multi->GetParent(), nullptr) << "recomputed on ChildRemoved";
}

TEST_F(MultiObject, PlatformsUnlinkedInEveryObjectAreUnlinkedInTheMirrorOthersAreMixed)
{
    const GUID p1 = ktest::MakeGuid(0xC1), p2 = ktest::MakeGuid(0xC2);
    ktest::TestPlatforms platforms;
    platforms.m_platforms = {p1, p2};
    KernelSeam<IProjectPlatforms>::Scoped slot(platforms);
    ASSERT_TRUE(m_a->SetLinked(PropertyDescriptor(p2, kMultiVolume), false));
    ASSERT_TRUE(m_b->SetLinked(PropertyDescriptor(p2, kMultiVolume), false));
    Select({m_a, m_b});
    EXPECT_FALSE(m_multi->IsLinked(PropertyDescriptor(p2, kMultiVolume)));
    EXPECT_TRUE(m_multi->IsLinked(PropertyDescriptor(p1, kMultiVolume)));
    EXPECT_FALSE(m_multi->IsLinkMixed(PropertyDescriptor(p2, kMultiVolume)));

    m_b->SetLinked(PropertyDescriptor(p2, kMultiVolume), true);
    Select({m_a, m_b});
    EXPECT_TRUE(m_multi->IsLinkMixed(PropertyDescriptor(p2, kMultiVolume)));
    EXPECT_TRUE(m_multi->IsLinked(PropertyDescriptor(p2, kMultiVolume))) << "linked everywhere when they disagree";
}

TEST_F(MultiObject, TheUndoStepOfAWriteIsNamedAfterTheFirstChange)
{
    ASSERT_TRUE(m_a->SetValue(PropertyDescriptor(GUID{}, kMultiVolume), za::Variant(2.0)));
    const std::string single = ktest::UndoNamesOf(*m_pUndo).front();
    ASSERT_TRUE(m_pUndo->Undo(1));
    m_uNow += 10000;

    m_a->SetValue(PropertyDescriptor(GUID{}, kMultiVolume), za::Variant(3.0));
    m_b->SetValue(PropertyDescriptor(GUID{}, kMultiVolume), za::Variant(6.0));
    m_uNow += 10000;
    Select({m_a, m_b});
    ASSERT_TRUE(m_multi->SetValue(PropertyDescriptor(GUID{}, kMultiVolume), za::Variant(4.0)));
    EXPECT_EQ(ktest::UndoNamesOf(*m_pUndo).front(), single);
}

TEST_F(MultiObject, OtherReasonsReachTheMirrorsSinksWithoutTheValueBits)
{
    Select({m_a, m_b});
    SinkRecorder recorder;
    m_multi->AddPropertySink(PropertyDescriptor(GUID{}, ROString()), recorder.Sink(), false);
    const GUID platform = ktest::MakeGuid(0xC1);
    m_multi->AddPropertySink(PropertyDescriptor(platform, ROString()), recorder.Sink(), false);
    IPropertySet::PropertyChangeInfo info;
    info.descriptor = PropertyDescriptor(platform, kMultiVolume);
    info.reason = 0x4 | 0x1;
    m_multi->OnMemberPropertyChange(&info);
    ASSERT_FALSE(recorder.m_reasons.empty());
    EXPECT_EQ(recorder.m_reasons.front(), 0x4);
    m_multi->RemovePropertySink(PropertyDescriptor(GUID{}, ROString()), recorder.Sink());
    m_multi->RemovePropertySink(PropertyDescriptor(platform, ROString()), recorder.Sink());
}

TEST_F(MultiObject, DifferentReferenceTargetsMirrorAsTheSeveralValuesReference)
{
    CSmartPtr<IZObject> one = Create(ZObjectType_Bus, L"One"), two = Create(ZObjectType_Bus, L"Two");
    ASSERT_TRUE(m_a->SetReference(PropertyDescriptor(GUID{}, kTarget), one->GetGuid(), L"One"));
    ASSERT_TRUE(m_b->SetReference(PropertyDescriptor(GUID{}, kTarget), one->GetGuid(), L"One"));
    Select({m_a, m_b});
    CSmartPtr<IObjectReference> mirrored;
    m_multi->GetReference(mirrored, PropertyDescriptor(GUID{}, kTarget));
    ASSERT_TRUE(mirrored);
    EXPECT_EQ(mirrored->GetTargetGuid(), one->GetGuid());

    ASSERT_TRUE(m_b->SetReference(PropertyDescriptor(GUID{}, kTarget), two->GetGuid(), L"Two"));
    Select({m_a, m_b});
    m_multi->GetReference(mirrored, PropertyDescriptor(GUID{}, kTarget));
    ASSERT_TRUE(mirrored);
    EXPECT_EQ(mirrored->GetTargetGuid(), MixedReferenceGuid());
    EXPECT_EQ(ktest::Utf8(mirrored->GetTargetName()), "-");
}

TEST_F(MultiObject, ATargetThatCannotBeSharedIsCopiedForEachObject)
{
    CSmartPtr<IZObject> owned = Create(ZObjectType_Bus, L"Owned", IZObject::Creation_Embedded);
    ASSERT_FALSE(owned->IsReferenceable());
    Select({m_a, m_b});
    m_multi->SetReference(PropertyDescriptor(GUID{}, kTarget), owned->GetGuid(), L"Owned", GUID{}, ROString(), 0, false);
    CSmartPtr<IObjectReference> a, b;
    m_a->GetReference(a, PropertyDescriptor(GUID{}, kTarget));
    m_b->GetReference(b, PropertyDescriptor(GUID{}, kTarget));
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(a->GetTargetGuid() == GUID{});
    EXPECT_FALSE(a->GetTargetGuid() == owned->GetGuid());
    EXPECT_FALSE(b->GetTargetGuid() == owned->GetGuid());
    EXPECT_FALSE(a->GetTargetGuid() == b->GetTargetGuid());
}

TEST_F(MultiObject, MirroringAReferenceLinkStateNeverWritesBackToTheSelection)
{
    const GUID p1 = ktest::MakeGuid(0xC1), p2 = ktest::MakeGuid(0xC2);
    ktest::TestPlatforms platforms;
    platforms.m_platforms = {p1, p2};
    KernelSeam<IProjectPlatforms>::Scoped slot(platforms);
    CSmartPtr<IZObject> one = Create(ZObjectType_Bus, L"One");
    ASSERT_TRUE(m_a->SetReference(PropertyDescriptor(GUID{}, kTarget), one->GetGuid(), L"One"));
    ASSERT_TRUE(m_a->SetReferenceLinked(PropertyDescriptor(p2, kTarget), false));
    const std::size_t steps = ktest::UndoNamesOf(*m_pUndo).size();

    Select({m_a, m_b});
    EXPECT_TRUE(m_multi->IsLinkMixed(PropertyDescriptor(p2, kTarget)));
    EXPECT_TRUE(m_multi->IsReferenceLinked(PropertyDescriptor(p2, kTarget)));
    EXPECT_TRUE(m_b->IsReferenceLinked(PropertyDescriptor(p2, kTarget)));
    EXPECT_FALSE(m_a->IsReferenceLinked(PropertyDescriptor(p2, kTarget)));
    CSmartPtr<IObjectReference> b;
    m_b->GetReference(b, PropertyDescriptor(GUID{}, kTarget));
    EXPECT_FALSE(b && !(b->GetTargetGuid() == GUID{})) << "nothing written to the selection";
    EXPECT_EQ(ktest::UndoNamesOf(*m_pUndo).size(), steps);
}

TEST_F(MultiObject, APropertyIsControlledInTheSelectionOnceItHasTwoControls)
{
    const GUID x = ktest::MakeGuid(0xD1), y = ktest::MakeGuid(0xD2);
    struct Case
    {
        std::vector<std::vector<GUID>> objects;
        bool controlled;
    } cases[] = {
        {{{x, y}}, false},       // one object
        {{{x}, {}}, false},      // one control in the selection
        {{{x}, {x}}, true},      // the same control on two objects
        {{{x, y}, {}}, true},
        {{{}, {}}, false},
    };
    for (const Case& c : cases)
    {
        std::vector<CSmartPtr<IZObject>> objects;
        for (const std::vector<GUID>& controls : c.objects)
            objects.emplace_back().Attach(new BoundObject(controls));
        Select(objects);
        EXPECT_EQ(m_multi->IsParamControlMixed(kMultiVolume), c.controlled) << c.objects.size();
    }
}
