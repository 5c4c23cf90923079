// The project's languages: order, folders, sources, the default language and the reorder undo.
#include "common/ProjectTestDoubles.h"
#include "core/repository/undo/ReorderProjectLanguagesUndo.h"

namespace
{
using namespace ptest;

constexpr std::uint32_t kSfx = 393239870u;

class ProjectLanguageTest : public ProjectFixture
{
protected:
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& language : m_project->GetLanguages())
            names.push_back(Utf8(language->GetName()));
        return names;
    }
    std::uint32_t Id(const wchar_t* in_pszName) const { return m_project->GetLanguageID(in_pszName); }
    CSmartPtr<IZObject> Add(const wchar_t* in_pszName)
    {
        CSmartPtr<IZObject> language = Language(in_pszName);
        EXPECT_TRUE(m_project->AddLanguage(language.Get()));
        return language;
    }
    template <ZObjectType Type>
    CSmartPtr<TestSource<Type>> Source(std::uint32_t in_languageId)
    {
        CSmartPtr<TestSource<Type>> source;
        source.Attach(new TestSource<Type>());
        source->SetLanguageId(in_languageId);
        source->SetGuid(za::CreateGuid());
        m_pRepository->RegisterObject(source.Get());
        return source;
    }
};

TEST_F(ProjectLanguageTest, AddInsertsByNameAfterEqualNames)
{
    Add(L"English");
    Add(L"French");
    Add(L"german");
    CSmartPtr<IZObject> second = Add(L"French");
    EXPECT_EQ(Names(), (std::vector<std::string>{"English", "French", "French", "german"}));
    EXPECT_EQ(m_project->GetLanguages()[2].Get(), second.Get());
    EXPECT_EQ(m_finder.m_calls, (std::vector<std::string>{"add English", "add French", "add german", "add French"}));
    EXPECT_EQ(m_settings.back(), "LanguageAdded " + std::to_string(Id(L"French")) + " 0");
}

TEST_F(ProjectLanguageTest, LoadingMakesNoFolderAndRefusedFoldersAddNothing)
{
    m_project->PushStateFlags(IPropertySet::State_Loading);
    Add(L"English");
    m_project->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_TRUE(m_finder.m_calls.empty());
    EXPECT_EQ(m_settings.size(), 1u);

    m_finder.m_bRefuse = true;
    EXPECT_FALSE(m_project->AddLanguage(Language(L"French").Get()));
    EXPECT_EQ(Names(), std::vector<std::string>{"English"});
}

TEST_F(ProjectLanguageTest, NamesThatAreNotOneFolderNameTouchNoDisk)
{
    Add(L"English");
    for (const wchar_t* pszName : {L"..", L"a\\b", L"a/b", L"c:x", L"tab\t"})
    {
        EXPECT_FALSE(m_project->AddLanguage(Language(pszName).Get()));
        EXPECT_FALSE(m_project->RenameLanguage(Id(L"English"), pszName));
    }
    EXPECT_EQ(m_finder.m_calls, std::vector<std::string>{"add English"});
    EXPECT_EQ(Names(), std::vector<std::string>{"English"});
}

TEST_F(ProjectLanguageTest, InternalLanguagesCannotBeRenamedOrRemoved)
{
    m_project->PushStateFlags(IPropertySet::State_Loading);
    Add(L"SFX");
    m_project->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_EQ(Id(L"SFX"), kSfx);
    EXPECT_FALSE(m_project->RenameLanguage(kSfx, L"Effects"));
    EXPECT_FALSE(m_project->RemoveLanguage(kSfx));
    EXPECT_FALSE(m_project->RemoveLanguage(0));
    EXPECT_EQ(Names(), std::vector<std::string>{"SFX"});
    EXPECT_TRUE(m_finder.m_calls.empty());
}

TEST_F(ProjectLanguageTest, RenameMovesSourcesAndKeepsTheDefaultThenRenamesTheFolder)
{
    Add(L"English");
    const std::uint32_t english = Id(L"English");
    m_project->SetDefaultLanguage(english, true);
    auto source = Source<ZObjectType_AudioFileSource>(english);
    auto external = Source<ZObjectType_ExternalSource>(english);
    m_settings.clear();
    m_finder.m_calls.clear();

    EXPECT_TRUE(m_project->RenameLanguage(english, L"British"));
    const std::uint32_t british = Id(L"British");
    EXPECT_NE(british, english);
    EXPECT_EQ(m_project->GetDefaultLanguage(), british);
    EXPECT_EQ(source->GetLanguageID(), british);
    EXPECT_EQ(external->GetLanguageID(), british);
    EXPECT_EQ(m_finder.m_calls, std::vector<std::string>{"rename English British"});
    EXPECT_EQ(m_settings, std::vector<std::string>{"LanguageRenamed " + std::to_string(english) + " " +
                                                   std::to_string(british)});
}

TEST_F(ProjectLanguageTest, ARefusedFolderRenamePutsLanguageAndSourcesBack)
{
    CSmartPtr<IZObject> language = Add(L"English");
    const std::uint32_t english = Id(L"English");
    m_project->SetDefaultLanguage(english, false);
    auto source = Source<ZObjectType_SourcePlugin>(english);
    m_finder.m_bRefuse = true;
    EXPECT_FALSE(m_project->RenameLanguage(english, L"British"));
    EXPECT_EQ(Utf8(language->GetName()), "English");
    EXPECT_EQ(language->GetShortId(true), english);
    EXPECT_EQ(source->GetLanguageID(), english);
    EXPECT_EQ(m_project->GetDefaultLanguage(), english);
}

TEST_F(ProjectLanguageTest, RemoveDeletesSourcesThenFolderThenLanguage)
{
    Add(L"English");
    Add(L"French");
    const std::uint32_t french = Id(L"French");
    m_project->SetDefaultLanguage(french, false);
    auto source = Source<ZObjectType_AudioFileSource>(french);
    auto external = Source<ZObjectType_ExternalSource>(french);
    m_finder.m_calls.clear();

    EXPECT_TRUE(m_project->RemoveLanguage(french));
    EXPECT_TRUE(source->IsDeleted());
    EXPECT_FALSE(external->IsDeleted());
    EXPECT_EQ(m_finder.m_calls, std::vector<std::string>{"remove French"});
    EXPECT_EQ(Names(), std::vector<std::string>{"English"});
    EXPECT_EQ(m_project->GetDefaultLanguage(), Id(L"English"));
    EXPECT_EQ(m_settings.back(), "LanguageRemoved " + std::to_string(french) + " 0");
}

TEST_F(ProjectLanguageTest, ASourceThatStaysKeepsTheFolderAndTheLanguage)
{
    Add(L"French");
    const std::uint32_t french = Id(L"French");
    auto kept = Source<ZObjectType_AudioFileSource>(french);
    kept->m_bRefuseDelete = true;
    m_finder.m_calls.clear();
    EXPECT_FALSE(m_project->RemoveLanguage(french));
    EXPECT_TRUE(m_finder.m_calls.empty());
    EXPECT_EQ(Names(), std::vector<std::string>{"French"});

    // A folder that cannot go keeps the language too.
    kept->m_bRefuseDelete = false;
    m_finder.m_bRefuse = true;
    EXPECT_FALSE(m_project->RemoveLanguage(french));
    EXPECT_EQ(Names(), std::vector<std::string>{"French"});
}

TEST_F(ProjectLanguageTest, IdsLeaveInternalsOutAndReorderKeepsThemFirst)
{
    m_project->PushStateFlags(IPropertySet::State_Loading);
    for (const wchar_t* pszName : {L"SFX", L"English", L"External", L"French"})
        Add(pszName);
    m_project->PopStateFlags(IPropertySet::State_Loading);
    // Insertion by name put them in this order.
    ASSERT_EQ(Names(), (std::vector<std::string>{"English", "External", "French", "SFX"}));
    std::vector<std::uint32_t> ids;
    EXPECT_TRUE(m_project->GetLanguageIDs(ids));
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{Id(L"English"), Id(L"French")}));

    m_project->ReorderLanguages({Id(L"French"), 12345u, Id(L"English")});
    EXPECT_EQ(Names(), (std::vector<std::string>{"External", "SFX", "French", "English"}));
    EXPECT_EQ(m_settings.back(), "LanguageReordered");
}

TEST_F(ProjectLanguageTest, ReorderRecordsItsUndo)
{
    ktest::TestUndoMgr undo;
    Add(L"English");
    Add(L"French");
    m_project->ReorderLanguages({Id(L"French"), Id(L"English")});
    EXPECT_EQ(undo.m_events.back(), "Reorder Languages");

    ReorderProjectLanguagesUndo<IZProject> record(m_project.Get(), {Id(L"English"), Id(L"French")});
    undo.m_bRecording = false;
    EXPECT_TRUE(record.Undo());
    EXPECT_EQ(Names(), (std::vector<std::string>{"English", "French"}));
    EXPECT_TRUE(record.Redo());
    EXPECT_EQ(Names(), (std::vector<std::string>{"French", "English"}));
}

TEST_F(ProjectLanguageTest, DefaultLanguageAndSwitchFollowTheCurrentPlatform)
{
    Add(L"English");
    Add(L"French");
    const GUID other = ktest::MakeGuid(0x99);
    m_env.m_platforms = {GUID{}, other};
    m_project->SetDefaultLanguage(Id(L"English"), true);
    m_project->SetUseDefaultLanguage(false);
    m_project->ClearDirty();
    m_settings.clear();
    m_project->SetDefaultLanguage(Id(L"English"), true);
    EXPECT_TRUE(m_settings.empty());
    EXPECT_FALSE(m_project->IsDirty());

    // Unlink on the other platform, then set its own values.
    m_project->SetLinked(PropertyDescriptor(other, ROString("DefaultLanguage")), false);
    m_project->SetLinked(PropertyDescriptor(other, ROString("UseDefaultLanguage")), false);
    m_projects.m_platform = other;
    m_project->SetDefaultLanguage(Id(L"French"), true);
    m_project->SetUseDefaultLanguage(true);
    EXPECT_EQ(m_project->GetDefaultLanguage(), Id(L"French"));
    m_projects.m_platform = GUID{};
    EXPECT_EQ(m_project->GetDefaultLanguage(), Id(L"English"));
    EXPECT_FALSE(m_project->GetUseDefaultLanguage());
}

TEST_F(ProjectLanguageTest, VolumeOffsetLivesOnTheLanguage)
{
    CSmartPtr<IZObject> english = Add(L"English");
    m_project->SetLanguageVolumeOffset(Id(L"English"), -3.5);
    EXPECT_DOUBLE_EQ(m_project->GetLanguageVolumeOffset(Id(L"English")), -3.5);
    EXPECT_DOUBLE_EQ(m_project->GetLanguageVolumeOffset(42), 0.0);
}
} // namespace
