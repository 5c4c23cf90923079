// The audio files service: converted names, validity of converted files, adding, removing and
// replacing originals, converted-file records and prefetch sizes, the project's life cycle and the
// service's place in the registry.
#include "AudioFilesTestSupport.h"
#include "core/audiofiles/AFMUIHandler.h"
#include "core/audiofiles/ConversionHelpers.h"
#include "core/services/ServiceProvider.h"

namespace
{
using namespace aftest;
using Consistency = CacheConsistencyFiles;

class AudioFilesManagerTest : public AudioFilesFixture
{
protected:
    // A converted file on disk with a record made from the original's current time and size.
    void Convert(const FileAnswers& in_file, const GUID& in_platform)
    {
        const CStdStr<wchar_t> converted = in_file.GetConvertedFilePath(in_platform, 0, 0);
        std::string native;
        ASSERT_TRUE(za::NativePath::ToNative(converted.c_str(), native));
        fs::create_directories(fs::path(native).parent_path());
        std::ofstream(native, std::ios::binary) << "converted";
        const za::FileInfo original = za::GetFileInfo(in_file.GetOriginalFilePath());
        m_pSut->SetConvertedFileInfo(converted, {44100, DvChannelConfig(0x3102), 5}, original.size,
                                     original.lastWriteTime, in_file.m_hash);
    }

    FileAnswers Footstep()
    {
        FileAnswers file;
        file.m_stored = L"Walk\\Footstep.wav";
        file.m_hash = 0x1A2B3C4D;
        file.m_original = WriteFile("Originals/SFX/Walk/Footstep.wav", "RIFF....");
        return file;
    }
};

TEST_F(AudioFilesManagerTest, ConvertedNames)
{
    StartPlugins();
    const CStdStr<wchar_t> pc = Cache() + L"PC\\SFX\\";
    const struct
    {
        const wchar_t* stored;
        std::uint32_t plugin;
        AudioFilesFinder::AudioFileType type;
        IManagedFile::ConvertedFilePathType part;
        CStdStr<wchar_t> expected;
    } cases[] = {
        {L"Walk\\Footstep.wav", 0, AudioFilesFinder::AudioFileType_Converted, IManagedFile::ConvertedFilePath_Full,
         pc + L"Walk\\Footstep_0000BEEF.zem"},
        {L"Theme.mid", 0, AudioFilesFinder::AudioFileType_Converted, IManagedFile::ConvertedFilePath_Full,
         pc + L"Theme_0000BEEF.zmid"},
        // The MIDI test compares the extension exactly.
        {L"Theme.MID", 0, AudioFilesFinder::AudioFileType_Converted, IManagedFile::ConvertedFilePath_Full,
         pc + L"Theme_0000BEEF.zem"},
        // Without '.' the whole name is the stem.
        {L"NoDot", 0, AudioFilesFinder::AudioFileType_Converted, IManagedFile::ConvertedFilePath_Full,
         pc + L"NoDot_0000BEEF.zem"},
        {L"a.b.wav", 0, AudioFilesFinder::AudioFileType_Converted, IManagedFile::ConvertedFilePath_FromCacheRoot,
         L"PC\\SFX\\a.b_0000BEEF.zem"},
        {L"x.wav", 0, AudioFilesFinder::AudioFileType_Converted, IManagedFile::ConvertedFilePath_FromPlatform,
         L"SFX\\x_0000BEEF.zem"},
        // What a decoding plug-in produces is the decoded file, unless the original is MIDI.
        {L"x.wav", kCodec, AudioFilesFinder::AudioFileType_ConversionOutput, IManagedFile::ConvertedFilePath_Full,
         pc + L"x_0000BEEF.decoded"},
        {L"x.wav", kCodec, AudioFilesFinder::AudioFileType_Converted, IManagedFile::ConvertedFilePath_Full,
         pc + L"x_0000BEEF.zem"},
        {L"x.wav", kPlainCodec, AudioFilesFinder::AudioFileType_ConversionOutput, IManagedFile::ConvertedFilePath_Full,
         pc + L"x_0000BEEF.zem"},
        {L"x.mid", kCodec, AudioFilesFinder::AudioFileType_ConversionOutput, IManagedFile::ConvertedFilePath_Full,
         pc + L"x_0000BEEF.zmid"},
    };
    for (const auto& c : cases)
    {
        FileAnswers file;
        file.m_stored = c.stored;
        file.m_plugin = c.plugin;
        file.m_hash = 0xBEEF;
        const CStdStr<wchar_t> path = m_pSut->GetConvertedFilePath(&file, m_pc, c.type, c.part);
        EXPECT_EQ(Utf8(path), Utf8(c.expected)) << Utf8(c.stored);
        EXPECT_EQ(ConversionHelpers::GetConversionHashFromFileName(path), 0xBEEFu) << Utf8(path);
    }

    // Without conversion settings the hash is 0; a language without folder names nothing.
    FileAnswers file;
    file.m_stored = L"x.wav";
    file.m_bHasConversion = false;
    EXPECT_EQ(Utf8(m_pSut->GetConvertedFilePath(&file, m_pc, AudioFilesFinder::AudioFileType_Converted,
                                                IManagedFile::ConvertedFilePath_Full)),
              Utf8(pc + L"x_00000000.zem"));
    file.m_language = 12345;
    for (auto part : {IManagedFile::ConvertedFilePath_Full, IManagedFile::ConvertedFilePath_FromCacheRoot,
                      IManagedFile::ConvertedFilePath_FromPlatform})
        EXPECT_TRUE(m_pSut->GetConvertedFilePath(&file, m_pc, AudioFilesFinder::AudioFileType_Converted, part).empty());
    EXPECT_TRUE(m_pSut->GetConvertedFilePath(nullptr, m_pc, AudioFilesFinder::AudioFileType_Converted,
                                             IManagedFile::ConvertedFilePath_Full)
                    .empty());
}

TEST(ConversionHashFromFileName, ReadsTheEightDigitsBeforeTheLastDot)
{
    const struct
    {
        const wchar_t* name;
        std::uint32_t hash;
    } cases[] = {
        {L"Z:\\c\\PC\\SFX\\Footstep_1A2B3C4D.zem", 0x1A2B3C4Du},
        {L"a.b_0000beef.decoded", 0xBEEFu},
        {L"12345678.zem", 0x12345678u},
        {L"1234567.zem", 0},
        {L"Footstep_1A2B3C4D", 0},
        {L"", 0},
        {L"x_ZZZZZZZZ.zem", 0},
        {L"x_-1234567.zem", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConversionHelpers::GetConversionHashFromFileName(c.name), c.hash) << Utf8(c.name);
}

TEST(ConsistencyHashes, ValidityAndKeys)
{
    // FNV-1 seeded with the conversion hash over the time's 8 bytes, then the size's, little-endian.
    std::uint32_t expected = 0x1A2B3C4Du;
    const std::uint8_t bytes[16] = {0x78, 0x56, 0x34, 0x12, 0, 0, 0, 0, 0x39, 0x30, 0, 0, 0, 0, 0, 0};
    for (std::uint8_t byte : bytes)
        expected = (expected * 16777619u) ^ byte;
    EXPECT_EQ(Consistency::ValidityHash(0x1A2B3C4Du, 0x12345678, 12345), expected);

    EXPECT_EQ(Consistency::PathHash(CStdStr<wchar_t>(L"Footstep_1A2B3C4D.zem")), 0x709DE9DC4B29A3E1ull);
    EXPECT_EQ(Consistency::PathHash(CStdStr<wchar_t>(L"FOOTSTEP_1a2b3c4d.ZEM")), 0x709DE9DC4B29A3E1ull);
    // Only ASCII letters are lowered.
    EXPECT_NE(Consistency::PathHash(CStdStr<wchar_t>(L"\u00C9")), Consistency::PathHash(CStdStr<wchar_t>(L"\u00E9")));

    CStdStr<wchar_t> folder, name;
    Consistency::SplitPath(L"Z:\\c\\a.zem", folder, name);
    EXPECT_EQ(Utf8(folder) + "|" + Utf8(name), "Z:\\c\\|a.zem");
    Consistency::SplitPath(L"\\a.zem", folder, name);
    EXPECT_EQ(Utf8(folder) + "|" + Utf8(name), "|\\a.zem") << "the first unit is never the separator";
}

TEST_F(AudioFilesManagerTest, ConvertedFileValidity)
{
    FileAnswers file = Footstep();
    const CStdStr<wchar_t> converted = file.GetConvertedFilePath(m_pc, 0, 0);

    // A converted file without record is never valid, and has no hash.
    WriteFile("Cache/PC/SFX/Walk/Footstep_1A2B3C4D.zem", "converted");
    EXPECT_FALSE(m_pSut->IsConvertedFileValid(&file, m_pc));
    EXPECT_EQ(m_pSut->GetConvertedFileHash(converted), 0u);

    Convert(file, m_pc);
    EXPECT_TRUE(m_pSut->IsConvertedFileValid(&file, m_pc));
    EXPECT_FALSE(m_pSut->IsConvertedFileValid(file.m_original, file.m_hash + 1, converted));
    const za::FileInfo original = za::GetFileInfo(file.m_original);
    EXPECT_TRUE(m_pSut->IsConvertedFileValid(original, file.m_hash, converted));

    // The record's hash, folded with the cache version.
    std::uint32_t expected = Consistency::ValidityHash(file.m_hash, original.lastWriteTime, original.size);
    for (std::uint8_t byte : {0x44, 0, 0, 0})
        expected = (expected * 16777619u) ^ byte;
    EXPECT_EQ(m_pSut->GetConvertedFileHash(converted), expected);

    // The same name and time but another size: the original changed.
    WriteFile("Originals/SFX/Walk/Footstep.wav", "RIFF........");
    EXPECT_FALSE(m_pSut->IsConvertedFileValid(&file, m_pc));

    // Without its original a recorded converted file stays valid; without the file it is not.
    fs::remove(m_temp.Sub("Originals/SFX/Walk/Footstep.wav"));
    EXPECT_TRUE(m_pSut->IsConvertedFileValid(&file, m_pc));
    EXPECT_FALSE(m_pSut->IsConvertedFileValid(za::FileInfo{}, file.m_hash, converted));
    fs::remove(m_temp.Sub("Cache/PC/SFX/Walk/Footstep_1A2B3C4D.zem"));
    EXPECT_FALSE(m_pSut->IsConvertedFileValid(&file, m_pc));

    EXPECT_FALSE(m_pSut->IsOriginalFileValid(&file));
    EXPECT_FALSE(m_pSut->DoesOriginalFileExist(L"Walk\\Footstep.wav", AudioFileLanguages::k_uSfxId));
    WriteFile("Originals/SFX/Walk/Footstep.wav", "RIFF");
    EXPECT_TRUE(m_pSut->IsOriginalFileValid(&file));
    EXPECT_TRUE(m_pSut->DoesOriginalFileExist(L"Walk\\Footstep.wav", AudioFileLanguages::k_uSfxId));
}

TEST_F(AudioFilesManagerTest, GatheredInformationServesTheChecksOfABatch)
{
    FileAnswers file = Footstep();
    Convert(file, m_pc);
    const CStdStr<wchar_t> converted = file.GetConvertedFilePath(m_pc, 0, 0);
    WriteFile("Originals/SFX/ignored.txt", "x");

    m_pSut->OnBeforeConvertFiles();
    EXPECT_TRUE(m_pSut->GetConsistencyFiles().IsWatching());
    // Removed after gathering: the batch still sees both files as they were.
    fs::remove(m_temp.Sub("Originals/SFX/Walk/Footstep.wav"));
    fs::remove(m_temp.Sub("Cache/PC/SFX/Walk/Footstep_1A2B3C4D.zem"));
    EXPECT_NE(m_pSut->GetOriginalFileInfo(file.m_original).size, 0u);
    EXPECT_TRUE(m_pSut->IsConvertedFileValid(m_pSut->GetOriginalFileInfo(file.m_original), file.m_hash, converted));
    // Files of other kinds were not gathered: gone, they read as missing.
    fs::remove(m_temp.Sub("Originals/SFX/ignored.txt"));
    EXPECT_EQ(m_pSut->GetOriginalFileInfo(Originals() + L"SFX\\ignored.txt").size, 0u);

    m_pSut->OnAfterConvertFiles();
    EXPECT_EQ(m_pSut->GetOriginalFileInfo(file.m_original).size, 0u);
    EXPECT_FALSE(m_pSut->IsConvertedFileValid(&file, m_pc));
}

TEST_F(AudioFilesManagerTest, AddingCopiesIntoTheLanguageFolderAndTellsTheUsers)
{
    CSmartPtr<SourceObject> user;
    user.Attach(new SourceObject());
    user->SetName(L"Step");
    m_pSut->AddAudioFileUsage(AudioFileLanguages::k_uSfxId, user.Get(), L"Walk\\Step.wav");
    const CStdStr<wchar_t> source = WriteFile("import/Step.wav", "RIFFdata");
    m_notes.clear();

    // Skipping the copy does nothing at all.
    EXPECT_EQ(m_pSut->AddFile(source, L"Walk\\Step.wav", AudioFileLanguages::k_uSfxId, true, nullptr), 0);
    EXPECT_FALSE(fs::exists(m_temp.Sub("Originals/SFX/Walk/Step.wav")));
    EXPECT_TRUE(m_notes.empty());
    EXPECT_EQ(user->m_changes, 0);

    EXPECT_EQ(m_pSut->AddFile(source, L"Walk\\Step.wav", AudioFileLanguages::k_uSfxId, false, nullptr), 0);
    EXPECT_EQ(ReadFile("Originals/SFX/Walk/Step.wav"), "RIFFdata");
    EXPECT_EQ(user->m_changes, 1);
    EXPECT_EQ(m_notes, std::vector<std::string>{"SourceFileChanged Step"});

    // The file in place is its own source.
    const CStdStr<wchar_t> inPlace = Originals() + L"SFX\\Walk\\Step.wav";
    EXPECT_EQ(m_pSut->AddFile(inPlace, L"Walk\\Step.wav", AudioFileLanguages::k_uSfxId, false, nullptr), 0);
    EXPECT_EQ(user->m_changes, 2);

    // A loading user forgets its file but announces nothing.
    user->PushStateFlags(IPropertySet::State_Loading);
    m_pSut->NotifyFileReplaced(L"walk\\STEP.wav", AudioFileLanguages::k_uSfxId);
    user->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_EQ(user->m_changes, 3);
    // (Ending its load announces "Loaded".)
    EXPECT_EQ(m_notes, (std::vector<std::string>{"SourceFileChanged Step", "SourceFileChanged Step", "Loaded Step"}));

    EXPECT_EQ(m_pSut->AddFile(WriteFile("x", "") + L"missing", L"m.wav", AudioFileLanguages::k_uSfxId, false, nullptr),
              AudioFilesManager::AudioFileError_CopyFailed);
    // Names that leave the language's folder, and languages without one, are refused untouched.
    for (const wchar_t* name : {L"..\\Voices\\x.wav", L"..\\..\\x.wav", L"a\\..\\..\\x.wav"})
        EXPECT_EQ(m_pSut->AddFile(source, name, AudioFileLanguages::k_uSfxId, false, nullptr),
                  AudioFilesManager::AudioFileError_InvalidLocation)
            << Utf8(name);
    EXPECT_EQ(m_pSut->AddFile(source, L"x.wav", 12345, false, nullptr), AudioFilesManager::AudioFileError_InvalidLocation);
    EXPECT_FALSE(fs::exists(m_temp.Sub("Originals/x.wav")));
    EXPECT_FALSE(fs::exists(m_temp.Sub("x.wav")));
}

TEST_F(AudioFilesManagerTest, RemovingReportsOnlyRealFailures)
{
    AFMUIHandler handler;
    handler.Attach();
    ASSERT_EQ(m_pSut->GetUIHandler(), &handler);

    EXPECT_FALSE(m_pSut->RemoveFile(Cache() + L"PC\\SFX\\missing.zem"));
    EXPECT_TRUE(m_env.m_host.m_messages.empty());

    FileAnswers file = Footstep();
    Convert(file, m_pc);
    const CStdStr<wchar_t> converted = file.GetConvertedFilePath(m_pc, 0, 0);
    m_pSut->SaveConsistencyFiles(false, nullptr);
    EXPECT_TRUE(m_pSut->RemoveFile(converted));
    EXPECT_FALSE(fs::exists(m_temp.Sub("Cache/PC/SFX/Walk/Footstep_1A2B3C4D.zem")));
    za::Plugin::ConvertedFileInfo info;
    EXPECT_FALSE(m_pSut->GetConvertedFileInfo(converted, info)) << "the record goes with the file";
    EXPECT_EQ(m_pSut->GetConsistencyFiles().GetDirtyFolders().size(), 1u);

    // A folder with content cannot be deleted as a file.
    WriteFile("Cache/PC/SFX/busy/inside.zem", "x");
    const CStdStr<wchar_t> busy = Cache() + L"PC\\SFX\\busy";
    EXPECT_FALSE(m_pSut->RemoveFile(busy));
    EXPECT_EQ(m_env.m_host.m_messages,
              std::vector<std::string>{"Audio Files Error: Unable to delete the following file:\n" + Utf8(busy) +
                                       "\nYou will have to remove it manually."});
}

TEST_F(AudioFilesManagerTest, ConvertedFileRecords)
{
    const CStdStr<wchar_t> converted = WriteFile("Cache/PC/SFX/a_00000001.zem", "0123456789");
    za::Plugin::ConvertedFileInfo info;
    std::uint32_t dataSize = 7;
    EXPECT_EQ(m_pSut->GetConvertedFileSize(converted, dataSize), 0u);
    EXPECT_EQ(dataSize, 0u);
    EXPECT_FALSE(m_pSut->GetConvertedFileInfo(converted, info));

    // An embedded size of 0xFFFFFFFF stands for the file's own size.
    m_pSut->SetConvertedFileInfo(converted, {48000, DvChannelConfig(0x3102), 0xFFFFFFFFu}, 1, 2, 1);
    EXPECT_EQ(m_pSut->GetConvertedFileSize(converted, dataSize), 10u);
    EXPECT_EQ(dataSize, 10u);
    m_pSut->SetConvertedFileInfo(converted, {48000, DvChannelConfig(0x3102), 4}, 1, 2, 1);
    EXPECT_EQ(m_pSut->GetConvertedFileSize(converted, dataSize), 10u);
    EXPECT_EQ(dataSize, 4u);

    // A copy: later changes of the record do not reach it.
    ASSERT_TRUE(m_pSut->GetConvertedFileInfo(converted, info));
    m_pSut->ClearConvertedFileInfo(converted);
    EXPECT_EQ(info, (za::Plugin::ConvertedFileInfo{48000, DvChannelConfig(0x3102), 4}));
    EXPECT_FALSE(m_pSut->GetConvertedFileInfo(converted, info));
}

TEST_F(AudioFilesManagerTest, PrefetchSizesAreRecordedOnceKnown)
{
    StartPlugins();
    const CStdStr<wchar_t> converted = WriteFile("Cache/PC/SFX/a_00000001.zem", "x");
    FileAnswers file;
    file.m_plugin = kCodec;

    // The plug-in cannot tell: 0, not recorded, asked again next time.
    EXPECT_EQ(m_pSut->GetPrefetchSize(converted, &file, m_pc, 100), 0u);
    EXPECT_EQ(m_pSut->GetPrefetchSize(converted, &file, m_pc, 100), 0u);
    EXPECT_EQ(m_questions, 2);
    EXPECT_TRUE(m_pSut->GetConsistencyFiles().GetDirtyFolders().empty());

    m_prefetchSize = 4096;
    EXPECT_EQ(m_pSut->GetPrefetchSize(converted, &file, m_pc, 100), 4096u);
    m_prefetchSize = 1;
    EXPECT_EQ(m_pSut->GetPrefetchSize(converted, &file, m_pc, 100), 4096u);
    EXPECT_EQ(m_questions, 3) << "a recorded size is not asked for again";
    EXPECT_EQ(m_pSut->GetConsistencyFiles().GetDirtyFolders().size(), 1u);

    // A plug-in that is not a conversion plug-in, or none, gives 0 without a question.
    file.m_plugin = 0x00B70000u;
    EXPECT_EQ(m_pSut->GetPrefetchSize(converted, &file, m_pc, 200), 0u);
    EXPECT_EQ(m_pSut->GetPrefetchSize(converted, nullptr, m_pc, 200), 0u);
    EXPECT_EQ(m_questions, 3);

    // The source's "PreFetchLength" is read with its sign.
    CSmartPtr<SourceObject> source;
    source.Attach(new SourceObject());
    source->m_preFetchLength = -2;
    file.m_plugin = kCodec;
    m_prefetchSize = 9;
    EXPECT_EQ(m_pSut->GetPrefetchSize(converted, source.Get(), &file, m_pc), 9u);
    std::lock_guard<Consistency::Lock> lock(m_pSut->GetConsistencyFiles().GetLock());
    const Consistency::FileRecord* pRecord = m_pSut->GetConsistencyFiles().FindRecord(converted);
    ASSERT_NE(pRecord, nullptr);
    EXPECT_EQ(pRecord->m_prefetch,
              (std::vector<Consistency::PrefetchEntry>{{100, 4096}, {0xFFFFFFFEu, 9}}));
}

TEST_F(AudioFilesManagerTest, LoadedAndPostCloseDriveTheWatcherAndTheMediaIds)
{
    // A consistency file left by an earlier session.
    FileAnswers file = Footstep();
    Convert(file, m_pc);
    m_pSut->SaveConsistencyFiles(false, nullptr);
    m_pSut->ResetConsistencyFiles();

    NotifyData loaded(NotifyHelper::rosLoaded);
    m_pNotify->Notify(NotifyHelper::rosProject, &loaded);
    EXPECT_TRUE(m_pSut->IsEnabled());
    EXPECT_TRUE(m_pSut->GetConsistencyFiles().IsWatching());
    EXPECT_TRUE(m_pSut->IsConvertedFileValid(&file, m_pc));

    CSmartPtr<SourceObject> user;
    user.Attach(new SourceObject());
    m_pSut->AddAudioFileUsage(AudioFileLanguages::k_uSfxId, user.Get(), L"a.wav");
    NotifyData closed(NotifyHelper::rosPost_Close);
    m_pNotify->Notify(NotifyHelper::rosProject, &closed);
    EXPECT_FALSE(m_pSut->IsEnabled());
    EXPECT_FALSE(m_pSut->GetConsistencyFiles().IsWatching());
    EXPECT_TRUE(m_pSut->GetLanguages().empty());

    // Without the watch flag a load does not watch.
    m_pSut->SetWatchCache(false);
    m_pNotify->Notify(NotifyHelper::rosProject, &loaded);
    EXPECT_FALSE(m_pSut->GetConsistencyFiles().IsWatching());
}

TEST_F(AudioFilesManagerTest, CleanUpsRunAgainstTheService)
{
    // No source of the project uses anything: every converted file goes, the records stay.
    WriteFile("Cache/PC/SFX/orphan_00000001.zem", "x");
    WriteFile("Cache/Mac/SFX/sub/orphan_00000002.zmid", "x");
    const CStdStr<wchar_t> kept = WriteFile("Cache/PC/SFX/kept_00000003.zem", "x");
    m_pSut->SetConvertedFileInfo(kept, {}, 1, 2, 3);
    m_pSut->SaveConsistencyFiles(false, nullptr);
    m_pSut->RemoveUnusedFiles(nullptr);
    EXPECT_FALSE(fs::exists(m_temp.Sub("Cache/PC/SFX/orphan_00000001.zem")));
    EXPECT_FALSE(fs::exists(m_temp.Sub("Cache/Mac/SFX/sub/orphan_00000002.zmid")));
    EXPECT_FALSE(fs::exists(m_temp.Sub("Cache/PC/SFX/kept_00000003.zem")));
    // Its record went with it, and the consistency file was saved.
    EXPECT_EQ(ReadFile("Cache/PC/SFX/Zorrin.dat").size(), 4u);
    EXPECT_TRUE(m_pSut->GetConsistencyFiles().GetDirtyFolders().empty());
}

TEST_F(AudioFilesManagerTest, DeletingAllConvertedFilesAnnouncesTheChange)
{
    FileAnswers file = Footstep();
    Convert(file, m_pc);
    WriteFile("Cache/Mac/SFX/b_00000001.zem", "x");
    WriteFile("Cache/CacheVersion", "D\0\0\0");
    m_pSut->DeleteAllConvertedFiles(false, false, nullptr);
    EXPECT_FALSE(fs::exists(m_temp.Sub("Cache/PC/SFX/Walk/Footstep_1A2B3C4D.zem")));
    EXPECT_FALSE(fs::exists(m_temp.Sub("Cache/Mac/SFX/b_00000001.zem")));
    EXPECT_TRUE(fs::exists(m_temp.Sub("Cache/CacheVersion")));
    EXPECT_EQ(m_projectEvents, std::vector<std::string>{"CacheChanged"});
    EXPECT_FALSE(m_pSut->IsConvertedFileValid(&file, m_pc));
}

TEST_F(AudioFilesManagerTest, ServedAsService115AndItsLanguageFolders)
{
    const ServiceFactoryTable& table = ServiceProvider::GetCoreFactoryTable();
    ASSERT_EQ(table.count(ServiceId::AudioFilesManager), 1u);
    m_pSut->Term();
    m_pSut->Destroy();
    IServiceBase* pService = table.at(ServiceId::AudioFilesManager)();
    m_pSut = dynamic_cast<AudioFilesManager*>(pService);
    ASSERT_NE(m_pSut, nullptr);
    EXPECT_EQ(AudioFilesManager::m_pInstance, m_pSut);
    EXPECT_EQ(MediaIdManager::Get(), m_pSut);
    m_pSut->Init();
    // The project reaches the language folders through the service.
    EXPECT_NE(dynamic_cast<IAudioFilesFinder*>(pService), nullptr);
    EXPECT_TRUE(m_pSut->AddLanguageFolder(L"French"));
    EXPECT_TRUE(fs::is_directory(m_temp.Sub("Originals/Voices/French")));

    // What the originals analyzer filters with.
    EXPECT_EQ(AudioFilesManager::s_csOriginalFileExts.count(L".WAV"), 1u);
    EXPECT_EQ(AudioFilesManager::s_csOriginalFileExts.count(L".mid"), 1u);
    EXPECT_EQ(AudioFilesManager::s_csOriginalFileExts.count(L".caf"), 0u);
}
} // namespace
