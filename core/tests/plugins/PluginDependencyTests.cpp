// Reading and evaluating dependencies between properties.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/objectmodel/ZMultiObject.h"

#include "core/repository/DataManager.h"
#include "core/services/plugins/PluginDependencyHelpers.h"
#include "core/services/plugins/PluginDependencyKinds.h"
#include "core/tests/common/KernelTestDoubles.h"
#include "core/tests/plugins/PluginTestObject.h"
#include "core/tests/plugins/PluginTestSupport.h"

using PluginTestSupport::ExpectJson;
using PluginTestSupport::ReadDefinition;

namespace
{
const ROString& Enable()
{
    return PluginDependencyHelpers::ActionEnable();
}
const ROString& Show()
{
    return PluginDependencyHelpers::ActionShow();
}

// An int32 property with the given dependencies.
CSmartPtr<PluginProperty> Prop(const char* in_szName, const std::string& in_dependencies = "")
{
    return ReadDefinition(std::string("<Property Name=\"") + in_szName + "\" Type=\"int32\"><Dependencies>" +
                          in_dependencies + "</Dependencies></Property>");
}

// A property dependency on in_szName requiring the value 1.
std::string OnWhenOne(const char* in_szName, const char* in_szExtra = " Action=\"Enable\"")
{
    return std::string("<PropertyDependency Name=\"") + in_szName + "\"" + in_szExtra +
           "><Condition><Range Type=\"int32\"><Min>1</Min><Max>1</Max></Range></Condition></PropertyDependency>";
}

// Reads a Dependencies element and returns its only dependency.
CSmartPtr<PluginDependency> ReadOne(const std::string& in_element)
{
    const std::string doc = "<Root><Dependencies>" + in_element + "</Dependencies><Next/></Root>";
    za::XmlReader reader(doc.c_str(), za::XmlReader::XmlSource_Text);
    PluginTestSupport::EnterFirstChild(reader);
    PluginDependencyMap dependencies;
    PluginDependency::ReadDependencies(reader, dependencies);
    EXPECT_TRUE(PluginTestSupport::OnMarker(reader));
    EXPECT_EQ(dependencies.size(), 1u);
    return dependencies.empty() ? CSmartPtr<PluginDependency>() : dependencies.begin()->second;
}

bool Enabled(PluginTestObject& in_object, const char* in_szName)
{
    return PluginDependencyHelpers::IsPropertyEnabled(&in_object, PropertyDescriptor(ROString(in_szName)));
}

bool Shown(PluginTestObject& in_object, const char* in_szName)
{
    const PropertyDescriptor descriptor{ROString(in_szName)};
    return in_object.GetPluginProperty(descriptor.name)->EvaluateAction(&in_object, descriptor, Show());
}

class SettingAssoc : public PluginTestObject, public IZObjectSettingAssoc
{
public:
    SettingAssoc() : PluginTestObject(ZObjectType_ObjectSettingAssoc) {}
    GUID m_associated{};
    GUID GetAssociatedGuid() const override { return m_associated; }
};

class PluginDependencyTests : public ::testing::Test
{
};
} // namespace

TEST_F(PluginDependencyTests, ReadsNameActionContextAndConditions)
{
    auto pDependency = ReadOne("<PropertyDependency Name=\"A\"><Condition><Enumeration Type=\"int32\"><V>2</V>"
                               "</Enumeration></Condition><Other/><Condition><Range Type=\"int32\"><Min>0</Min>"
                               "<Max>3</Max></Range><Junk/></Condition></PropertyDependency>");
    ASSERT_TRUE(pDependency);
    EXPECT_EQ(pDependency->Name(), ROString("A"));
    EXPECT_TRUE(pDependency->GetAction().empty());
    EXPECT_EQ(pDependency->GetContext(), ROString("Self"));
    auto* pProperty = dynamic_cast<PropertyDependency*>(pDependency.Get());
    ASSERT_NE(pProperty, nullptr);
    EXPECT_EQ(pProperty->Conditions().size(), 2u);

    auto pOverride = ReadOne("<OverrideDependency Name=\"OverrideX\" Context=\"Parent\"/>");
    EXPECT_EQ(pOverride->GetAction(), Enable());
    EXPECT_EQ(pOverride->GetContext(), ROString("Parent"));
    pOverride = ReadOne("<OverrideDependency Name=\"OverrideX\" Action=\"Show\"/>");
    EXPECT_EQ(pOverride->GetAction(), Show());

    auto pReference = ReadOne("<ReferenceDependency Name=\"R\"/>");
    EXPECT_TRUE(dynamic_cast<ReferenceDependency*>(pReference.Get())->ExpectedState());
    pReference = ReadOne("<ReferenceDependency Name=\"R\"><Condition><ReferenceIsSet Value=\"TRUE\"/></Condition>"
                         "<Condition><ReferenceIsSet Value=\"no\"/></Condition></ReferenceDependency>");
    EXPECT_FALSE(dynamic_cast<ReferenceDependency*>(pReference.Get())->ExpectedState());
    pReference = ReadOne("<ReferenceDependency Name=\"R\"><Condition><ReferenceIsSet/></Condition></ReferenceDependency>");
    EXPECT_FALSE(dynamic_cast<ReferenceDependency*>(pReference.Get())->ExpectedState());
}

TEST_F(PluginDependencyTests, EnabledByTheValueOfAnotherProperty)
{
    auto object = MakeTestObject();
    object->Define(Prop("A").Get());
    object->Define(Prop("B", OnWhenOne("A")).Get());
    object->Define(Prop("Free").Get());
    object->m_values[ROString("A")] = za::Variant(std::int32_t(0));
    EXPECT_TRUE(Enabled(*object, "Free"));
    EXPECT_TRUE(Enabled(*object, "A"));
    EXPECT_FALSE(Enabled(*object, "B"));
    EXPECT_TRUE(Shown(*object, "B")); // the dependency takes part in "Enable" only
    object->m_values[ROString("A")] = za::Variant(std::int32_t(1));
    EXPECT_TRUE(Enabled(*object, "B"));
    // A value that cannot be read refuses; a property the object does not define is not enabled.
    object->m_values.erase(ROString("A"));
    EXPECT_FALSE(Enabled(*object, "B"));
    EXPECT_FALSE(Enabled(*object, "Undefined"));
    EXPECT_FALSE(PluginDependencyHelpers::IsPropertyEnabled(nullptr, PropertyDescriptor(ROString("B"))));
}

TEST_F(PluginDependencyTests, ADisabledControllerDisablesItsDependents)
{
    for (const char* szExtra : {"", " Action=\"Show\"", " Action=\"Enable\""})
    {
        SCOPED_TRACE(szExtra);
        auto object = MakeTestObject();
        object->Define(Prop("C").Get());
        object->Define(Prop("A", OnWhenOne("C")).Get());
        object->Define(Prop("B", OnWhenOne("A", szExtra)).Get());
        object->m_values[ROString("A")] = za::Variant(std::int32_t(1));
        object->m_values[ROString("C")] = za::Variant(std::int32_t(0));
        EXPECT_FALSE(Enabled(*object, "A"));
        EXPECT_FALSE(Enabled(*object, "B"));
        object->m_values[ROString("C")] = za::Variant(std::int32_t(1));
        EXPECT_TRUE(Enabled(*object, "B"));
    }
}

TEST_F(PluginDependencyTests, CyclesEndAtThePropertyUnderEvaluation)
{
    auto object = MakeTestObject();
    object->Define(Prop("A", OnWhenOne("B")).Get());
    object->Define(Prop("B", OnWhenOne("A")).Get());
    object->Define(Prop("Self", OnWhenOne("Self")).Get()); // names itself: counts as satisfied
    object->m_values[ROString("A")] = za::Variant(std::int32_t(1));
    object->m_values[ROString("B")] = za::Variant(std::int32_t(1));
    object->m_values[ROString("Self")] = za::Variant(std::int32_t(0));
    EXPECT_TRUE(Enabled(*object, "A"));
    EXPECT_TRUE(Enabled(*object, "B"));
    EXPECT_TRUE(Enabled(*object, "Self"));
    // A condition on the property asked about counts as met, so A stays enabled by B while B,
    // which needs A to be 1, is disabled.
    object->m_values[ROString("A")] = za::Variant(std::int32_t(0));
    EXPECT_TRUE(Enabled(*object, "A"));
    EXPECT_FALSE(Enabled(*object, "B"));

    // A longer ring of three, each enabled by the next one's value.
    auto ring = MakeTestObject();
    ring->Define(Prop("X", OnWhenOne("Y")).Get());
    ring->Define(Prop("Y", OnWhenOne("Z")).Get());
    ring->Define(Prop("Z", OnWhenOne("X")).Get());
    for (const char* szName : {"X", "Y", "Z"})
        ring->m_values[ROString(szName)] = za::Variant(std::int32_t(1));
    EXPECT_TRUE(Enabled(*ring, "X"));
    ring->m_values[ROString("Z")] = za::Variant(std::int32_t(0));
    EXPECT_FALSE(Enabled(*ring, "Y"));
    EXPECT_FALSE(Enabled(*ring, "X"));
    EXPECT_TRUE(Enabled(*ring, "Z"));
}

TEST_F(PluginDependencyTests, OverrideDependencies)
{
    auto parent = MakeTestObject(ZObjectType_ActorMixer);
    auto object = MakeTestObject();
    object->m_pParent = parent.Get();
    object->Define(Prop("OverrideOutput", "<OverrideDependency Name=\"OverrideOutput\"/>").Get());
    object->Define(Prop("OutputBus", "<OverrideDependency Name=\"OverrideOutput\"/>").Get());

    object->m_overrideSources[ROString("OverrideOutput")] = parent.Get();
    EXPECT_FALSE(Enabled(*object, "OutputBus"));
    EXPECT_TRUE(Shown(*object, "OutputBus")); // no Action: "Enable" only
    object->m_overrideSources[ROString("OverrideOutput")] = object.Get();
    EXPECT_TRUE(Enabled(*object, "OutputBus"));

    // Naming the descriptor's own property asks whether an ancestor has a value.
    EXPECT_FALSE(Enabled(*object, "OverrideOutput"));
    object->m_ancestorHasValue[ROString("OverrideOutput")] = true;
    EXPECT_TRUE(Enabled(*object, "OverrideOutput"));

    // No definition of the named property: satisfied; no context object: refused.
    auto pDependency = ReadOne("<OverrideDependency Name=\"Unknown\"/>");
    EXPECT_TRUE(pDependency->Evaluate(object.Get(), PropertyDescriptor(ROString("OutputBus"))));
    pDependency = ReadOne("<OverrideDependency Name=\"OverrideOutput\" Context=\"Nowhere\"/>");
    EXPECT_FALSE(pDependency->Evaluate(object.Get(), PropertyDescriptor(ROString("OutputBus"))));
}

TEST_F(PluginDependencyTests, GetOverrideProperty)
{
    auto object = MakeTestObject();
    object->Define(Prop("Volume", "<PropertyDependency Name=\"Other\"/><OverrideDependency Name=\"Volume\"/>"
                                  "<OverrideDependency Name=\"OverrideVolume\"/>").Get());
    object->Define(Prop("Plain").Get());
    object->m_values[ROString("Volume")] = za::Variant(std::int32_t(0));
    ROString name("untouched");
    EXPECT_FALSE(PluginDependencyHelpers::GetOverrideProperty(object.Get(), ROString("Volume"), name, false));
    EXPECT_EQ(name, ROString("untouched"));
    object->m_values[ROString("OverrideVolume")] = za::Variant(true);
    EXPECT_TRUE(PluginDependencyHelpers::GetOverrideProperty(object.Get(), ROString("Volume"), name, false));
    EXPECT_EQ(name, ROString("OverrideVolume"));
    object->m_values.erase(ROString("OverrideVolume"));
    EXPECT_TRUE(PluginDependencyHelpers::GetOverrideProperty(object.Get(), ROString("Volume"), name, true));
    EXPECT_EQ(name, ROString("Volume"));
    EXPECT_FALSE(PluginDependencyHelpers::GetOverrideProperty(object.Get(), ROString("Plain"), name, true));
    EXPECT_FALSE(PluginDependencyHelpers::GetOverrideProperty(object.Get(), ROString("Missing"), name, true));
}

TEST_F(PluginDependencyTests, ContextObjects)
{
    // Associations find their object in the repository by GUID.
    IDataManager* pRepository = DataManager::Create();
    auto typeOnParent = ReadOne("<ObjectTypeDependency Context=\"Parent\" Action=\"Show\"><Condition>"
                                "<Enumeration Type=\"int32\"><V>4</V></Enumeration></Condition></ObjectTypeDependency>");
    auto typeOnAssoc = ReadOne("<ObjectTypeDependency Context=\"Assoc\"><Condition><Enumeration Type=\"int32\"><V>9</V>"
                               "</Enumeration></Condition></ObjectTypeDependency>");
    auto propOnAssoc = ReadOne("<PropertyDependency Name=\"A\" Context=\"Assoc\">"
                               "<Condition><Range Type=\"int32\"><Min>1</Min><Max>1</Max></Range></Condition>"
                               "</PropertyDependency>");
    auto typeOnAssocParent = ReadOne("<ObjectTypeDependency Context=\"AssocParent\"><Condition>"
                                     "<Enumeration Type=\"int32\"><V>4</V></Enumeration></Condition></ObjectTypeDependency>");
    const PropertyDescriptor descriptor{ROString("B")};

    auto orphan = MakeTestObject();
    EXPECT_FALSE(typeOnParent->Evaluate(orphan.Get(), descriptor));
    auto mixer = MakeTestObject(ZObjectType_ActorMixer);
    mixer->m_guid.Data1 = 1;
    auto sound = MakeTestObject();
    sound->m_guid.Data1 = 2;
    sound->m_pParent = mixer.Get();
    EXPECT_TRUE(typeOnParent->Evaluate(sound.Get(), descriptor));
    EXPECT_FALSE(typeOnParent->Evaluate(mixer.Get(), descriptor));

    // Not an association: no context object.
    EXPECT_TRUE(propOnAssoc->Evaluate(sound.Get(), descriptor));
    EXPECT_FALSE(typeOnAssoc->Evaluate(sound.Get(), descriptor));

    auto assoc = MakeTestObject<SettingAssoc>();
    assoc->m_associated = sound->m_guid;
    EXPECT_FALSE(typeOnAssoc->Evaluate(assoc.Get(), descriptor)); // nothing registered under the GUID
    pRepository->RegisterObject(sound.Get());
    EXPECT_TRUE(typeOnAssoc->Evaluate(assoc.Get(), descriptor));
    EXPECT_TRUE(typeOnAssocParent->Evaluate(assoc.Get(), descriptor));
    sound->Define(Prop("A").Get());
    sound->m_values[ROString("A")] = za::Variant(std::int32_t(0));
    EXPECT_FALSE(propOnAssoc->Evaluate(assoc.Get(), descriptor));
    sound->m_values[ROString("A")] = za::Variant(std::int32_t(1));
    EXPECT_TRUE(propOnAssoc->Evaluate(assoc.Get(), descriptor));
    assoc->m_associated = GUID{};
    EXPECT_FALSE(typeOnAssoc->Evaluate(assoc.Get(), descriptor));
    pRepository->Destroy();
}

TEST_F(PluginDependencyTests, ReferenceDependencies)
{
    auto object = MakeTestObject();
    auto target = MakeTestObject(ZObjectType_Attenuation);
    object->Define(ReadDefinition("<Reference Name=\"Attenuation\"/>", PluginPropertyType_Reference).Get());
    object->Define(Prop("EnableAttenuation", "<ReferenceDependency Name=\"Attenuation\" Action=\"Enable\"/>").Get());
    object->Define(Prop("NoAttenuationNote", "<ReferenceDependency Name=\"Attenuation\" Action=\"Enable\"><Condition>"
                                             "<ReferenceIsSet Value=\"false\"/></Condition></ReferenceDependency>").Get());
    object->Define(Prop("Unrelated", "<ReferenceDependency Name=\"Undefined\" Action=\"Enable\"/>").Get());

    EXPECT_FALSE(Enabled(*object, "EnableAttenuation"));
    EXPECT_TRUE(Enabled(*object, "NoAttenuationNote"));
    EXPECT_TRUE(Enabled(*object, "Unrelated"));
    object->Refer("Attenuation", ktest::MakeGuid(5), nullptr); // held, but its target does not exist
    EXPECT_FALSE(Enabled(*object, "EnableAttenuation"));
    object->Refer("Attenuation", ktest::MakeGuid(5), target.Get());
    EXPECT_TRUE(Enabled(*object, "EnableAttenuation"));
    EXPECT_FALSE(Enabled(*object, "NoAttenuationNote"));
}

TEST_F(PluginDependencyTests, ActionsCompareExactly)
{
    auto object = MakeTestObject();
    object->Define(Prop("A").Get());
    object->Define(Prop("B", OnWhenOne("A", " Action=\"enable\"")).Get());
    object->Define(Prop("C", OnWhenOne("A", " Action=\"Show\"")).Get());
    object->m_values[ROString("A")] = za::Variant(std::int32_t(0));
    EXPECT_TRUE(Enabled(*object, "B"));
    EXPECT_TRUE(Enabled(*object, "C"));
    EXPECT_FALSE(Shown(*object, "C"));
}

TEST_F(PluginDependencyTests, MultiObjectIsEnabledWhenAnyObjectIs)
{
    auto pDefinition = Prop("B", OnWhenOne("A"));
    auto pA = Prop("A");
    auto first = MakeTestObject();
    auto second = MakeTestObject();
    for (auto* pObject : {first.Get(), second.Get()})
    {
        pObject->Define(pA.Get());
        pObject->Define(pDefinition.Get());
        pObject->m_values[ROString("A")] = za::Variant(std::int32_t(0));
    }
    CSmartPtr<ZMultiObject> multi;
    multi.Attach(new ZMultiObject(0));
    multi->SetObjects({CSmartPtr<IZObject>(first.Get()), CSmartPtr<IZObject>(second.Get())});
    const PropertyDescriptor b{ROString("B")};
    EXPECT_FALSE(PluginDependencyHelpers::IsPropertyEnabled(multi.Get(), b));
    second->m_values[ROString("A")] = za::Variant(std::int32_t(1));
    EXPECT_TRUE(PluginDependencyHelpers::IsPropertyEnabled(multi.Get(), b));
    multi->SetObjects({});
    EXPECT_FALSE(PluginDependencyHelpers::IsPropertyEnabled(multi.Get(), b));
}

TEST_F(PluginDependencyTests, JsonForms)
{
    ExpectJson(ReadOne(OnWhenOne("A"))->ToJson(),
               R"({"type":"property","context":"Self","property":"A","action":"Enable",
                   "conditions":[{"restriction":{"type":"range","min":1,"max":1}}]})");
    ExpectJson(ReadOne("<ReferenceDependency Name=\"R\" Context=\"Parent\" Action=\"Show\"/>")->ToJson(),
               R"({"type":"reference","context":"Parent","property":"R","action":"Show",
                   "conditions":[{"referenceIsSet":true}]})");
    ExpectJson(ReadOne("<ObjectTypeDependency Name=\"T\"><Condition><Enumeration Type=\"int32\"><V DisplayName=\"Sound\">9"
                       "</V></Enumeration></Condition></ObjectTypeDependency>")
                   ->ToJson(),
               R"({"type":"objectType","context":"Self","action":"",
                   "conditions":[{"restriction":{"type":"enum","values":[{"value":9,"displayName":"Sound"}]}}]})");
    ExpectJson(ReadOne("<OverrideDependency Name=\"O\"/>")->ToJson(),
               R"({"type":"override","context":"Self","property":"O","action":"Enable"})");
}
