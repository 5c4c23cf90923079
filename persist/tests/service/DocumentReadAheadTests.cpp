#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "base/data/ParsedXmlDocument.h"
#include "base/data/XmlReader.h"
#include "base/strings/GuidText.h"
#include "base/tests/common/TempDir.h"
#include "common/PersistTestDoubles.h"
#include "persist/document/PersistFileReader.h"
#include "persist/service/DocumentReadAhead.h"

using namespace ptest;

namespace
{
constexpr std::size_t kNoByteCap = std::size_t(1) << 40;

class DocumentReadAheadTest : public ::testing::Test
{
protected:
    // One small document per name, its root carrying the name; the native paths in order.
    std::vector<std::string> Files(std::initializer_list<const char*> in_names)
    {
        std::vector<std::string> files;
        for (const char* szName : in_names)
        {
            files.push_back(m_dir.Sub(szName));
            WriteFile(files.back(), std::string("<r n=\"") + szName + "\"/>");
        }
        return files;
    }

    zatest::TempDir m_dir;
};

// The name in the root of the document taken, as a reader replays it; "" without a document.
std::string RootName(std::unique_ptr<za::ParsedXmlDocument> in_pDocument)
{
    if (!in_pDocument)
        return "";
    za::XmlReader reader(std::move(in_pDocument));
    reader.MoveToContent();
    const char* szName = nullptr;
    return reader.GetAttributeUtf8("n", szName) ? szName : "?";
}

std::string WorkUnitDocument(const char* in_szId, const char* in_szExtra = "")
{
    return std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ZorrinDocument Type=\"WorkUnit\" ID=\"") + in_szId +
           "\" SchemaVersion=\"97\"" + in_szExtra + "/>\n";
}
} // namespace

TEST_F(DocumentReadAheadTest, HandsOutTheListedDocumentsInOrderAndDropsThosePassed)
{
    const std::vector<std::string> files = Files({"a", "b", "c", "d"});
    DocumentReadAhead readAhead(2, 16, kNoByteCap);
    readAhead.Start(files);
    readAhead.WaitWhileParsing();
    EXPECT_EQ(readAhead.HeldCount(), 4u);
    EXPECT_EQ(RootName(readAhead.Take(files[0])), "a");
    // A file not listed is the caller's to read.
    EXPECT_EQ(readAhead.Take(m_dir.Sub("other")), nullptr);
    EXPECT_EQ(readAhead.HeldCount(), 3u);
    // Taking "c" passes "b", which the load will not open any more.
    EXPECT_EQ(RootName(readAhead.Take(files[2])), "c");
    EXPECT_EQ(readAhead.HeldCount(), 1u);
    EXPECT_EQ(readAhead.Take(files[1]), nullptr);
    EXPECT_EQ(readAhead.Take(files[0]), nullptr);
    readAhead.Clear();
    EXPECT_EQ(readAhead.HeldCount(), 0u);
    EXPECT_EQ(readAhead.Take(files[3]), nullptr);
}

TEST_F(DocumentReadAheadTest, HoldsNoMoreDocumentsThanItsCaps)
{
    const std::vector<std::string> files = Files({"a", "b", "c", "d"});
    const struct
    {
        unsigned workers;
        std::size_t maxHeld;
        std::size_t maxBytes;
        std::size_t held;
    } cases[] = {
        {3, 2, kNoByteCap, 2},
        // One byte: the first document parsed fills the cap.
        {1, 16, 1, 1},
    };
    for (const auto& entry : cases)
    {
        DocumentReadAhead readAhead(entry.workers, entry.maxHeld, entry.maxBytes);
        readAhead.Start(files);
        readAhead.WaitWhileParsing();
        EXPECT_EQ(readAhead.HeldCount(), entry.held);
        // Each document taken makes room for the next.
        for (std::size_t i = 0; i < files.size(); ++i)
        {
            readAhead.WaitWhileParsing();
            EXPECT_EQ(readAhead.HeldCount(), std::min(entry.held, files.size() - i));
            EXPECT_EQ(RootName(readAhead.Take(files[i])), std::string(1, static_cast<char>('a' + i)));
        }
        EXPECT_EQ(readAhead.HeldCount(), 0u);
    }
}

TEST_F(DocumentReadAheadTest, RestsAtACapUntilTheLoadHasTakenEnough)
{
    const std::vector<std::string> files = Files({"a", "b", "c", "d", "e", "f", "g", "h"});
    const std::size_t documentBytes = za::ParsedXmlDocument::FromFile(files[0])->MemoryUse();
    const struct
    {
        unsigned workers;
        std::size_t maxHeld;
        std::size_t maxBytes;
        // Documents held before each take, in order.
        std::vector<std::size_t> held;
    } cases[] = {
        // Full at 4: parsing starts again only once 2 are left.
        {2, 4, kNoByteCap, {4, 3, 4, 3, 4, 3, 2, 1}},
        // Full at 5 by their bytes, which are half the byte cap or more: each take lets one more
        // be parsed. One worker, so that no second parse runs while the cap is reached.
        {1, 6, 5 * documentBytes - 1, {5, 5, 5, 5, 4, 3, 2, 1}},
    };
    for (const auto& entry : cases)
    {
        DocumentReadAhead readAhead(entry.workers, entry.maxHeld, entry.maxBytes);
        readAhead.Start(files);
        for (std::size_t i = 0; i < files.size(); ++i)
        {
            readAhead.WaitWhileParsing();
            EXPECT_EQ(readAhead.HeldCount(), entry.held[i]) << "before taking " << i;
            EXPECT_EQ(RootName(readAhead.Take(files[i])), std::string(1, static_cast<char>('a' + i)));
        }
    }
    // Workers resting at the cap end with the rest.
    DocumentReadAhead readAhead(2, 2, kNoByteCap);
    readAhead.Start(files);
    readAhead.WaitWhileParsing();
    EXPECT_EQ(RootName(readAhead.Take(files[0])), "a");
    readAhead.WaitWhileParsing();
    readAhead.Stop();
    EXPECT_EQ(readAhead.HeldCount(), 0u);
    EXPECT_EQ(readAhead.Take(files[1]), nullptr);
}

TEST_F(DocumentReadAheadTest, LeavesTheReadingToTheCallerWhenItCannotParse)
{
    const std::vector<std::string> files = Files({"a"});
    const std::string missing = m_dir.Sub("missing");
    {
        DocumentReadAhead readAhead(2, 16, kNoByteCap);
        readAhead.Start({missing, files[0]});
        readAhead.WaitWhileParsing();
        EXPECT_EQ(readAhead.HeldCount(), 1u);
        EXPECT_EQ(readAhead.Take(missing), nullptr);
        EXPECT_EQ(RootName(readAhead.Take(files[0])), "a");
    }
    const unsigned workers[] = {0, 2};
    for (const unsigned count : workers)
    {
        DocumentReadAhead readAhead(count, 16, kNoByteCap);
        // Without workers nothing is parsed; once stopped, nothing starts again.
        if (count != 0)
            readAhead.Stop();
        readAhead.Start(files);
        readAhead.WaitWhileParsing();
        EXPECT_EQ(readAhead.HeldCount(), 0u);
        EXPECT_EQ(readAhead.Take(files[0]), nullptr);
    }
}

TEST_F(DocumentReadAheadTest, AReaderTakesItsDocumentParsedAheadUnlessTheFileChangedSince)
{
    const char* const kFirst = "{11111111-2222-3333-4444-555555555555}";
    const char* const kSecond = "{66666666-7777-8888-9999-AAAAAAAAAAAA}";
    const char* const kRewritten = "{BBBBBBBB-CCCC-DDDD-EEEE-FFFFFFFFFFFF}";
    const std::string first = m_dir.Sub("First.zwu");
    const std::string second = m_dir.Sub("Second.zwu");
    WriteFile(first, WorkUnitDocument(kFirst));
    WriteFile(second, WorkUnitDocument(kSecond));
    auto readAhead = std::make_shared<DocumentReadAhead>(2, 16, kNoByteCap);
    readAhead->Start({first, second});
    readAhead->WaitWhileParsing();
    ASSERT_EQ(readAhead->HeldCount(), 2u);
    WriteFile(second, WorkUnitDocument(kRewritten, " RootDocumentID=\"{00000000-0000-0000-0000-000000000000}\""));

    const struct
    {
        const std::string& file;
        const char* szId;
        std::size_t held;
    } cases[] = {
        {first, kFirst, 1},
        // Read again at open: what the file holds now.
        {second, kRewritten, 0},
    };
    for (const auto& entry : cases)
    {
        CSmartPtr<IPersistFileReader> reader;
        reader.Attach(new PersistFileReader(WinText(entry.file), readAhead));
        ASSERT_EQ(reader->Open(), PersistResult::Ok);
        EXPECT_EQ(reader->GetDocumentInfo()->ID, StringHelp::ConvertStringToDvGuid(entry.szId));
        EXPECT_EQ(readAhead->HeldCount(), entry.held);
        reader->Close();
    }
}
