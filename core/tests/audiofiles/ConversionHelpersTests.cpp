// The conversion settings that apply to an object, with the fallbacks up the tree, to the
// project's default and to the factory default; the objects that take settings from a place.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/audiofiles/ConversionHelpers.h"
#include "core/repository/IObjectReferenceMgr.h"
#include "media/AudioSourceTestSupport.h"

namespace
{
using srctest::TestConversion;

// An object of the audio hierarchy: its own "OverrideConversion" and "Conversion" reference.
class ConvNode final : public mtest::WithReferences<ZTestObject>
{
public:
    explicit ConvNode(ZObjectType in_type = ZObjectType_ActorMixer) : WithReferences<ZTestObject>(in_type) {}
    bool GetValue(const PropertyDescriptor& in_desc, za::Variant& out_value) const override
    {
        if (!m_bHasOverride || in_desc.name != ROString("OverrideConversion"))
            return false;
        out_value = za::Variant(m_bOverride);
        return true;
    }
    bool HasProperty(const ROString& in_name) const override
    {
        return m_bHasOverride && in_name == ROString("OverrideConversion");
    }
    void Names(const GUID& in_conversion)
    {
        static_cast<IZObject*>(this)->SetReference(PropertyDescriptor(GUID{}, ROString("Conversion")), in_conversion,
                                                   L"");
    }

    bool m_bOverride = false;
    bool m_bHasOverride = true;
};

// A "Conversion" record of the repository's reference index, held by a node.
class NodeReference final : public mtest::TestReference, public IObjectReferenceOwner
{
public:
    NodeReference(IZObject& in_node, const GUID& in_target)
        : TestReference(PropertyDescriptor(GUID{}, ROString("Conversion")), in_target), m_node(in_node)
    {
    }
    IObjectReferenceOwner* GetReferenceOwner() const override { return const_cast<NodeReference*>(this); }
    void ValidateReference(IObjectReference*, std::set<IZObject*>&) override {}
    void OnReferenceTargetRenamed(IObjectReference*) override {}
    void OnReferenceResolved(IObjectReference*) override {}
    void OnReferenceTargetRemoved(IObjectReference*) override {}
    void OnReferenceUnresolved(IObjectReference*) override {}
    void OnReferenceTargetDetaching(IObjectReference*) override {}
    void OnReferenceTargetAttached(IObjectReference*) override {}
    IZObject* GetOwnerObject() override { return &m_node; }
    bool IsReferenceInEffect(IObjectReference*) override { return true; }

private:
    IZObject& m_node;
};

class ConversionLookup : public aftest::AudioFilesFixture
{
protected:
    CSmartPtr<ConvNode> Node(const wchar_t* in_pszName, IZObject* in_pParent, bool in_bOverride,
                             ZObjectType in_type = ZObjectType_ActorMixer)
    {
        CSmartPtr<ConvNode> node;
        node.Attach(new ConvNode(in_type));
        node->SetGuid(za::CreateGuid());
        node->SetName(in_pszName);
        node->m_bOverride = in_bOverride;
        m_pRepository->RegisterObject(node.Get());
        if (in_pParent)
        {
            EXPECT_TRUE(in_pParent->AddChild(node.Get())) << Utf8(in_pszName);
        }
        m_nodes.push_back(node);
        return node;
    }
    CSmartPtr<TestConversion> Conversion(const wchar_t* in_pszName)
    {
        CSmartPtr<TestConversion> conversion;
        conversion.Attach(new TestConversion());
        conversion->SetGuid(za::CreateGuid());
        conversion->SetName(in_pszName);
        m_pRepository->RegisterObject(conversion.Get());
        return conversion;
    }
    std::string Name(IZConversion* in_pConversion) const
    {
        const auto* pObject = dynamic_cast<const IZObject*>(in_pConversion);
        return pObject ? Utf8(pObject->GetName()) : "none";
    }
    ~ConversionLookup() override
    {
        for (auto it = m_nodes.rbegin(); it != m_nodes.rend(); ++it)
            (*it)->RemoveAllChildren();
    }

    std::vector<CSmartPtr<ConvNode>> m_nodes;
};
} // namespace

TEST_F(ConversionLookup, FallbacksGoUpTheTreeThenToTheProjectDefaultThenToTheFactoryDefault)
{
    CSmartPtr<TestConversion> vorbis = Conversion(L"Vorbis");
    CSmartPtr<TestConversion> pcm = Conversion(L"PCM");
    CSmartPtr<ConvNode> top = Node(L"Top", nullptr, true);
    CSmartPtr<ConvNode> mid = Node(L"Mid", top.Get(), true);
    CSmartPtr<ConvNode> leaf = Node(L"Leaf", mid.Get(), false);
    top->Names(vorbis->GetGuid());
    mid->Names(pcm->GetGuid());

    // The override source names settings that exist: no fallback and no message.
    for (const bool bFallback : {false, true})
    {
        CStdStr<wchar_t> message = L"untouched";
        EXPECT_EQ(Name(ConversionHelpers::GetEffectiveConversion(leaf.Get(), &message, bFallback)), "PCM");
        EXPECT_EQ(Utf8(message), "untouched");
    }

    // The settings are gone: the nearest ancestor's.
    mid->Names(ktest::MakeGuid(0xDE1E7E));
    CStdStr<wchar_t> message;
    EXPECT_EQ(ConversionHelpers::GetEffectiveConversion(leaf.Get(), &message, false), nullptr);
    EXPECT_EQ(Name(ConversionHelpers::GetEffectiveConversion(leaf.Get(), &message, true)), "Vorbis");
    EXPECT_EQ(Utf8(message),
              "No Conversion Settings found for 'Leaf'.  Using the Conversion Settings 'Vorbis' found in the parent 'Top'.");
    EXPECT_EQ(Name(ConversionHelpers::GetEffectiveConversion(leaf.Get(), nullptr, true)), "Vorbis");

    // Nothing up the tree: the project's default.
    top->Names(ktest::MakeGuid(0xDE1E7F));
    CSmartPtr<TestConversion> adpcm = Conversion(L"ADPCM");
    m_project->SetDefaultConversion(adpcm->GetGuid(), L"ADPCM");
    EXPECT_EQ(Name(ConversionHelpers::GetEffectiveConversion(leaf.Get(), &message, true)), "ADPCM");
    EXPECT_EQ(Utf8(message),
              "No Conversion Settings found for 'Leaf'.  Using the Project Default Conversion Settings 'ADPCM'.");

    // No project default either: the factory default.
    m_project->SetDefaultConversion(GUID{}, L"");
    EXPECT_EQ(ConversionHelpers::GetEffectiveConversion(leaf.Get(), &message, true), nullptr) << "none yet";
    m_project->CreateDefaultObjects();
    ASSERT_NE(m_project->GetFactoryDefaultConversion(), nullptr);
    EXPECT_EQ(dynamic_cast<IZObject*>(ConversionHelpers::GetEffectiveConversion(leaf.Get(), &message, true)),
              m_project->GetFactoryDefaultConversion().Get());
    EXPECT_EQ(Utf8(message), "No Conversion Settings found for 'Leaf'.  Using factory default Conversion Settings.");

    // An object that cannot tell about conversions has none.
    leaf->m_bHasOverride = false;
    EXPECT_EQ(ConversionHelpers::GetEffectiveConversion(leaf.Get(), &message, true), nullptr);
    EXPECT_EQ(ConversionHelpers::GetEffectiveConversion(nullptr, &message, true), nullptr);
}

TEST_F(ConversionLookup, UsersOfSettingsAreTheObjectsOfTheTypeThatInheritThem)
{
    CSmartPtr<TestConversion> shared = Conversion(L"Shared");
    CSmartPtr<ConvNode> mixer = Node(L"Mixer", nullptr, true);
    CSmartPtr<ConvNode> sound = Node(L"Sound", mixer.Get(), false, ZObjectType_Sound);
    CSmartPtr<ConvNode> source = Node(L"Source", sound.Get(), false, ZObjectType_AudioFileSource);
    CSmartPtr<ConvNode> own = Node(L"Own", mixer.Get(), true, ZObjectType_Sound);
    CSmartPtr<ConvNode> ownSource = Node(L"Own source", own.Get(), false, ZObjectType_AudioFileSource);
    CSmartPtr<ConvNode> unknown = Node(L"Unknown", mixer.Get(), false, ZObjectType_Sound);
    unknown->m_bHasOverride = false;
    CSmartPtr<ConvNode> unknownSource = Node(L"Unknown source", unknown.Get(), false, ZObjectType_AudioFileSource);
    mixer->Names(shared->GetGuid());

    const auto names = [](const std::vector<IZObject*>& in_objects) {
        std::vector<std::string> result;
        for (const IZObject* pObject : in_objects)
            result.push_back(Utf8(pObject->GetName()));
        return result;
    };
    std::vector<IZObject*> objects;
    ConversionHelpers::GetNonOverrideObjectsUnder(mixer.Get(), ZObjectType_AudioFileSource, objects);
    EXPECT_EQ(names(objects), std::vector<std::string>{"Source"}) << "overriding and unreadable children are skipped";
    objects.clear();
    ConversionHelpers::GetNonOverrideObjectsUnder(sound.Get(), ZObjectType_Sound, objects);
    EXPECT_EQ(names(objects), std::vector<std::string>{"Sound"}) << "an object of the type stands for itself";

    // Every object referencing shared settings, whether or not it overrides.
    IObjectReferenceMgr* pIndex = m_pRepository->GetObjectReferenceMgr();
    std::vector<CSmartPtr<NodeReference>> refs;
    for (ConvNode* pNode : {mixer.Get(), own.Get(), unknown.Get()})
    {
        refs.emplace_back().Attach(new NodeReference(*pNode, shared->GetGuid()));
        pIndex->AddReference(refs.back().Get());
    }
    unknown->m_bOverride = false;
    objects.clear();
    ConversionHelpers::GetObjectsUsingConversion(shared.Get(), ZObjectType_AudioFileSource, objects);
    std::vector<std::string> found = names(objects);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"Own source", "Source", "Unknown source"}));
    objects.clear();
    ConversionHelpers::GetObjectsUsingConversion(nullptr, ZObjectType_AudioFileSource, objects);
    EXPECT_TRUE(objects.empty());
    for (const auto& ref : refs)
        pIndex->RemoveReference(ref.Get());
}
