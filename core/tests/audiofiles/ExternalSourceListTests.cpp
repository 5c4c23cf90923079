// External-source lists: reading a platform's list against its schema and root folder, and the
// temporary objects made from its entries, which never come from outside the root nor go
// outside the output folder.
#include <gtest/gtest.h>

#include "audiofiles/AudioFilesTestSupport.h"
#include "core/audiofiles/ExternalSourceHelpers.h"
#include "core/objects/media/ZExternalSourceFile.h"
#include "core/services/ServiceIds.h"
#include "core/services/log/LogCentral.h"
#include "core/services/log/LogCentralUserPref.h"

namespace
{
using namespace aftest;

struct LoggedEntry
{
    std::string id;
    std::string text;
    GUID guid;
    std::string parameter;
};

class ExternalSourceListTest : public AudioFilesFixture
{
protected:
    ExternalSourceListTest()
    {
        LogCentralUserPref::ResetCache();
        m_pLog = new LogCentral();
        m_pLog->Init();
        m_env.m_services.Serve(ServiceId::SoundBankManager, &m_banks);
        const std::uint32_t classId = GetZObjectTypeInfo(ZObjectType_ExternalSourceFile)->ClassId();
        m_classes.Declare(classId, R"(<Property Name="OverrideConversion" Type="bool"><DefaultValue>false</DefaultValue></Property>)");
        m_classes.Declare(classId, R"(<Property Name="AnalysisType" Type="int32"><DefaultValue>0</DefaultValue></Property>)");
        m_classes.Declare(classId, R"(<Property Name="HdrEnableEnvelope" Type="bool"><DefaultValue>false</DefaultValue></Property>)");
        m_classes.Declare(classId, R"(<Reference Name="Conversion"/>)");
    }
    ~ExternalSourceListTest() override
    {
        for (ExternalSourceHelpers::SourceAndDuration& entry : m_sources)
            entry.m_pSource->Release();
        m_env.m_services.Serve(ServiceId::SoundBankManager, nullptr);
        m_pLog->Term();
        m_pLog->Destroy();
        LogCentralUserPref::ResetCache();
    }

    // The platform's list path and output folder in the bank settings.
    void SetList(const CStdStr<wchar_t>& in_list, const CStdStr<wchar_t>& in_output = L"Out")
    {
        SoundBankSettings::PathMap inputs{{m_pc, in_list}}, outputs{{m_pc, in_output}};
        m_banks.m_settings.CacheStrings({m_pc, m_mac}, true, nullptr, nullptr, nullptr, nullptr, &inputs, &outputs);
    }

    void Collect(const GUID& in_platform)
    {
        m_pLog->BeginSession(ILogCentral::Conversion);
        ExternalSourceHelpers::CollectExternalSources(in_platform, m_sources);
        m_pLog->EndSession();
    }

    std::vector<LoggedEntry> Logged()
    {
        std::vector<LoggedEntry> entries;
        for (const ILogCentral::Item& item : *m_pLog->LockItems(ILogCentral::Conversion))
        {
            if (item.parameters.empty())
                continue; // the session's summary
            entries.push_back({item.messageId.c_str(), Utf8(item.message), item.platform,
                               Utf8(item.parameters.front()->GetString())});
        }
        m_pLog->UnlockItems(ILogCentral::Conversion);
        return entries;
    }

    std::vector<std::string> Originals() const
    {
        std::vector<std::string> paths;
        for (const ExternalSourceHelpers::SourceAndDuration& entry : m_sources)
        {
            paths.push_back(Utf8(dynamic_cast<ZExternalSourceFile*>(entry.m_pSource)->GetOriginalFilePath()));
            EXPECT_EQ(entry.m_duration, -1);
        }
        return paths;
    }

    CStdStr<wchar_t> Project() const { return m_pProjects->m_projectFolder; }

    LogCentral* m_pLog = nullptr;
    BankSettingsService m_banks;
    std::vector<ExternalSourceHelpers::SourceAndDuration> m_sources;
};

TEST_F(ExternalSourceListTest, AMissingOrUnreadableListCollectsNothing)
{
    // No list for the platform: nothing logged either.
    SetList(L"");
    Collect(m_pc);
    Collect(m_mac);
    EXPECT_TRUE(m_sources.empty());
    EXPECT_TRUE(Logged().empty());

    // A folder is no list.
    std::filesystem::create_directories(m_temp.Sub("Lists/Folder.xml"));
    SetList(L"Lists\\Folder.xml");
    Collect(m_pc);
    std::vector<LoggedEntry> logged = Logged();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].id, "MissingExternalSourceList");
    EXPECT_EQ(logged[0].text, "External sources list file not found.");
    EXPECT_EQ(logged[0].guid, GUID{});
    EXPECT_EQ(logged[0].parameter, Utf8(Project() + L"\\Lists\\Folder.xml"));

    struct Case
    {
        const char* document;
        const char* text; // the start of the logged text
    } cases[] = {
        {R"(<ExternalSourcesList SchemaVersion="2" Root="."><Source Path="a.wav"/></ExternalSourcesList>)",
         "Unrecognized external source list format, verify schema."},
        {R"(<ExternalSourcesList SchemaVersion="1"><Source Destination="a.wav"/></ExternalSourcesList>)",
         "Failed to validate External Sources xml.  Error: "},
        {R"(<ExternalSourcesList SchemaVersion="1"><Source Path="a.wav">)", "Failed to validate External Sources xml."},
    };
    WriteFile("a.wav", "RIFF");
    for (const Case& c : cases)
    {
        m_pLog->Clear(ILogCentral::Conversion);
        const CStdStr<wchar_t> list = WriteFile("Lists/List.xml", c.document);
        SetList(list);
        Collect(m_pc);
        EXPECT_TRUE(m_sources.empty()) << c.document;
        logged = Logged();
        ASSERT_EQ(logged.size(), 1u) << c.document;
        EXPECT_EQ(logged[0].id, "InvalidExternalSourceList");
        EXPECT_EQ(logged[0].text.rfind(c.text, 0), 0u) << logged[0].text;
        EXPECT_EQ(logged[0].guid, m_pc);
        EXPECT_EQ(logged[0].parameter, Utf8(list));
    }
}

TEST_F(ExternalSourceListTest, EntriesBecomeObjectsAndMissingFilesAreLogged)
{
    WriteFile("Media/a.wav", "RIFF");
    WriteFile("Media/Sub/b.wav", "RIFF");
    CSmartPtr<IZObject> vorbis = Create(ZObjectType_Conversion, L"Vorbis");
    ASSERT_TRUE(vorbis);
    // A relative root counts from the project folder, as does a relative list path.
    WriteFile("Lists/List.xml", "<?xml version=\"1.0\"?>\n<!-- footsteps -->\n"
                                "<ExternalSourcesList SchemaVersion=\"1\" Root=\"Media\">\n"
                                "  <Source Path=\"a.wav\" Conversion=\"vorbis\" AnalysisTypes=\"3\" IncludeEnvelope=\"true\"/>\n"
                                "  <Source Path=\"missing.wav\"/>\n"
                                "  <Source Path=\"Sub\\b.wav\" Destination=\"Voice\\b.wav\" Conversion=\"None\"/>\n"
                                "</ExternalSourcesList>\n");
    SetList(L"Lists\\List.xml");
    Collect(m_pc);
    for (const ExternalSourceHelpers::SourceAndDuration& entry : m_sources)
        EXPECT_FALSE(m_pRepository->ObjectExists(entry.m_pSource->GetGuid())) << "entries stay out of the repository";

    EXPECT_EQ(Originals(), (std::vector<std::string>{Utf8(Project() + L"\\Media\\a.wav"),
                                                     Utf8(Project() + L"\\Media\\Sub\\b.wav")}));
    const std::vector<LoggedEntry> logged = Logged();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].id, "MissingOriginalFile");
    EXPECT_EQ(logged[0].text, "External source file is missing");
    EXPECT_EQ(logged[0].guid, m_pc);
    EXPECT_EQ(logged[0].parameter, "missing.wav");

    ASSERT_EQ(m_sources.size(), 2u);
    auto* pFirst = dynamic_cast<ZExternalSourceFile*>(m_sources[0].m_pSource);
    auto* pSecond = dynamic_cast<ZExternalSourceFile*>(m_sources[1].m_pSource);
    za::Variant value;
    EXPECT_TRUE(pFirst->GetValue(PropertyDescriptor(GUID{}, ROString("AnalysisType")), value));
    EXPECT_EQ(value, za::Variant(std::int32_t(3)));
    EXPECT_TRUE(pFirst->GetValue(PropertyDescriptor(GUID{}, ROString("HdrEnableEnvelope")), value));
    EXPECT_EQ(value, za::Variant(true));
    EXPECT_TRUE(pSecond->GetValue(PropertyDescriptor(GUID{}, ROString("OverrideConversion")), value));
    EXPECT_EQ(value, za::Variant(true));
    CSmartPtr<IZObject> conversion;
    pFirst->GetConversion(conversion);
    EXPECT_EQ(conversion.Get(), vorbis.Get());
    pSecond->GetConversion(conversion);
    EXPECT_FALSE(conversion);
    EXPECT_EQ(Utf8(pSecond->GetOutputPath().GetFullPath()), "Voice\\b.wav");
    EXPECT_EQ(Utf8(pSecond->GetConvertedFilePath(m_pc, 0, 0)), Utf8(Project() + L"\\Out\\Voice\\b.zem"));
}

TEST_F(ExternalSourceListTest, EntriesLeavingTheRootOrTheOutputFolderAreRefused)
{
    WriteFile("Media/a.wav", "RIFF");
    const CStdStr<wchar_t> outside = WriteFile("Other/x.wav", "RIFF");
    const CStdStr<wchar_t> root = Wide(m_temp.Sub("Media"));
    const std::string document = "<ExternalSourcesList SchemaVersion=\"1\" Root=\"" + Utf8(root) + "\">"
                                 "<Source Path=\"..\\Other\\x.wav\"/>"
                                 "<Source Path=\"..\\Other\\x.wav\" Destination=\"x.wav\"/>"
                                 "<Source Path=\"" + Utf8(outside) + "\" Destination=\"x.wav\"/>"
                                 "<Source Path=\"a.wav\" Destination=\"..\\..\\x.wav\"/>"
                                 "<Source Path=\"a.wav\" Destination=\"/tmp/x.wav\"/>"
                                 "<Source Path=\"" + Utf8(root) + "\\a.wav\"/>"
                                 "</ExternalSourcesList>";
    SetList(WriteFile("List.xml", document));
    Collect(m_pc);
    // An absolute root is used as it is; only the last entry stays inside both folders.
    EXPECT_EQ(Originals(), std::vector<std::string>{Utf8(root + L"\\a.wav")});
    std::vector<std::string> texts;
    for (const LoggedEntry& entry : Logged())
    {
        EXPECT_EQ(entry.id, "InvalidExternalSourceList");
        texts.push_back(entry.text + " | " + entry.parameter);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "External Source outside Root folder should have a Destination attribute. | ..\\Other\\x.wav",
                         "External Source outside Root folder is not converted. | ..\\Other\\x.wav",
                         "External Source outside Root folder is not converted. | " + Utf8(outside),
                         "External Source would be converted outside the output folder; it is not converted. | "
                         "..\\..\\x.wav",
                         "External Source would be converted outside the output folder; it is not converted. | "
                         "/tmp/x.wav",
                     }));
}

TEST_F(ExternalSourceListTest, AReaderCopySharesTheRootButNotTheDocument)
{
    WriteFile("Media/a.wav", "RIFF");
    const CStdStr<wchar_t> list =
        WriteFile("List.xml", R"(<ExternalSourcesList SchemaVersion="1" Root="Media/"><Source Path="a.wav"/></ExternalSourcesList>)");
    ExternalSourceHelpers::SourceFileReader reader;
    EXPECT_EQ(Utf8(reader.Root()->GetText()), "");
    CStdStr<wchar_t> path, destination, conversion;
    std::int32_t types = -1;
    bool bEnvelope = true;
    EXPECT_EQ(reader.ReadNext(path, destination, conversion, types, bEnvelope), 2);
    EXPECT_EQ(reader.Open(m_pc, L""), 2);
    ASSERT_EQ(reader.Open(m_pc, list), 1);
    EXPECT_EQ(Utf8(reader.Root()->GetText()), Utf8(Project() + L"\\Media\\"));

    ExternalSourceHelpers::SourceFileReader copy(reader);
    EXPECT_EQ(copy.Root(), reader.Root());
    EXPECT_EQ(copy.ReadNext(path, destination, conversion, types, bEnvelope), 2);
    EXPECT_EQ(reader.ReadNext(path, destination, conversion, types, bEnvelope), 1);
    EXPECT_EQ(Utf8(path), "a.wav");
    EXPECT_EQ(Utf8(destination), "");
    EXPECT_EQ(types, 0);
    EXPECT_FALSE(bEnvelope);
    EXPECT_EQ(reader.ReadNext(path, destination, conversion, types, bEnvelope), 3);
}
} // namespace
