// The sources found below sounds and containers by language and flags, the language list such
// walks take, and the longest source below an object.
#include <gtest/gtest.h>

#include <algorithm>

#include "audiofiles/SourceHelpersTestSupport.h"
#include "core/audiofiles/AudioFileLanguages.h"
#include "core/audiofiles/AudioSourceWalks.h"
#include "core/editing/events/EventHelpers.h"
#include "core/objects/media/IZSound.h"

namespace
{
using namespace shtest;
namespace ash = AudioSourcesHelpers;

constexpr std::uint32_t kSfx = AudioFileLanguages::k_uSfxId;
constexpr std::uint32_t kEnglish = 0x1A2B3C4Du;
constexpr std::uint32_t kFrench = 0x2B3C4D5Eu;

class SourceWalks : public SourceHelpersFixture
{
protected:
    SourceWalks()
    {
        m_classes.Declare(mtest::ClassIdOf<ZObjectType_Sound>(),
                          R"(<Property Name="IsVoice" Type="bool"><DefaultValue>false</DefaultValue></Property>)");
        const std::uint32_t action = mtest::ClassIdOf<ZObjectType_Action>();
        m_classes.Declare(action, R"(<Property Name="ActionType" Type="int16"><DefaultValue>0</DefaultValue></Property>)");
        m_classes.Declare(action, R"(<Reference Name="Target"/>)");
    }

    CSmartPtr<IZObject> Sound(const wchar_t* in_pszName, bool in_bVoice, IZObject* in_pParent = nullptr)
    {
        CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, in_pszName);
        dynamic_cast<IZSound*>(sound.Get())->SetIsVoice(in_bVoice);
        if (in_pParent)
        {
            EXPECT_TRUE(in_pParent->AddChild(sound.Get()));
        }
        m_held.push_back(sound);
        return sound;
    }
    // A source of the language under the sound; a sound effect may have a file of the seconds.
    CSmartPtr<IZObject> Source(IZObject* in_pSound, std::uint32_t in_language, double in_seconds = 0.0)
    {
        CSmartPtr<IZObject> object = Create(ZObjectType_AudioFileSource, L"Src");
        auto* pSource = dynamic_cast<ZAudioSource*>(object.Get());
        pSource->SetLanguageID(in_language);
        if (in_seconds > 0.0)
        {
            const std::string name = "f" + std::to_string(m_held.size()) + ".wav";
            WriteFile("Originals/SFX/" + name, Silence(in_seconds).Bytes());
            EXPECT_TRUE(pSource->SetSourceFile(za::Utf8ToWide(name).c_str(), false));
        }
        EXPECT_TRUE(in_pSound->AddChild(object.Get()));
        m_held.push_back(object);
        return object;
    }
    void MakeActive(IZObject* in_pSound, IZObject* in_pSource)
    {
        ASSERT_TRUE(dynamic_cast<IZSound*>(in_pSound)->SetActiveSource(in_pSource, GUID{}));
    }
    std::uint32_t Walk(IZObject* in_pObject, std::vector<std::uint32_t> in_languages, std::uint32_t in_flags,
                       std::vector<GUID>& out_found, ash::GuidSet* io_pVisited = nullptr)
    {
        out_found.clear();
        return ash::GetSpecificDescendantAudioSources(in_pObject, in_languages, in_flags, out_found, io_pVisited);
    }

    std::vector<CSmartPtr<IZObject>> m_held;
};
} // namespace

TEST_F(SourceWalks, ASoundGivesItsSourcesOfItsKindOfLanguage)
{
    CSmartPtr<IZObject> voice = Sound(L"Line", true);
    CSmartPtr<IZObject> english = Source(voice.Get(), kEnglish);
    Source(voice.Get(), kFrench);
    CSmartPtr<IZObject> effect = Sound(L"Boom", false);
    CSmartPtr<IZObject> sfx = Source(effect.Get(), kSfx);

    std::vector<GUID> found;
    EXPECT_EQ(Walk(voice.Get(), {kEnglish, kSfx}, 0, found), ash::kFoundVoice);
    EXPECT_EQ(found, std::vector<GUID>{english->GetGuid()});
    EXPECT_EQ(Walk(effect.Get(), {kEnglish, kSfx}, 0, found), ash::kFoundSfx);
    EXPECT_EQ(found, std::vector<GUID>{sfx->GetGuid()});
    EXPECT_EQ(Walk(effect.Get(), {kEnglish}, 0, found), 0u);
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(Walk(nullptr, {kEnglish}, 0, found), 0u);
}

TEST_F(SourceWalks, SeveralSourcesOfALanguageAreToldAndOnlyTheActiveOnePlays)
{
    CSmartPtr<IZObject> voice = Sound(L"Line", true);
    CSmartPtr<IZObject> first = Source(voice.Get(), kEnglish);
    CSmartPtr<IZObject> second = Source(voice.Get(), kEnglish);
    MakeActive(voice.Get(), second.Get());

    std::vector<GUID> found;
    EXPECT_EQ(Walk(voice.Get(), {kEnglish, kSfx}, 0, found), ash::kFoundVoice | ash::kFoundSeveralInLanguage);
    EXPECT_EQ(found, (std::vector<GUID>{first->GetGuid(), second->GetGuid()}));
    EXPECT_EQ(Walk(voice.Get(), {kEnglish, kSfx}, ash::kWalkActiveSourcesOnly, found),
              ash::kFoundVoice | ash::kFoundSeveralInLanguage);
    EXPECT_EQ(found, std::vector<GUID>{second->GetGuid()});
    // Active on a platform of its own as well: still one source.
    ASSERT_TRUE(dynamic_cast<IZSound*>(voice.Get())->SetActiveSourceLinked(kEnglish, false, m_pc));
    EXPECT_EQ(Walk(voice.Get(), {kEnglish}, ash::kWalkActiveSourcesOnly, found),
              ash::kFoundVoice | ash::kFoundSeveralInLanguage);
    EXPECT_EQ(found, std::vector<GUID>{second->GetGuid()});

    // A single source: the same answers.
    EXPECT_EQ(Walk(first.Get(), {kEnglish}, ash::kWalkActiveSourcesOnly, found), ash::kFoundSeveralInLanguage);
    EXPECT_TRUE(found.empty()) << "not active";
    EXPECT_EQ(Walk(second.Get(), {kEnglish}, ash::kWalkActiveSourcesOnly, found),
              ash::kFoundVoice | ash::kFoundSeveralInLanguage);
    EXPECT_EQ(found, std::vector<GUID>{second->GetGuid()});
    EXPECT_EQ(Walk(second.Get(), {kFrench}, 0, found), 0u) << "another language";
    EXPECT_TRUE(found.empty());
}

TEST_F(SourceWalks, AVisitedSetWalksAnObjectOnceAndFlagTwoStopsEarly)
{
    CSmartPtr<IZObject> folder = Create(ZObjectType_ActorMixer, L"Mixer");
    m_held.push_back(folder);
    CSmartPtr<IZObject> a = Sound(L"A", false, folder.Get());
    CSmartPtr<IZObject> sourceA = Source(a.Get(), kSfx);
    CSmartPtr<IZObject> b = Sound(L"B", false, folder.Get());
    CSmartPtr<IZObject> sourceB = Source(b.Get(), kSfx);

    ash::GuidSet visited;
    std::vector<GUID> found;
    EXPECT_EQ(Walk(a.Get(), {kSfx}, 0, found, &visited), ash::kFoundSfx);
    EXPECT_EQ(Walk(folder.Get(), {kSfx}, 0, found, &visited), ash::kFoundSfx);
    EXPECT_EQ(found, std::vector<GUID>{sourceB->GetGuid()}) << "A was walked already";
    EXPECT_EQ(Walk(folder.Get(), {kSfx}, 0, found, &visited), 0u);
    EXPECT_TRUE(found.empty());

    EXPECT_EQ(Walk(folder.Get(), {kSfx}, ash::kWalkStopAtFirst, found), ash::kFoundSfx);
    EXPECT_EQ(found, std::vector<GUID>{sourceA->GetGuid()});
    EXPECT_EQ(ash::AnySpecificDescendantAudioSources(folder.Get()), ash::kFoundSfx);
    EXPECT_EQ(ash::AnySpecificDescendantAudioSources(nullptr), 0u);

    EXPECT_TRUE(ash::IsAllAudioSources({sourceA->GetGuid(), sourceB->GetGuid()}));
    EXPECT_TRUE(ash::IsAllAudioSources({}));
    EXPECT_FALSE(ash::IsAllAudioSources({sourceA->GetGuid(), a->GetGuid()}));
    EXPECT_FALSE(ash::IsAudioSourceObject(za::CreateGuid()));
}

TEST_F(SourceWalks, TheLanguageListEndsWithSoundEffects)
{
    m_pProjects->CurrentLanguageID(kEnglish);
    std::vector<std::uint32_t> languages{7, 8};
    ash::GetLanguagesList(languages, true);
    EXPECT_EQ(languages, (std::vector<std::uint32_t>{kEnglish, 393239870u}));
    ash::GetLanguagesList(languages, false);
    ASSERT_FALSE(languages.empty());
    EXPECT_EQ(languages.back(), 393239870u);
    for (std::size_t i = 0; i + 1 < languages.size(); ++i)
        EXPECT_TRUE(languages[i] != kSfx && languages[i] != 1442075084u && languages[i] != 3133553498u);

    std::vector<GUID> platforms{za::CreateGuid()};
    ash::GetPlatformsList(platforms, false);
    ASSERT_EQ(platforms.size(), 2u);
    EXPECT_TRUE(std::is_permutation(platforms.begin(), platforms.end(), std::vector<GUID>{m_pc, m_mac}.begin()));
    ash::GetPlatformsList(platforms, true);
    EXPECT_EQ(platforms.size(), 1u);
}

TEST_F(SourceWalks, TheLongestSourceIsFoundThroughPlayedActions)
{
    CSmartPtr<IZObject> folder = Create(ZObjectType_ActorMixer, L"Mixer");
    m_held.push_back(folder);
    CSmartPtr<IZObject> shortSound = Sound(L"Short", false, folder.Get());
    CSmartPtr<IZObject> shortSource = Source(shortSound.Get(), kSfx, 1.0);
    MakeActive(shortSound.Get(), shortSource.Get());
    CSmartPtr<IZObject> longSound = Sound(L"Long", false);
    CSmartPtr<IZObject> longSource = Source(longSound.Get(), kSfx, 2.0);
    CSmartPtr<IZObject> unplayed = Source(longSound.Get(), kSfx, 3.0);
    MakeActive(longSound.Get(), longSource.Get());

    GUID found{};
    double longest = 0.0;
    ash::GetMaxDurationSource(folder.Get(), found, longest, GUID{}, kEnglish);
    EXPECT_EQ(found, shortSource->GetGuid());
    EXPECT_EQ(longest, 1.0);

    CSmartPtr<IZObject> action = Create(ZObjectType_Action, L"Action");
    m_held.push_back(action);
    // As a project stores them: a stop action on the long sound.
    auto loadType = [&](ZEventActionEnum::ZEventActionType in_type) {
        action->PushStateFlags(IPropertySet::State_Loading);
        action->RemoveValue(PropertyDescriptor(GUID{}, ROString("ActionType")));
        action->SetValue(PropertyDescriptor(GUID{}, ROString("ActionType")),
                         za::Variant(EventHelpers::ToActionTypePropValue(in_type, ZEventActionEnum::Scope_One)));
        action->PopStateFlags(IPropertySet::State_Loading);
    };
    loadType(ZEventActionEnum::Stop);
    action->PushStateFlags(IPropertySet::State_Loading);
    ASSERT_TRUE(action->SetReference(PropertyDescriptor(GUID{}, ROString("Target")), longSound->GetGuid(), L"Long"));
    action->PopStateFlags(IPropertySet::State_Loading);
    ash::GetMaxDurationSource(action.Get(), found, longest, GUID{}, kEnglish);
    EXPECT_EQ(found, shortSource->GetGuid()) << "only played targets count";
    loadType(ZEventActionEnum::Play);
    ash::GetMaxDurationSource(action.Get(), found, longest, GUID{}, kEnglish);
    EXPECT_EQ(found, longSource->GetGuid()) << "the active source, not the longer one";
    EXPECT_EQ(longest, 2.0);
}
