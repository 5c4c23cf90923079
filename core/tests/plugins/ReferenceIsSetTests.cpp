// The reference-is-set dependency on the object model's own references: set, pointing at an
// object that does not exist, cleared, on a platform, and through the parent context.
#include <gtest/gtest.h>

#include "core/services/plugins/PluginDependencyKinds.h"
#include "core/tests/common/MixinTestDoubles.h"
#include "core/tests/plugins/PluginTestSupport.h"

namespace
{
// The only dependency of a Dependencies element.
CSmartPtr<PluginDependency> ReadReferenceIsSetRule(const std::string& in_element)
{
    const std::string doc = "<Root><Dependencies>" + in_element + "</Dependencies><Next/></Root>";
    za::XmlReader reader(doc.c_str(), za::XmlReader::XmlSource_Text);
    PluginTestSupport::EnterFirstChild(reader);
    PluginDependencyMap dependencies;
    PluginDependency::ReadDependencies(reader, dependencies);
    return dependencies.empty() ? CSmartPtr<PluginDependency>() : dependencies.begin()->second;
}

class ReferenceIsSetTest : public ktest::KernelFixture
{
protected:
    ReferenceIsSetTest()
    {
        m_classes.Declare(kQueryClass, R"(<Reference Name="StartObject"/>)");
        m_classes.Declare(kQueryClass, R"(<Property Name="Limit" Type="int32"><DefaultValue>0</DefaultValue></Property>)");
    }
    static constexpr std::uint32_t kQueryClass = 0x200010;
    mtest::TestClasses m_classes;
};
} // namespace

TEST_F(ReferenceIsSetTest, TheRuleReadsTheObjectsOwnReferences)
{
    CSmartPtr<IZObject> query = Create(ZObjectType_Query, L"Find");
    CSmartPtr<IZObject> target = Create(ZObjectType_Sound, L"Step");
    const auto mustBeSet = ReadReferenceIsSetRule(R"(<ReferenceDependency Name="StartObject" Action="Enable">)"
                                                  R"(<Condition><ReferenceIsSet Value="TRUE"/></Condition></ReferenceDependency>)");
    const auto mustBeEmpty = ReadReferenceIsSetRule(R"(<ReferenceDependency Name="StartObject" Action="Enable">)"
                                                   R"(<Condition><ReferenceIsSet Value="on"/></Condition></ReferenceDependency>)");
    const auto onParent = ReadReferenceIsSetRule(R"(<ReferenceDependency Name="StartObject" Context="Parent"/>)");
    const auto undeclared = ReadReferenceIsSetRule(R"(<ReferenceDependency Name="Elsewhere"/>)");
    ASSERT_TRUE(mustBeSet && mustBeEmpty && onParent && undeclared);
    const PropertyDescriptor limit(GUID{}, ROString("Limit"));
    const PropertyDescriptor start(GUID{}, ROString("StartObject"));

    EXPECT_FALSE(mustBeSet->Evaluate(query.Get(), limit));
    EXPECT_TRUE(mustBeEmpty->Evaluate(query.Get(), limit));
    query->SetReference(start, ktest::MakeGuid(5), L"Gone");
    EXPECT_FALSE(mustBeSet->Evaluate(query.Get(), limit));
    query->SetReference(start, target->GetGuid(), L"Step");
    EXPECT_TRUE(mustBeSet->Evaluate(query.Get(), limit));
    EXPECT_TRUE(mustBeSet->Evaluate(query.Get(), PropertyDescriptor(ktest::MakeGuid(9), ROString("Limit"))));
    EXPECT_FALSE(mustBeEmpty->Evaluate(query.Get(), limit));
    target->Delete();
    EXPECT_FALSE(mustBeSet->Evaluate(query.Get(), limit));

    EXPECT_FALSE(onParent->Evaluate(query.Get(), limit));
    EXPECT_TRUE(undeclared->Evaluate(query.Get(), limit));
}

TEST_F(ReferenceIsSetTest, AConditionWithoutTheTestIsRefused)
{
    const std::string doc = "<Condition><Other/></Condition>";
    za::XmlReader reader(doc.c_str(), za::XmlReader::XmlSource_Text);
    reader.Read();
    reader.MoveToContent();
    CSmartPtr<ReferenceDependency> rule;
    rule.Attach(new ReferenceDependency());
    EXPECT_FALSE(rule->LoadConditionsFromXml(reader));
    EXPECT_TRUE(rule->ExpectedState());
}
