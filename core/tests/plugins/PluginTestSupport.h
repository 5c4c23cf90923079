#pragma once
// Reading fixtures: each fixture is a root element whose first child is the element under test,
// followed by a marker element that tells whether the reader consumed the first one whole; and a
// JSON comparison that ignores member order.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "base/data/JsonHelpers.h"
#include "base/data/XmlReader.h"
#include "core/objectmodel/SmartPtr.h"
#include "core/repository/IPropertyGroupService.h"
#include "core/services/ServiceIds.h"
#include "core/services/plugins/PluginProperty.h"
#include "core/tests/common/KernelTestDoubles.h"

namespace PluginTestSupport
{
// The property group service, served by a registry of its own while it lives: records the
// (group, property name) pairs it is given.
class GroupRecorder : public IPropertyGroupService
{
public:
    GroupRecorder() { m_services.Serve(ServiceId::PropertyGroupService, this); }
    bool Init() override { return true; }
    bool Term() override { return true; }
    void Destroy() override {}
    void SetGroupForProp(const std::string& in_group, const ROString& in_name) override
    {
        m_groups.emplace_back(in_group, in_name.c_str());
    }
    bool GetGroupForProp(const ROString&, CStdStr<wchar_t>&, unsigned&) const override { return false; }
    std::vector<std::pair<std::string, std::string>> m_groups;

private:
    ktest::TestServiceProvider m_services;
};

// Stands the reader on the root's first child element.
inline void EnterFirstChild(za::XmlReader& io_reader)
{
    ASSERT_TRUE(io_reader.Read());
    ASSERT_EQ(io_reader.MoveToContent(), za::XmlNode_Element); // the root
    ASSERT_TRUE(io_reader.Read());
    ASSERT_EQ(io_reader.MoveToContent(), za::XmlNode_Element);
}

// Whether the reader stands on the marker element <Next/>.
inline bool OnMarker(za::XmlReader& io_reader)
{
    return io_reader.MoveToContent() == za::XmlNode_Element && std::string(io_reader.GetLocalNameUtf8()) == "Next";
}

// Reads the element as a definition of the kind and checks it was consumed whole.
inline CSmartPtr<PluginProperty> ReadDefinition(const std::string& in_element,
                                                PluginPropertyType in_kind = PluginPropertyType_Property)
{
    const std::string doc = "<Root>" + in_element + "<Next/></Root>";
    za::XmlReader reader(doc.c_str(), za::XmlReader::XmlSource_Text);
    CSmartPtr<PluginProperty> pDefinition;
    pDefinition.Attach(new PluginProperty());
    EnterFirstChild(reader);
    pDefinition->LoadFromXml(reader, in_kind);
    EXPECT_TRUE(OnMarker(reader)) << in_element;
    return pDefinition;
}

// The JSON value equals the JSON text, members compared regardless of order.
inline void ExpectJson(const DvJsonBase& in_json, const char* in_szExpected)
{
    za::JsonHelpers::Document actual;
    za::JsonHelpers::ToRapidJson(in_json, actual);
    za::JsonHelpers::Document expected;
    expected.Parse(in_szExpected);
    ASSERT_FALSE(expected.HasParseError()) << in_szExpected;
    EXPECT_TRUE(actual == expected) << za::JsonHelpers::ToString(in_json) << " vs " << in_szExpected;
}
} // namespace PluginTestSupport
