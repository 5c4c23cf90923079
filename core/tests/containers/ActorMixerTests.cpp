// The actor-mixer as the factory makes it: its class, the types it holds and lives under, and
// the defaults a new one has before it is announced.
#include <gtest/gtest.h>

#include "common/MixinTestClasses.h"
#include "core/objectmodel/MediaAnswers.h"
#include "core/objects/containers/ZActorMixer.h"
#include "core/repository/helpers/ClassInformationTable.h"

namespace
{
static_assert(sizeof(ZActorMixer) == sizeof(ZAudioNode<IZActorMixer>), "the class adds no field to its chain");

PropertyDescriptor MixerKey(const char* in_szName)
{
    return PropertyDescriptor(GUID{}, ROString(in_szName));
}

GUID TargetOf(const IZObject* in_pObject, const char* in_szName)
{
    CSmartPtr<IObjectReference> ref;
    in_pObject->GetReference(ref, MixerKey(in_szName));
    return ref ? ref->GetTargetGuid() : GUID{};
}

class MixerProject : public IProjectObjects
{
public:
    IZObject* GetProject() const override { return m_pProject; }
    IZObject* m_pProject = nullptr;

private:
    KernelSeam<IProjectObjects>::Scoped m_slot{*this};
};

class ActorMixers : public ktest::KernelFixture
{
protected:
    ActorMixers()
    {
        const std::uint32_t classId = GetZObjectTypeInfo(ZObjectType_ActorMixer)->ClassId();
        for (const char* reference : {"OutputBus", "Conversion"})
            m_classes.Declare(classId, std::string("<Reference Name=\"") + reference + "\" SupportLink=\"true\"/>");
        m_classes.Declare(mtest::ClassIdOf<ZObjectType_Sound>(), "<Reference Name=\"DefaultConversion\"/>");
        m_pNotify->Register(ZObjNotify::Channel(), NotifyHandler(this, &ActorMixers::OnCreated));
    }
    void OnCreated(CNotifyItemBase* in_pItem)
    {
        const auto* pParam = dynamic_cast<const ZObjNotify::ZObjectNotifyParam*>(in_pItem->GetPayload());
        if (std::string(in_pItem->GetName().c_str()) != "Created" || !pParam || !pParam->m_pObject)
            return;
        m_busAtCreation = TargetOf(pParam->m_pObject, "OutputBus");
        m_conversionAtCreation = TargetOf(pParam->m_pObject, "Conversion");
    }

    KernelSeam<IClassInformation>::Scoped m_classInfo{ClassInformationTable::Instance()};
    mtest::TestClasses m_classes;
    mtest::TestProjectRouting m_routing;
    MixerProject m_project;
    GUID m_busAtCreation{};
    GUID m_conversionAtCreation{};
};
} // namespace

TEST_F(ActorMixers, TheFactoryMakesTheActorMixerClass)
{
    CSmartPtr<IZObject> mixer = Create(ZObjectType_ActorMixer, L"Mixer");
    ASSERT_NE(dynamic_cast<ZActorMixer*>(mixer.Get()), nullptr);
    EXPECT_EQ(mixer->GetType(), ZObjectType_ActorMixer);
    EXPECT_EQ(ktest::Utf8(mixer->GetTypeName()), "ActorMixer");
    EXPECT_EQ(mixer->GetShortIdMode(), IZObject::ShortId_Generated);
    EXPECT_TRUE(mixer->GetNodeFlag());
    EXPECT_FALSE(mixer->IsPlayable());
    EXPECT_EQ(mixer->GetClassId(), 0x80010u);
    EXPECT_NE(mixer->GetEffectAware(), nullptr);
    EXPECT_NE(mixer->GetPositionAware(), nullptr);
    EXPECT_NE(mixer->GetModifierAware(), nullptr);
    EXPECT_NE(dynamic_cast<IConversionAware*>(mixer.Get()), nullptr);
    EXPECT_NE(dynamic_cast<IStateAware*>(mixer.Get()), nullptr);
    EXPECT_NE(dynamic_cast<IParamControlAware*>(mixer.Get()), nullptr);
    EXPECT_EQ(mixer->GetSwitchAware(), nullptr);
    EXPECT_FALSE(Create(ZObjectType_Event, L"Event")->GetNodeFlag()) << "the object base is no node";
}

TEST_F(ActorMixers, HoldsTheTypesOfTheHierarchyAndLivesUnderFoldersAndMixers)
{
    CSmartPtr<IZObject> mixer = Create(ZObjectType_ActorMixer, L"Mixer");
    for (ZObjectType type : {ZObjectType_ActorMixer, ZObjectType_RandomSequenceContainer, ZObjectType_SwitchContainer,
                             ZObjectType_BlendContainer, ZObjectType_Sound})
        EXPECT_TRUE(mixer->CanAddChild(Create(type).Get())) << type;
    for (ZObjectType type : {ZObjectType_AudioFileSource, ZObjectType_Event, ZObjectType_Bus})
        EXPECT_FALSE(mixer->CanAddChild(Create(type).Get())) << type;
    EXPECT_EQ(mixer->GetClassInfo().childTypes,
              (std::set<ZObjectType>{ZObjectType_WorkUnit, ZObjectType_Folder, ZObjectType_ActorMixer,
                                     ZObjectType_RandomSequenceContainer, ZObjectType_SwitchContainer,
                                     ZObjectType_BlendContainer, ZObjectType_Sound}));
    EXPECT_EQ(mixer->GetClassInfo().parentTypes,
              (std::set<ZObjectType>{ZObjectType_WorkUnit, ZObjectType_Folder, ZObjectType_ActorMixer}));
    EXPECT_FALSE(Create(ZObjectType_RandomSequenceContainer)->CanAddChild(mixer.Get()));
    EXPECT_FALSE(Create(ZObjectType_Sound)->CanAddChild(mixer.Get()));
}

TEST_F(ActorMixers, ANewOneRoutesToTheDefaultBusWithTheDefaultConversionBeforeItIsAnnounced)
{
    CSmartPtr<mtest::TestSound> project;
    project.Attach(new mtest::TestSound());
    project->AsObject()->SetReference(MixerKey("DefaultConversion"), ktest::MakeGuid(0xC0), L"Default");
    m_project.m_pProject = project.Get();

    CSmartPtr<IZObject> mixer = Create(ZObjectType_ActorMixer);
    EXPECT_EQ(m_busAtCreation, m_routing.m_defaultBus);
    EXPECT_EQ(m_conversionAtCreation.Data1, 0xC0u);
    EXPECT_EQ(TargetOf(mixer.Get(), "Conversion").Data1, 0xC0u);
}
