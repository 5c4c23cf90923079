#pragma once
// Small object classes composed from the layers the way the class issues compose theirs, for
// the tests of the layers. Each is a final class over a stack, with the references of
// WithReferences.
#include "common/MixinTestDoubles.h"
#include "core/objectmodel/IMultiSwitchAware.h"
#include "core/objectmodel/IMusicStingerAware.h"
#include "core/objectmodel/IMusicTransitionAware.h"
#include "core/objectmodel/ISwitchAware.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objects/containers/node/ZEffectAware.h"
#include "core/objectmodel/ZMultiSwitchAware.h"
#include "core/objectmodel/ZMusicStingerAware.h"
#include "core/objectmodel/ZMusicTransitionAware.h"
#include "core/objectmodel/ZSwitchAware.h"
#include "core/objects/associations/ZObjectSettingAssocBase.h"
#include "core/objects/media/IAudioSourceBase.h"
#include "core/objects/media/IZBaseMediaNode.h"
#include "core/objects/media/ZAudioSourceBase.h"
#include "core/objects/media/ZMidiNode.h"
#include "core/objects/modulators/IZControlInput.h"
#include "core/objects/modulators/ZModulatorBase.h"
#include "core/objects/music/IZMusicClipBase.h"
#include "core/objects/music/ZMusicClipBase.h"
#include "core/objects/music/ZMusicNode.h"
#include "core/objects/positioning/IPositioningBase.h"
#include "core/objects/positioning/PositioningBase.h"
#include "core/objects/positioning/ZVirtualAcousticsBase.h"

namespace mtest
{
// The class id the factory passes for the type.
template <ZObjectType Type>
const std::uint32_t& ClassIdOf()
{
    static const std::uint32_t s_classId = GetZObjectTypeInfo(Type)->ClassId();
    return s_classId;
}

template <class Stack, ZObjectType Type>
class TestClass : public WithReferences<Stack>
{
public:
    explicit TestClass(std::uint32_t in_creationFlags = 0, const std::uint32_t* in_pClassId = &ClassIdOf<Type>())
        : WithReferences<Stack>(in_pClassId, in_creationFlags)
    {
    }
    ZObjectType GetType() const override { return Type; }
    ZObjectType GetBaseType() const override { return Type == ZObjectType_AuxBus ? ZObjectType_Bus : Type; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_None; }
    CStdStr<wchar_t> GetTypeName() const override { return L"Test"; }
};

// A music class with transitions: every one of these plays them.
template <class Stack, ZObjectType Type>
class TransitionTestClass : public TestClass<Stack, Type>
{
public:
    using TestClass<Stack, Type>::TestClass;
    bool UsesTransitions() const override { return true; }
};

class IZTestBus : public IZObject, public IParamControlAware, public IStateAware, public IPositionAware, public IEffectAware
{
};
class IZTestModifierAware : public IZObject, public IModifierAware
{
};
class IZTestParamControlAware : public IZObject, public IParamControlAware
{
};
class IZTestSwitchContainer : public IZAudioNode, public ISwitchAware
{
};
class IZTestSegment : public IZMusicNode, public IMusicStingerAware
{
};
class IZTestPlaylist : public IZMusicNode, public IMusicTransitionAware, public IMusicStingerAware
{
};
class IZTestMusicSwitch : public IZMusicNode, public IMultiSwitchAware, public IMusicTransitionAware,
                          public IMusicStingerAware
{
};
class IZTestTrack : public IZMusicNode, public IMusicTransitionAware, public ISwitchAware
{
};
class IZTestPosition : public IPositioningBase, public IModifierAware
{
};
// Names the multi-switch interface first, like the dialogue event.
class IZTestDialogueEvent : public IMultiSwitchAware, public IZObject
{
};

// Neutral control-input answers for the stacks of the control-input types.
template <class Stack>
class ControlInputStub : public Stack
{
public:
    using Stack::Stack;
    IZControlInput* AsControlInput() override { return this; }
    void GetRange(double& out_min, double& out_max) const override
    {
        out_min = 0.0;
        out_max = 1.0;
    }
    int GetControlInputKind() const override { return 0; }
    bool HasParamControls() const override { return false; }
    bool SupportsFreeCurve() const override { return true; }
};

// A source of no duration: 0 to the largest single-precision value, unbounded.
template <class Stack>
class SourceStub : public Stack
{
public:
    using Stack::Stack;
    bool GetDurationRange(double& out_min, double& out_max) override
    {
        out_min = 0.0;
        out_max = 3.4028234663852886e38;
        return false;
    }
};

using TestSound = TestClass<ZMidiNode<IZAudioNode>, ZObjectType_Sound>;
using TestActorMixer = TestClass<ZAudioNode<IZAudioNode>, ZObjectType_ActorMixer>;
using TestSwitchContainer = TestClass<ZSwitchAware<ZMidiNode<IZTestSwitchContainer>>, ZObjectType_SwitchContainer>;
using TestBus = TestClass<ZEffectAware<ZPositionAware<ZStateAware<ZParamControlAware<ZAuxRoutable<ZObjectBase<IZTestBus, 1>>>>>>,
                          ZObjectType_Bus>;
using TestEventAction = TestClass<ZModifierAware<ZObjectBase<IZTestModifierAware, 1>>, ZObjectType_Action>;
using TestBlendTrack = TestClass<ZParamControlAware<ZObjectBase<IZTestParamControlAware, 0>>, ZObjectType_BlendTrack>;
using TestSegment = TestClass<ZMusicStingerAware<ZMusicNode<IZTestSegment>>, ZObjectType_MusicSegment>;
using TestPlaylist =
    TransitionTestClass<ZMusicStingerAware<ZMusicTransitionAware<ZMusicNode<IZTestPlaylist>>>, ZObjectType_MusicPlaylistContainer>;
using TestMusicSwitch = TransitionTestClass<ZMultiSwitchAware<ZMusicStingerAware<ZMusicTransitionAware<ZMusicNode<IZTestMusicSwitch>>>>,
                                  ZObjectType_MusicSwitchContainer>;
using TestTrack = TransitionTestClass<ZSwitchAware<ZMusicTransitionAware<ZMusicNode<IZTestTrack>>>, ZObjectType_MusicTrack>;
using TestDialogueEvent = TestClass<ZMultiSwitchAware<ZObjectBase<IZTestDialogueEvent, 1>>, ZObjectType_DialogueEvent>;
using TestGameParameter = TestClass<ControlInputStub<ZObjectBase<IZControlInput, 0>>, ZObjectType_GameParameter>;
using TestAttenuation = TestClass<PositioningBase<IPositioningBase, 1>, ZObjectType_Attenuation>;
using TestPosition = TestClass<ZModifierAware<PositioningBase<IZTestPosition, 1>>, ZObjectType_Position>;
using TestModulator = TestClass<ControlInputStub<ZModulatorBase<IZModulatorBase>>, ZObjectType_ModulatorLfo>;
using TestAcousticTexture = TestClass<ControlInputStub<ZVirtualAcousticsBase<IZVirtualAcousticsBase>>,
                                      ZObjectType_AcousticTexture>;
using TestAudioSource = TestClass<SourceStub<ZAudioSourceBase<IAudioSourceBase>>, ZObjectType_ExternalSource>;
using TestMusicClip = TestClass<ZMusicClipBase<IZMusicClipBase>, ZObjectType_MusicClip>;
using TestSettingAssoc = TestClass<ZObjectSettingAssocBase<IZTestModifierAware>, ZObjectType_ObjectSettingAssoc>;

// A sound that lasts the time the test gives it.
class TimedSound : public TestSound
{
public:
    void GetDuration(const GUID&, std::int32_t, std::int32_t& out_kind, float& out_min, float& out_max) override
    {
        out_kind = m_kind;
        out_min = m_min;
        out_max = m_max;
    }
    std::int32_t m_kind = 0;
    float m_min = 0.0f;
    float m_max = 0.0f;
};
} // namespace mtest
