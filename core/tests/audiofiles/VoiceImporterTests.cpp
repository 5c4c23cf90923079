// The voice importer: rows of a tab-separated list become voice sounds with one source each, in
// the project's default language, grouped in random containers; refused rows are reported and
// skipped; the import clears the undo history.
#include <gtest/gtest.h>

#include "core/audiofiles/VoiceImporter.h"
#include "core/objects/media/IZSound.h"
#include "core/objects/media/ZAudioSource.h"
#include "media/AudioSourceTestSupport.h"

namespace
{
using namespace srctest;

class VoiceProgress final : public IProgress
{
public:
    void SetCurrentOperationName(const wchar_t*) override {}
    void ClearCurrentOperationName() override {}
    void SetRange(std::uint32_t, std::uint32_t) override {}
    void NotifyProgress(std::uint32_t in_uPosition) override { m_positions.push_back(in_uPosition); }
    bool IsCancelled() override { return m_positions.size() >= m_cancelAfter; }
    void ErrorMessage(const wchar_t* in_szMessage, int in_iSeverity) override
    {
        m_messages.push_back(Utf8(in_szMessage) + " | " + std::to_string(in_iSeverity));
    }
    std::vector<std::uint32_t> m_positions;
    std::vector<std::string> m_messages;
    std::size_t m_cancelAfter = 1000;
};

class VoiceImportTest : public SourceFixture
{
protected:
    VoiceImportTest()
    {
        m_classes.Declare(mtest::ClassIdOf<ZObjectType_Sound>(),
                          R"(<Property Name="IsVoice" Type="bool"><DefaultValue>false</DefaultValue></Property>)");
        m_classes.Declare(mtest::ClassIdOf<ZObjectType_RandomSequenceContainer>(),
                          R"(<Property Name="RandomOrSequence" Type="int16"><DefaultValue>1</DefaultValue></Property>)");
        m_english = Language(L"English(US)");
        m_project->AddLanguage(m_english.Get());
        m_project->SetDefaultLanguage(m_english->GetShortId(false), false);
        m_destination = CreateWorkUnit(L"Voices");
        m_descriptor.m_headerLines = 1;
        m_descriptor.m_columns = {{VoiceImporter::Column_Filename, 0}, {VoiceImporter::Column_RandomContainerName, 1},
                                  {VoiceImporter::Column_SoundVoiceNote, 2}, {VoiceImporter::Column_AudioSourceNote, 3}};
        m_descriptor.m_destination = m_destination->GetGuid();
    }
    ~VoiceImportTest() override
    {
        if (m_destination)
            m_destination->DeleteAllChildren();
    }

    VoiceImporter::ImportationResult Import(const std::string& in_text)
    {
        m_descriptor.m_filePath = WriteFile("voices.txt", in_text);
        VoiceImporter importer(&m_progress);
        return importer.ImportFile(m_descriptor);
    }

    // Names below the destination, "container/sound/source", in child order.
    std::vector<std::string> Tree() const
    {
        std::vector<std::string> lines;
        std::function<void(const IZObject*, const std::string&)> walk = [&](const IZObject* in_pObject,
                                                                           const std::string& in_prefix) {
            for (IZObject* pChild : in_pObject->GetChildList())
            {
                const std::string name = in_prefix + Utf8(pChild->GetName());
                if (pChild->GetChildCount() == 0)
                    lines.push_back(name);
                walk(pChild, name + "/");
            }
        };
        walk(m_destination.Get(), "");
        return lines;
    }

    CSmartPtr<IZObject> m_english;
    CSmartPtr<IZObject> m_destination;
    VoiceImporter::ImportationDescriptor m_descriptor;
    VoiceProgress m_progress;
};

TEST_F(VoiceImportTest, RowsBecomeVoiceSoundsInRandomContainers)
{
    ASSERT_EQ(Import("File\tContainer\tSound note\tSource note\n"
                     "Hello/line01.wav\tGreetings\tsay it warmly\tstudio A\n"
                     "\t\t\t\n"
                     "\\line02\tGreetings\n"
                     "line03.WAV\n"),
              VoiceImporter::Success);
    EXPECT_EQ(Tree(), (std::vector<std::string>{"Greetings/line01/line01", "Greetings/line02/line02", "line03/line03"}));
    EXPECT_TRUE(m_progress.m_messages.empty());
    EXPECT_EQ(m_progress.m_positions, (std::vector<std::uint32_t>{1, 2, 3, 4}));

    IZObject* pContainer = m_destination->GetChildList().at(0);
    EXPECT_EQ(pContainer->GetType(), ZObjectType_RandomSequenceContainer);
    IZObject* pSound = pContainer->GetChildList().at(0);
    EXPECT_TRUE(dynamic_cast<IZSound*>(pSound)->IsVoice());
    EXPECT_EQ(Utf8(pSound->GetNotes()), "say it warmly");
    auto* pSource = dynamic_cast<ZAudioSource*>(pSound->GetChildList().at(0));
    ASSERT_TRUE(pSource);
    EXPECT_EQ(Utf8(pSource->GetStoredPath()), "Hello\\line01.wav");
    EXPECT_EQ(Utf8(pSource->GetNotes()), "studio A");
    EXPECT_EQ(pSource->GetLanguageID(), m_english->GetShortId(false));
    EXPECT_EQ(Utf8(pSource->GetOriginalFilePath()),
              Utf8(Originals() + L"Voices\\English(US)\\Hello\\line01.wav"));

    // A second import reuses the random container and knows the files of the first.
    ASSERT_EQ(Import("File\tContainer\n"
                     "Bye/line04\tgreetings\n"
                     "hello\\LINE01\tGreetings\n"),
              VoiceImporter::Success);
    EXPECT_EQ(Tree(), (std::vector<std::string>{"Greetings/line01/line01", "Greetings/line02/line02",
                                                "Greetings/line04/line04", "line03/line03"}));
    EXPECT_EQ(m_progress.m_messages, std::vector<std::string>{"Row 3 : The filename already exists | 1"});
}

TEST_F(VoiceImportTest, RefusedRowsAreReportedAndSkipped)
{
    ASSERT_EQ(Import("File\tContainer\n"
                     "a.wav\n"
                     "a.wav\n"
                     "\tNo file\n"
                     "100%.wav\n"
                     "b\tBad.Name\n"
                     "..\\..\\c.wav\n"
                     "C:\\d.wav\n"
                     "e\\..\\..\\f.wav\n"
                     "g.wav\n"),
              VoiceImporter::Success);
    EXPECT_EQ(Tree(), (std::vector<std::string>{"a/a", "g/g"}));
    const std::string characters = ":<>*?\"\\/|.%";
    EXPECT_EQ(m_progress.m_messages,
              (std::vector<std::string>{
                  "Row 3 : The filename already exists | 1",
                  "Row 4 : The filename information is missing | 1",
                  "Row 5 : The filename cannot contain any of the following characters: " + characters + " | 1",
                  "Row 6 : The random container name cannot contain any of the following characters: " + characters +
                      " | 1",
                  "Row 7 : The filename must name a file inside the language folder | 1",
                  "Row 8 : The filename must name a file inside the language folder | 1",
                  "Row 9 : The filename must name a file inside the language folder | 1",
              }));
}

TEST_F(VoiceImportTest, OnlyARandomContainerGroupsTheSounds)
{
    CSmartPtr<IZObject> sequence = Create(ZObjectType_RandomSequenceContainer, L"Greetings");
    sequence->SetValue(PropertyDescriptor(GUID{}, ROString("RandomOrSequence")), za::Variant(std::int16_t(0)));
    m_destination->AddChild(sequence.Get());
    ASSERT_EQ(Import("File\tContainer\nline01\tgreetings\n"), VoiceImporter::Success);
    EXPECT_EQ(Tree(), (std::vector<std::string>{"Greetings", "line01/line01"}));
}

TEST_F(VoiceImportTest, NothingToImportChangesNothing)
{
    m_source->SetName(L"Renamed");
    const std::vector<std::string> history = UndoNames();
    ASSERT_FALSE(history.empty());
    m_descriptor.m_filePath = Wide(m_temp.Sub("none.txt"));
    VoiceImporter importer(&m_progress);
    EXPECT_EQ(importer.ImportFile(m_descriptor), VoiceImporter::CannotOpenFile);
    EXPECT_EQ(Import(""), VoiceImporter::EmptyFile);
    m_descriptor.m_columns.erase(VoiceImporter::Column_Filename);
    EXPECT_EQ(Import("File\nline01\n"), VoiceImporter::FilenameColumnMissing);
    EXPECT_EQ(UndoNames(), history) << "the undo history is kept";
    EXPECT_TRUE(Tree().empty());

    // An import clears it, and records nothing of its own.
    m_descriptor.m_columns[VoiceImporter::Column_Filename] = 0;
    EXPECT_EQ(Import("File\nline01\n"), VoiceImporter::Success);
    EXPECT_TRUE(UndoNames().empty());
    EXPECT_TRUE(m_pUndo->IsRecording());
}

TEST_F(VoiceImportTest, CancellingStopsAfterTheCurrentRow)
{
    m_progress.m_cancelAfter = 2;
    m_descriptor.m_headerLines = 0;
    EXPECT_EQ(Import("\xEF\xBB\xBFline01\nline02\nline03\n"), VoiceImporter::Success);
    EXPECT_EQ(Tree(), (std::vector<std::string>{"line01/line01", "line02/line02"}));
    EXPECT_EQ(VoiceImporter::ProcessFilePath(L"\\/a/b.c.wav"), L"a\\b.c");
}
} // namespace
