#include <gtest/gtest.h>

#include "base/data/DvJsonXmlTextWriter.h"
#include "base/data/XmlTextWriterLite.h"

namespace
{
constexpr za::XmlElementType kObject = za::XmlElementType_Members;
constexpr za::XmlElementType kList = za::XmlElementType_List;
constexpr za::XmlElementType kKeyed = za::XmlElementType_KeyedList;

DvJsonBase MapValue()
{
    DvJsonBase value;
    value.SetKind(DvJsonBase::Map);
    return value;
}
} // namespace

TEST(DvJsonXmlTextWriter, BuildsMapsArraysAndTexts)
{
    DvJsonBase target = MapValue();
    {
        DvJsonXmlTextWriter writer(target);
        EXPECT_TRUE(writer.IsReady());
        EXPECT_EQ(writer.GetReadyState(), 0);
        EXPECT_EQ(writer.GetWriteState(), 5);
        writer.WriteStartDocument();
        writer.WriteStartElement("bankInfo", kList);
        writer.WriteStartElement(CStdStr<wchar_t>(L"c"), kObject);
        writer.WriteAttributeString("n", L"x");
        writer.WriteCData(L"ignored");
        writer.WriteRaw(L"ignored");
        writer.WriteEndElement();
        writer.WriteEndElement();
        writer.WriteEndDocument();
    }
    const DvJsonBase& info = target[ROString("bankInfo")];
    ASSERT_EQ(info.GetKind(), DvJsonBase::Array);
    ASSERT_EQ(info.GetArray().size(), 1u);
    const DvJsonBase& child = info.GetArray()[0];
    ASSERT_EQ(child.GetKind(), DvJsonBase::Map);
    ASSERT_EQ(child.GetMap().size(), 1u);
    EXPECT_EQ(child[ROString("n")].GetVariant().GetType(), 12);
    EXPECT_STREQ(child[ROString("n")].GetVariant().GetString(), "x");
}

TEST(DvJsonXmlTextWriter, TargetKindDecidesWhereOutermostElementsGo)
{
    DvJsonBase empty;
    DvJsonBase array;
    array.SetKind(DvJsonBase::Array);
    for (DvJsonBase* pTarget : {&empty, &array})
    {
        DvJsonXmlTextWriter writer(*pTarget);
        for (int i = 0; i < 2; ++i)
        {
            writer.WriteStartElement("e", kObject);
            writer.WriteEndElement();
        }
    }
    EXPECT_EQ(empty.GetKind(), DvJsonBase::Empty);
    EXPECT_EQ(array.GetArray().size(), 2u);
}

TEST(DvJsonXmlTextWriter, StructureRules)
{
    DvJsonBase target = MapValue();
    DvJsonXmlTextWriter writer(target);
    writer.WriteStartElement("root", kObject);
    // Same name twice: the first stays.
    writer.WriteAttributeString("dup", L"first");
    writer.WriteAttributeString("dup", L"second");
    // Text replaces the members gathered so far.
    writer.WriteStartElement("textWins", kObject);
    writer.WriteAttributeString("a", L"lost");
    writer.WriteString(L"kept");
    writer.WriteEndElement();
    // A keyed list keeps none of its children.
    writer.WriteStartElement("keyed", kKeyed);
    writer.WriteAttributeString("child", L"lost");
    writer.WriteEndElement();
    writer.WriteStartElement("keyedText", kKeyed);
    writer.WriteString(L"t");
    writer.WriteEndElement();
    writer.WriteEndElement();
    // Calls that fit no structure are ignored.
    writer.WriteEndElement();
    writer.WriteString(L"nowhere");

    const DvJsonBase& root = target[ROString("root")];
    EXPECT_STREQ(root[ROString("dup")].GetVariant().GetString(), "first");
    EXPECT_STREQ(root[ROString("textWins")].GetVariant().GetString(), "kept");
    EXPECT_EQ(root.GetMap().count(ROString("keyed")), 1u);
    EXPECT_EQ(root[ROString("keyed")].GetKind(), DvJsonBase::Empty);
    EXPECT_STREQ(root[ROString("keyedText")].GetVariant().GetString(), "t");
    EXPECT_EQ(target.GetMap().size(), 1u);
}

TEST(DvJsonXmlTextWriter, UnpairedSurrogateDoesNotThrow)
{
    DvJsonBase target = MapValue();
    DvJsonXmlTextWriter writer(target);
    writer.WriteStartElement("t", kObject);
    const wchar_t lone[] = {L'a', 0xDFFF, 0};
    EXPECT_NO_THROW(writer.WriteString(lone));
    writer.WriteEndElement();
    EXPECT_STREQ(target[ROString("t")].GetVariant().GetString(), "a\xEF\xBF\xBD");
}

TEST(DvJsonXmlTextWriter, CopiesMovesAndAppend)
{
    DvJsonBase target = MapValue();
    DvJsonXmlTextWriter writer(target);
    writer.WriteStartElement("open", kObject);
    writer.WriteAttributeString("a", L"1");

    DvJsonXmlTextWriter copy(writer);
    copy.WriteEndElement();
    EXPECT_STREQ(target[ROString("open")][ROString("a")].GetVariant().GetString(), "1");

    DvJsonBase other = MapValue();
    DvJsonXmlTextWriter second(other);
    second.WriteStartElement("moved", kObject);
    DvJsonXmlTextWriter moved(std::move(second));
    second.WriteEndElement();
    EXPECT_TRUE(other.GetMap().empty());
    moved.WriteEndElement();
    EXPECT_EQ(other.GetMap().count(ROString("moved")), 1u);

    XmlTextWriterLite xml;
    EXPECT_FALSE(writer.Append(&xml));
}
