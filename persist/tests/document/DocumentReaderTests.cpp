#include <gtest/gtest.h>

#include <sys/time.h>

#include "base/strings/GuidText.h"
#include "common/PersistTestDoubles.h"
#include "persist/document/PersistFileReader.h"
#include "persist/document/ValidationCache.h"

using namespace ptest;

namespace
{
const char* const kHeader = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

class DocumentReaderTest : public ::testing::Test
{
protected:
    DocumentReaderTest()
    {
        m_handlers.Add("Thing");
        m_handlers.Add("Marker", false);
    }

    std::string Put(const std::string& in_name, const std::string& in_text)
    {
        const std::string native = m_dir.Sub(in_name);
        WriteFile(native, in_text);
        return native;
    }

    CSmartPtr<IPersistFileReader> Reader(const std::string& in_native)
    {
        CSmartPtr<IPersistFileReader> reader;
        reader.Attach(new PersistFileReader(WinText(in_native)));
        return reader;
    }

    // Opens and reads a document holding the text; the result of Read.
    PersistResult OpenAndRead(const std::string& in_text, ElementGroups& out_groups, bool in_bCheck = true,
                              LoadError* out_pError = nullptr)
    {
        CSmartPtr<IPersistFileReader> reader = Reader(Put("doc.zwu", in_text));
        EXPECT_EQ(reader->Open(), PersistResult::Ok);
        const PersistResult result = reader->Read(out_groups, in_bCheck);
        if (out_pError)
            reader->GetLoadError(*out_pError);
        EXPECT_EQ(reader->Close(), 1);
        return result;
    }

    zatest::TempDir m_dir;
    PublishedHandlers m_handlers;
};
} // namespace

TEST_F(DocumentReaderTest, OpenChecksTheRootAndItsType)
{
    const struct
    {
        const char* text;
        PersistResult expected;
    } rows[] = {
        {"<Other Type=\"WorkUnit\" SchemaVersion=\"97\"/>", PersistResult::NotADocument},
        {"not a document", PersistResult::NotADocument},
        {"<ZorrinDocument Type=\"workunit\" SchemaVersion=\"97\"/>", PersistResult::UnknownDocumentType},
        {"<ZorrinDocument SchemaVersion=\"97\"/>", PersistResult::UnknownDocumentType},
        {"<ZorrinDocument Type=\"WorkUnit\"/>", PersistResult::Ok},
    };
    for (const auto& row : rows)
    {
        CSmartPtr<IPersistFileReader> reader = Reader(Put("doc.zwu", std::string(kHeader) + row.text));
        EXPECT_EQ(reader->Open(), row.expected) << row.text;
        auto* pDocument = dynamic_cast<IZorrinDocumentReader*>(reader.Get());
        EXPECT_EQ(pDocument->GetXmlReader() != nullptr, row.expected == PersistResult::Ok) << row.text;
    }
    EXPECT_EQ(Reader(m_dir.Sub("missing.zwu"))->Open(), PersistResult::FileNotFound);
}

TEST_F(DocumentReaderTest, OpenReadsTheIdentityAndRefusesASecondOpen)
{
    const std::string native =
        Put("doc.zwu", std::string(kHeader) +
                           "<ZorrinDocument Type=\"MediaIDs\" ID=\"{0123abcd-4567-89AB-CDEF-0123456789AB}\" "
                           "SchemaVersion=\"97\" RootDocumentID=\"{11111111-2222-3333-4444-555555555555}\"/>");
    CSmartPtr<IPersistFileReader> reader = Reader(native);
    ASSERT_EQ(reader->Open(), PersistResult::Ok);
    const DocumentInfo* pInfo = reader->GetDocumentInfo();
    EXPECT_EQ(pInfo->Type, Persist::DocumentType_MediaIDs);
    EXPECT_EQ(std::wstring(StringHelp::ConvertDvGuidToString(pInfo->ID)), L"{0123ABCD-4567-89AB-CDEF-0123456789AB}");
    EXPECT_EQ(std::wstring(StringHelp::ConvertDvGuidToString(pInfo->RootDocumentID)),
              L"{11111111-2222-3333-4444-555555555555}");

    // A second Open closes the reader.
    EXPECT_EQ(reader->Open(), PersistResult::AlreadyOpen);
    EXPECT_EQ(dynamic_cast<IZorrinDocumentReader*>(reader.Get())->GetXmlReader(), nullptr);
    ElementGroups groups;
    EXPECT_EQ(reader->Read(groups, true), PersistResult::NotOpen);
    EXPECT_EQ(reader->Open(), PersistResult::Ok);

    CSmartPtr<IPersistFileReader> noId =
        Reader(Put("noid.zwu", std::string(kHeader) + "<ZorrinDocument Type=\"WorkUnit\" SchemaVersion=\"97\"/>"));
    ASSERT_EQ(noId->Open(), PersistResult::Ok);
    EXPECT_EQ(noId->GetDocumentInfo()->ID, DV::ZorrinAuthoringAPI::DvGuid{});
    EXPECT_EQ(noId->GetDocumentInfo()->RootDocumentID, DV::ZorrinAuthoringAPI::DvGuid{});
}

TEST_F(DocumentReaderTest, ReadChecksTheSchemaVersionAndValidates)
{
    CSmartPtr<IPersistFileReader> unopened = Reader(m_dir.Sub("missing.zwu"));
    ElementGroups none;
    EXPECT_EQ(unopened->Read(none, true), PersistResult::NotOpen);
    LoadError initial;
    EXPECT_EQ(unopened->GetLoadError(initial), PersistResult::Failed);
    EXPECT_EQ(initial.line, 0);
    EXPECT_TRUE(initial.message.empty());

    const struct
    {
        const char* root;
        bool check;
        PersistResult expected;
    } rows[] = {
        {"<ZorrinDocument Type=\"WorkUnit\"/>", true, PersistResult::NoSchemaVersion},
        {"<ZorrinDocument Type=\"WorkUnit\" SchemaVersion=\"\"/>", false, PersistResult::NoSchemaVersion},
        {"<ZorrinDocument Type=\"WorkUnit\" SchemaVersion=\"96\"/>", true, PersistResult::SchemaVersionMismatch},
        {"<ZorrinDocument Type=\"WorkUnit\" SchemaVersion=\"96\"/>", false, PersistResult::Ok},
        {"<ZorrinDocument Type=\"UserPreferences\" SchemaVersion=\"72\"/>", false, PersistResult::Ok},
    };
    for (const auto& row : rows)
    {
        ElementGroups groups;
        EXPECT_EQ(OpenAndRead(std::string(kHeader) + row.root, groups, row.check), row.expected) << row.root;
    }

    // Broken markup far enough behind the root that Open does not see it: the validator cannot
    // parse the file.
    std::string broken = std::string(kHeader) + "<ZorrinDocument Type=\"WorkUnit\" SchemaVersion=\"97\">\n";
    while (broken.size() < 256 * 1024)
        broken += "\t<Things><Thing Name=\"padding padding padding\"/></Things>\n";
    broken += "\t<A></B>\n</ZorrinDocument>\n";
    ElementGroups groups;
    LoadError error;
    EXPECT_EQ(OpenAndRead(broken, groups, true, &error), PersistResult::XmlError);
    EXPECT_EQ(error.code, PersistResult::XmlError);
    EXPECT_TRUE(groups.empty());

    // Broken markup right at the start is no document.
    EXPECT_EQ(Reader(Put("bad.zwu", std::string(kHeader) + "<ZorrinDocument Type=\"WorkUnit\"><A></B>"))->Open(),
              PersistResult::NotADocument);
}

TEST_F(DocumentReaderTest, AnInvalidDocumentReportsWhereAndWhy)
{
    ElementGroups groups;
    LoadError error;
    const std::string text = std::string(kHeader) + "<ZorrinDocument Type=\"WorkUnit\" SchemaVersion=\"97\">\n"
                                                    "\t<Things/>\n"
                                                    "\tstray text\n"
                                                    "</ZorrinDocument>\n";
    EXPECT_EQ(OpenAndRead(text, groups, true, &error), PersistResult::ValidationFailed);
    EXPECT_EQ(error.code, PersistResult::ValidationFailed);
    EXPECT_EQ(error.line, 2);
    EXPECT_NE(std::wstring(error.message).find(L"element-only"), std::wstring::npos);
    EXPECT_TRUE(groups.empty());
}

TEST(PersistFileReader, ValidatorKindsBecomeResults)
{
    EXPECT_EQ(PersistFileReader::ValidationFailureResult(7), PersistResult::ValidationFailed);
    EXPECT_EQ(PersistFileReader::ValidationFailureResult(1), PersistResult::SchemaUnusable);
    EXPECT_EQ(PersistFileReader::ValidationFailureResult(3), PersistResult::SchemaUnusable);
    EXPECT_EQ(PersistFileReader::ValidationFailureResult(5), PersistResult::XmlError);
    EXPECT_EQ(PersistFileReader::ValidationFailureResult(0), PersistResult::XmlError);
}

TEST_F(DocumentReaderTest, GroupsHoldTheObjectsOfTheirHandlers)
{
    const std::string text = std::string(kHeader) + "<ZorrinDocument Type=\"WorkUnit\" SchemaVersion=\"97\">\n"
                                                    "\t<Things>\n"
                                                    "\t\t<Thing Name=\"a\">\n"
                                                    "\t\t\t<Note>first</Note>\n"
                                                    "\t\t</Thing>\n"
                                                    "\t\t<Marker/>\n"
                                                    "\t\t<Thing Name=\"b\"/>\n"
                                                    "\t</Things>\n"
                                                    "\t<Empty/>\n"
                                                    "\t<More><Thing Name=\"c\"/></More>\n"
                                                    "</ZorrinDocument>\n";
    ElementGroups groups;
    EXPECT_EQ(OpenAndRead(text, groups), PersistResult::Ok);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].name, "Things");
    ASSERT_EQ(groups[0].objects.size(), 3u);
    EXPECT_EQ(AsTest(groups[0].objects[0])->m_name, L"a");
    EXPECT_EQ(AsTest(groups[0].objects[0])->m_note, L"first");
    EXPECT_FALSE(groups[0].objects[1]);
    EXPECT_EQ(AsTest(groups[0].objects[2])->m_name, L"b");
    EXPECT_EQ(groups[1].name, "Empty");
    EXPECT_TRUE(groups[1].objects.empty());
    EXPECT_EQ(groups[2].name, "More");
    ASSERT_EQ(groups[2].objects.size(), 1u);
    EXPECT_EQ(AsTest(groups[2].objects[0])->m_name, L"c");

    ElementGroups emptyRoot;
    EXPECT_EQ(OpenAndRead(std::string(kHeader) + "<ZorrinDocument Type=\"WorkUnit\" SchemaVersion=\"97\"/>", emptyRoot),
              PersistResult::Ok);
    EXPECT_TRUE(emptyRoot.empty());
}

TEST_F(DocumentReaderTest, AFailureStopsTheLoadAndKeepsWhatWasRead)
{
    const std::string unknown = std::string(kHeader) + "<ZorrinDocument Type=\"WorkUnit\" SchemaVersion=\"97\">\n"
                                                       "\t<A><Thing Name=\"a\"/></A>\n"
                                                       "\t<B><Thing Name=\"b\"/><thing/><Thing Name=\"never\"/></B>\n"
                                                       "</ZorrinDocument>\n";
    ElementGroups groups;
    EXPECT_EQ(OpenAndRead(unknown, groups), PersistResult::UnknownElement);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].objects.size(), 1u);
    ASSERT_EQ(groups[1].objects.size(), 1u);
    EXPECT_EQ(AsTest(groups[1].objects[0])->m_name, L"b");

    const std::string twoThings = std::string(kHeader) + "<ZorrinDocument Type=\"WorkUnit\" SchemaVersion=\"97\">\n"
                                                         "\t<A><Thing Name=\"a\"/><Thing Name=\"b\"/></A>\n"
                                                         "</ZorrinDocument>\n";
    PublishedHandlers failing;
    failing.Add("Thing").m_createResult = PersistResult::NotSupported;
    ElementGroups notCreated;
    EXPECT_EQ(OpenAndRead(twoThings, notCreated), PersistResult::NotSupported);
    ASSERT_EQ(notCreated.size(), 1u);
    EXPECT_TRUE(notCreated[0].objects.empty());

    PublishedHandlers failingLoad;
    failingLoad.Add("Thing").m_loadResult = PersistResult::InvalidObject;
    ElementGroups notLoaded;
    EXPECT_EQ(OpenAndRead(twoThings, notLoaded), PersistResult::InvalidObject);
    ASSERT_EQ(notLoaded.size(), 1u);
    EXPECT_EQ(notLoaded[0].objects.size(), 1u);
}

TEST_F(DocumentReaderTest, TheValidationCacheSparesUnchangedDocuments)
{
    ValidationCache cache;
    SingleServiceProvider services(ServiceId::ValidationCache, &cache);
    cache.Load(WinPath(m_dir.Sub("Game.bob.validationcache")));

    // A valid document is recorded once it passed.
    const std::string valid =
        Put("valid.zwu", std::string(kHeader) + "<ZorrinDocument Type=\"WorkUnit\" SchemaVersion=\"97\"/>");
    CSmartPtr<IPersistFileReader> reader = Reader(valid);
    ElementGroups groups;
    ASSERT_EQ(reader->Open(), PersistResult::Ok);
    EXPECT_EQ(reader->Read(groups, true), PersistResult::Ok);
    reader->Close();
    EXPECT_TRUE(cache.IsValidated(WinPath(valid)));

    // A listed document with the same last-write time is neither version-checked nor validated.
    const std::string old =
        Put("old.zwu", std::string(kHeader) + "<ZorrinDocument Type=\"WorkUnit\" SchemaVersion=\"96\"/>");
    cache.SetValidated(WinPath(old));
    CSmartPtr<IPersistFileReader> cached = Reader(old);
    ASSERT_EQ(cached->Open(), PersistResult::Ok);
    EXPECT_EQ(cached->Read(groups, true), PersistResult::Ok);
    cached->Close();

    // Once rewritten, it is checked again.
    const struct timeval later[2] = {{2000000000, 0}, {2000000000, 0}};
    ASSERT_EQ(::utimes(old.c_str(), later), 0);
    CSmartPtr<IPersistFileReader> rewritten = Reader(old);
    ASSERT_EQ(rewritten->Open(), PersistResult::Ok);
    EXPECT_EQ(rewritten->Read(groups, true), PersistResult::SchemaVersionMismatch);
}
