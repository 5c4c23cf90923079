// A source's language: set by project name, by id or by a rename, each one recorded step that
// the parent announces; unknown names are refused outside loading and become project languages
// while loading, unless they cannot be folder names.
#include "common/ProjectTestDoubles.h"
#include "core/objects/media/IAudioSourceBase.h"

namespace
{
using namespace ptest;

constexpr std::uint32_t kSourceSfx = 0x17705D3Eu;

class SourceLanguageTest : public ProjectFixture
{
protected:
    using Source = TestSource<ZObjectType_AudioFileSource>;

    SourceLanguageTest()
    {
        m_pNotify->Register(ZObjNotify::Channel(), NotifyHandler(this, &SourceLanguageTest::OnLanguage));
        m_parent = Make(L"Sound");
        m_source = Make(L"Voice");
        m_source->SetParent(m_parent.Get(), false);
        CSmartPtr<IZObject> english = Language(L"English");
        EXPECT_TRUE(m_project->AddLanguage(english.Get()));
        m_english = english->GetShortId(true);
    }
    ~SourceLanguageTest() override { m_source->SetParent(nullptr, false); }

    CSmartPtr<Source> Make(const wchar_t* in_pszName)
    {
        CSmartPtr<Source> source;
        source.Attach(new Source());
        source->SetGuid(za::CreateGuid());
        source->SetName(in_pszName);
        m_pRepository->RegisterObject(source.Get());
        return source;
    }
    void OnLanguage(CNotifyItemBase* in_pItem)
    {
        if (const auto* pParam = dynamic_cast<const ZObjNotify::ZLanguageChangedParam*>(in_pItem->GetPayload()))
            m_changes.push_back(std::string(in_pItem->GetName().c_str()) + " " + Utf8(pParam->m_pObject->GetName()) +
                                " " + std::to_string(pParam->m_previousLanguage) + ">" +
                                std::to_string(pParam->m_newLanguage));
    }
    std::string Change(const char* in_szEvent, std::uint32_t in_from, std::uint32_t in_to) const
    {
        return std::string(in_szEvent) + " Sound " + std::to_string(in_from) + ">" + std::to_string(in_to);
    }

    ktest::TestUndoMgr m_undo;
    CSmartPtr<Source> m_parent;
    CSmartPtr<Source> m_source;
    std::uint32_t m_english = 0;
    std::vector<std::string> m_changes;
};
} // namespace

TEST_F(SourceLanguageTest, StartsInSoundEffectsAndTakesAProjectLanguageByNameOnce)
{
    EXPECT_EQ(m_source->GetLanguageID(), kSourceSfx);
    EXPECT_EQ(Utf8(m_source->GetLanguageName()), "SFX");

    EXPECT_TRUE(m_source->SetLanguage(L"english"));
    EXPECT_EQ(m_source->GetLanguageID(), m_english);
    EXPECT_EQ(Utf8(m_source->GetLanguageName()), "english");
    EXPECT_EQ(m_undo.m_events, std::vector<std::string>{"Change Language of Voice"});
    EXPECT_EQ(m_changes, std::vector<std::string>{Change("SourceLanguageChanged", kSourceSfx, m_english)});

    EXPECT_TRUE(m_source->SetLanguage(L"English"));
    EXPECT_EQ(m_undo.m_events.size(), 1u);
    EXPECT_EQ(m_changes.size(), 1u);
}

TEST_F(SourceLanguageTest, AnUnknownNameOutsideLoadingChangesNothing)
{
    EXPECT_FALSE(m_source->SetLanguage(L"Klingon"));
    EXPECT_EQ(m_source->GetLanguageID(), kSourceSfx);
    EXPECT_TRUE(m_undo.m_events.empty());
    EXPECT_TRUE(m_changes.empty());
    EXPECT_EQ(m_project->GetLanguageID(L"Klingon"), 0u);
}

TEST_F(SourceLanguageTest, AnUnknownNameWhileLoadingBecomesAProjectLanguage)
{
    m_undo.m_bRecording = false;
    m_source->PushStateFlags(IPropertySet::State_Loading);
    EXPECT_TRUE(m_source->SetLanguage(L"Klingon"));
    m_source->PopStateFlags(IPropertySet::State_Loading);
    const std::uint32_t klingon = m_project->GetLanguageID(L"Klingon");
    EXPECT_NE(klingon, 0u);
    EXPECT_EQ(m_source->GetLanguageID(), klingon);
    EXPECT_EQ(m_env.m_logger.m_lines,
              std::vector<std::string>{"The source '\\Sound\\Voice' uses the language 'Klingon', which is not one of the "
                                       "project languages.  The language has been added."});
}

TEST_F(SourceLanguageTest, ANameThatCannotBeAFolderIsRefusedWhileLoading)
{
    const std::size_t languages = m_project->GetLanguages().size();
    m_source->PushStateFlags(IPropertySet::State_Loading);
    for (const wchar_t* pszName : {L"../Voices", L"a/b", L"a\\b", L"C:", L"..", L"Bad\x01", L""})
    {
        EXPECT_FALSE(m_source->SetLanguage(pszName)) << Utf8(pszName);
        EXPECT_EQ(m_source->GetLanguageID(), kSourceSfx);
    }
    m_source->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_EQ(m_project->GetLanguages().size(), languages);
    ASSERT_EQ(m_env.m_logger.m_lines.size(), 7u);
    EXPECT_EQ(m_env.m_logger.m_lines[0], "The source '\\Sound\\Voice' uses the language '../Voices', whose name cannot be a "
                                         "folder name.  The source keeps the language 'SFX'.");
}

TEST_F(SourceLanguageTest, IdsAreSetOrRenamedWithTheirNamesAndCopiesTakeThemUnrecorded)
{
    EXPECT_TRUE(m_source->RenameLanguageID(m_english));
    EXPECT_EQ(Utf8(m_source->GetLanguageName()), "English");
    EXPECT_TRUE(m_source->SetLanguageID(kSourceSfx));
    EXPECT_EQ(Utf8(m_source->GetLanguageName()), "SFX");
    EXPECT_TRUE(m_source->SetLanguageID(kSourceSfx));
    EXPECT_EQ(m_changes, (std::vector<std::string>{Change("SourceLanguageRenamed", kSourceSfx, m_english),
                                                   Change("SourceLanguageChanged", m_english, kSourceSfx)}));
    EXPECT_EQ(m_undo.m_events.size(), 2u);

    m_source->SetLanguageID(m_english);
    m_undo.m_events.clear();
    CSmartPtr<Source> copy = Make(L"Copy");
    EXPECT_TRUE(m_source->CopyTo(copy.Get(), false));
    EXPECT_EQ(copy->GetLanguageID(), m_english);
    EXPECT_TRUE(m_undo.m_events.empty());
}
