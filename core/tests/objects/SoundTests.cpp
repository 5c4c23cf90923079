// The sound: its class, its active sources per language and platform with their undo steps and
// announcements, language exclusion, the repair of loaded sounds and the duration estimate.
#include <gtest/gtest.h>

#include "base/system/CreateGuid.h"
#include "common/ProjectTestDoubles.h"
#include "common/SoundTestDoubles.h"
#include "core/objects/media/ZSound.h"
#include "core/repository/helpers/ClassInformationTable.h"
#include "core/repository/undo/UndoMgr.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
using stest::TimedFileSource;

constexpr std::uint32_t kEnglish = 1001;
constexpr std::uint32_t kFrench = 1002;
constexpr float kLargestFloat = 3.4028235e38f;

PropertyDescriptor SoundKey(const char* in_szName, const GUID& in_platform = GUID{})
{
    return PropertyDescriptor(in_platform, ROString(in_szName));
}

class Sounds : public ktest::KernelFixture
{
protected:
    Sounds()
    {
        const std::uint32_t soundClass = mtest::ClassIdOf<ZObjectType_Sound>();
        for (const char* element :
             {R"(<Property Name="IsVoice" Type="bool"><DefaultValue>false</DefaultValue></Property>)",
              R"(<Property Name="IsLoopingEnabled" Type="bool" SupportLink="true"><DefaultValue>false</DefaultValue></Property>)",
              R"(<Property Name="IsLoopingInfinite" Type="bool" SupportLink="true"><DefaultValue>true</DefaultValue></Property>)",
              R"(<Property Name="LoopCount" Type="int16" SupportLink="true"><DefaultValue>2</DefaultValue></Property>)",
              R"(<Property Name="Pitch" Type="int32" SupportLink="true"><DefaultValue>0</DefaultValue></Property>)",
              R"(<Property Name="InitialDelay" Type="Real64" SupportLink="true"><DefaultValue>0</DefaultValue></Property>)",
              R"(<Property Name="Inclusion" Type="bool" SupportLink="true"><DefaultValue>true</DefaultValue></Property>)"})
            m_classes.Declare(soundClass, element);
        m_classes.Declare(mtest::ClassIdOf<ZObjectType_ActorMixer>(),
                          R"(<Property Name="Pitch" Type="int32" SupportLink="true"><DefaultValue>0</DefaultValue></Property>)");
        m_env.m_platforms = {m_p1, m_p2, m_p3};
        m_pUndo = new UndoMgr();
        m_pNotify->Register(ZObjNotify::Channel(), NotifyHandler(this, &Sounds::OnSourceNote));
        m_object = Create(ZObjectType_Sound, L"S");
        m_pSound = dynamic_cast<ZSound*>(m_object.Get());
    }
    ~Sounds() override
    {
        m_sources.clear();
        m_object.Reset();
        m_pUndo->Destroy();
    }

    void OnSourceNote(CNotifyItemBase* in_pItem)
    {
        if (const auto* pParam = dynamic_cast<const ZObjNotify::ZActiveSourceChangedParam*>(in_pItem->GetPayload()))
            m_changes.push_back({pParam->m_source, pParam->m_languageId});
    }

    TimedFileSource* AddSource(const wchar_t* in_pszName, std::uint32_t in_language, double in_seconds = 0.0)
    {
        CSmartPtr<TimedFileSource> source = Make<TimedFileSource>(in_pszName);
        source->SetLanguageId(in_language);
        source->m_seconds = in_seconds;
        EXPECT_TRUE(m_object->AddChild(source.Get()));
        m_sources.push_back(source);
        return source.Get();
    }
    IZObject* Active(std::uint32_t in_language, const GUID& in_platform) const
    {
        return m_pSound->GetActiveSource(in_language, in_platform).Get();
    }
    std::vector<std::string> Undos() const { return ktest::UndoNamesOf(*m_pUndo); }
    std::size_t Count(const char* in_szNote) const
    {
        return static_cast<std::size_t>(std::count(m_notes.begin(), m_notes.end(), std::string(in_szNote)));
    }

    KernelSeam<IClassInformation>::Scoped m_classInfo{ClassInformationTable::Instance()};
    mtest::TestClasses m_classes;
    const GUID m_p1 = ktest::MakeGuid(0x11), m_p2 = ktest::MakeGuid(0x22), m_p3 = ktest::MakeGuid(0x33);
    UndoMgr* m_pUndo = nullptr;
    CSmartPtr<IZObject> m_object;
    ZSound* m_pSound = nullptr;
    std::vector<CSmartPtr<TimedFileSource>> m_sources;
    std::vector<std::pair<GUID, std::uint32_t>> m_changes;
};
} // namespace

TEST_F(Sounds, TheFactoryMakesTheSoundClass)
{
    ASSERT_NE(m_pSound, nullptr);
    EXPECT_NE(dynamic_cast<IZSound*>(m_object.Get()), nullptr);
    EXPECT_EQ(ktest::Utf8(m_object->GetTypeName()), "Sound");
    EXPECT_EQ(m_object->GetClassId(), 0x10010u);
    EXPECT_EQ(m_object->GetShortIdMode(), IZObject::ShortId_Generated);
    EXPECT_TRUE(m_object->GetNodeFlag());
    EXPECT_TRUE(m_object->IsPlayable());
    const ZObjectClassInfo& info = ZObjectHelpers::GetClassInfo(ZObjectType_Sound);
    EXPECT_EQ(info.classId, 0x10010u);
    EXPECT_EQ(info.childTypes, (std::set<ZObjectType>{ZObjectType_AudioFileSource, ZObjectType_SourcePlugin,
                                                      ZObjectType_ExternalSource}));
    EXPECT_EQ(info.parentTypes,
              (std::set<ZObjectType>{ZObjectType_WorkUnit, ZObjectType_Folder, ZObjectType_ActorMixer,
                                     ZObjectType_RandomSequenceContainer, ZObjectType_SwitchContainer,
                                     ZObjectType_BlendContainer}));

    // A voice holds voice and announces that its kind changed.
    EXPECT_FALSE(m_object->AnyChildTrue());
    m_pSound->SetIsVoice(true);
    EXPECT_TRUE(m_pSound->IsVoice());
    EXPECT_TRUE(m_object->AnyChildTrue());
    EXPECT_EQ(Count("ObjectSubTypeChanged S"), 1u);
}

TEST_F(Sounds, ActiveSourcesFollowLinksAcrossLanguagesAndPlatforms)
{
    TimedFileSource* pA = AddSource(L"A", kEnglish);
    TimedFileSource* pB = AddSource(L"B", kEnglish);
    TimedFileSource* pC = AddSource(L"C", kFrench);
    // The first source of each language is its linked entry; the second one changes nothing.
    EXPECT_EQ(m_changes, (std::vector<std::pair<GUID, std::uint32_t>>{{pA->GetGuid(), kEnglish},
                                                                     {pC->GetGuid(), kFrench}}));
    std::vector<const IZSound::IActiveSourceItem*> items;
    EXPECT_TRUE(m_pSound->GetActiveSourceItems(items));
    EXPECT_EQ(items.size(), 2u);
    for (const GUID& platform : {m_p1, m_p2, m_p3})
    {
        EXPECT_EQ(Active(kEnglish, platform), pA);
        EXPECT_EQ(Active(kFrench, platform), pC);
        EXPECT_TRUE(m_pSound->IsActiveSourceLinked(kEnglish, platform));
    }
    EXPECT_EQ(m_pSound->GetSourceCount(kEnglish), 2u);

    // On a linked platform the linked entry changes; the same source again changes nothing.
    const std::size_t undoBefore = Undos().size();
    m_changes.clear();
    EXPECT_TRUE(m_pSound->SetActiveSource(pB, m_p1));
    EXPECT_TRUE(m_pSound->SetActiveSource(pB, m_p1));
    EXPECT_EQ(Active(kEnglish, m_p3), pB);
    EXPECT_FALSE(m_pSound->HasUnlinkedActiveSource(kEnglish));
    EXPECT_EQ(m_changes.size(), 1u);
    ASSERT_EQ(Undos().size(), undoBefore + 1);
    EXPECT_EQ(Undos().front(), "Change Active Source on S");
    // A source of another sound is refused, with nothing recorded.
    CSmartPtr<TimedFileSource> stranger = Make<TimedFileSource>(L"X");
    const std::size_t undoStranger = Undos().size();
    EXPECT_FALSE(m_pSound->SetActiveSource(stranger.Get(), m_p1));
    EXPECT_EQ(Undos().size(), undoStranger);
    EXPECT_EQ(m_changes.size(), 1u);

    // Unlinking copies the linked source to the platform, which then goes its own way.
    EXPECT_TRUE(m_pSound->SetActiveSourceLinked(kEnglish, false, m_p2));
    EXPECT_FALSE(m_pSound->SetActiveSourceLinked(kEnglish, false, m_p2));
    // A language without a linked entry has nothing to copy: nothing changes.
    EXPECT_FALSE(m_pSound->SetActiveSourceLinked(4242, false, m_p2));
    EXPECT_EQ(Undos().front(), "Change Active Source Link/Unlink on S");
    EXPECT_TRUE(m_pSound->HasUnlinkedActiveSource(kEnglish));
    EXPECT_EQ(Active(kEnglish, m_p2), pB);
    EXPECT_TRUE(m_pSound->SetActiveSource(pA, m_p2));
    EXPECT_EQ(Active(kEnglish, m_p2), pA);
    EXPECT_EQ(Active(kEnglish, m_p1), pB);
    EXPECT_EQ(Count("ActiveSourceUseLinkChanged S"), 1u);

    // Undo brings the copied source back on the platform, then links it again.
    EXPECT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(Active(kEnglish, m_p2), pB);
    EXPECT_TRUE(m_pUndo->Undo(1));
    EXPECT_TRUE(m_pSound->IsActiveSourceLinked(kEnglish, m_p2));
    EXPECT_TRUE(m_pUndo->Redo(1));
    EXPECT_TRUE(m_pUndo->Redo(1));
    EXPECT_EQ(Active(kEnglish, m_p2), pA);

    // With no platform linked, linking one makes its source the linked entry.
    EXPECT_TRUE(m_pSound->SetActiveSourceLinked(kEnglish, false, m_p1));
    EXPECT_TRUE(m_pSound->SetActiveSourceLinked(kEnglish, false, m_p3));
    EXPECT_TRUE(m_pSound->SetActiveSourceLinked(kEnglish, true, m_p2));
    EXPECT_EQ(Active(kEnglish, GUID{}), pA);
    EXPECT_EQ(Active(kEnglish, m_p2), pA);
    EXPECT_EQ(Active(kEnglish, m_p1), pB);

    // Copying a platform's settings copies its entry, or its link.
    m_object->CopyPlatformSettings(m_p1, m_p2);
    EXPECT_FALSE(m_pSound->IsActiveSourceLinked(kEnglish, m_p2));
    EXPECT_EQ(Active(kEnglish, m_p2), pB);
    EXPECT_TRUE(m_pSound->SetActiveSourceLinked(kEnglish, true, m_p1));
    m_object->CopyPlatformSettings(m_p1, m_p3);
    EXPECT_TRUE(m_pSound->IsActiveSourceLinked(kEnglish, m_p3));

    // Another language is untouched throughout.
    EXPECT_EQ(Active(kFrench, m_p2), pC);
    EXPECT_FALSE(m_pSound->HasUnlinkedActiveSource(kFrench));
}

TEST_F(Sounds, RemovingSourcesRelinksOrForgetsTheLanguage)
{
    TimedFileSource* pA = AddSource(L"A", kEnglish);
    TimedFileSource* pB = AddSource(L"B", kEnglish);
    EXPECT_TRUE(m_pSound->SetActiveSourceLinked(kEnglish, false, m_p1));
    EXPECT_TRUE(m_pSound->SetActiveSource(pB, m_p1));
    EXPECT_TRUE(m_pSound->SetActiveSourceLinked(kEnglish, false, m_p2));

    // One of two goes: the other is the linked entry and every platform follows it.
    EXPECT_TRUE(m_object->RemoveChild(pA));
    for (const GUID& platform : {GUID{}, m_p1, m_p2, m_p3})
        EXPECT_EQ(Active(kEnglish, platform), pB);
    EXPECT_FALSE(m_pSound->HasUnlinkedActiveSource(kEnglish));

    // The last one goes: the language has no active source, announced with its GUID.
    m_changes.clear();
    const GUID last = pB->GetGuid();
    EXPECT_TRUE(m_object->RemoveChild(pB));
    EXPECT_EQ(Active(kEnglish, GUID{}), nullptr);
    EXPECT_EQ(m_changes, (std::vector<std::pair<GUID, std::uint32_t>>{{last, kEnglish}}));
    std::vector<const IZSound::IActiveSourceItem*> items;
    EXPECT_FALSE(m_pSound->GetActiveSourceItems(items));
}

TEST_F(Sounds, ExcludingALanguageTwiceRecordsOneStep)
{
    AddSource(L"A", kEnglish);
    m_pSound->SetIsVoice(true);
    const std::size_t undoBefore = Undos().size();
    m_pSound->SetLanguageIncluded(kEnglish, m_p1, false);
    m_pSound->SetLanguageIncluded(kEnglish, m_p1, false);
    EXPECT_EQ(Undos().size(), undoBefore + 1);
    EXPECT_EQ(Undos().front(), "Change Language Inclusion on S");
    EXPECT_EQ(Count("LanguageInclusionChanged S"), 1u);
    EXPECT_FALSE(m_pSound->IsLanguageIncluded(kEnglish, m_p1));
    EXPECT_FALSE(m_pSound->IsIncludedDefault(m_p1, kEnglish, false));
    EXPECT_TRUE(m_pSound->IsIncludedDefault(m_p2, kEnglish, false));
    EXPECT_TRUE(m_pSound->IsIncludedDefault(m_p1, kFrench, false));

    // Exclusions come by language, higher ids first.
    m_pSound->SetLanguageIncluded(kFrench, m_p2, false);
    IZSound::ExclusionList exclusions;
    m_pSound->GetExclusionItems(exclusions);
    ASSERT_EQ(exclusions.size(), 2u);
    EXPECT_EQ(*exclusions.begin()->first, m_p1);
    EXPECT_EQ(exclusions.begin()->second, kEnglish);

    EXPECT_TRUE(m_pUndo->Undo(1));
    EXPECT_TRUE(m_pSound->IsLanguageIncluded(kFrench, m_p2));

    // With the sound's undo off, the change is not recorded.
    m_object->PushStateFlags(IPropertySet::State_UndoOff);
    m_pSound->SetLanguageIncluded(kEnglish, m_p1, true);
    m_object->PopStateFlags(IPropertySet::State_UndoOff);
    EXPECT_TRUE(m_pSound->IsLanguageIncluded(kEnglish, m_p1));
    EXPECT_EQ(Undos().size(), undoBefore + 1);
}

TEST_F(Sounds, LoadingReportsUnknownSourcesAndRepairsLinkedEntries)
{
    m_object->PushStateFlags(IPropertySet::State_Loading);
    TimedFileSource* pA = AddSource(L"A", kEnglish);
    AddSource(L"B", kEnglish);
    TimedFileSource* pC = AddSource(L"C", kFrench);
    EXPECT_FALSE(m_pSound->SetActiveSourceByID(ktest::MakeGuid(0x99), L"Lost", GUID{}));
    EXPECT_TRUE(m_pSound->SetActiveSourceByID(pA->GetGuid(), L"A", m_p1));
    EXPECT_EQ(Active(kEnglish, GUID{}), nullptr);
    m_object->PopStateFlags(IPropertySet::State_Loading);

    // Objects are named by their paths.
    EXPECT_EQ(m_env.m_log, (std::vector<std::string>{
                               "Sound '\\S' uses an active source 'Lost' that does not exist.",
                               "Sound '\\S' has no linked active source. '\\S\\A' has been assigned.",
                               "Sound '\\S' has no linked active source. '\\S\\C' has been assigned.",
                           }));
    EXPECT_EQ(Active(kEnglish, m_p2), pA);
    EXPECT_EQ(Active(kFrench, m_p2), pC);
    EXPECT_FALSE(m_pSound->IsActiveSourceLinked(kEnglish, m_p1));
}

TEST_F(Sounds, DurationFollowsLoopsAndPitch)
{
    CSmartPtr<IZObject> mixer = Create(ZObjectType_ActorMixer, L"M");
    ASSERT_TRUE(mixer->AddChild(m_object.Get()));
    std::int32_t kind = 0;
    float min = -1.0f;
    float max = -1.0f;
    m_object->GetDuration(GUID{}, 0, kind, min, max);
    EXPECT_EQ(min, 0.0f);
    EXPECT_EQ(max, 0.0f);

    AddSource(L"A", AudioFileLanguages::k_uSfxId, 2.0);
    struct Case
    {
        std::int32_t soundPitch, mixerPitch;
        bool bLoop, bInfinite;
        std::int32_t loops;
        std::int32_t kind;
        float seconds;
    };
    const Case cases[] = {
        {0, 0, false, false, 1, 0, 2.0f},
        {1200, 0, false, false, 1, 0, 1.0f},
        {3000, 0, false, false, 1, 0, 0.5f}, // counted as +2400
        {1200, 1200, false, false, 1, 0, 0.5f},
        {-1200, 0, true, false, 3, 0, 12.0f},
        {0, 0, true, true, 1, 2, kLargestFloat},
    };
    for (const Case& c : cases)
    {
        // A value set again is refused: only the reads below tell.
        m_object->SetValue(SoundKey("Pitch"), za::Variant(c.soundPitch));
        mixer->SetValue(SoundKey("Pitch"), za::Variant(c.mixerPitch));
        m_object->SetValue(SoundKey("IsLoopingEnabled"), za::Variant(c.bLoop));
        m_object->SetValue(SoundKey("IsLoopingInfinite"), za::Variant(c.bInfinite));
        m_object->SetValue(SoundKey("LoopCount"), za::Variant(static_cast<std::int16_t>(c.loops)));
        kind = 0;
        m_object->GetDuration(GUID{}, 0, kind, min, max);
        EXPECT_EQ(kind, c.kind) << c.soundPitch << " " << c.loops;
        EXPECT_FLOAT_EQ(min, c.seconds) << c.soundPitch << " " << c.loops;
        EXPECT_FLOAT_EQ(max, c.seconds) << c.soundPitch << " " << c.loops;
    }
}

namespace
{
class SoundLanguages : public ptest::ProjectFixture
{
protected:
    SoundLanguages()
    {
        m_classes.Declare(kSoundClass, R"(<Property Name="IsVoice" Type="bool"><DefaultValue>true</DefaultValue></Property>)");
        for (const wchar_t* name : {L"English", L"French"})
        {
            CSmartPtr<IZObject> language = Language(name);
            EXPECT_TRUE(m_project->AddLanguage(language.Get()));
            m_languages.push_back(language->GetShortId(true));
        }
        EXPECT_TRUE(m_project->SetValue(SoundKey("DefaultLanguage"), za::Variant(L"English")));
    }

    std::vector<std::uint32_t> m_languages;
};
} // namespace

TEST_F(SoundLanguages, AVoiceFallsBackToTheDefaultLanguageOnlyWhenAllowed)
{
    const CSmartPtr<IZObject> object = Create(ZObjectType_Sound, L"S");
    auto* pSound = dynamic_cast<ZSound*>(object.Get());
    ASSERT_TRUE(pSound && pSound->IsVoice());
    CSmartPtr<TimedFileSource> english = Make<TimedFileSource>(L"En");
    english->SetLanguageId(m_languages[0]);
    ASSERT_TRUE(object->AddChild(english.Get()));

    bool bFallback = false;
    EXPECT_EQ(pSound->GetActiveSourceForLanguage(m_languages[1], GUID{}, false, &bFallback).Get(), nullptr);
    EXPECT_EQ(pSound->GetActiveSourceForLanguage(m_languages[1], GUID{}, true, &bFallback).Get(), english.Get());
    EXPECT_TRUE(bFallback);
    bFallback = false;
    EXPECT_EQ(pSound->GetActiveSourceForLanguage(m_languages[0], GUID{}, true, &bFallback).Get(), english.Get());
    EXPECT_FALSE(bFallback);

    ASSERT_TRUE(m_project->SetValue(SoundKey("UseDefaultLanguage"), za::Variant(false)));
    EXPECT_EQ(pSound->GetActiveSourceForLanguage(m_languages[1], GUID{}, true, &bFallback).Get(), nullptr);
    object->RemoveChild(english.Get());
}
