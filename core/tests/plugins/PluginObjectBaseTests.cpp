// Object bases: shared definitions pulled in by name, redefinitions and base dependencies.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/services/plugins/PluginObjectBase.h"
#include "core/tests/plugins/PluginTestSupport.h"

namespace
{
class PluginObjectBaseTests : public ::testing::Test
{
protected:
    PluginTestSupport::GroupRecorder m_groupService;
    std::vector<std::pair<std::string, std::string>>& m_groups = m_groupService.m_groups;

    // Reads the element as an object base and files it under its name.
    CSmartPtr<PluginObjectBase> Read(const std::string& in_element)
    {
        const std::string doc = "<Root>" + in_element + "<Next/></Root>";
        za::XmlReader reader(doc.c_str(), za::XmlReader::XmlSource_Text);
        PluginTestSupport::EnterFirstChild(reader);
        CSmartPtr<PluginObjectBase> pBase;
        pBase.Attach(new PluginObjectBase());
        pBase->LoadFromXml(reader, m_bases);
        EXPECT_TRUE(PluginTestSupport::OnMarker(reader));
        m_bases[ROString(pBase->Name())] = pBase;
        return pBase;
    }

    PluginObjectBaseMap m_bases;
};

PluginProperty* Definition(const PluginObjectBase& in_base, const char* in_szName)
{
    auto found = in_base.Properties().find(ROString(in_szName));
    return found == in_base.Properties().end() ? nullptr : found->second.Get();
}

std::size_t DependencyCount(const PluginProperty* in_pDefinition, const char* in_szName)
{
    return in_pDefinition->Dependencies().count(ROString(in_szName));
}
} // namespace

TEST_F(PluginObjectBaseTests, LaterBaseSharesAndRedefines)
{
    auto b0 = Read("<ObjectBase Name=\"B0\" DisplayGroup=\"General\">"
                   "<Dependencies><OverrideDependency Name=\"FromB0\"/></Dependencies>"
                   "<Properties><Property Name=\"X\" Type=\"int32\"><Dependencies><PropertyDependency Name=\"OwnX\"/>"
                   "</Dependencies></Property><Property Name=\"Z\" Type=\"int32\" DisplayGroup=\"Special\"/>"
                   "<Reference Name=\"R\"/></Properties></ObjectBase>");
    PluginProperty* pB0X = Definition(*b0, "X");
    ASSERT_NE(pB0X, nullptr);
    EXPECT_EQ(DependencyCount(pB0X, "OwnX"), 1u);
    EXPECT_EQ(DependencyCount(pB0X, "FromB0"), 1u);
    EXPECT_EQ(Definition(*b0, "R")->GetPluginPropertyType(), PluginPropertyType_Reference);
    EXPECT_EQ(pB0X->DisplayGroup(), "General");
    EXPECT_EQ(Definition(*b0, "Z")->DisplayGroup(), "Special");

    auto b1 = Read("<ObjectBase Name=\"B1\"><ObjectBaseRef Name=\"B0\"/>"
                   "<Dependencies><ReferenceDependency Name=\"FromB1\"/></Dependencies>"
                   "<Properties><Property Name=\"X\" Type=\"real64\"/><Property Name=\"Y\" Type=\"int32\"/></Properties>"
                   "<Unknown/></ObjectBase>");
    PluginProperty* pB1X = Definition(*b1, "X");
    ASSERT_NE(pB1X, nullptr);
    EXPECT_NE(pB1X, pB0X);
    EXPECT_EQ(pB1X->Type(), za::VT_R8);
    EXPECT_EQ(DependencyCount(pB1X, "OwnX"), 1u);
    EXPECT_EQ(DependencyCount(pB1X, "FromB0"), 1u);
    EXPECT_EQ(DependencyCount(pB1X, "FromB1"), 0u);
    EXPECT_EQ(DependencyCount(Definition(*b1, "Y"), "FromB1"), 1u);
    EXPECT_EQ(Definition(*b1, "Z"), Definition(*b0, "Z")); // shared, not copied
    EXPECT_EQ(b1->Properties().size(), 4u);

    // B0 is unchanged.
    EXPECT_EQ(Definition(*b0, "X"), pB0X);
    EXPECT_EQ(pB0X->Type(), za::VT_I4);
    EXPECT_EQ(pB0X->Dependencies().size(), 2u);
    EXPECT_EQ(b0->Properties().size(), 3u);
}

TEST_F(PluginObjectBaseTests, DependenciesReachOnlyLaterProperties)
{
    auto base = Read("<ObjectBase Name=\"B\"><Properties><Property Name=\"Before\"/></Properties>"
                     "<Dependencies><PropertyDependency Name=\"D\"/></Dependencies>"
                     "<Properties><Property Name=\"After\"/></Properties></ObjectBase>");
    EXPECT_FALSE(Definition(*base, "Before")->HasDependencies());
    EXPECT_EQ(DependencyCount(Definition(*base, "After"), "D"), 1u);
    EXPECT_EQ(base->Dependencies().size(), 1u);
}

TEST_F(PluginObjectBaseTests, GroupsNamesAndDisplayOrder)
{
    auto base = Read("<ObjectBase Name=\"Positioning\" DisplayGroup=\"Position\"><ObjectBaseRef Name=\"Unknown\"/>"
                     "<Properties><Property Name=\"PanX\"/><Property Name=\"PanY\" DisplayGroup=\"Pan\"/>"
                     "<Reference Name=\"Path\"/></Properties></ObjectBase>");
    EXPECT_EQ(base->Name(), "Positioning");
    EXPECT_EQ(base->DisplayGroup(), "Position");
    EXPECT_EQ(base->Properties().size(), 3u);
    // PanY registers its own group while read, then PanX and Path receive the base's.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Pan", "PanY"}, {"Position", "PanX"}, {"Position", "Path"}};
    EXPECT_EQ(m_groups, expected);
    const std::int32_t iPanX = Definition(*base, "PanX")->GetDisplayIndex();
    EXPECT_GE(iPanX, 1000);
    EXPECT_EQ(Definition(*base, "PanY")->GetDisplayIndex(), iPanX + 1);
    EXPECT_EQ(Definition(*base, "Path")->GetDisplayIndex(), iPanX + 2);

    auto bare = Read("<ObjectBase Name=\"Bare\"><Properties><Property Name=\"Q\"/></Properties></ObjectBase>");
    EXPECT_FALSE(Definition(*bare, "Q")->HasDisplayGroup());
    EXPECT_EQ(m_groups.size(), 3u);
}

TEST_F(PluginObjectBaseTests, CustomPropertiesAreFlagged)
{
    const std::string doc = "<Root><Properties><Property Name=\"UserValue\" Type=\"real32\"/>"
                            "<Reference Name=\"UserRef\"/></Properties><Next/></Root>";
    za::XmlReader reader(doc.c_str(), za::XmlReader::XmlSource_Text);
    PluginTestSupport::EnterFirstChild(reader);
    PluginPropertyMap table;
    std::vector<CSmartPtr<PluginProperty>> read;
    PluginDefinitionReaders::FillProperties(table, reader, true, &read);
    EXPECT_TRUE(PluginTestSupport::OnMarker(reader));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0]->Flags(), PluginPropertyFlag_Custom);
    EXPECT_EQ(read[1]->Flags(), PluginPropertyFlag_Custom);
    EXPECT_EQ(read[1]->GetPluginPropertyType(), PluginPropertyType_Reference);
}
