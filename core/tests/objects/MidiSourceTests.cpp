// The MIDI file source: duration, tempo and conversion hash read from its file's header, read
// once per path, the file's registration with the media ids, and the undo of a file change.
#include <gtest/gtest.h>

#include "audiofiles/AudioFilesTestSupport.h"
#include "core/objects/media/MidiHelpers.h"
#include "core/objects/media/ZMidiSource.h"
#include "core/repository/undo/UndoMgr.h"

namespace
{
using Bytes = std::string;

Bytes MidiBigEndian(std::uint32_t in_value, int in_bytes)
{
    Bytes bytes;
    for (int i = in_bytes - 1; i >= 0; --i)
        bytes += static_cast<char>((in_value >> (8 * i)) & 0xFF);
    return bytes;
}

// A format-0 file: a tempo event at 0, then the end of the track after in_ticks (below 128).
Bytes MidiFile(std::uint16_t in_division, std::uint32_t in_microsPerBeat, std::uint8_t in_ticksLow,
               std::uint8_t in_ticksHigh)
{
    Bytes track = Bytes("\x00\xFF\x51\x03", 4) + MidiBigEndian(in_microsPerBeat, 3);
    // A two-byte delta: in_ticksHigh * 128 + in_ticksLow ticks, then the end of the track.
    track += static_cast<char>(0x80 | in_ticksHigh);
    track += static_cast<char>(in_ticksLow);
    track += Bytes("\xFF\x2F\x00", 3);
    return "MThd" + MidiBigEndian(6, 4) + MidiBigEndian(0, 2) + MidiBigEndian(1, 2) + MidiBigEndian(in_division, 2) +
           "MTrk" + MidiBigEndian(static_cast<std::uint32_t>(track.size()), 4) + track;
}

// Division 480, tempo 120, 1920 ticks (15 * 128).
const Bytes kTwoSeconds = MidiFile(480, 500000, 0, 15);

class MidiSourceTest : public aftest::AudioFilesFixture, public IHierarchyTempo
{
protected:
    MidiSourceTest()
    {
        UndoMgr::Hooks hooks;
        hooks.tickCount = [this] { return m_uNow += 1000; };
        m_pUndo = new UndoMgr(hooks);
        m_source.Attach(dynamic_cast<ZMidiSource*>(m_pRepository->CreateObject(ZObjectType_MidiFileSource, 0, GUID{}, 0)));
    }
    ~MidiSourceTest() override
    {
        m_source = nullptr;
        m_pUndo->Destroy();
    }
    double GetHierarchyTempo(const IZObject*) const override { return m_tempo; }

    bool Used(const wchar_t* in_pszName) const
    {
        return MediaIdManager::Get()->IsAudioFileUsed(in_pszName, AudioFileLanguages::k_uSfxId);
    }

    CSmartPtr<ZMidiSource> m_source;
    UndoMgr* m_pUndo = nullptr;
    std::uint32_t m_uNow = 0;
    double m_tempo = 0.0;
    KernelSeam<IHierarchyTempo>::Scoped m_tempoSeam{*this};
};

TEST_F(MidiSourceTest, DurationAndTempoComeFromTheFileAndTheHierarchy)
{
    WriteFile("Originals/SFX/m.mid", kTwoSeconds);
    ASSERT_TRUE(m_source->SetSourceFile(L"m.mid", true));
    EXPECT_EQ(ktest::Utf8(m_source->GetName()), "m");

    EXPECT_DOUBLE_EQ(m_source->GetFileDuration(), 2000.0);
    EXPECT_DOUBLE_EQ(m_source->GetTempo(), 120.0);
    m_tempo = 60.0;
    EXPECT_DOUBLE_EQ(m_source->GetFileDuration(), 4000.0);
    EXPECT_DOUBLE_EQ(m_source->GetDurationAtTempo(0.0), 2000.0) << "0 is the file's own tempo";
    EXPECT_DOUBLE_EQ(m_source->GetTempo(), 60.0);
    EXPECT_DOUBLE_EQ(m_source->GetFileTempo(), 120.0);
    double min = 0.0, max = 0.0;
    EXPECT_TRUE(m_source->GetDurationRange(min, max));
    EXPECT_DOUBLE_EQ(min, 4000.0);
    EXPECT_DOUBLE_EQ(max, 4000.0);

    DvMidiFile file;
    DvMidiInfo info;
    ASSERT_TRUE(m_source->OpenFile(file));
    ASSERT_EQ(file.Validate(), DV_Success);
    ASSERT_TRUE(file.GetMidiInfo(info));
    std::uint32_t hash = 0;
    m_source->GetConversionHash(m_pc, hash);
    EXPECT_EQ(hash, ZMidiSource::HashMidiInfo(info));
    EXPECT_NE(hash, 0u);
    EXPECT_EQ(m_source->GetConversionPluginId(m_pc), 0xFFFFFFFFu);
    EXPECT_EQ(m_source->GetConversionPluginId(m_mac), 0xFFFFFFFFu);
    EXPECT_EQ(m_source->GetAudioFileType(), 1u);
}

TEST_F(MidiSourceTest, HashAndDurationOfHeaderValues)
{
    EXPECT_EQ(ZMidiSource::HashMidiInfo({true, 120.0, 480, 0, 1920}), 0xD151AD3Du);
    EXPECT_EQ(ZMidiSource::HashMidiInfo({false, 120.0, 480, 0, 1920}), 0u);
    struct Case
    {
        DvMidiInfo info;
        double tempo;
        double expected;
    } cases[] = {
        {{true, 120.0, 480, 0, 1920}, 0.0, 2000.0},
        {{true, 120.0, 480, 0, 1920}, 240.0, 1000.0},
        {{true, 120.0, 0, 0, 1920}, 0.0, 0.0},   // division 0: no infinity
        {{true, 0.0, 480, 0, 1920}, 0.0, 0.0},   // no tempo anywhere: no infinity
        {{true, 0.0, 0, 0, 0}, 0.0, 0.0},        // no NaN either
        {{false, 120.0, 480, 0, 1920}, 0.0, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZMidiSource::DurationOf(c.info, c.tempo), c.expected) << c.info.uDivision << " " << c.tempo;
}

TEST_F(MidiSourceTest, AFileThatDoesNotValidateIsReadOnceUntilInvalidated)
{
    WriteFile("Originals/SFX/bad.mid", "MThd");
    ASSERT_TRUE(m_source->SetSourceFile(L"bad.mid", true));
    std::uint32_t hash = 7;
    m_source->GetConversionHash(m_pc, hash);
    EXPECT_EQ(hash, 0u);
    EXPECT_EQ(m_source->GetFileDuration(), 0.0);
    EXPECT_EQ(m_source->GetTempo(), 0.0);
    EXPECT_EQ(m_source->GetFileTempo(), 0.0);

    WriteFile("Originals/SFX/bad.mid", kTwoSeconds);
    EXPECT_EQ(m_source->GetFileDuration(), 0.0) << "not reopened";
    m_source->InvalidateFileInformation();
    EXPECT_DOUBLE_EQ(m_source->GetFileDuration(), 2000.0);
}

TEST_F(MidiSourceTest, TheFileIsReadFromTheFolderOfTheSourcesLanguage)
{
    CSmartPtr<IZObject> french = Language(L"French");
    ASSERT_TRUE(m_project->AddLanguage(french.Get()));
    ASSERT_TRUE(m_source->SetLanguageID(french->GetShortId(true)));
    WriteFile("Originals/Voices/French/v.mid", kTwoSeconds);
    WriteFile("Originals/SFX/v.mid", "MThd");
    ASSERT_TRUE(m_source->SetSourceFile(L"v.mid", true));
    EXPECT_DOUBLE_EQ(m_source->GetFileDuration(), 2000.0);
    EXPECT_EQ(m_source->GetOriginalRelativePath(), CStdStr<wchar_t>(L"Voices\\French\\v.mid"));
}

TEST_F(MidiSourceTest, ChangingTheFileRegistersItAndRecordsUndoOnlyWhenOneWasReleased)
{
    ASSERT_TRUE(m_source->SetSourceFile(L"a.mid", true));
    EXPECT_TRUE(Used(L"a.mid"));
    EXPECT_TRUE(m_source->HasFileUsage());
    std::vector<std::string> names = ktest::UndoNamesOf(*m_pUndo);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Change Source File"), 0) << "no previous file";
    const std::size_t steps = names.size();

    EXPECT_TRUE(m_source->SetSourceFile(L"A.MID", true)) << "the same file";
    EXPECT_EQ(ktest::UndoNamesOf(*m_pUndo).size(), steps);

    ASSERT_TRUE(m_source->SetSourceFile(L"sub\\b.mid", true));
    EXPECT_FALSE(Used(L"a.mid"));
    EXPECT_TRUE(Used(L"sub\\b.mid"));
    names = ktest::UndoNamesOf(*m_pUndo);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "Change Source File") << "the newest step";

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(m_source->GetSourceFilePath(), CStdStr<wchar_t>(L"a.mid"));
    EXPECT_TRUE(Used(L"a.mid"));
}

TEST_F(MidiSourceTest, PathsThatLeaveTheOriginalsFolderAreRefused)
{
    ASSERT_TRUE(m_source->SetSourceFile(L"keep.mid", true));
    for (const wchar_t* path : {L"..\\x.mid", L"C:\\x.mid", L"\\x.mid", L"a\\..\\..\\x.mid"})
    {
        EXPECT_FALSE(m_source->SetSourceFile(path, true)) << ktest::Utf8(path);
        EXPECT_EQ(m_source->GetSourceFilePath(), CStdStr<wchar_t>(L"keep.mid"));
    }
}

TEST_F(MidiSourceTest, DeleteReleasesTheFileAndCopiesShareIt)
{
    ASSERT_TRUE(m_source->SetSourceFile(L"c.mid", true));
    CSmartPtr<IZObject> copy;
    copy.Attach(m_pRepository->CopyObject(m_source.Get(), 0, false, GUID{}, 0, 0, false));
    ASSERT_TRUE(copy);
    auto* pCopy = dynamic_cast<ZMidiSource*>(copy.Get());
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->GetSourceFilePath(), CStdStr<wchar_t>(L"c.mid"));
    EXPECT_TRUE(pCopy->HasFileUsage());

    m_notes.clear();
    EXPECT_TRUE(m_source->Delete());
    EXPECT_TRUE(Used(L"c.mid")) << "the copy still uses it";
    EXPECT_NE(std::find(m_notes.begin(), m_notes.end(), "SourceFileRemoved c"), m_notes.end());
    EXPECT_TRUE(copy->Delete());
    EXPECT_FALSE(Used(L"c.mid"));
}
} // namespace
