// Ancestry, orders and the text paths of objects.
#include "core/repository/helpers/ZObjectHierarchy.h"

#include <gtest/gtest.h>

#include "common/ObjectHelperDoubles.h"
#include "core/repository/helpers/StringCompareNatural.h"

namespace
{
using ohtest::TestWorkUnit;
using Cat = ZObjectCategories::Category;

std::string PathText(const za::InternalPath& in_path)
{
    return ktest::Utf8(in_path.GetFullPath());
}

// An object that names itself from its content, or lists under an owner.
class NamedByContent : public ZTestObject
{
public:
    explicit NamedByContent(ZObjectType in_type) : ZTestObject(in_type) {}
    CStdStr<wchar_t> GetNameQualifier() const override { return m_autoName; }
    IZObject* GetNamingOwner() const override
    {
        return m_pNamingOwner ? m_pNamingOwner : const_cast<NamedByContent*>(this);
    }
    CStdStr<wchar_t> m_autoName;
    IZObject* m_pNamingOwner = nullptr;
};

// \Actor-Mixer Hierarchy\Default Work Unit\Footsteps, with the top work unit registered.
class Paths : public ohtest::HelperFixture
{
protected:
    Paths()
    {
        m_top = Make<TestWorkUnit>(L"Actor-Mixer Hierarchy", Cat::ActorMixerHierarchy, true);
        m_default = Make<TestWorkUnit>(L"Default Work Unit", Cat::ActorMixerHierarchy, false);
        m_sound = Create(ZObjectType_Sound, L"Footsteps");
        m_top->AddChild(m_default.Get());
        m_default->AddChild(m_sound.Get());
        m_projects.m_tops[Cat::ActorMixerHierarchy] = m_top.Get();
    }

    ohtest::TestProjectManager m_projects;
    CSmartPtr<TestWorkUnit> m_top;
    CSmartPtr<TestWorkUnit> m_default;
    CSmartPtr<IZObject> m_sound;
};
} // namespace

TEST_F(Paths, PathsOfObjects)
{
    za::InternalPath path;
    ZObjectHelpers::GetObjectPath(m_sound.Get(), path, false);
    EXPECT_EQ(PathText(path), "\\Actor-Mixer Hierarchy\\Default Work Unit\\Footsteps");
    ZObjectHelpers::GetObjectPath(m_sound.Get(), path, true);
    EXPECT_EQ(PathText(path), "\\Default Work Unit\\Footsteps");
    ZObjectHelpers::GetRelativeObjectPath(m_sound.Get(), m_top.Get(), path, false);
    EXPECT_EQ(PathText(path), "Default Work Unit\\Footsteps");
    ZObjectHelpers::GetRelativeObjectPath(m_sound.Get(), m_sound.Get(), path, false);
    EXPECT_EQ(PathText(path), "");
    ZObjectHelpers::GetRelativeObjectPath(nullptr, nullptr, path, false);
    EXPECT_EQ(PathText(path), "");

    // A base that is no ancestor gives the absolute path.
    CSmartPtr<IZObject> stranger = Create(ZObjectType_ActorMixer, L"Stranger");
    ZObjectHelpers::GetRelativeObjectPath(m_sound.Get(), stranger.Get(), path, false);
    EXPECT_EQ(PathText(path), "\\Actor-Mixer Hierarchy\\Default Work Unit\\Footsteps");

    // Parentless objects other than work units give their name alone; a bus even when skipping.
    CSmartPtr<IZObject> bus = Create(ZObjectType_Bus, L"Orphan");
    ZObjectHelpers::GetObjectPath(bus.Get(), path, true);
    EXPECT_EQ(PathText(path), "Orphan");
    ZObjectHelpers::GetObjectPath(stranger.Get(), path, true);
    EXPECT_EQ(PathText(path), "");
    ZObjectHelpers::GetObjectPath(stranger.Get(), path, false);
    EXPECT_EQ(PathText(path), "Stranger");

    // An owned effect is reached through its owner; '/' in a name becomes '\'.
    CSmartPtr<IZObject> effect = Create(ZObjectType_Effect, L"Wet/Dry");
    effect->SetOwner(m_sound.Get());
    ZObjectHelpers::GetObjectPath(effect.Get(), path, false);
    EXPECT_EQ(PathText(path), "\\Actor-Mixer Hierarchy\\Default Work Unit\\Footsteps\\Wet\\Dry");

    // By GUID; an unknown GUID leaves the path as it was.
    ZObjectHelpers::GetObjectPath(m_sound->GetGuid(), path, false);
    EXPECT_EQ(PathText(path), "\\Actor-Mixer Hierarchy\\Default Work Unit\\Footsteps");
    ZObjectHelpers::GetObjectPath(ktest::MakeGuid(0xDEAD), path, false);
    EXPECT_EQ(PathText(path), "\\Actor-Mixer Hierarchy\\Default Work Unit\\Footsteps");
}

TEST_F(Paths, UnnamedObjectsShowTheirAutomaticNameOrTheirType)
{
    CSmartPtr<IZObject> unnamed = Create(ZObjectType_Sound);
    m_default->AddChild(unnamed.Get());
    za::InternalPath path;
    ZObjectHelpers::GetObjectPath(unnamed.Get(), path, true);
    EXPECT_EQ(PathText(path), "\\Default Work Unit\\<Unnamed Sound>");

    CSmartPtr<NamedByContent> action;
    action.Attach(new NamedByContent(ZObjectType_Sound));
    action->m_autoName = L"Play Footsteps";
    m_default->AddChild(action.Get());
    ZObjectHelpers::GetObjectPath(action.Get(), path, true);
    EXPECT_EQ(PathText(path), "\\Default Work Unit\\[Play Footsteps]");
}

TEST_F(Paths, LookupOfPaths)
{
    for (const wchar_t* pszPath : {L"Actor-Mixer Hierarchy", L"\\Actor-Mixer Hierarchy", L"\\actor-mixer hierarchy"})
        EXPECT_EQ(ZObjectHelpers::GetObjectFromPath(za::InternalPath(pszPath)), m_top.Get()) << ktest::Utf8(pszPath);
    EXPECT_EQ(
        ZObjectHelpers::GetObjectFromPath(za::InternalPath(L"\\Actor-Mixer Hierarchy\\default work unit\\FOOTSTEPS")),
        m_sound.Get());
    EXPECT_EQ(ZObjectHelpers::GetObjectFromPath(za::InternalPath(L"/Actor-Mixer Hierarchy/Default Work Unit")),
              m_default.Get());
    for (const wchar_t* pszPath :
         {L"\\", L"", L"\\Default Work Unit\\Footsteps", L"\\Events",
          L"\\Actor-Mixer Hierarchy\\Default Work Unit\\Nope", L"\\Actor-Mixer Hierarchy\\\\Default Work Unit"})
        EXPECT_EQ(ZObjectHelpers::GetObjectFromPath(za::InternalPath(pszPath)), nullptr) << ktest::Utf8(pszPath);

    // Siblings differing only in case: the first in child order wins.
    CSmartPtr<IZObject> upper = Create(ZObjectType_Sound, L"FOOTSTEPS");
    m_default->AddChild(upper.Get());
    EXPECT_EQ(ZObjectHelpers::FindChildByName(m_default.Get(), L"footsteps").Get(), m_sound.Get());
    EXPECT_FALSE(ZObjectHelpers::FindChildByName(nullptr, L"footsteps"));
}

TEST_F(Paths, AncestryAndDescendants)
{
    CSmartPtr<IZObject> mixer = Create(ZObjectType_ActorMixer, L"Mixer");
    CSmartPtr<IZObject> child = Create(ZObjectType_Sound, L"Child");
    m_default->AddChild(mixer.Get());
    mixer->AddChild(child.Get());

    EXPECT_TRUE(ZObjectHelpers::IsAnAncestor(child.Get(), m_top.Get()));
    EXPECT_FALSE(ZObjectHelpers::IsAnAncestor(child.Get(), child.Get()));
    EXPECT_FALSE(ZObjectHelpers::IsAnAncestor(m_top.Get(), child.Get()));
    EXPECT_TRUE(ZObjectHelpers::IsADescendent(m_default.Get(), child.Get()));
    EXPECT_FALSE(ZObjectHelpers::IsADescendent(nullptr, child.Get()));
    EXPECT_TRUE(ZObjectHelpers::IsAnAncestor(child->GetGuid(), m_default->GetGuid()));
    EXPECT_TRUE(ZObjectHelpers::IsADescendent(m_default->GetGuid(), child->GetGuid()));
    EXPECT_FALSE(ZObjectHelpers::IsAnAncestor(child->GetGuid(), ktest::MakeGuid(0xDEAD)));
    EXPECT_EQ(ZObjectHelpers::GetFirstParentOfType(child.Get(), ZObjectType_WorkUnit), m_default.Get());
    EXPECT_EQ(ZObjectHelpers::GetFirstParentOfType(m_default.Get(), ZObjectType_WorkUnit), m_top.Get());
    EXPECT_EQ(ZObjectHelpers::GetFirstParentOfType(child.Get(), ZObjectType_Bus), nullptr);

    std::vector<ZObjectSmartPtr> all;
    ZObjectHelpers::GetRecursiveChildrenList(m_default.Get(), all, ZObjectType_None);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].Get(), m_sound.Get());
    EXPECT_EQ(all[1].Get(), mixer.Get());
    EXPECT_EQ(all[2].Get(), child.Get());
    std::vector<IZObject*> sounds;
    ZObjectHelpers::GetDescendantsOfType(m_top.Get(), ZObjectType_Sound, sounds);
    EXPECT_EQ(sounds, (std::vector<IZObject*>{m_sound.Get(), child.Get()}));

    std::vector<IZObject*> selection{child.Get(), mixer.Get(), nullptr, m_sound.Get(), child.Get()};
    ZObjectHelpers::RemoveAllChildObjectsFromList(selection);
    ASSERT_EQ(selection.size(), 3u);
    EXPECT_EQ(selection.front(), nullptr);
    EXPECT_EQ(std::count(selection.begin(), selection.end(), mixer.Get()), 1);
    EXPECT_EQ(std::count(selection.begin(), selection.end(), m_sound.Get()), 1);

    // Ancestors sort first and subtrees stay together.
    std::vector<IZObject*> order{child.Get(), m_sound.Get(), m_top.Get(), mixer.Get(), m_default.Get()};
    std::sort(order.begin(), order.end(), ZObjectHelpers::ZObjectHierarchicalLess);
    EXPECT_EQ(order[0], m_top.Get());
    EXPECT_EQ(order[1], m_default.Get());
    const auto mixerAt = std::find(order.begin(), order.end(), mixer.Get());
    ASSERT_NE(mixerAt + 1, order.end());
    EXPECT_EQ(*(mixerAt + 1), child.Get());
    EXPECT_TRUE(ZObjectHelpers::ZObjectHierarchicalLess(nullptr, child.Get()));
    EXPECT_FALSE(ZObjectHelpers::ZObjectHierarchicalLess(child.Get(), child.Get()));
}

TEST(NaturalOrder, NamesCompareByNumbersAndIgnoringAsciiCase)
{
    struct Case
    {
        const wchar_t* a;
        const wchar_t* b;
        int expected;
    };
    const Case cases[] = {
        {L"Sound2", L"Sound10", -1},
        {L"sound", L"SOUND", 0},
        {L"A1", L"A01", 1},
        {L"a", L"a1", -1},
        {L"1x", L"x", -1},
        {L"x9", L"xa", -1},
        {L"\u00e9", L"e", 1},
        {L"", L"", 0},
        {L"File007b", L"File7a", -1},
        {L"B", L"a", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringCompareNatural(c.a, c.b), c.expected) << ktest::Utf8(c.a) << " / " << ktest::Utf8(c.b);

    auto make = [](ZObjectType in_type, const wchar_t* in_pszName)
    {
        CSmartPtr<ZTestObject> object;
        object.Attach(new ZTestObject(in_type));
        object->SetName(in_pszName);
        return object;
    };
    const CSmartPtr<ZTestObject> two = make(ZObjectType_Sound, L"Step 2");
    const CSmartPtr<ZTestObject> ten = make(ZObjectType_Sound, L"Step 10");
    const CSmartPtr<ZTestObject> upper = make(ZObjectType_Sound, L"STEP 2");
    const CSmartPtr<ZTestObject> bus = make(ZObjectType_Bus, L"A");
    EXPECT_TRUE(ZObjectHelpers::ZObjectNameComp(two.Get(), ten.Get()));
    EXPECT_FALSE(ZObjectHelpers::ZObjectNameComp(two.Get(), upper.Get()));
    EXPECT_FALSE(ZObjectHelpers::ZObjectNameComp(upper.Get(), two.Get()));
    EXPECT_TRUE(ZObjectHelpers::ZObjectNameTypeComp(ten.Get(), bus.Get())); // sound (9) before bus (19)
    std::vector<IZObject*> list{ten.Get(), two.Get()};
    ZObjectHelpers::SortZObjectsList(list);
    EXPECT_EQ(list.front(), two.Get());
}

TEST(NameChains, OwnersComeFirstAndTheAutomaticNameLast)
{
    CSmartPtr<NamedByContent> owner, owned, loop;
    owner.Attach(new NamedByContent(ZObjectType_State));
    owned.Attach(new NamedByContent(ZObjectType_CustomState));
    owner->SetName(L"Combat");
    owned->m_pNamingOwner = owner.Get();
    CStdStr<wchar_t> text;
    EXPECT_EQ(ZObjectHelpers::BuildNameChain(owned.Get(), text), owner.Get());
    EXPECT_EQ(ktest::Utf8(text), "Combat");
    owned->SetName(L"Custom");
    owned->m_autoName = L"Volume";
    text = L"Prefix";
    ZObjectHelpers::BuildNameChain(owned.Get(), text);
    EXPECT_EQ(ktest::Utf8(text), "Prefix/Combat/Custom [Volume]");

    // Owners naming each other end the chain instead of looping.
    loop.Attach(new NamedByContent(ZObjectType_State));
    loop->SetName(L"Loop");
    loop->m_pNamingOwner = owner.Get();
    owner->m_pNamingOwner = loop.Get();
    text.clear();
    ZObjectHelpers::BuildNameChain(owned.Get(), text);
    EXPECT_EQ(ktest::Utf8(text), "Loop/Combat/Custom [Volume]");
    owner->m_pNamingOwner = nullptr;
}
