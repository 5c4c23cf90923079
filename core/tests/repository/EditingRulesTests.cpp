// What may be done with objects, copying and moving them, custom copies and referencers.
#include "core/repository/helpers/ZObjectEditingRules.h"

#include <gtest/gtest.h>

#include "common/ObjectHelperDoubles.h"
#include "core/repository/helpers/ObjectNameRules.h"
#include "core/tests/plugins/PluginTestSupport.h"

namespace
{
using ohtest::TestFolder;
using ohtest::TestWorkUnit;
using Cat = ZObjectCategories::Category;

const GUID kMasterAudioBus{0x1514A4D8, 0x1DA6, 0x412A, {0xA1, 0x7E, 0x75, 0xCA, 0x0C, 0x21, 0x49, 0xF3}};

// Records the objects given a valid name.
class RecordingNameRules : public IObjectNameRules
{
public:
    void GiveValidName(IZObject* in_pObject, bool in_bRecursive, bool in_bLog) const override
    {
        m_renamed.push_back(ktest::Utf8(in_pObject->GetName()) + (in_bRecursive ? " recursive" : "") +
                            (in_bLog ? " logged" : ""));
    }
    mutable std::vector<std::string> m_renamed;
};

class EditingRules : public ohtest::HelperFixture
{
protected:
    EditingRules() { m_services.Serve(ServiceId::EditingManager, &m_editing); }

    // A value the type does not declare, stored all the same.
    static void SetRaw(IZObject* in_pObject, const char* in_pszName, const za::Variant& in_value)
    {
        in_pObject->PushStateFlags(IPropertySet::State_CreateOnDemand);
        in_pObject->SetValue({GUID{}, ROString(in_pszName)}, in_value);
        in_pObject->PopStateFlags(IPropertySet::State_CreateOnDemand);
    }

    ktest::TestServiceProvider& m_services = m_env.m_services;
    ohtest::TestEditingManager m_editing;
    RecordingNameRules m_names;
    KernelSeam<IObjectNameRules>::Scoped m_namesSlot{m_names};
};

// Every class declares the reference "Target", to any object.
struct TargetDeclaration : IPropertyDeclarations
{
    PluginProperty* GetPluginProperty(std::uint32_t, const ROString& in_name) const override
    {
        return in_name == m_declaration->Name() ? m_declaration.Get() : nullptr;
    }
    void GetReferenceNames(std::uint32_t, std::vector<ROString>& io_names) const override
    {
        io_names.push_back(m_declaration->Name());
    }
    CSmartPtr<PluginProperty> m_declaration =
        PluginTestSupport::ReadDefinition("<Reference Name=\"Target\"/>", PluginPropertyType_Reference);
};

// An object whose reference table the test fills.
class Referencer : public ZTestObject
{
public:
    Referencer(ZObjectType in_type, std::uint32_t in_flags) : ZTestObject(in_type, in_flags) {}
    const IZObject::ReferenceTable& GetReferences() const override { return m_table; }
    IZObject* GetNamingOwner() const override
    {
        return m_pNamingOwner ? m_pNamingOwner : const_cast<Referencer*>(this);
    }
    IZObject::ReferenceTable m_table;
    IZObject* m_pNamingOwner = nullptr;
};
} // namespace

TEST_F(EditingRules, WorkUnitsFoldersAndFixedObjects)
{
    CSmartPtr<TestWorkUnit> top = Make<TestWorkUnit>(L"Actor-Mixer Hierarchy", Cat::ActorMixerHierarchy, true);
    CSmartPtr<TestWorkUnit> defaultUnit = Make<TestWorkUnit>(L"default work unit", Cat::ActorMixerHierarchy, false);
    CSmartPtr<TestWorkUnit> file = Make<TestWorkUnit>(L"Ambiences", Cat::ActorMixerHierarchy, false);
    CSmartPtr<TestWorkUnit> events = Make<TestWorkUnit>(L"Events", Cat::Events, true);
    CSmartPtr<TestWorkUnit> nested = Make<TestWorkUnit>(L"Nested", Cat::ActorMixerHierarchy, false);
    CSmartPtr<IZObject> mixer = Create(ZObjectType_ActorMixer, L"Mixer");
    top->AddChild(defaultUnit.Get());
    top->AddChild(file.Get());
    file->AddChild(mixer.Get());
    mixer->AddChild(nested.Get());
    nested->m_bLoaded = false;
    defaultUnit->m_classInfo.childTypes = {ZObjectType_Sound};
    file->m_classInfo.childTypes = {ZObjectType_Sound};

    struct Case
    {
        const IZObject* pObject;
        bool copy, del, rename, import;
    };
    const Case cases[] = {
        {top.Get(), false, false, false, true},        {events.Get(), false, false, false, false},
        {defaultUnit.Get(), true, false, false, true}, {file.Get(), true, true, true, true},
        {nested.Get(), false, false, false, false},    {mixer.Get(), true, true, true, true},
    };
    for (const Case& c : cases)
    {
        const std::string name = ktest::Utf8(c.pObject->GetName());
        EXPECT_EQ(ZObjectHelpers::CanCopy(c.pObject), c.copy) << name;
        EXPECT_EQ(ZObjectHelpers::CanDelete(c.pObject), c.del) << name;
        EXPECT_EQ(ZObjectHelpers::CanRename(c.pObject), c.rename) << name;
        EXPECT_EQ(ZObjectHelpers::CanImportAudio(c.pObject), c.import) << name;
    }

    CSmartPtr<IZObject> action = Create(ZObjectType_Action, L"Play");
    CSmartPtr<IZObject> project = Create(ZObjectType_Project, L"Project");
    CSmartPtr<IZObject> rtpc = Create(ZObjectType_RTPC, L"Control");
    CSmartPtr<IZObject> event = Create(ZObjectType_Event, L"Event");
    EXPECT_TRUE(ZObjectHelpers::CanDelete(action.Get()));
    EXPECT_FALSE(ZObjectHelpers::CanRename(action.Get()));
    EXPECT_FALSE(ZObjectHelpers::CanDelete(project.Get()));
    EXPECT_FALSE(ZObjectHelpers::CanRename(project.Get()));
    EXPECT_FALSE(ZObjectHelpers::CanCopy(rtpc.Get())); // no category
    EXPECT_FALSE(ZObjectHelpers::CanImportAudio(event.Get()));
    for (auto rule : {ZObjectHelpers::CanCopy, ZObjectHelpers::CanDelete, ZObjectHelpers::CanRename,
                      ZObjectHelpers::CanImportAudio, ZObjectHelpers::CanChangeInclusion})
        EXPECT_FALSE(rule(nullptr));

    // The master audio bus stays; another top bus and buses under buses go.
    CSmartPtr<TestWorkUnit> busses = Make<TestWorkUnit>(L"Master-Mixer Hierarchy", Cat::MasterMixerHierarchy, true);
    CSmartPtr<IZObject> master;
    master.Attach(m_pRepository->CreateObject(ZObjectType_Bus, 0, kMasterAudioBus, 0));
    CSmartPtr<IZObject> other = Create(ZObjectType_Bus, L"Other");
    busses->AddChild(master.Get());
    busses->AddChild(other.Get());
    EXPECT_FALSE(ZObjectHelpers::CanDelete(master.Get()));
    EXPECT_TRUE(ZObjectHelpers::CanDelete(other.Get()));
    EXPECT_TRUE(ZObjectHelpers::CanCopy(master.Get()));

    // Shared effects may be copied, custom ones not.
    CSmartPtr<IZObject> shared = Create(ZObjectType_Effect, L"Shared");
    CSmartPtr<IZObject> custom = Create(ZObjectType_Effect, L"Custom", IZObject::Creation_Embedded);
    EXPECT_TRUE(ZObjectHelpers::CanCopy(shared.Get()));
    EXPECT_FALSE(ZObjectHelpers::CanCopy(custom.Get()));

    action->Delete();
    EXPECT_FALSE(ZObjectHelpers::CanDelete(action.Get()));
}

TEST_F(EditingRules, PlaybackTransitionsBindingGroupsAndInclusion)
{
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Sound");
    CSmartPtr<IZObject> event = Create(ZObjectType_Event, L"Event");
    m_editing.m_bPlayback = true;
    EXPECT_FALSE(ZObjectHelpers::CanDelete(sound.Get()));
    EXPECT_TRUE(ZObjectHelpers::CanDelete(event.Get()));
    m_editing.m_bPlayback = false;
    EXPECT_TRUE(ZObjectHelpers::CanDelete(sound.Get()));

    // The first transition of a container's list is its default and stays.
    CSmartPtr<IZObject> container = Create(ZObjectType_MusicSwitchContainer, L"Music");
    CSmartPtr<IZObject> root = Create(ZObjectType_MusicTransition, L"Root");
    CSmartPtr<IZObject> first = Create(ZObjectType_MusicTransition, L"First");
    CSmartPtr<IZObject> second = Create(ZObjectType_MusicTransition, L"Second");
    root->AddChild(first.Get());
    root->AddChild(second.Get());
    EXPECT_FALSE(ZObjectHelpers::CanDelete(second.Get())); // no owner yet
    root->SetOwner(container.Get());
    EXPECT_FALSE(ZObjectHelpers::CanDelete(first.Get()));
    EXPECT_TRUE(ZObjectHelpers::CanDelete(second.Get()));

    // Only binding groups that users made may be deleted and renamed.
    CSmartPtr<IZObject> group = Create(ZObjectType_ControlSurfaceBindingGroup, L"Group");
    EXPECT_FALSE(ZObjectHelpers::CanDelete(group.Get()));
    EXPECT_FALSE(ZObjectHelpers::CanRename(group.Get()));
    SetRaw(group.Get(), "GroupType", za::Variant(std::int16_t(1)));
    EXPECT_FALSE(ZObjectHelpers::CanDelete(group.Get()));
    SetRaw(group.Get(), "GroupType", za::Variant(std::int16_t(2)));
    EXPECT_TRUE(ZObjectHelpers::CanDelete(group.Get()));
    EXPECT_TRUE(ZObjectHelpers::CanRename(group.Get()));

    EXPECT_FALSE(ZObjectHelpers::CanChangeInclusion(sound.Get()));
    SetRaw(sound.Get(), "Inclusion", za::Variant(true));
    EXPECT_TRUE(ZObjectHelpers::CanChangeInclusion(sound.Get()));
    CSmartPtr<TestWorkUnit> unit = Make<TestWorkUnit>(L"Unit", Cat::ActorMixerHierarchy, false);
    SetRaw(unit.Get(), "Inclusion", za::Variant(true));
    EXPECT_FALSE(ZObjectHelpers::CanChangeInclusion(unit.Get())); // no parent
}

TEST_F(EditingRules, CopyingAndMovingUnderANewParent)
{
    CSmartPtr<IZObject> mixer = Create(ZObjectType_ActorMixer, L"Mixer");
    CSmartPtr<IZObject> other = Create(ZObjectType_ActorMixer, L"Other");
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Step");
    CSmartPtr<IZObject> bus = Create(ZObjectType_Bus, L"Bus");
    mixer->AddChild(sound.Get());

    CSmartPtr<IZObject> copy;
    copy.Attach(ZObjectHelpers::CopyObject(mixer.Get(), sound.Get()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(mixer->GetChildList().back(), copy.Get());
    EXPECT_NE(copy->GetGuid(), sound->GetGuid());
    EXPECT_EQ(m_names.m_renamed, std::vector<std::string>{"Step recursive"});

    // A refused copy does not stay in the repository.
    std::vector<IZObject*> sounds;
    m_pRepository->GetObjects(sounds, false, ZObjectType_Sound, false, false, {});
    const std::size_t before = sounds.size();
    EXPECT_EQ(ZObjectHelpers::CopyObject(bus.Get(), sound.Get()), nullptr);
    sounds.clear();
    m_pRepository->GetObjects(sounds, false, ZObjectType_Sound, false, false, {});
    EXPECT_EQ(sounds.size(), before);
    EXPECT_EQ(ZObjectHelpers::CopyObject(nullptr, sound.Get()), nullptr);

    // Next to a sibling of the same name the copy keeps its name and the caller gets the sibling.
    m_names.m_renamed.clear();
    ZObjectSmartPtr existing;
    copy.Attach(ZObjectHelpers::CopyObject(mixer.Get(), sound.Get(), true, existing));
    ASSERT_TRUE(copy);
    EXPECT_EQ(existing.Get(), sound.Get());
    EXPECT_TRUE(m_names.m_renamed.empty());
    copy.Attach(ZObjectHelpers::CopyObject(other.Get(), sound.Get(), true, existing));
    EXPECT_FALSE(existing);
    EXPECT_EQ(m_names.m_renamed.size(), 1u);

    m_names.m_renamed.clear();
    EXPECT_EQ(ZObjectHelpers::MoveObject(mixer.Get(), sound.Get()), nullptr); // already there
    EXPECT_EQ(ZObjectHelpers::MoveObject(bus.Get(), sound.Get()), nullptr);   // refused
    CSmartPtr<IZObject> moved;
    moved.Attach(ZObjectHelpers::MoveObject(other.Get(), sound.Get()));
    EXPECT_EQ(moved.Get(), sound.Get());
    EXPECT_EQ(sound->GetParent(), other.Get());
    EXPECT_EQ(m_names.m_renamed, std::vector<std::string>{"Step recursive"});
}

TEST_F(EditingRules, CustomCopiesOfShareSets)
{
    CSmartPtr<IZObject> reverb = Create(ZObjectType_Effect, L"Reverb");
    ZObjectSmartPtr custom = ZObjectHelpers::CreateCustomObject(reverb.Get(), false);
    ASSERT_TRUE(custom);
    EXPECT_EQ(ktest::Utf8(custom->GetName()), "Reverb (Custom)");
    EXPECT_FALSE(custom->IsReferenceable());
    EXPECT_FALSE(custom->IsTemporary());
    EXPECT_EQ(custom->GetCreatedFrom(), reverb->GetGuid());

    ZObjectSmartPtr kept = ZObjectHelpers::CreateCustomObject(reverb.Get(), true);
    ASSERT_TRUE(kept);
    EXPECT_EQ(ktest::Utf8(kept->GetName()), "Reverb");
    EXPECT_EQ(kept->GetCreationFlags(), IZObject::Creation_Embedded | IZObject::Creation_Temporary);

    // A copy of a custom object is custom too, and keeps the name as it is.
    ZObjectSmartPtr again = ZObjectHelpers::CreateCustomObject(custom.Get(), false);
    ASSERT_TRUE(again);
    EXPECT_EQ(ktest::Utf8(again->GetName()), "Reverb (Custom)");
    EXPECT_FALSE(ZObjectHelpers::CreateCustomObject(nullptr, false));
}

TEST_F(EditingRules, WhoCountsAsReferencingAnObject)
{
    ohtest::TestPresetManager presets;
    CSmartPtr<IZObject> stateGroup = Create(ZObjectType_StateGroup, L"States");
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Sound");
    auto holderOf = [](ZObjectType in_type, IZObject* in_pTarget, std::uint32_t in_flags = 0)
    {
        CSmartPtr<Referencer> holder;
        holder.Attach(new Referencer(in_type, in_flags));
        CSmartPtr<ohtest::TestReference> ref;
        ref.Attach(new ohtest::TestReference());
        ref->m_pOwner = holder.Get();
        ref->m_pTarget = in_pTarget;
        holder->m_table[PropertyDescriptor(GUID{}, ROString("Target"))] = ref.Get();
        return holder;
    };
    auto refOf = [](const CSmartPtr<Referencer>& in_holder) { return in_holder->m_table.begin()->second; };

    CSmartPtr<Referencer> event = holderOf(ZObjectType_Action, sound.Get());
    EXPECT_EQ(ZObjectHelpers::GetObjectBeingReferenced(refOf(event)), event.Get());

    // The record must still be held by its owner.
    CSmartPtr<IObjectReference> dropped = refOf(event);
    event->m_table.clear();
    EXPECT_EQ(ZObjectHelpers::GetObjectBeingReferenced(dropped), nullptr);

    CSmartPtr<Referencer> session = holderOf(ZObjectType_PlaybenchSession, stateGroup.Get());
    EXPECT_EQ(ZObjectHelpers::GetObjectBeingReferenced(refOf(session)), nullptr);
    CSmartPtr<Referencer> sessionOfSound = holderOf(ZObjectType_PlaybenchSession, sound.Get());
    EXPECT_EQ(ZObjectHelpers::GetObjectBeingReferenced(refOf(sessionOfSound)), sessionOfSound.Get());
    CSmartPtr<Referencer> multi = holderOf(ZObjectType_MultiObject, sound.Get());
    EXPECT_EQ(ZObjectHelpers::GetObjectBeingReferenced(refOf(multi)), nullptr);
    CSmartPtr<Referencer> scratch = holderOf(ZObjectType_Action, sound.Get(), IZObject::Creation_Temporary);
    EXPECT_EQ(ZObjectHelpers::GetObjectBeingReferenced(refOf(scratch)), nullptr);

    // Held inside a preset: its topmost naming owner is what counts.
    CSmartPtr<Referencer> inner = holderOf(ZObjectType_CustomState, sound.Get());
    CSmartPtr<Referencer> presetOwner = holderOf(ZObjectType_Sound, sound.Get());
    inner->m_pNamingOwner = presetOwner.Get();
    EXPECT_EQ(ZObjectHelpers::GetObjectBeingReferenced(refOf(inner)), inner.Get());
    presets.InsertPresetObject(presetOwner.Get());
    EXPECT_EQ(ZObjectHelpers::GetObjectBeingReferenced(refOf(inner)), nullptr);
    EXPECT_EQ(ZObjectHelpers::GetObjectBeingReferenced(nullptr), nullptr);
}

TEST_F(EditingRules, ReferenceCountsLeaveOutScratchPresetAndSessionHolders)
{
    TargetDeclaration declarations;
    KernelSeam<IPropertyDeclarations>::Scoped installed(declarations);
    ohtest::TestPresetManager presets;
    const PropertyDescriptor key(GUID{}, ROString("Target"));

    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Sound");
    CSmartPtr<IZObject> states = Create(ZObjectType_StateGroup, L"States");
    // Holders that accept any target (an event action checks its targets against its type).
    CSmartPtr<IZObject> action = Create(ZObjectType_MusicEventCue, L"Play");
    CSmartPtr<IZObject> scratch = Create(ZObjectType_MusicEventCue, L"Scratch", IZObject::Creation_Temporary);
    CSmartPtr<IZObject> preset = Create(ZObjectType_MusicEventCue, L"Preset");
    CSmartPtr<IZObject> session = Create(ZObjectType_PlaybenchSession, L"Session");
    presets.InsertPresetObject(preset.Get());
    for (IZObject* pHolder : {action.Get(), scratch.Get(), preset.Get()})
        ASSERT_TRUE(pHolder->SetReference(key, sound->GetGuid(), sound->GetName()));
    ASSERT_TRUE(session->SetReference(key, states->GetGuid(), states->GetName()));

    EXPECT_EQ(ZObjectHelpers::GetObjectRefCount(sound), 1u);
    EXPECT_EQ(ZObjectHelpers::GetObjectRefCount(states), 0u);
    ASSERT_TRUE(action->SetReference(key, states->GetGuid(), states->GetName()));
    EXPECT_EQ(ZObjectHelpers::GetObjectRefCount(states), 1u);
    EXPECT_EQ(ZObjectHelpers::GetObjectRefCount(sound), 0u);
    EXPECT_EQ(ZObjectHelpers::GetObjectRefCount(nullptr), 0u);
}

TEST_F(EditingRules, CopiedReferencesShareShareSetsAndCopyCustomTargets)
{
    TargetDeclaration declarations;
    KernelSeam<IPropertyDeclarations>::Scoped installed(declarations);
    const PropertyDescriptor key(GUID{}, ROString("Target"));
    auto targetOf = [&key](IZObject* in_pObject)
    {
        CSmartPtr<IObjectReference> ref;
        in_pObject->GetReference(ref, key);
        CSmartPtr<IZObject> target;
        if (ref)
            ref->GetTarget(target);
        return target;
    };

    CSmartPtr<IZObject> shared = Create(ZObjectType_Effect, L"Hall");
    CSmartPtr<IZObject> custom = Create(ZObjectType_Effect, L"Own", IZObject::Creation_Embedded);
    CSmartPtr<IZObject> source = Create(ZObjectType_Sound, L"Source");
    CSmartPtr<IZObject> copy = Create(ZObjectType_Sound, L"Copy");
    ASSERT_TRUE(source->SetReference(key, shared->GetGuid(), shared->GetName()));
    ZObjectHelpers::CopyReferencesInto(source.Get(), copy.Get(), ROString());
    EXPECT_EQ(targetOf(copy.Get()).Get(), shared.Get());

    ASSERT_TRUE(source->SetReference(key, custom->GetGuid(), custom->GetName()));
    ZObjectHelpers::CopyReferencesInto(source.Get(), copy.Get(), ROString());
    const CSmartPtr<IZObject> own = targetOf(copy.Get());
    ASSERT_TRUE(own);
    EXPECT_NE(own.Get(), custom.Get());
    EXPECT_EQ(ktest::Utf8(own->GetName()), "Own");
    EXPECT_FALSE(own->IsReferenceable());

    ZObjectHelpers::ClearReferences(copy.Get(), ROString());
    EXPECT_FALSE(targetOf(copy.Get()));
    EXPECT_EQ(targetOf(source.Get()).Get(), custom.Get());
}
