#include <gtest/gtest.h>

#include <cstring>

#include <libxml/parser.h>

#include "persist/service/XmlRewriting.h"

using namespace XmlRewriting;

namespace
{
XmlDocHolder Parse(const char* in_szText)
{
    return XmlDocHolder(
        xmlReadMemory(in_szText, static_cast<int>(std::strlen(in_szText)), nullptr, nullptr, XML_PARSE_NONET));
}

XPathResultHolder Select(xmlDoc* in_pDoc, const char* in_szPath)
{
    XPathExpressionHolder expression(xmlXPathCompile(reinterpret_cast<const xmlChar*>(in_szPath)));
    XPathContextHolder context(xmlXPathNewContext(in_pDoc));
    return EvaluateXPath(expression.get(), context.get());
}

std::string Content(xmlNode* in_pNode)
{
    xmlChar* pText = xmlNodeGetContent(in_pNode);
    std::string text = pText ? reinterpret_cast<const char*>(pText) : "";
    xmlFree(pText);
    return text;
}
} // namespace

TEST(XmlRewriting, ReplacesOnlyNodesWhoseWholeTextMatches)
{
    XmlDocHolder doc = Parse("<r><v>1</v><v>10</v><v>1</v></r>");
    ASSERT_TRUE(doc);
    XPathResultHolder result = Select(doc.get(), "/r/v");
    ReplaceXPathNodeText(result, "1", "2");
    std::vector<std::string> texts;
    for (XPathNodeCursor cursor(result); !cursor.IsAtEnd(); ++cursor)
        texts.push_back(Content(cursor.GetNode()));
    EXPECT_EQ(texts, (std::vector<std::string>{"2", "10", "2"}));
    EXPECT_EQ(Content(FirstXPathNode(result)), "2");

    XPathResultHolder none;
    ReplaceXPathNodeText(none, "1", "2");
    EXPECT_EQ(FirstXPathNode(none), nullptr);
}

TEST(XmlRewriting, ACursorOverNothingIsAtItsEnd)
{
    XmlDocHolder doc = Parse("<r><v>1</v></r>");
    XPathResultHolder empty = Select(doc.get(), "/r/missing");
    XPathNodeCursor cursor(empty);
    EXPECT_EQ(cursor.GetIndex(), 0);
    EXPECT_TRUE(cursor.IsAtEnd());
    EXPECT_EQ(cursor.GetNode(), nullptr);
    EXPECT_EQ(FirstXPathNode(empty), nullptr);

    XPathResultHolder none;
    EXPECT_TRUE(XPathNodeCursor(none).IsAtEnd());
    XPathResultHolder one = Select(doc.get(), "/r/v");
    XPathNodeCursor walk(one);
    EXPECT_FALSE(walk.IsAtEnd());
    EXPECT_TRUE((++walk).IsAtEnd());
    // A number is a result without a node set.
    XPathResultHolder number = Select(doc.get(), "count(/r/v)");
    EXPECT_TRUE(XPathNodeCursor(number).IsAtEnd());
}

TEST(XmlRewriting, FindsTheFirstMatchingChildElement)
{
    XmlDocHolder doc =
        Parse("<r>text<!--Item--><Other n=\"1\"/><Item n=\"1\"><Item n=\"3\"/></Item><Item n=\"2\"/></r>");
    xmlNode* pRoot = xmlDocGetRootElement(doc.get());
    auto named = [](const char* in_szValue)
    {
        return [in_szValue](xmlNode* in_pNode)
        {
            xmlChar* pValue = xmlGetProp(in_pNode, reinterpret_cast<const xmlChar*>("n"));
            const bool bMatch = pValue && std::strcmp(reinterpret_cast<const char*>(pValue), in_szValue) == 0;
            xmlFree(pValue);
            return bMatch;
        };
    };
    xmlNode* pFirst = FindXmlChildElementIf(pRoot, "Item", [](xmlNode*) { return true; });
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst, FindXmlChildElementIf(pRoot, "Item", named("1")));
    xmlNode* pSecond = FindXmlChildElementIf(pRoot, "Item", named("2"));
    ASSERT_NE(pSecond, nullptr);
    EXPECT_NE(pSecond, pFirst);
    // Direct children only, names exact.
    EXPECT_EQ(FindXmlChildElementIf(pRoot, "Item", named("3")), nullptr);
    EXPECT_EQ(FindXmlChildElementIf(pRoot, "item", [](xmlNode*) { return true; }), nullptr);
    EXPECT_EQ(FindXmlChildElementIf(pSecond, "Item", [](xmlNode*) { return true; }), nullptr);
    EXPECT_EQ(FindXmlChildElementIf(nullptr, "Item", [](xmlNode*) { return true; }), nullptr);
}

TEST(XmlRewriting, TopFolderIsTheFolderBelowTheProjectFolder)
{
    MigrationContext context;
    context.projectFilePath = L"C:/P/Game.zproj";
    EXPECT_EQ(std::wstring(GetTopFolderName(context, L"C:/P/Events/Sub/Default Work Unit.zwu")), L"Events");
    EXPECT_EQ(std::wstring(GetTopFolderName(context, L"C:/P/Game.zproj")), L"");
    EXPECT_EQ(std::wstring(GetTopFolderName(context, L"C:/P/Game.bob.zsettings")), L"");
    context.projectFilePath = L"Z:\\home\\u\\P\\Game.zproj";
    EXPECT_EQ(std::wstring(GetTopFolderName(context, L"Z:\\home\\u\\P\\Actor-Mixer Hierarchy\\Default Work Unit.zwu")),
              L"Actor-Mixer Hierarchy");
    context.projectFilePath = L"Game.zproj";
    EXPECT_EQ(std::wstring(GetTopFolderName(context, L"Events/X.zwu")), L"Events/X.zwu");

    EXPECT_EQ(ToUtf8(L"caf\u00e9"), "caf\xC3\xA9");
    EXPECT_EQ(ToUtf8(L""), "");
}
