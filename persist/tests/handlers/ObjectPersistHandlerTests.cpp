#include <gtest/gtest.h>

#include <string>

#include "base/data/XmlValidation.h"
#include "base/strings/GuidText.h"
#include "base/tests/common/TempDir.h"
#include "common/HandlerTestSupport.h"
#include "common/PersistTestDoubles.h"
#include "persist/document/PersistFileReader.h"
#include "persist/document/PersistFileWriter.h"
#include "persist/handlers/ElementPersistHandler.h"

namespace
{
const GUID kThingGuidForObjects =
    StringHelp::ConvertStringToDvGuid(za::BasicStringView<wchar_t>(L"{11111111-2222-3333-4444-555555555555}"));

// Loads the element the document starts with into the object.
PersistResult LoadThingForObjects(IPersistHandler& in_handler, IPersistable* in_pObject, htest::MemoryDocument& io_doc)
{
    return in_handler.Load(in_pObject, &io_doc);
}

// Holds the Things of a "Kids" element: each child object made by its handler is kept by the
// parent Thing.
class KidsPersistHandlerForObjects : public ElementPersistHandler
{
public:
    const char* GetElementName() const override { return "Kids"; }
    PersistResult AttachChild(IPersistable* in_pParent, IPersistable* in_pChild) override
    {
        auto* pParent = dynamic_cast<htest::Thing*>(in_pParent);
        auto* pChild = dynamic_cast<htest::Thing*>(in_pChild);
        if (pParent == nullptr || pChild == nullptr)
            return PersistResult::InvalidObject;
        if (pChild == pParent)
            return PersistResult::Ok;
        m_attached.emplace_back(pChild);
        return PersistResult::Ok;
    }
    std::vector<CSmartPtr<htest::Thing>> m_attached;
};

// Reads its start tag only, though the element is not empty.
class StopsShortPersistHandlerForObjects : public ElementPersistHandler
{
public:
    const char* GetElementName() const override { return "Short"; }
    PersistResult LoadAttributes(IPersistable*, IZorrinDocumentReader* in_pReader) override
    {
        in_pReader->GetXmlReader()->Read();
        return PersistResult::Ok;
    }
};
} // namespace

TEST(ObjectPersistHandler, ShortIdTakesTheLeadingDigitsWithoutBit31)
{
    htest::HandlerScope scope;
    auto& handler = scope.Add(new htest::ThingPersistHandler());
    struct Case
    {
        const char* attribute;
        std::uint32_t expected;
    };
    const Case cases[] = {{" ShortID=\"123abc\"", 123u},
                          {" ShortID=\"4294967296\"", 0u},
                          {" ShortID=\"4294967295\"", 2147483647u},
                          {" ShortID=\"\"", 0u},
                          {"", 0u},
                          {" ShortID=\"x9\"", 0u}};
    for (const Case& c : cases)
    {
        htest::MemoryDocument doc(std::string("<Thing Name=\"Kick\" ID=\"{11111111-2222-3333-4444-555555555555}\"") +
                                  c.attribute + "/>");
        auto thing = htest::MakeThing();
        ASSERT_EQ(PersistResult::Ok, LoadThingForObjects(handler, thing.Get(), doc)) << c.attribute;
        EXPECT_EQ(c.expected, thing->GetShortId(false)) << c.attribute;
        EXPECT_EQ(L"Kick", thing->GetName());
        EXPECT_EQ(kThingGuidForObjects, thing->GetGuid());
        EXPECT_EQ(0u, thing->GetStateFlags() & IPropertySet::State_Loading) << "the loading state is left";
        EXPECT_FALSE(thing->m_bPreset);
    }
}

TEST(ObjectPersistHandler, ANameDerivedShortIdKeepsBit31)
{
    htest::HandlerScope scope;
    auto& handler = scope.Add(new htest::ThingPersistHandler());
    htest::MemoryDocument doc("<Thing Name=\"Kick\" ID=\"{11111111-2222-3333-4444-555555555555}\" ShortID=\"4294967295\"/>");
    auto thing = htest::MakeThing(L"Thing", ZObjectType_Sound, IZObject::ShortId_NameUnindexed);
    ASSERT_EQ(PersistResult::Ok, LoadThingForObjects(handler, thing.Get(), doc));
    EXPECT_EQ(4294967295u, thing->GetShortId(false));
}

TEST(ObjectPersistHandler, ShortIdIsNotReadForPresetsOrWorkUnits)
{
    htest::HandlerScope scope;
    auto& handler = scope.Add(new htest::ThingPersistHandler());
    const char* xml = "<Thing Name=\"P\" ID=\"{11111111-2222-3333-4444-555555555555}\" ShortID=\"77\"/>";
    {
        htest::LoadingCategory presets(ZObjectCategories::Presets);
        htest::MemoryDocument doc(xml);
        auto thing = htest::MakeThing();
        ASSERT_EQ(PersistResult::Ok, LoadThingForObjects(handler, thing.Get(), doc));
        EXPECT_EQ(0u, thing->GetShortId(false));
        EXPECT_TRUE(thing->m_bPreset);
    }
    {
        // Even a work unit that claimed short ids, and while presets load: never a preset either.
        htest::LoadingCategory presets(ZObjectCategories::Presets);
        htest::MemoryDocument doc(xml);
        auto workUnit = htest::MakeThing(L"WorkUnit", ZObjectType_WorkUnit, IZObject::ShortId_Generated);
        ASSERT_EQ(PersistResult::Ok, LoadThingForObjects(handler, workUnit.Get(), doc));
        EXPECT_EQ(0u, workUnit->GetShortId(false));
        EXPECT_FALSE(workUnit->m_bPreset);
    }
}

TEST(ObjectPersistHandler, CommentSetsTheNotesAndEmptyNotesAreNotWritten)
{
    htest::HandlerScope scope;
    auto& handler = scope.Add(new htest::ThingPersistHandler());
    struct Case
    {
        const char* comment;
        const wchar_t* notes;
    };
    const Case cases[] = {{"<Comment/>", L""},
                          {"<Comment></Comment>", L""},
                          {"<Comment>a &amp; b</Comment>", L"a & b"},
                          {"<Comment>one<![CDATA[<two>]]></Comment>", L"one<two>"}};
    for (const Case& c : cases)
    {
        htest::MemoryDocument doc(std::string("<Thing Name=\"N\" ID=\"{11111111-2222-3333-4444-555555555555}\">") +
                                  c.comment +
                                  "<Ref Name=\"R\" ID=\"{11111111-2222-3333-4444-555555555556}\"/></Thing>");
        auto thing = htest::MakeThing();
        thing->SetNotes(L"old");
        ASSERT_EQ(PersistResult::Ok, LoadThingForObjects(handler, thing.Get(), doc)) << c.comment;
        EXPECT_EQ(c.notes, thing->GetNotes()) << c.comment;
        EXPECT_EQ(L"R", thing->m_refName) << "the element after the comment still loads";
        EXPECT_TRUE(doc.Reader().IsEof() || doc.Reader().GetNodeType() != za::XmlNode_Element);
    }

    auto thing = htest::MakeThing();
    thing->SetName(L"N");
    thing->SetGuid(kThingGuidForObjects);
    htest::MemoryWriter empty;
    ASSERT_EQ(PersistResult::Ok, handler.Save(thing.Get(), &empty));
    EXPECT_EQ("<Thing Name=\"N\" ID=\"{11111111-2222-3333-4444-555555555555}\"/>\n", empty.Text());

    thing->SetNotes(L"x<y");
    thing->SetShortId(42);
    htest::MemoryWriter noted;
    ASSERT_EQ(PersistResult::Ok, handler.Save(thing.Get(), &noted));
    EXPECT_EQ("<Thing Name=\"N\" ID=\"{11111111-2222-3333-4444-555555555555}\" ShortID=\"42\">\n"
              "\t<Comment>x&lt;y</Comment>\n"
              "</Thing>\n",
              noted.Text());
}

TEST(ObjectPersistHandler, LoadFailuresCarryTheirCodes)
{
    htest::HandlerScope scope;
    auto& handler = scope.Add(new htest::ThingPersistHandler());
    {
        htest::MemoryDocument doc("<Thing Name=\"N\" ID=\"{11111111-2222-3333-4444-555555555555}\"><Foo/></Thing>");
        auto thing = htest::MakeThing();
        EXPECT_EQ(PersistResult::UnknownElement, LoadThingForObjects(handler, thing.Get(), doc));
        EXPECT_EQ(0, doc.m_errorCount);
    }
    {
        htest::MemoryDocument doc("<Thing Name=\"N\" ID=\"{11111111-2222-3333-4444-555555555555}\">\n"
                                  "<Comment>c</Comment>stray</Thing>");
        auto thing = htest::MakeThing();
        EXPECT_EQ(PersistResult::XmlError, LoadThingForObjects(handler, thing.Get(), doc));
        ASSERT_EQ(1, doc.m_errorCount);
        EXPECT_EQ(PersistResult::XmlError, doc.m_error.code);
        EXPECT_EQ(2, doc.m_error.line);
        EXPECT_GT(doc.m_error.column, 0);
        EXPECT_TRUE(doc.m_error.message.empty());
    }
    {
        // A child handler that stops on its own end tag would misplace every later element.
        scope.Add(new StopsShortPersistHandlerForObjects());
        scope.AddFactory(L"Thing");
        auto& kids = scope.Add(new KidsPersistHandlerForObjects());
        htest::MemoryDocument doc("<Kids><Short></Short><Thing Name=\"A\" ID=\"\"/></Kids>");
        auto thing = htest::MakeThing();
        EXPECT_EQ(PersistResult::XmlError, kids.Load(thing.Get(), &doc));
        EXPECT_TRUE(kids.m_attached.empty());
    }
    {
        // A data-model handler given something that is no data-model object.
        htest::MemoryDocument doc("<Thing Name=\"N\" ID=\"\"/>");
        auto plain = ptest::MakeObject(L"Thing", L"N");
        EXPECT_EQ(PersistResult::InvalidObject, LoadThingForObjects(handler, plain.Get(), doc));
    }
}

TEST(ObjectPersistHandler, SaveOfNothingFailsAndUnhandledChildNamesWriteNothing)
{
    htest::HandlerScope scope;
    auto& handler = scope.Add(new htest::ThingPersistHandler("Thing", {L"Comment", L"Missing", L"Ref"}));
    htest::MemoryWriter writer;
    EXPECT_EQ(PersistResult::InvalidObject, handler.Save(nullptr, &writer));
    EXPECT_EQ("", writer.Text());

    auto thing = htest::MakeThing();
    thing->SetName(L"N");
    thing->SetGuid(kThingGuidForObjects);
    EXPECT_EQ(PersistResult::Ok, handler.Save(thing.Get(), &writer));
    EXPECT_EQ("<Thing Name=\"N\" ID=\"{11111111-2222-3333-4444-555555555555}\"/>\n", writer.Text());
}

TEST(ObjectPersistHandler, ChildObjectsAreCreatedAttachedAndReleasedByTheWalk)
{
    htest::HandlerScope scope;
    scope.AddFactory(L"Thing");
    auto& handler = scope.Add(new htest::ThingPersistHandler("Thing", {L"Comment", L"Kids"}));
    auto& kids = scope.Add(new KidsPersistHandlerForObjects());
    htest::MemoryDocument doc(
        "<Root><Thing Name=\"Parent\" ID=\"{11111111-2222-3333-4444-555555555555}\">"
        "<Kids><Thing Name=\"A\" ID=\"\"/><Thing Name=\"B\" ID=\"\"><Comment>b</Comment></Thing></Kids>"
        "<Comment>p</Comment></Thing><After/></Root>");
    doc.Reader().Read();
    auto parent = htest::MakeThing();
    ASSERT_EQ(PersistResult::Ok, LoadThingForObjects(handler, parent.Get(), doc));
    EXPECT_EQ(L"p", parent->GetNotes());
    EXPECT_STREQ("After", doc.Reader().GetLocalNameUtf8()) << "the reader ends past the element";
    ASSERT_EQ(2u, kids.m_attached.size());
    EXPECT_EQ(L"A", kids.m_attached[0]->GetName());
    EXPECT_EQ(L"b", kids.m_attached[1]->GetNotes());
    // Only the parent's list holds the children now.
    EXPECT_EQ(2u, kids.m_attached[0]->AddRef());
    kids.m_attached[0]->Release();

    // No factory for the element's name: the child cannot be made.
    htest::MemoryDocument unmade("<Thing Name=\"P\" ID=\"\"><Kids><Other Name=\"X\" ID=\"\"/></Kids></Thing>");
    scope.Add(new htest::ThingPersistHandler("Other"));
    EXPECT_EQ(PersistResult::NotSupported, LoadThingForObjects(handler, htest::MakeThing().Get(), unmade));
}

// A commented object with a reference into a work unit that is not loaded goes through the
// document writer and reader unchanged, and its document passes the object data schema.
TEST(ObjectPersistHandler, AnObjectSurvivesADocumentRoundTripAndPassesTheSchema)
{
    htest::HandlerScope scope;
    scope.AddFactory(L"Thing");
    scope.Add(new htest::ThingPersistHandler());
    zatest::TempDir dir;

    auto thing = htest::MakeThing();
    thing->SetName(L"Kick & \"snare\"");
    thing->SetGuid(kThingGuidForObjects);
    thing->SetShortId(12345);
    thing->SetNotes(L"line one\nline two <b>");
    thing->m_refName = L"Bus 1";
    thing->m_refGuid =
        StringHelp::ConvertStringToDvGuid(za::BasicStringView<wchar_t>(L"{ABCDEF00-1111-2222-3333-444455556666}"));
    thing->m_refWorkUnit =
        StringHelp::ConvertStringToDvGuid(za::BasicStringView<wchar_t>(L"{00000000-1111-2222-3333-444455556666}"));

    DocumentInfo info;
    info.Type = Persist::DocumentType_WorkUnit;
    info.ID = thing->m_refWorkUnit;
    auto write = [&](const std::string& in_native, const CSmartPtr<IPersistable>& in_object)
    {
        CSmartPtr<IPersistFileWriter> writer;
        writer.Attach(new PersistFileWriter(ptest::WinText(in_native)));
        ASSERT_EQ(PersistResult::Ok, writer->Open(info, false));
        ElementGroups groups(1);
        groups[0].name = "Things";
        groups[0].objects.push_back(in_object);
        ASSERT_EQ(PersistResult::Ok, writer->Write(groups));
        ASSERT_EQ(1, writer->Close());
    };
    write(dir.Sub("first.zwu"), CSmartPtr<IPersistable>(thing.Get()));

    CSmartPtr<IPersistFileReader> reader;
    reader.Attach(new PersistFileReader(ptest::WinText(dir.Sub("first.zwu"))));
    ASSERT_EQ(PersistResult::Ok, reader->Open());
    ElementGroups loaded;
    ASSERT_EQ(PersistResult::Ok, reader->Read(loaded, true));
    reader->Close();
    ASSERT_EQ(1u, loaded.size());
    ASSERT_EQ(1u, loaded[0].objects.size());
    auto* pLoaded = dynamic_cast<htest::Thing*>(loaded[0].objects[0].Get());
    ASSERT_NE(nullptr, pLoaded);
    EXPECT_EQ(thing->GetNotes(), pLoaded->GetNotes());
    EXPECT_EQ(thing->m_refWorkUnit, pLoaded->m_refWorkUnit);

    write(dir.Sub("second.zwu"), loaded[0].objects[0]);
    const std::string first = ptest::ReadFile(dir.Sub("first.zwu"));
    EXPECT_EQ(first, ptest::ReadFile(dir.Sub("second.zwu")));
    EXPECT_NE(std::string::npos, first.find("<Comment>line one\nline two &lt;b&gt;</Comment>")) << first;
    EXPECT_NE(std::string::npos, first.find("WorkUnitID=\"{00000000-1111-2222-3333-444455556666}\"")) << first;

    // The shipped schema with the test's element declared by the shared object types.
    const std::string schema = dir.Sub("ThingSchema.xsd");
    ptest::WriteFile(
        schema,
        "<?xml version=\"1.0\"?>\n"
        "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" elementFormDefault=\"qualified\">\n"
        "<xs:include schemaLocation=\"file://" +
            ptest::ShippedSchemaNative() +
            "\"/>\n"
            "<xs:element name=\"Things\"><xs:complexType><xs:sequence>"
            "<xs:element ref=\"Thing\" maxOccurs=\"unbounded\"/></xs:sequence></xs:complexType></xs:element>\n"
            "<xs:element name=\"Thing\"><xs:complexType><xs:complexContent><xs:restriction base=\"ObjectElement\">"
            "<xs:sequence><xs:element ref=\"Comment\" minOccurs=\"0\"/>"
            "<xs:element name=\"Ref\" type=\"ObjectReference\" minOccurs=\"0\"/></xs:sequence>"
            "</xs:restriction></xs:complexContent></xs:complexType></xs:element>\n"
            "</xs:schema>\n");
    za::XmlValidationErrorInfo error;
    EXPECT_TRUE(za::ValidateXmlFile(ptest::WinText(dir.Sub("first.zwu")), ptest::WinText(schema), error))
        << htest::Narrow(error.message);
    // The schema does check: a reference without its GUID is refused.
    std::string broken = first;
    broken.replace(broken.find(" ID=\"{ABCDEF00"), 48, "");
    ptest::WriteFile(dir.Sub("broken.zwu"), broken);
    EXPECT_FALSE(za::ValidateXmlFile(ptest::WinText(dir.Sub("broken.zwu")), ptest::WinText(schema), error)) << broken;
}

TEST(PersistXml, ObjectReferencesKeepTheirWorkUnitAndExtraAttributes)
{
    const GUID target =
        StringHelp::ConvertStringToDvGuid(za::BasicStringView<wchar_t>(L"{ABCDEF00-1111-2222-3333-444455556666}"));
    const GUID workUnit =
        StringHelp::ConvertStringToDvGuid(za::BasicStringView<wchar_t>(L"{00000000-1111-2222-3333-444455556666}"));
    const PersistXml::ReferenceAttributes extra = {{"Platform", "Linked"}, {"CompanyID", "0"}};
    htest::MemoryWriter writer;
    za::IXmlWriter& xml = *writer.GetXmlWriter();
    xml.WriteStartElement("Refs", za::XmlElementType_Members);
    PersistXml::WriteObjectReference(L"ObjectRef", L"Bus", target, workUnit, &extra, xml);
    PersistXml::WriteObjectReference(L"ObjectRef", L"Unfiled", target, GUID{}, nullptr, xml);
    xml.WriteStartElement("Own", za::XmlElementType_Members);
    PersistXml::WriteObjectReference(L"", L"Inline", target, GUID{}, nullptr, xml);
    xml.WriteEndElement();
    xml.WriteEndElement();
    EXPECT_EQ("<Refs>\n"
              "\t<ObjectRef Name=\"Bus\" ID=\"{ABCDEF00-1111-2222-3333-444455556666}\" "
              "WorkUnitID=\"{00000000-1111-2222-3333-444455556666}\" CompanyID=\"0\" Platform=\"Linked\"/>\n"
              "\t<ObjectRef Name=\"Unfiled\" ID=\"{ABCDEF00-1111-2222-3333-444455556666}\"/>\n"
              "\t<Own Name=\"Inline\" ID=\"{ABCDEF00-1111-2222-3333-444455556666}\"/>\n"
              "</Refs>\n",
              writer.Text());

    htest::MemoryDocument doc(writer.Text());
    doc.Reader().Read();
    CStdStr<wchar_t> name;
    GUID guid{};
    GUID inWorkUnit{};
    PersistXml::ReferenceAttributes read = {{"Platform", "x"}, {"Missing", "x"}};
    ASSERT_EQ(PersistResult::Ok, PersistXml::ReadObjectReference(name, guid, inWorkUnit, &read, doc.Reader()));
    EXPECT_EQ(L"Bus", name);
    EXPECT_EQ(target, guid);
    EXPECT_EQ(workUnit, inWorkUnit);
    EXPECT_EQ((PersistXml::ReferenceAttributes{{"Missing", ""}, {"Platform", "Linked"}}), read);
    // Without a work unit of its own, the reference keeps the caller's.
    ASSERT_EQ(PersistResult::Ok, PersistXml::ReadObjectReference(name, guid, inWorkUnit, nullptr, doc.Reader()));
    EXPECT_EQ(L"Unfiled", name);
    EXPECT_EQ(workUnit, inWorkUnit);

    htest::MemoryDocument odd("<R><ObjectRef ID=\"not a guid\" WorkUnitID=\"\"/></R>");
    odd.Reader().Read();
    ASSERT_EQ(PersistResult::Ok, PersistXml::ReadObjectReference(name, guid, inWorkUnit, nullptr, odd.Reader()));
    EXPECT_EQ(L"", name);
    EXPECT_EQ(GUID{}, guid);
    EXPECT_EQ(workUnit, inWorkUnit);
}
