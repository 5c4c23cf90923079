#include <gtest/gtest.h>

#include <string>

#include "base/tests/common/TempDir.h"
#include "common/DocumentFileHelpers.h"
#include "common/HandlerTestSupport.h"
#include "common/MediaIdTestDoubles.h"
#include "common/PersistTestDoubles.h"
#include "core/audiofiles/MediaIdPersistInfo.h"
#include "persist/handlers/MediaIdPersistHandler.h"

namespace
{
GUID MediaIdGuid(const char* in_szText)
{
    return StringHelp::ConvertStringToDvGuid(za::BasicStringView<char>(in_szText));
}

const char* const kObjectText = "{0B1EC700-0000-0000-0000-000000000001}";

using idtest::MediaIdManagerDouble;

// A project with the platforms A (Windows) and B (PS5) and the language "English" (id 3).
class MediaIdTest : public ::testing::Test
{
protected:
    MediaIdTest() : m_a(m_project.AddPlatform(L"A", L"Windows")), m_b(m_project.AddPlatform(L"Windows", L"PS5"))
    {
        m_pHandler = &m_scope.Add(new MediaIdPersistHandler());
        m_language.Attach(ZObjectFactory::CreateObject(ZObjectType_Language, 0));
        m_language->SetName(L"English");
        m_language->SetShortId(3);
        m_project.GetProject()->AddLanguage(m_language.Get());
        m_bFirst = GuidLess()(m_a, m_b);
    }

    // The record's object entry of the file "Hit.wav" in language 3.
    MediaIdPersistInfo::ObjectEntry& Entry(MediaIdPersistInfo& io_info, const char* in_szObject = kObjectText)
    {
        MediaIdPersistInfo::FileEntry& file = io_info.languages[3][L"hit.wav"];
        file.fileName = L"Hit.wav";
        return file.objects[MediaIdGuid(in_szObject)];
    }
    std::string Save()
    {
        htest::MemoryWriter writer;
        CSmartPtr<IPersistable> persistable = ptest::MakeObject(L"MediaIDs", L"");
        EXPECT_EQ(PersistResult::Ok, m_pHandler->Save(persistable.Get(), &writer));
        return writer.Text();
    }
    // The "MediaID" and "Hash" elements of the one object written.
    std::string SavedValues()
    {
        const std::string text = Save();
        const std::size_t begin = text.find("<ZObject");
        const std::size_t open = text.find('>', begin);
        if (begin == std::string::npos || open == std::string::npos)
            return "(none)";
        if (text[open - 1] == '/')
            return "";
        std::string values = text.substr(open + 1, text.find("</ZObject>") - open - 1);
        std::erase_if(values, [](char in_ch) { return in_ch == '\n' || in_ch == '\t'; });
        return values;
    }
    PersistResult Load(const std::string& in_xml)
    {
        htest::MemoryDocument doc(in_xml);
        return m_pHandler->Load(nullptr, &doc);
    }
    std::string Loaded(const std::string& in_values)
    {
        EXPECT_EQ(PersistResult::Consumed,
                  Load(std::string("<MediaIDs><Language ID=\"3\"><File Name=\"Hit.wav\"><ZObject ID=\"") + kObjectText +
                       "\">" + in_values + "</ZObject></File></Language></MediaIDs>"));
        const MediaIdPersistInfo::ObjectEntry& entry = Entry(m_manager.m_loaded);
        std::string text = "common " + std::to_string(entry.mediaIds.GetDefault());
        const auto& platformIds = entry.mediaIds.GetPlatformIds();
        if (platformIds.count(m_a))
            text += " A " + std::to_string(platformIds.at(m_a));
        if (platformIds.count(m_b))
            text += " B " + std::to_string(platformIds.at(m_b));
        if (platformIds.size() > platformIds.count(m_a) + platformIds.count(m_b))
            text += " and others";
        text += " hash " + std::to_string(entry.conversionHashes.Get(m_a)) + "/" +
                std::to_string(entry.conversionHashes.Get(m_b));
        return text;
    }
    std::string Pair(const std::string& in_a, const std::string& in_b) const
    {
        return m_bFirst ? in_a + in_b : in_b + in_a;
    }

    htest::ProjectScope m_project;
    htest::LoadRecords m_log;
    htest::HandlerScope m_scope;
    MediaIdManagerDouble m_manager;
    IPersistHandler* m_pHandler = nullptr;
    CSmartPtr<IZObject> m_language;
    const GUID m_a;
    const GUID m_b;
    bool m_bFirst = true;
};
} // namespace

TEST_F(MediaIdTest, MediaIdsAndHashesAreWrittenPerPlatformOnlyWhenTheyCount)
{
    MediaIdPersistInfo::ObjectEntry& entry = Entry(m_manager.m_toSave);
    entry.mediaIds.Set(GUID{}, 5);
    EXPECT_EQ("<MediaID ID=\"5\"/>", SavedValues());

    entry.mediaIds.Set(m_a, 7);
    entry.conversionHashes.Set(m_a, 0);
    entry.conversionHashes.Set(m_b, 99);
    EXPECT_EQ(Pair("<MediaID Platform=\"A\" ID=\"7\"/>", "<MediaID Platform=\"Windows\" ID=\"5\"/>") +
                  "<Hash Platform=\"Windows\" Value=\"99\"/>",
              SavedValues());

    entry = MediaIdPersistInfo::ObjectEntry();
    entry.mediaIds.Set(m_a, 7);
    EXPECT_EQ("<MediaID Platform=\"A\" ID=\"7\"/>", SavedValues()) << "B's effective id is 0";

    m_project.RemovePlatform(m_a);
    EXPECT_EQ("", SavedValues()) << "a removed platform is not written";
    entry = MediaIdPersistInfo::ObjectEntry();
    EXPECT_EQ("", SavedValues()) << "common 0 writes no MediaID";
}

TEST_F(MediaIdTest, TheWholeRecordIsWrittenInItsOrderWithKnownLanguagesNamed)
{
    Entry(m_manager.m_toSave, "{0B1EC700-0000-0000-0000-000000000002}").mediaIds.Set(GUID{}, 2);
    Entry(m_manager.m_toSave, "{0B1EC700-0000-0000-0000-000000000001}");
    m_manager.m_toSave.languages[9][L"a.wav"].fileName = L"A.wav";
    m_manager.m_toSave.languages[0];
    EXPECT_EQ("<MediaIDs>\n"
              "\t<Language ID=\"0\"/>\n"
              "\t<Language ID=\"3\" Name=\"English\">\n"
              "\t\t<File Name=\"Hit.wav\">\n"
              "\t\t\t<ZObject ID=\"{0B1EC700-0000-0000-0000-000000000001}\"/>\n"
              "\t\t\t<ZObject ID=\"{0B1EC700-0000-0000-0000-000000000002}\">\n"
              "\t\t\t\t<MediaID ID=\"2\"/>\n"
              "\t\t\t</ZObject>\n"
              "\t\t</File>\n"
              "\t</Language>\n"
              "\t<Language ID=\"9\">\n"
              "\t\t<File Name=\"A.wav\"/>\n"
              "\t</Language>\n"
              "</MediaIDs>\n",
              Save());
}

TEST_F(MediaIdTest, ValuesAreReadByPlatformNameIgnoringAsciiCaseWithLeadingDigits)
{
    const struct
    {
        const char* values;
        const char* expected;
    } cases[] = {
        {"<MediaID Platform=\"A\" ID=\"7\"/><MediaID Platform=\"windows\" ID=\"5\"/>", "common 0 A 7 B 5 hash 0/0"},
        {"<MediaID ID=\"12abc\"/><Hash Platform=\"a\" Value=\"4294967295\"/>", "common 12 hash 4294967295/0"},
        {"<MediaID ID=\"abc\"/><MediaID ID=\"4\"/><MediaID Platform=\"A\" ID=\"4294967296\"/>", "common 4 A 0 hash 0/0"},
        {"<MediaID Platform=\"\" ID=\"6\"/><Hash Platform=\"WINDOWS\" Value=\"8x\"/><Other/><MediaID ID=\"1\"/>",
         "common 6 hash 0/8"},
    };
    for (const auto& c : cases)
    {
        m_manager.m_loaded = MediaIdPersistInfo();
        EXPECT_EQ(c.expected, Loaded(c.values)) << c.values;
    }
}

TEST_F(MediaIdTest, ReadingMergesEntriesReportsUnknownPlatformsOnceAndEndsPastTheElement)
{
    htest::MemoryDocument doc(std::string("<Doc><MediaIDs>\n"
                                          "<Language ID=\"abc\" Name=\"Other\">\n"
                                          "<File Name=\"HIT.wav\"><ZObject ID=\"") +
                              kObjectText +
                              "\"><MediaID Platform=\"Xbox\" ID=\"1\"/></ZObject></File>\n"
                              "<File Name=\"Hit.WAV\"><ZObject ID=\"" + kObjectText +
                              "\"><Hash Platform=\"Xbox\" Value=\"2\"/><Hash Value=\"3\"/><MediaID ID=\"9\"/></ZObject>"
                              "<ZObject ID=\"{0B1EC700-0000-0000-0000-000000000002}\"/></File>\n"
                              "<File Name=\"Empty.wav\"/>\n"
                              "</Language>\n"
                              "<Stray><Language ID=\"5\"/></Stray><Language ID=\"6\"/>\n"
                              "</MediaIDs><After/></Doc>");
    doc.Reader().Read();
    ASSERT_EQ(PersistResult::Consumed, m_pHandler->Load(nullptr, &doc));
    EXPECT_STREQ("After", doc.Reader().GetLocalNameUtf8());

    ASSERT_EQ(1u, m_manager.m_loaded.languages.size());
    const MediaIdPersistInfo::FileMap& files = m_manager.m_loaded.languages.at(0);
    ASSERT_EQ(2u, files.size());
    const MediaIdPersistInfo::FileEntry& hit = files.at(L"hit.wav");
    EXPECT_EQ(L"Hit.WAV", std::wstring(hit.fileName.c_str()));
    ASSERT_EQ(2u, hit.objects.size());
    EXPECT_EQ(9u, hit.objects.at(MediaIdGuid(kObjectText)).mediaIds.GetDefault());
    EXPECT_TRUE(files.at(L"empty.wav").objects.empty());
    EXPECT_EQ((std::vector<std::string>{"", "Xbox"}), m_log.m_unknown);
    EXPECT_TRUE(m_log.m_unknownObjects.empty());
}

TEST_F(MediaIdTest, AnEmptyOrMissingElementHandsAnEmptyRecordAndNoProjectHandsNothing)
{
    for (const char* szXml : {"<MediaIDs/>", "<MediaIds><Language ID=\"1\"/></MediaIds>"})
    {
        m_manager.m_loaded.languages[1];
        const int loads = m_manager.m_loads;
        EXPECT_EQ(PersistResult::Consumed, Load(szXml)) << szXml;
        EXPECT_EQ(loads + 1, m_manager.m_loads);
        EXPECT_TRUE(m_manager.m_loaded.languages.empty()) << szXml;
    }

    htest::LoadingCategory noProject(ZObjectCategories::None);
    const int loads = m_manager.m_loads;
    EXPECT_EQ(PersistResult::Failed, Load("<MediaIDs><Language ID=\"1\"/></MediaIDs>"));
    EXPECT_EQ(loads, m_manager.m_loads);
    htest::MemoryWriter writer;
    CSmartPtr<IPersistable> persistable = ptest::MakeObject(L"MediaIDs", L"");
    EXPECT_EQ(PersistResult::Failed, m_pHandler->Save(persistable.Get(), &writer));
}

// A common id with ids of its own for some platforms comes back as ids per platform and no
// common id; what is written from that is the same.
TEST_F(MediaIdTest, TheMediaIdDocumentSavesLoadsAndSavesAgainUnchanged)
{
    zatest::TempDir dir;
    const std::string file = dir.Sub("Game.mediaid");
    MediaIdPersistInfo::ObjectEntry& entry = Entry(m_manager.m_toSave);
    entry.mediaIds.Set(GUID{}, 5);
    entry.mediaIds.Set(m_a, 7);
    entry.conversionHashes.Set(m_b, 99);
    Entry(m_manager.m_toSave, "{0B1EC700-0000-0000-0000-000000000002}").mediaIds.Set(GUID{}, 12);
    m_manager.m_toSave.languages[0][L"empty.wav"].fileName = L"Empty.wav";
    DocumentInfo info;
    info.Type = Persist::DocumentType_MediaIDs;
    CSmartPtr<IPersistable> persistable = ptest::MakeObject(L"MediaIDs", L"");

    ptest::WriteDocument(file, info, "MediaIDInfo", persistable.Get());
    const std::string first = ptest::ReadFile(file);
    const std::size_t rootBegin = first.find("<ZorrinDocument");
    const std::string root = first.substr(rootBegin, first.find('>', rootBegin) - rootBegin);
    EXPECT_NE(std::string::npos, root.find("Type=\"MediaIDs\"")) << root;
    EXPECT_EQ(std::string::npos, root.find(" ID=")) << root;

    ElementGroups groups = ptest::ReadDocument(file);
    ASSERT_EQ(1, m_manager.m_loads);
    const MediaIdManager::MediaIds& ids = Entry(m_manager.m_loaded).mediaIds;
    EXPECT_EQ(0u, ids.GetDefault());
    EXPECT_EQ(7u, ids.Get(m_a));
    EXPECT_EQ(5u, ids.Get(m_b));

    m_manager.m_toSave = m_manager.m_loaded;
    ptest::WriteDocument(file, info, "MediaIDInfo", persistable.Get());
    EXPECT_EQ(first, ptest::ReadFile(file));
}
