// Which effects are rendered into the converted media of the sources below an object, and how
// they change the conversion hash. Everything here only reads the data model.
#include <algorithm>
#include <array>
#include <cstring>

#include "base/data/HashBytes.h"
#include "base/data/VariantOperations.h"
#include "core/audiofiles/AudioFilesManager.h"
#include "core/objectmodel/IManagedFile.h"
#include "core/objectmodel/IParamControlAware.h"
#include "core/objectmodel/IStateAware.h"
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/MixinValues.h"
#include "core/objects/media/IAudioSource.h"
#include "core/objects/media/IZSound.h"
#include "core/objects/plugins/IZEffectPlugin.h"
#include "core/services/plugins/PluginHelpers.h"

namespace
{
constexpr std::uint32_t kRenderSlotCount = 4;

struct RenderEffectNames
{
    ROString overrideEffect{"OverrideEffect"};
    ROString bypassAll{"BypassEffect"};
    std::array<ROString, kRenderSlotCount> effect{ROString("Effect0"), ROString("Effect1"), ROString("Effect2"),
                                                  ROString("Effect3")};
    std::array<ROString, kRenderSlotCount> bypass{ROString("BypassEffect0"), ROString("BypassEffect1"),
                                                  ROString("BypassEffect2"), ROString("BypassEffect3")};
    std::array<ROString, kRenderSlotCount> render{ROString("RenderEffect0"), ROString("RenderEffect1"),
                                                  ROString("RenderEffect2"), ROString("RenderEffect3")};
};

const RenderEffectNames& RFN()
{
    static const RenderEffectNames s_names;
    return s_names;
}

bool IsAnyBus(const IZObject* in_pObject)
{
    const ZObjectType type = in_pObject->GetType();
    return type == ZObjectType_Bus || type == ZObjectType_AuxBus;
}

// The object itself or the nearest ancestor that overrides effects on the platform.
const IZObject* RenderEffectOwner(const IZObject* in_pObject, const GUID& in_platform)
{
    return in_pObject ? in_pObject->GetSourceOfOverride(PropertyDescriptor(in_platform, RFN().overrideEffect))
                      : nullptr;
}

// False when the value cannot be read.
bool ReadRenderBool(const IZObject* in_pObject, const ROString& in_name, const GUID& in_platform)
{
    za::Variant value;
    return in_pObject->GetValue(PropertyDescriptor(in_platform, in_name), value) && MixinValues::IsTrue(value);
}

CSmartPtr<IZEffectPlugin> SlotEffect(const IZObject* in_pOwner, std::uint32_t in_index, const GUID& in_platform)
{
    CSmartPtr<IObjectReference> ref;
    in_pOwner->GetReference(ref, PropertyDescriptor(in_platform, RFN().effect[in_index]));
    CSmartPtr<IZObject> target;
    if (ref)
        ref->GetTarget(target);
    return CSmartPtr<IZEffectPlugin>(dynamic_cast<IZEffectPlugin*>(target.Get()));
}

// Bound to a game parameter or changed by states on the object.
bool IsRenderPropertyDriven(const IZObject* in_pObject, const ROString& in_name)
{
    if (const auto* pControls = dynamic_cast<const IParamControlAware*>(in_pObject))
    {
        std::vector<GUID> controls;
        if (pControls->GetPropertyParamControls(in_name, controls))
            return true;
    }
    const auto* pStates = dynamic_cast<const IStateAware*>(in_pObject);
    return pStates && pStates->IsStateProperty(in_name);
}

bool IsRenderEffectSet(const IZObject* in_pOwner, std::uint32_t in_index, const GUID& in_platform)
{
    return in_index < kRenderSlotCount && ReadRenderBool(in_pOwner, RFN().render[in_index], in_platform);
}

AudioFilesManager::RenderFxError CheckRenderEffect(const IZObject* in_pOwner, std::uint32_t in_index,
                                                   const GUID& in_platform, bool in_bCheckRenderFlag,
                                                   bool in_bCheckSources)
{
    if (!in_pOwner || in_index >= kRenderSlotCount)
        return AudioFilesManager::RenderFx_NoEffect;
    const CSmartPtr<IZEffectPlugin> effect = SlotEffect(in_pOwner, in_index, in_platform);
    if (!effect)
        return AudioFilesManager::RenderFx_NoEffect;
    if (in_bCheckRenderFlag && !IsRenderEffectSet(in_pOwner, in_index, in_platform))
        return AudioFilesManager::RenderFx_NotMarked;
    if (in_bCheckSources && !AudioFilesManager::SourcesAllowRendering(in_pOwner, in_pOwner, in_platform))
        return AudioFilesManager::RenderFx_SourceNotAudioFile;
    if (IsRenderPropertyDriven(in_pOwner, RFN().bypassAll))
        return AudioFilesManager::RenderFx_AllBypassDriven;
    if (IsRenderPropertyDriven(in_pOwner, RFN().bypass[in_index]))
        return AudioFilesManager::RenderFx_SlotBypassDriven;
    if (ReadRenderBool(in_pOwner, RFN().bypassAll, in_platform))
        return AudioFilesManager::RenderFx_AllBypassed;
    if (ReadRenderBool(in_pOwner, RFN().bypass[in_index], in_platform))
        return AudioFilesManager::RenderFx_SlotBypassed;
    if (!PluginHelpers::IsPluginInstalled(effect.Get()))
        return AudioFilesManager::RenderFx_PluginMissing;
    if (!PluginHelpers::GetPluginCapability(effect.Get(), in_platform, ALPluginInfo::CanBeRendered))
        return AudioFilesManager::RenderFx_PluginCannotRender;
    std::vector<GUID> controls;
    if (effect->GetAllParamControls(controls))
        return AudioFilesManager::RenderFx_EffectPropertyDriven;
    if (!effect->GetStateGroups().empty() && !effect->GetStateProperties().empty())
        return AudioFilesManager::RenderFx_EffectPropertyDriven;
    return AudioFilesManager::RenderFx_Ok;
}

// A sink that feeds a running 32-bit FNV-1 hash.
void HashRenderBytes(za::HashBytes& io_hasher, const void* in_pData, std::size_t in_size)
{
    std::int32_t written = 0;
    io_hasher.WriteBytes(in_pData, static_cast<std::int32_t>(in_size), written);
}

// Read through its object interface: the plug-in interface has value accessors of its own.
void HashRenderedEffect(za::HashBytes& io_hasher, const IZObject& in_effect, const GUID& in_platform)
{
    HashRenderBytes(io_hasher, &in_effect.GetGuid(), sizeof(GUID));

    std::vector<ROString> names;
    in_effect.GetPropertyNames(names);
    std::sort(names.begin(), names.end(), [](const ROString& in_l, const ROString& in_r) {
        return std::strcmp(in_l.c_str(), in_r.c_str()) < 0;
    });
    for (const ROString& name : names)
    {
        za::Variant value;
        if (in_effect.GetValue(PropertyDescriptor(in_platform, name), value))
            za::VariantToBytes(value, &io_hasher);
    }

    for (const IZObject* pChild : in_effect.GetChildList())
    {
        const auto* pFile = dynamic_cast<const IManagedFile*>(pChild);
        const CStdStr<wchar_t> path =
            pFile ? pFile->GetConvertedFilePath(in_platform, 0, IManagedFile::ConvertedFilePath_FromPlatform)
                  : CStdStr<wchar_t>();
        // Wide text holds UTF-16 units: 2 bytes each, little-endian.
        std::vector<std::uint8_t> units;
        units.reserve(path.size() * 2);
        for (const wchar_t unit : path)
        {
            units.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(unit) & 0xFF));
            units.push_back(static_cast<std::uint8_t>((static_cast<std::uint32_t>(unit) >> 8) & 0xFF));
        }
        const auto count = static_cast<std::uint32_t>(units.size() / 2);
        const std::uint8_t countBytes[4] = {static_cast<std::uint8_t>(count), static_cast<std::uint8_t>(count >> 8),
                                            static_cast<std::uint8_t>(count >> 16),
                                            static_cast<std::uint8_t>(count >> 24)};
        HashRenderBytes(io_hasher, countBytes, sizeof(countBytes));
        if (count != 0)
            HashRenderBytes(io_hasher, units.data(), units.size());
    }
}
} // namespace

bool AudioFilesManager::IsRenderEffectNeeded(const IZObject* in_pObject, std::uint32_t in_index,
                                             const GUID& in_platform)
{
    if (!in_pObject || IsAnyBus(in_pObject))
        return false;
    const IZObject* pOwner = RenderEffectOwner(in_pObject, in_platform);
    return pOwner && IsRenderEffectSet(pOwner, in_index, in_platform);
}

AudioFilesManager::RenderFxError AudioFilesManager::CanRenderEffect(const IZObject* in_pObject, std::uint32_t in_index,
                                                                    const GUID& in_platform, bool in_bCheckRenderFlag,
                                                                    bool in_bCheckSources)
{
    if (!in_pObject)
        return RenderFx_NoEffect;
    if (IsAnyBus(in_pObject))
        return RenderFx_NotMarked;
    return CheckRenderEffect(RenderEffectOwner(in_pObject, in_platform), in_index, in_platform, in_bCheckRenderFlag,
                             in_bCheckSources);
}

void AudioFilesManager::GetRenderableEffects(const IZObject* in_pObject, const GUID& in_platform,
                                             EffectList& io_effects)
{
    if (!in_pObject)
        return;
    const ZObjectType type = in_pObject->GetType();
    if (type == ZObjectType_SourcePlugin || type == ZObjectType_Effect || IsAnyBus(in_pObject))
        return;
    const IZObject* pOwner = RenderEffectOwner(in_pObject, in_platform);
    if (!pOwner)
        return;
    for (std::uint32_t index = 0; index < kRenderSlotCount; ++index)
    {
        const RenderFxError result = CheckRenderEffect(pOwner, index, in_platform, true, false);
        if (result == RenderFx_Ok)
            io_effects.push_back(SlotEffect(pOwner, index, in_platform));
        else if (result != RenderFx_NoEffect && result != RenderFx_SlotBypassed)
            break;
    }
}

bool AudioFilesManager::SourcesAllowRendering(const IZObject* in_pOwner, const IZObject* in_pObject,
                                              const GUID& in_platform)
{
    const IZObject* pOwnerOfObject = RenderEffectOwner(in_pObject, in_platform);
    if (!pOwnerOfObject || !in_pOwner)
        return true;
    if (!(pOwnerOfObject->GetGuid() == in_pOwner->GetGuid()))
        return true;
    const ZObjectType type = in_pObject->GetType();
    if (type == ZObjectType_Sound)
    {
        const auto* pSound = dynamic_cast<const IZSound*>(in_pObject);
        std::vector<const IZSound::IActiveSourceItem*> items;
        if (!pSound || !pSound->GetActiveSourceItems(items))
            return true;
        for (const IZSound::IActiveSourceItem* pItem : items)
        {
            const GUID& platform = pItem->GetPlatformID();
            if (!(platform == GUID{}) && !(platform == in_platform))
                continue;
            if (!dynamic_cast<const IAudioSource*>(pItem->GetSource()))
                return false;
        }
        return true;
    }
    if (type == ZObjectType_MusicTrack)
        return true;
    for (const IZObject* pChild : in_pObject->GetChildList())
        if (!SourcesAllowRendering(in_pOwner, pChild, in_platform))
            return false;
    return true;
}

bool AudioFilesManager::AdjustConversionHash(IZObject* in_pParent, const GUID& in_platform, std::uint32_t& io_hash)
{
    EffectList effects;
    GetRenderableEffects(in_pParent, in_platform, effects);
    if (effects.empty())
        return false;
    za::HashBytes hasher(io_hash);
    for (const CSmartPtr<IZEffectPlugin>& effect : effects)
        HashRenderedEffect(hasher, *static_cast<IZObject*>(effect.Get()), in_platform);
    io_hash = hasher.m_hash;
    return true;
}
