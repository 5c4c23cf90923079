#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/PersistTestDoubles.h"
#include "persist/document/PersistFileReader.h"
#include "persist/document/PersistFileWriter.h"
#include "persist/document/ValidationCache.h"

using namespace ptest;

namespace
{
const char* const kWriterHeader = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

DV::ZorrinAuthoringAPI::DvGuid Guid(std::uint32_t in_data1, std::uint8_t in_last)
{
    DV::ZorrinAuthoringAPI::DvGuid guid;
    guid.Data1 = in_data1;
    guid.Data2 = 0xBEEF;
    guid.Data3 = 0x0A0B;
    guid.Data4[0] = 0xC0;
    guid.Data4[7] = in_last;
    return guid;
}

DocumentInfo Info(Persist::DocumentType in_type, DV::ZorrinAuthoringAPI::DvGuid in_id = {},
                  DV::ZorrinAuthoringAPI::DvGuid in_root = {})
{
    DocumentInfo info;
    info.Type = in_type;
    info.ID = in_id;
    info.RootDocumentID = in_root;
    return info;
}

CSmartPtr<IPersistFileWriter> Writer(const std::string& in_native)
{
    CSmartPtr<IPersistFileWriter> writer;
    writer.Attach(new PersistFileWriter(WinText(in_native)));
    return writer;
}

ElementGroup Group(const char* in_szName, std::vector<CSmartPtr<IPersistable>> in_objects)
{
    ElementGroup group;
    group.name = in_szName;
    group.objects = std::move(in_objects);
    return group;
}

class DocumentWriterTest : public ::testing::Test
{
protected:
    DocumentWriterTest() { m_thing = &m_handlers.Add("Thing"); }

    // Writes the groups as a work unit at the path; the results of Open, Write and Close.
    std::tuple<PersistResult, PersistResult, int>
    Save(const std::string& in_native, const ElementGroups& in_groups,
         const DocumentInfo& in_info = Info(Persist::DocumentType_WorkUnit))
    {
        CSmartPtr<IPersistFileWriter> writer = Writer(in_native);
        const PersistResult opened = writer->Open(in_info, false);
        const PersistResult written = writer->Write(in_groups);
        return {opened, written, writer->Close()};
    }

    zatest::TempDir m_dir;
    PublishedHandlers m_handlers;
    TestHandler* m_thing = nullptr;
};
} // namespace

TEST_F(DocumentWriterTest, WritesTheFrameOfEachKindOfDocument)
{
    const struct
    {
        DocumentInfo info;
        bool legacy;
        const char* root;
    } rows[] = {
        {Info(Persist::DocumentType_Project, Guid(0x0123ABCD, 0xEF), Guid(0x1, 0x2)), false,
         "<ZorrinDocument Type=\"Project\" ID=\"{0123ABCD-BEEF-0A0B-C000-0000000000EF}\" SchemaVersion=\"97\" "
         "ZorrinVersion=\"v1.0.0\" ZorrinBuild=\"0\" RootDocumentID=\"{00000001-BEEF-0A0B-C000-000000000002}\"/>\n"},
        {Info(Persist::DocumentType_WorkUnit), false, "<ZorrinDocument Type=\"WorkUnit\" SchemaVersion=\"97\"/>\n"},
        {Info(Persist::DocumentType_UserPreferences), true,
         "<ZorrinDocument Type=\"UserPreferences\" SchemaVersion=\"72\"/>\n"},
        {Info(Persist::DocumentType_MediaIDs, Guid(0xA, 0xB)), false,
         "<ZorrinDocument Type=\"MediaIDs\" ID=\"{0000000A-BEEF-0A0B-C000-00000000000B}\" SchemaVersion=\"97\"/>\n"},
    };
    for (const auto& row : rows)
    {
        const std::string native = m_dir.Sub("doc.xml");
        CSmartPtr<IPersistFileWriter> writer = Writer(native);
        ASSERT_EQ(writer->Open(row.info, row.legacy), PersistResult::Ok);
        EXPECT_EQ(writer->Open(row.info, row.legacy), PersistResult::AlreadyOpen);
        EXPECT_EQ(writer->Write({}), PersistResult::Ok);
        EXPECT_EQ(writer->Close(), 1);
        EXPECT_EQ(ReadFile(native), std::string(kWriterHeader) + row.root);
    }

    // No document for a type outside 1 to 7, and nothing to write before Open.
    for (std::uint32_t type : {0u, 8u})
    {
        CSmartPtr<IPersistFileWriter> writer = Writer(m_dir.Sub("never.xml"));
        EXPECT_EQ(writer->Open(Info(static_cast<Persist::DocumentType>(type)), false), PersistResult::Failed);
        EXPECT_EQ(writer->Write({}), PersistResult::NotOpen);
        EXPECT_EQ(writer->Close(), 1);
    }
    EXPECT_EQ(FolderEntries(m_dir.Native()), std::vector<std::string>{"doc.xml"});
}

TEST_F(DocumentWriterTest, WritesGroupsThroughTheHandlersAndEscapesText)
{
    const std::string native = m_dir.Sub("Game.zwu");
    ElementGroups groups;
    groups.push_back(Group("Things", {MakeObject(L"Thing", L"a&b\"c\r\nd<e>f\tg'h", L"x&y<z>\r\n\tw'\""),
                                      MakeObject(L"NoHandler", L"skipped"), CSmartPtr<IPersistable>(),
                                      MakeObject(L"Thing", L"plain")}));
    groups.push_back(Group("Empty", {}));
    groups.push_back(Group("Unhandled", {MakeObject(L"NoHandler", L"skipped")}));
    EXPECT_EQ(Save(native, groups), std::make_tuple(PersistResult::Ok, PersistResult::Ok, 1));
    EXPECT_EQ(ReadFile(native), std::string(kWriterHeader) +
                                    "<ZorrinDocument Type=\"WorkUnit\" SchemaVersion=\"97\">\n"
                                    "\t<Things>\n"
                                    "\t\t<Thing Name=\"a&amp;b&quot;c&#13;&#10;d&lt;e&gt;f&#9;g'h\">\n"
                                    "\t\t\t<Note>x&amp;y&lt;z&gt;&#13;\n\tw'\"</Note>\n"
                                    "\t\t</Thing>\n"
                                    "\t\t<Thing Name=\"plain\"/>\n"
                                    "\t</Things>\n"
                                    "\t<Empty/>\n"
                                    "\t<Unhandled/>\n"
                                    "</ZorrinDocument>\n");
}

TEST_F(DocumentWriterTest, WrittenReadAndWrittenAgainIsByteIdenticalAndValid)
{
    const std::string first = m_dir.Sub("first.zwu");
    ElementGroups groups;
    groups.push_back(Group("Things", {MakeObject(L"Thing", L"tab\there \"quoted\" & <angled>", L"line\r\nnext\ttab"),
                                      MakeObject(L"Thing", L"caf\u00e9 \u20ac", L"")}));
    groups.push_back(Group("Empty", {}));
    const DocumentInfo info = Info(Persist::DocumentType_WorkUnit, Guid(0x77, 0x1), Guid(0x78, 0x2));
    ASSERT_EQ(Save(first, groups, info), std::make_tuple(PersistResult::Ok, PersistResult::Ok, 1));

    CSmartPtr<IPersistFileReader> reader;
    reader.Attach(new PersistFileReader(WinText(first)));
    ElementGroups read;
    ASSERT_EQ(reader->Open(), PersistResult::Ok);
    ASSERT_EQ(reader->Read(read, true), PersistResult::Ok);
    const DocumentInfo readInfo = *reader->GetDocumentInfo();
    reader->Close();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(AsTest(read[0].objects[0])->m_name, L"tab\there \"quoted\" & <angled>");
    EXPECT_EQ(AsTest(read[0].objects[0])->m_note, L"line\r\nnext\ttab");

    const std::string second = m_dir.Sub("second.zwu");
    ASSERT_EQ(Save(second, read, readInfo), std::make_tuple(PersistResult::Ok, PersistResult::Ok, 1));
    EXPECT_EQ(ReadFile(second), ReadFile(first));

    if (!HasXmllint())
        GTEST_SKIP() << "xmllint is not installed (scripts/setup-deps.sh installs it)";
    EXPECT_EQ(std::system(("xmllint --noout '" + second + "' 2>/dev/null").c_str()), 0);
    EXPECT_EQ(
        std::system(("xmllint --noout --schema '" + ShippedSchemaNative() + "' '" + second + "' 2>/dev/null").c_str()),
        0);
}

TEST_F(DocumentWriterTest, AReadOnlyTargetIsRefusedAndKept)
{
    const std::string native = m_dir.Sub("Game.zproj");
    WriteFile(native, "old");
    ASSERT_EQ(::chmod(native.c_str(), 0444), 0);
    CSmartPtr<IPersistFileWriter> writer = Writer(native);
    EXPECT_EQ(writer->Open(Info(Persist::DocumentType_Project), false), PersistResult::ReadOnly);
    EXPECT_EQ(writer->Write({}), PersistResult::NotOpen);
    EXPECT_EQ(writer->Close(), 1);
    EXPECT_EQ(ReadFile(native), "old");
    EXPECT_EQ(FolderEntries(m_dir.Native()), std::vector<std::string>{"Game.zproj"});

    // The folder is made when missing; a file in its way cannot be.
    WriteFile(m_dir.Sub("plain"), "x");
    EXPECT_EQ(Writer(m_dir.Sub("plain/sub/doc.zwu"))->Open(Info(Persist::DocumentType_WorkUnit), false),
              PersistResult::FolderNotCreated);
    EXPECT_EQ(Save(m_dir.Sub("new/deeper/doc.zwu"), {}), std::make_tuple(PersistResult::Ok, PersistResult::Ok, 1));
    EXPECT_EQ(FolderEntries(m_dir.Sub("new/deeper")), std::vector<std::string>{"doc.zwu"});
}

TEST_F(DocumentWriterTest, AFailedWriteOrCommitLeavesTheOldTarget)
{
    const std::string native = m_dir.Sub("Game.zwu");
    const std::string old = std::string(kWriterHeader) + "<ZorrinDocument Type=\"WorkUnit\" SchemaVersion=\"97\"/>\n";
    ElementGroups groups;
    groups.push_back(Group("Things", {MakeObject(L"Thing", L"a"), MakeObject(L"Thing", L"b")}));

    // A handler failing in the middle of the document: nothing to commit.
    WriteFile(native, old);
    m_thing->m_saveResult = PersistResult::InvalidObject;
    EXPECT_EQ(Save(native, groups), std::make_tuple(PersistResult::Ok, PersistResult::InvalidObject, 1));
    EXPECT_EQ(ReadFile(native), old);
    EXPECT_EQ(FolderEntries(m_dir.Native()), std::vector<std::string>{"Game.zwu"});

    // The temporary file vanishes before the rename: Close reports the failed commit.
    m_thing->m_saveResult = PersistResult::Ok;
    const std::string folder = m_dir.Native();
    m_thing->m_onSave = [folder](IZorrinDocumentWriter*)
    {
        for (const std::string& name : FolderEntries(folder))
            if (name[0] == '.')
                ::unlink((folder + "/" + name).c_str());
    };
    EXPECT_EQ(Save(native, groups), std::make_tuple(PersistResult::Ok, PersistResult::Ok, -1));
    EXPECT_EQ(ReadFile(native), old);
    EXPECT_EQ(FolderEntries(m_dir.Native()), std::vector<std::string>{"Game.zwu"});
}

TEST_F(DocumentWriterTest, AFullFileSystemFailsTheCommitAndKeepsTheTarget)
{
    const std::string mountPoint = m_dir.Sub("small");
    ASSERT_EQ(::mkdir(mountPoint.c_str(), 0700), 0);
    if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    const std::string native = mountPoint + "/Game.zwu";
    const std::string old = std::string(kWriterHeader) + "<ZorrinDocument Type=\"WorkUnit\" SchemaVersion=\"97\"/>\n";
    WriteFile(native, old);

    ElementGroups groups;
    std::vector<CSmartPtr<IPersistable>> objects;
    for (int i = 0; i < 2000; ++i)
        objects.push_back(MakeObject(L"Thing", std::wstring(100, L'x')));
    groups.push_back(Group("Things", std::move(objects)));
    const auto results = Save(native, groups);
    const std::string after = ReadFile(native);
    const std::vector<std::string> entries = FolderEntries(mountPoint);
    ::umount(mountPoint.c_str());

    EXPECT_EQ(results, std::make_tuple(PersistResult::Ok, PersistResult::Ok, -1));
    EXPECT_EQ(after, old);
    EXPECT_EQ(entries, std::vector<std::string>{"Game.zwu"});
}

TEST_F(DocumentWriterTest, DocumentsOfOneStemNeverShareATemporaryFile)
{
    const std::string user = m_dir.Sub("Game.tmp");
    WriteFile(user, "the user's own file");
    CSmartPtr<IPersistFileWriter> project = Writer(m_dir.Sub("Game.zproj"));
    CSmartPtr<IPersistFileWriter> mediaIds = Writer(m_dir.Sub("Game.mediaid"));
    ASSERT_EQ(project->Open(Info(Persist::DocumentType_Project), false), PersistResult::Ok);
    ASSERT_EQ(mediaIds->Open(Info(Persist::DocumentType_MediaIDs), false), PersistResult::Ok);
    ElementGroups projectGroups;
    projectGroups.push_back(Group("Project", {MakeObject(L"Thing", L"project")}));
    ElementGroups mediaGroups;
    mediaGroups.push_back(Group("Media", {MakeObject(L"Thing", L"media")}));
    EXPECT_EQ(project->Write(projectGroups), PersistResult::Ok);
    EXPECT_EQ(mediaIds->Write(mediaGroups), PersistResult::Ok);
    EXPECT_EQ(mediaIds->Close(), 1);
    // Releasing the last reference commits like Close.
    project = nullptr;

    EXPECT_NE(ReadFile(m_dir.Sub("Game.zproj")).find("Name=\"project\""), std::string::npos);
    EXPECT_NE(ReadFile(m_dir.Sub("Game.mediaid")).find("Name=\"media\""), std::string::npos);
    EXPECT_EQ(ReadFile(user), "the user's own file");
    EXPECT_EQ(FolderEntries(m_dir.Native()), (std::vector<std::string>{"Game.mediaid", "Game.tmp", "Game.zproj"}));
}

TEST_F(DocumentWriterTest, OnlyCommittedDocumentsOfTheCurrentSchemaCountAsValidated)
{
    ValidationCache cache;
    SingleServiceProvider services(ServiceId::ValidationCache, &cache);
    ElementGroups groups;
    groups.push_back(Group("Things", {MakeObject(L"Thing", L"a")}));

    const std::string current = m_dir.Sub("Current.zwu");
    EXPECT_EQ(Save(current, groups), std::make_tuple(PersistResult::Ok, PersistResult::Ok, 1));
    EXPECT_TRUE(cache.IsValidated(WinPath(current)));

    const std::string legacy = m_dir.Sub("Legacy.zwu");
    CSmartPtr<IPersistFileWriter> writer = Writer(legacy);
    ASSERT_EQ(writer->Open(Info(Persist::DocumentType_WorkUnit), true), PersistResult::Ok);
    ASSERT_EQ(writer->Write(groups), PersistResult::Ok);
    ASSERT_EQ(writer->Close(), 1);
    EXPECT_FALSE(cache.IsValidated(WinPath(legacy)));

    // A failed write keeps the old file, which was never validated.
    const std::string failed = m_dir.Sub("Failed.zwu");
    WriteFile(failed, std::string(kWriterHeader) + "<ZorrinDocument Type=\"WorkUnit\" SchemaVersion=\"96\"/>\n");
    m_thing->m_saveResult = PersistResult::InvalidObject;
    EXPECT_EQ(Save(failed, groups), std::make_tuple(PersistResult::Ok, PersistResult::InvalidObject, 1));
    EXPECT_FALSE(cache.IsValidated(WinPath(failed)));
}
