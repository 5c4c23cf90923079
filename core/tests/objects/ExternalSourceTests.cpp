// External sources: the placeholder source of the project, and the files of an external source
// list with their names and converted paths, which never leave the output folder.
#include <gtest/gtest.h>

#include <limits>

#include "audiofiles/AudioFilesTestSupport.h"
#include "core/objects/media/ZExternalSource.h"
#include "core/objects/media/ZExternalSourceFile.h"
#include "core/services/log/LogCentral.h"
#include "core/services/log/LogCentralUserPref.h"

namespace
{
class ExternalSourceTest : public aftest::AudioFilesFixture
{
protected:
    ExternalSourceTest()
    {
        LogCentralUserPref::ResetCache();
        m_pLog = new LogCentral();
        m_pLog->Init();
    }
    ~ExternalSourceTest() override
    {
        m_pLog->Term();
        m_pLog->Destroy();
        LogCentralUserPref::ResetCache();
    }

    CSmartPtr<ZExternalSourceFile> File(const wchar_t* in_pszInput, const wchar_t* in_pszOutput = L"")
    {
        CSmartPtr<ZExternalSourceFile> file;
        file.Attach(dynamic_cast<ZExternalSourceFile*>(
            m_pRepository->CreateObjectNoUndo(ZObjectType_ExternalSourceFile, 0, GUID{})));
        if (file)
        {
            file->Init(za::Path(in_pszInput), m_root.Get());
            file->SetOutputPath(za::Path(in_pszOutput));
        }
        return file;
    }
    std::vector<std::string> ConversionLog()
    {
        std::vector<std::string> ids;
        for (const ILogCentral::Item& item : *m_pLog->LockItems(ILogCentral::Conversion))
            ids.push_back(item.messageId.c_str());
        m_pLog->UnlockItems(ILogCentral::Conversion);
        return ids;
    }

    LogCentral* m_pLog = nullptr;
    CSmartPtr<IZExternalSourceFile::RefCountedString> m_root{new IZExternalSourceFile::RefCountedString(L"C:\\Lists")};
};

TEST_F(ExternalSourceTest, ANewExternalSourceHasAUniqueNameAndNoDuration)
{
    CSmartPtr<IZObject> first = Create(ZObjectType_ExternalSource);
    CSmartPtr<IZObject> second = Create(ZObjectType_ExternalSource);
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first->GetName().empty());
    EXPECT_NE(ktest::Utf8(first->GetName()), ktest::Utf8(second->GetName()));
    EXPECT_EQ(first->GetShortIdMode(), 5);
    EXPECT_EQ(first->GetShortId(false), m_pRepository->ComputeShortIDFromName(first->GetName()));

    double min = -1.0, max = -1.0;
    EXPECT_FALSE(dynamic_cast<IAudioSourceBase*>(first.Get())->GetDurationRange(min, max));
    EXPECT_EQ(min, 0.0);
    EXPECT_EQ(max, 3.4028234663852886e38);
}

TEST_F(ExternalSourceTest, ConvertedPathsStayBelowTheOutputFolder)
{
    struct Case
    {
        const wchar_t* folder;
        const wchar_t* input;
        const wchar_t* output;
        const wchar_t* expected; // empty: refused
    } cases[] = {
        {L"Out", L"a\\b.wav", L"", L"C:\\P\\Out\\a\\b.zem"},
        {L"Out", L"C:\\x\\b.wav", L"", L"C:\\P\\Out\\b.zem"},
        {L"Out", L"a\\b.wav", L"d\\c.wav", L"C:\\P\\Out\\d\\c.zem"},
        {L"D:\\Ext", L"a/b.wav", L"", L"D:\\Ext\\a\\b.zem"},
        {L"Out", L"a\\b.wav", L"..\\..\\x.wav", L""},
        {L"Out", L"a\\b.wav", L"d\\..\\x.wav", L""},
        {L"Out", L"a\\b.wav", L"C:\\x.wav", L""},
        {L"Out", L"a\\b.wav", L"C:x.wav", L""},
        {L"Out", L"a\\b.wav", L"\\x.wav", L""},
        {L"Out", L"a\\b.wav", L"/x.wav", L""},
        {L"Out", L"..\\b.wav", L"", L""},
        {L"Out", L"C:\\x\\", L"", L""},
    };
    for (const Case& c : cases)
    {
        CStdStr<wchar_t> path = L"stale";
        const bool bOk = ZExternalSourceFile::ConvertedPathFor(c.folder, L"C:\\P", za::Path(c.input),
                                                               za::Path(c.output), path);
        EXPECT_EQ(bOk, *c.expected != 0) << ktest::Utf8(c.input) << " " << ktest::Utf8(c.output);
        EXPECT_EQ(ktest::Utf8(path), ktest::Utf8(c.expected)) << ktest::Utf8(c.input) << " " << ktest::Utf8(c.output);
    }
}

TEST_F(ExternalSourceTest, AListEntryIsNamedAfterItsInputAndAnswersAsAManagedFile)
{
    CSmartPtr<ZExternalSourceFile> relative = File(L"a\\b.wav");
    ASSERT_TRUE(relative);
    m_notes.clear();
    CSmartPtr<ZExternalSourceFile> absolute = File(L"C:\\x\\b.wav");
    EXPECT_TRUE(m_notes.empty()) << "naming is not announced";
    EXPECT_EQ(ktest::Utf8(relative->GetName()), "a\\b.wav (External Source)");
    EXPECT_EQ(relative->GetLanguage(), 0x55F451CCu);
    EXPECT_EQ(ktest::Utf8(relative->GetStoredPath()), "b.wav");
    EXPECT_EQ(ktest::Utf8(relative->GetOriginalRelativePath()), "a\\b.wav");
    EXPECT_EQ(ktest::Utf8(relative->GetOriginalFilePath()), "C:\\Lists\\a\\b.wav");
    EXPECT_EQ(ktest::Utf8(absolute->GetOriginalFilePath()), "C:\\x\\b.wav");
    EXPECT_FALSE(relative->HasFileUsage());
    EXPECT_EQ(relative->GetMediaId(m_pc), 0u);
    EXPECT_FALSE(relative->SetMediaId(m_pc, 5));
    EXPECT_EQ(relative->GetAudioFileType(), 0u);

    // Without an output folder in the bank settings the project's folder is the output folder.
    const CStdStr<wchar_t> project = m_pProjects->GetProjectFolder();
    EXPECT_EQ(ktest::Utf8(relative->GetConvertedFilePath(m_pc, 0, 0)), ktest::Utf8(project + L"\\a\\b.zem"));
    EXPECT_EQ(ktest::Utf8(absolute->GetConvertedFilePath(m_pc, 0, 0)), ktest::Utf8(project + L"\\b.zem"));
}

TEST_F(ExternalSourceTest, AnEntryLeavingTheOutputFolderIsLoggedOnceAndNotConverted)
{
    CSmartPtr<ZExternalSourceFile> file = File(L"a\\b.wav", L"..\\..\\x.wav");
    ASSERT_TRUE(file);
    m_pLog->BeginSession(ILogCentral::Conversion);
    EXPECT_TRUE(file->GetConvertedFilePath(m_pc, 0, 0).empty());
    EXPECT_TRUE(file->GetConvertedFilePath(m_mac, 0, 0).empty());
    m_pLog->EndSession();
    const std::vector<std::string> log = ConversionLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "ExternalSourceOutsideOutputFolder"), 1);
}
} // namespace
