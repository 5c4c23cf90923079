// Texts bound to objects: what they show, when they refresh, and how new text is checked.
#include "core/repository/helpers/ZObjectTextBase.h"

#include <gtest/gtest.h>

#include "common/ObjectHelperDoubles.h"
#include "core/repository/helpers/ObjectNameRules.h"

namespace
{
// A control that counts its refreshes and keeps the text it would show.
class TestText : public ZObjectTextBase
{
public:
    TestText(IZObject* in_pObject, ZObjectTextType in_kind, bool in_bListen = true)
        : ZObjectTextBase(in_pObject, in_kind, GetDefaultZObjectTextValidator(), in_bListen)
    {
    }
    void UpdateFromObject() override
    {
        ++m_updates;
        m_shown = ktest::Utf8(ObjectText());
    }
    using ZObjectTextBase::ObjectText;
    int m_updates = 0;
    std::string m_shown;
};

// Names with an 'x' are too long (code 3); replaces '?' by '_'.
class StrictNames : public IObjectNameRules
{
public:
    ObjectName::NameValidationResult ValidateObjectName(const IZObject*, const CStdStr<wchar_t>& in_name) const override
    {
        return in_name.find(L'x') == CStdStr<wchar_t>::npos ? ObjectName::Valid : ObjectName::NameTooLong;
    }
    bool AutoFixNameCharacters(ZObjectType, CStdStr<wchar_t>& io_name) const override
    {
        bool bChanged = false;
        for (wchar_t& ch : io_name)
            if (ch == L'?')
            {
                ch = L'_';
                bChanged = true;
            }
        return bChanged;
    }
    bool DisplayInvalidNameErrorMessage(ObjectName::NameValidationResult in_code, ZObjectType,
                                        const CStdStr<wchar_t>& in_name, bool) const override
    {
        m_errors.push_back(std::to_string(in_code) + " " + ktest::Utf8(in_name));
        return true;
    }
    mutable std::vector<std::string> m_errors;
};

class Owned : public ZTestObject
{
public:
    explicit Owned(ZObjectType in_type) : ZTestObject(in_type) {}
    IZObject* GetNamingOwner() const override { return m_pOwner ? m_pOwner : const_cast<Owned*>(this); }
    IZObject* m_pOwner = nullptr;
};

class TextBindings : public ohtest::HelperFixture
{
protected:
    void SetColor(IZObject* in_pObject, std::int32_t in_color)
    {
        in_pObject->PushStateFlags(IPropertySet::State_CreateOnDemand);
        in_pObject->SetValue({GUID{}, ROString("Color")}, za::Variant(in_color));
        in_pObject->PopStateFlags(IPropertySet::State_CreateOnDemand);
    }

    StrictNames m_names;
    KernelSeam<IObjectNameRules>::Scoped m_namesSlot{m_names};
};
} // namespace

TEST_F(TextBindings, WhatUnboundAndMissingObjectsShow)
{
    TestText unbound(nullptr, TestText::ZObjectTextType_Name);
    EXPECT_EQ(ktest::Utf8(unbound.ObjectText()), "");
    unbound.UseNoneWhenNull(true, nullptr);
    EXPECT_EQ(ktest::Utf8(unbound.ObjectText()), "None");
    unbound.UseNoneWhenNull(true, L"(nothing)");
    EXPECT_EQ(ktest::Utf8(unbound.ObjectText()), "(nothing)");

    // A deleted object shows the common "None", not the binding's own text.
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Sound");
    TestText bound(sound.Get(), TestText::ZObjectTextType_Name);
    bound.UseNoneWhenNull(true, L"(nothing)");
    EXPECT_EQ(ktest::Utf8(bound.ObjectText()), "Sound");
    sound->Delete();
    EXPECT_EQ(bound.GetObjectW(), nullptr);
    EXPECT_EQ(ktest::Utf8(bound.ObjectText()), "None");
    bound.UseNoneWhenNull(false, nullptr);
    EXPECT_EQ(ktest::Utf8(bound.ObjectText()), "");
    EXPECT_FALSE(bound.ObjectText(CStdStr<wchar_t>(L"New")));
}

TEST_F(TextBindings, ReferencesShowTheStateOfTheirTarget)
{
    CSmartPtr<IZObject> bus = Create(ZObjectType_Bus, L"Reverb Bus");
    CSmartPtr<ohtest::TestReference> ref;
    ref.Attach(new ohtest::TestReference());
    ref->m_target = ktest::MakeGuid(0x77);
    ref->m_name = L"Gone";
    TestText text(nullptr, TestText::ZObjectTextType_Name);
    text.SetObjectRef(CSmartPtr<IObjectReference>(ref.Get()));
    EXPECT_EQ(text.m_updates, 1);
    EXPECT_EQ(text.GetObjectID(), ref->m_target);
    ref->m_status = ReferenceStatus_Missing;
    EXPECT_EQ(ktest::Utf8(text.ObjectText()), "Gone [Missing]");
    ref->m_status = ReferenceStatus_Unloaded;
    EXPECT_EQ(ktest::Utf8(text.ObjectText()), "Gone [Unloaded]");
    ref->m_status = ReferenceStatus_Mixed;
    EXPECT_EQ(ktest::Utf8(text.ObjectText()), "-");
    ref->m_status = ReferenceStatus_Bound;
    ref->m_pTarget = bus.Get();
    text.SetObjectRef(text.GetObjectRef());
    EXPECT_EQ(ktest::Utf8(text.ObjectText()), "Reverb Bus");

    text.SetObjectID(GUID{});
    EXPECT_FALSE(text.GetObjectRef());
    EXPECT_EQ(ktest::Utf8(text.ObjectText()), "");
}

TEST_F(TextBindings, NamesNotesAndPaths)
{
    CSmartPtr<IZObject> mixer = Create(ZObjectType_ActorMixer, L"Mixer");
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Step");
    mixer->AddChild(sound.Get());
    sound->SetNotes(L"left foot");
    TestText name(sound.Get(), TestText::ZObjectTextType_Name);
    TestText notes(sound.Get(), TestText::ZObjectTextType_Notes);
    TestText path(sound.Get(), TestText::ZObjectTextType_Path);
    EXPECT_EQ(ktest::Utf8(name.ObjectText()), "Step");
    EXPECT_EQ(ktest::Utf8(notes.ObjectText()), "left foot");
    EXPECT_EQ(ktest::Utf8(path.ObjectText()), "Mixer\\Step");

    EXPECT_TRUE(notes.ObjectText(CStdStr<wchar_t>(L"right foot")));
    EXPECT_EQ(ktest::Utf8(sound->GetNotes()), "right foot");
    EXPECT_TRUE(name.ObjectText(CStdStr<wchar_t>(L"Stomp")));
    EXPECT_EQ(ktest::Utf8(sound->GetName()), "Stomp");

    // A nameless object shows the names of its owners.
    CSmartPtr<Owned> state = Make<Owned>(L"Combat", ZObjectType_State);
    CSmartPtr<Owned> custom = Make<Owned>(L"", ZObjectType_CustomState);
    custom->m_pOwner = state.Get();
    TestText ownedName(custom.Get(), TestText::ZObjectTextType_Name);
    EXPECT_EQ(ktest::Utf8(ownedName.ObjectText()), "Combat");
}

TEST_F(TextBindings, RefreshesFollowWhatTheTextDependsOn)
{
    CSmartPtr<IZObject> top = Create(ZObjectType_ActorMixer, L"Top");
    CSmartPtr<IZObject> other = Create(ZObjectType_ActorMixer, L"Other");
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Step");
    top->AddChild(sound.Get());
    TestText name(sound.Get(), TestText::ZObjectTextType_Name);
    TestText notes(sound.Get(), TestText::ZObjectTextType_Notes);
    TestText path(sound.Get(), TestText::ZObjectTextType_Path);
    TestText quiet(sound.Get(), TestText::ZObjectTextType_Name, false);
    for (TestText* p : {&name, &notes, &path, &quiet})
    {
        p->Init();
        EXPECT_EQ(p->m_updates, 1);
        p->m_updates = 0;
    }
    name.Init(); // already initialised: no second refresh
    EXPECT_EQ(name.m_updates, 0);

    sound->SetName(L"Stomp");
    EXPECT_EQ(name.m_updates, 1);
    EXPECT_EQ(name.m_shown, "Stomp");
    EXPECT_EQ(notes.m_updates, 0);
    EXPECT_EQ(path.m_updates, 1);
    EXPECT_EQ(quiet.m_updates, 0);

    top->SetName(L"Root");
    EXPECT_EQ(name.m_updates, 1); // an ancestor's name is not part of a name
    EXPECT_EQ(path.m_updates, 2);
    EXPECT_EQ(path.m_shown, "Root\\Stomp");
    SetColor(top.Get(), 3);
    EXPECT_EQ(name.m_updates, 2);
    EXPECT_EQ(notes.m_updates, 1);

    sound->SetNotes(L"loud");
    EXPECT_EQ(notes.m_updates, 2);
    EXPECT_EQ(name.m_updates, 2);

    // Moving the object: the new parent gains it as a child.
    const int before = path.m_updates;
    other->AddChild(sound.Get());
    EXPECT_GT(path.m_updates, before);
    EXPECT_EQ(path.m_shown, "Other\\Stomp");
    EXPECT_EQ(name.m_updates, 2);

    name.Term();
    sound->SetName(L"Thud");
    EXPECT_EQ(name.m_updates, 2);
}

TEST_F(TextBindings, ACopyListensOnlyOnceItIsInitialisedItself)
{
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Step");
    auto original = std::make_unique<TestText>(sound.Get(), TestText::ZObjectTextType_Name);
    original->Init();
    TestText copy(*original);
    copy.m_updates = 0;
    EXPECT_FALSE(copy.IsInitialised());
    EXPECT_EQ(copy.GetObjectID(), sound->GetGuid());
    sound->SetName(L"A");
    EXPECT_EQ(copy.m_updates, 0);
    copy.Init();
    EXPECT_EQ(copy.m_updates, 1);

    // The original stops listening when it goes, without Term.
    original.reset();
    sound->SetName(L"B");
    EXPECT_EQ(copy.m_updates, 2);
    EXPECT_EQ(copy.m_shown, "B");
}

TEST_F(TextBindings, NewTextIsCleanedAndValidated)
{
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Step");
    CSmartPtr<IZObject> shared = Create(ZObjectType_Effect, L"Reverb");
    TestText name(sound.Get(), TestText::ZObjectTextType_Name);
    TestText notes(sound.Get(), TestText::ZObjectTextType_Notes);

    CStdStr<wchar_t> text = L"  abc  ";
    EXPECT_TRUE(name.CleanNewText(text));
    EXPECT_EQ(ktest::Utf8(text), "abc");
    EXPECT_FALSE(name.CleanNewText(text));
    text = L"a?c";
    EXPECT_TRUE(name.CleanNewText(text));
    EXPECT_EQ(ktest::Utf8(text), "a_c");
    text = L"  abc  ";
    EXPECT_FALSE(notes.CleanNewText(text));
    EXPECT_EQ(ktest::Utf8(text), "  abc  ");
    TestText effectName(shared.Get(), TestText::ZObjectTextType_Name);
    EXPECT_FALSE(effectName.CleanNewText(text));

    EXPECT_TRUE(name.ValidateNewText(L"abc"));
    EXPECT_FALSE(name.ValidateNewText(L"xyz"));
    EXPECT_EQ(m_names.m_errors, std::vector<std::string>{"3 xyz"});
    EXPECT_TRUE(notes.ValidateNewText(L"xyz"));

    // Notes are accepted even without an object; names are not.
    TestText missingNotes(nullptr, TestText::ZObjectTextType_Notes);
    TestText missingName(nullptr, TestText::ZObjectTextType_Name);
    EXPECT_TRUE(missingNotes.ValidateNewText(L"anything"));
    EXPECT_FALSE(missingName.ValidateNewText(L"abc"));

    // Without a validator nothing is cleaned and everything is accepted.
    class Plain : public ZObjectTextBase
    {
    public:
        explicit Plain(IZObject* in_pObject) : ZObjectTextBase(in_pObject, ZObjectTextType_Name, nullptr, false) {}
        void UpdateFromObject() override {}
    } plain(sound.Get());
    text = L"  x  ";
    EXPECT_FALSE(plain.CleanNewText(text));
    EXPECT_TRUE(plain.ValidateNewText(text));
}
