// The value setters of the tab-delimited import: properties converted and checked, references
// resolved by GUID or by project path, the messages of every refusal, and the descriptions.
#include "core/audiofiles/PropertyReferenceValueSetter.h"
#include "core/audiofiles/ReferenceValueSetter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "base/fs/NativePath.h"
#include "base/strings/GuidText.h"
#include "common/ObjectHelperDoubles.h"
#include "core/services/plugins/PluginMgr.h"

namespace
{
using DV::ZorrinAuthoringAPI::DvVariant;
using ohtest::TestWorkUnit;
using Cat = ZObjectCategories::Category;
using Messages = std::vector<CStdStr<wchar_t>>;

constexpr std::uint32_t kTesterClass = 90u * 65536u + 16u;

// One object type with a ranged real, a ranged integer, a read-only integer and a reference that
// takes busses only.
const char* const kObjectTypes = R"(<Z><ZorrinObject Name="Tester" CompanyID="1" PluginID="90"><Properties>
  <Property Name="Volume" Type="Real64"><DefaultValue>0</DefaultValue>
    <Restrictions><ValueRestriction><Range Type="Real64"><Min>-96</Min><Max>12</Max></Range></ValueRestriction></Restrictions></Property>
  <Property Name="Priority" Type="int32"><DefaultValue>50</DefaultValue>
    <Restrictions><ValueRestriction><Range Type="int32"><Min>0</Min><Max>100</Max></Range></ValueRestriction></Restrictions></Property>
  <Property Name="Locked" Type="int32" IsVisible="false"><DefaultValue>0</DefaultValue></Property>
  <Reference Name="OutputBus"><Restrictions><TypeEnumerationRestriction><Type Name="Bus"/></TypeEnumerationRestriction></Restrictions></Reference>
</Properties></ZorrinObject></Z>)";

std::vector<std::string> Texts(const Messages& in_messages)
{
    std::vector<std::string> texts;
    for (const auto& message : in_messages)
        texts.push_back(ktest::Utf8(message));
    return texts;
}

// \Master-Mixer Hierarchy\Default Work Unit\Master Bus and a sound, all registered; a row object
// of the tester type whose values start at their defaults.
class ImportSetters : public ohtest::HelperFixture
{
protected:
    ImportSetters()
    {
        std::random_device random;
        m_folder = std::filesystem::temp_directory_path() / ("importsetters-" + std::to_string(random()));
        std::filesystem::create_directories(m_folder / "Plugins");
        std::ofstream(m_folder / "ZObjects.xml", std::ios::binary) << kObjectTypes;
        PluginMgr::Environment env;
        env.pluginsFolder = za::NativePath::FromNative((m_folder / "Plugins").string());
        env.objectTypesPath = za::NativePath::FromNative((m_folder / "ZObjects.xml").string());
        env.log = [](const LogCentralMessages::Definition&, const CStdStr<wchar_t>&) {};
        m_pPlugins = new PluginMgr(std::move(env));
        m_pPlugins->Init();

        m_top = Make<TestWorkUnit>(L"Master-Mixer Hierarchy", Cat::MasterMixerHierarchy, true);
        m_default = Make<TestWorkUnit>(L"Default Work Unit", Cat::MasterMixerHierarchy, false);
        m_bus = Create(ZObjectType_Bus, L"Master Bus");
        m_sound = Create(ZObjectType_Sound, L"Footsteps");
        m_top->AddChild(m_default.Get());
        m_default->AddChild(m_bus.Get());
        m_projects.m_tops[Cat::MasterMixerHierarchy] = m_top.Get();

        m_row.Attach(new ZTestObject(ZObjectType_Sound));
        m_row->SetClassId(kTesterClass);
        Seed("Volume", za::Variant(0.0));
        Seed("Priority", za::Variant(std::int32_t(50)));
        Seed("Locked", za::Variant(std::int32_t(0)));
        m_undo.m_events.clear();
    }
    ~ImportSetters() override
    {
        m_pPlugins->Term();
        m_pPlugins->Destroy();
        std::filesystem::remove_all(m_folder);
    }

    void Seed(const char* in_pszName, const za::Variant& in_value)
    {
        m_row->PushStateFlags(IPropertySet::State_CreateOnDemand);
        m_row->SetValue({GUID{}, ROString(in_pszName)}, in_value);
        m_row->PopStateFlags(IPropertySet::State_CreateOnDemand);
    }
    za::Variant Value(const char* in_pszName) const
    {
        za::Variant value;
        m_row->GetValue({GUID{}, ROString(in_pszName)}, value);
        return value;
    }
    GUID OutputBus() const
    {
        CSmartPtr<IObjectReference> ref;
        m_row->GetReference(ref, PropertyDescriptor(GUID{}, ROString("OutputBus")));
        return ref ? ref->GetTargetGuid() : GUID{};
    }

    void ClearOutputBus()
    {
        static_cast<IZObject*>(m_row.Get())
            ->SetReference(PropertyDescriptor(GUID{}, ROString("OutputBus")), GUID{}, CStdStr<wchar_t>());
    }

    // Runs a task on the row object; the messages it appended.
    Messages Run(ImportFile::ZObjectImportTask& io_task, bool in_bExpected, IZObject* in_pObject = nullptr)
    {
        Messages messages{L"earlier"};
        EXPECT_EQ(io_task.Execute(in_pObject ? in_pObject : m_row.Get(), messages), in_bExpected);
        EXPECT_EQ(ktest::Utf8(messages.front()), "earlier"); // appended, never replaced
        return Messages(messages.begin() + 1, messages.end());
    }
    Messages RunProperty(const char* in_pszName, const DvVariant& in_value, bool in_bExpected)
    {
        CSmartPtr<ImportFile::ZObjectImportTask> task;
        task.Attach(new ImportFile::PropertyReferenceValueSetter(ROString(in_pszName), in_value));
        return Run(*task, in_bExpected);
    }
    Messages RunReference(const char* in_pszName, const wchar_t* in_pszText, bool in_bExpected,
                          IZObject* in_pObject = nullptr)
    {
        CSmartPtr<ImportFile::ZObjectImportTask> task;
        task.Attach(new ImportFile::ReferenceValueSetter(ROString(in_pszName), in_pszText));
        return Run(*task, in_bExpected, in_pObject);
    }
    static DvVariant Wide(const wchar_t* in_pszText)
    {
        DvVariant value;
        value.SetWString(in_pszText);
        return value;
    }
    static DvVariant Guid(const GUID& in_guid)
    {
        DvVariant value;
        value.SetGuid(in_guid);
        return value;
    }
    std::wstring GuidText(const IZObject* in_pObject) const
    {
        return StringHelp::ConvertDvGuidToString(in_pObject->GetGuid());
    }

    std::filesystem::path m_folder;
    PluginMgr* m_pPlugins = nullptr;
    ohtest::TestProjectManager m_projects;
    CSmartPtr<TestWorkUnit> m_top;
    CSmartPtr<TestWorkUnit> m_default;
    CSmartPtr<IZObject> m_bus;
    CSmartPtr<IZObject> m_sound;
    CSmartPtr<ZTestObject> m_row;
};
} // namespace

TEST_F(ImportSetters, PropertiesTakeConvertedValuesInRange)
{
    // Text, narrow text and other number kinds are brought to the declared type.
    EXPECT_TRUE(RunProperty("Volume", Wide(L"-3.5"), true).empty());
    EXPECT_EQ(Value("Volume"), za::Variant(-3.5));
    EXPECT_TRUE(RunProperty("Priority", DvVariant("75"), true).empty());
    EXPECT_EQ(Value("Priority"), za::Variant(std::int32_t(75)));
    EXPECT_TRUE(RunProperty("Volume", DvVariant(std::int16_t(-6)), true).empty());
    EXPECT_EQ(Value("Volume"), za::Variant(-6.0));
    // The value already there is no failure.
    EXPECT_TRUE(RunProperty("Volume", DvVariant(-6.0), true).empty());
    // A GUID is no property value: it converts as the empty value, which is 0.
    EXPECT_TRUE(RunProperty("Priority", Guid(m_bus->GetGuid()), true).empty());
    EXPECT_EQ(Value("Priority"), za::Variant(std::int32_t(0)));
}

TEST_F(ImportSetters, RefusedPropertyValuesLeaveTheObjectAlone)
{
    struct Case
    {
        const char* name;
        DvVariant value;
        const char* message;
    };
    const Case cases[] = {
        {"Priority", Wide(L"loud"), "Property 'Priority' value 'loud' can't be converted to correct type ('int32')."},
        {"Priority", DvVariant(std::int32_t(101)),
         "Property 'Priority' value '101' is out of range or invalid enumerated value."},
        {"Volume", Wide(L"13"), "Property 'Volume' value '13' is out of range or invalid enumerated value."},
        {"Locked", DvVariant(std::int32_t(1)), "Property 'Locked'can't be modified."},
        {"Pitch", DvVariant(std::int32_t(1)), "No property or reference named 'Pitch' exists for this object type."},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Texts(RunProperty(c.name, c.value, false)), std::vector<std::string>{c.message}) << c.message;
    }
    EXPECT_EQ(Value("Priority"), za::Variant(std::int32_t(50)));
    EXPECT_EQ(Value("Volume"), za::Variant(0.0));
    EXPECT_EQ(Value("Locked"), za::Variant(std::int32_t(0)));
    EXPECT_TRUE(m_undo.m_events.empty());
}

TEST_F(ImportSetters, ReferencesResolveByGuidOrPath)
{
    // The reference wins over the property that its declaration also answers for the name.
    EXPECT_TRUE(RunProperty("OutputBus", Wide(GuidText(m_bus.Get()).c_str()), true).empty());
    EXPECT_EQ(OutputBus(), m_bus->GetGuid());

    EXPECT_TRUE(RunReference("OutputBus", L"", false).size() == 1);
    EXPECT_EQ(OutputBus(), m_bus->GetGuid());
    ClearOutputBus();

    EXPECT_TRUE(RunProperty("OutputBus", Guid(m_bus->GetGuid()), true).empty());
    EXPECT_EQ(OutputBus(), m_bus->GetGuid());
    ClearOutputBus();

    EXPECT_TRUE(RunReference("OutputBus", L"\\Master-Mixer Hierarchy\\Default Work Unit\\Master Bus", true).empty());
    EXPECT_EQ(OutputBus(), m_bus->GetGuid());
    ClearOutputBus();

    EXPECT_TRUE(RunReference("OutputBus", GuidText(m_bus.Get()).c_str(), true).empty());
    EXPECT_EQ(OutputBus(), m_bus->GetGuid());
}

TEST_F(ImportSetters, RefusedReferencesSayWhy)
{
    // Without braces a GUID is a path, and no object has that path.
    const std::wstring bare = GuidText(m_bus.Get()).substr(1, 36);
    EXPECT_EQ(Texts(RunReference("OutputBus", bare.c_str(), false)),
              std::vector<std::string>{"Reference to '" + ktest::Utf8(bare) + "' can't resolve to an object in project."});
    EXPECT_EQ(Texts(RunProperty("OutputBus", Guid(ktest::MakeGuid(0xDEAD)), false)),
              std::vector<std::string>{"Reference to '" + ktest::Utf8(StringHelp::ConvertDvGuidToString(
                                                              ktest::MakeGuid(0xDEAD))) +
                                       "' can't resolve to an object in project."});
    EXPECT_EQ(Texts(RunReference("OutputBus", GuidText(m_sound.Get()).c_str(), false)),
              std::vector<std::string>{"Object 'Footsteps' is incompatible with reference 'OutputBus'"});
    EXPECT_EQ(Texts(RunReference("Attenuation", GuidText(m_bus.Get()).c_str(), false)),
              std::vector<std::string>{"Reference 'Attenuation' does not exist for this object."});
    EXPECT_EQ(OutputBus(), GUID{});

    // An object whose class has no description is refused silently.
    CSmartPtr<ZTestObject> bare_object;
    bare_object.Attach(new ZTestObject(ZObjectType_Sound));
    EXPECT_TRUE(RunReference("OutputBus", GuidText(m_bus.Get()).c_str(), false, bare_object.Get()).empty());
}

TEST_F(ImportSetters, NoObjectAndDescriptions)
{
    ImportFile::PropertyReferenceValueSetter property(ROString("Volume"), DvVariant(std::int32_t(-3)));
    ImportFile::ReferenceValueSetter reference(ROString("OutputBus"), L"\\Busses\\Master");
    Messages messages;
    EXPECT_FALSE(property.Execute(nullptr, messages));
    EXPECT_FALSE(reference.Execute(nullptr, messages));
    EXPECT_EQ(Texts(messages), (std::vector<std::string>{"No object, cannot assign property or reference",
                                                         "No object, cannot assign reference."}));
    EXPECT_EQ(ktest::Utf8(property.Describe()), "Set 'Volume' to '-3'.");
    EXPECT_EQ(ktest::Utf8(reference.Describe()), "Set 'OutputBus' to '\\Busses\\Master'.");
}
