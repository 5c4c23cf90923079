#pragma once
// The bus (object type 19): mixes sounds, containers and other busses on their way to an audio
// device. A bus whose parent is not a bus is a master bus: only it has an audio device, and it
// hides the routing, positioning, HDR and ducking settings that do not apply to it. A bus also
// keeps the list of busses it ducks while it plays.
#include <cstdint>
#include <list>
#include <vector>

#include "core/objectmodel/ObjectReference.h"
#include "core/objects/busses/IZBus.h"
#include "core/objects/busses/ZBusBase.h"

class ZBus final : public ZBusBase<IZBus, ZObjectType_Bus>
{
    using Base = ZBusBase<IZBus, ZObjectType_Bus>;

public:
    explicit ZBus(std::uint32_t in_creationFlags);
    ~ZBus() override;

    CStdStr<wchar_t> GetTypeName() const override { return L"Bus"; }

    // Auto-ducking list.
    void AddDuckedBus(const GUID& in_busId, const CStdStr<wchar_t>& in_busName, const DuckingParam& in_params) override;
    void AddDuckedBus(const GUID& in_busId, const DuckingParam& in_params) override;
    void AddDuckedBusWithDefaults(const GUID& in_busId) override;
    void RemoveDuckedBus(const GUID& in_busId) override;
    bool GetDuckedBusInfo(const GUID& in_busId, CStdStr<wchar_t>& out_busName, DuckingParam& out_params) override;
    bool GetDuckedBusInfo(const GUID& in_busId, DuckingParam& out_params) override;
    void SetDuckedBusInfo(const GUID& in_busId, const DuckingParam& in_params) override;
    void GetDuckedBusses(std::vector<GUID>& out_busIds) const override;
    bool CanDuckBus(const GUID& in_busId, bool in_bAllowListed) const override;

    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override;
    bool GetPropertyFlags(const ROString& in_name, std::uint32_t& out_flags) const override;
    void FireLoaded() override;
    void SetParent(IZObject* in_pParent, bool in_bQuiet) override;
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override;
    bool CopyPropertiesTo(IZObject* in_pTarget) override;
    bool IsValidReferenceTarget(const ROString& in_name, IZObject* in_pTarget) const override;
    void OnReferenceChanged(const PropertyDescriptor& in_key, const IZObject::ReferenceData& in_old,
                            const GUID& in_new) override;
    void OnReferenceUnresolved(IObjectReference* in_pRef) override;
    void OnReferenceTargetRemoved(IObjectReference* in_pRef) override;

    // Whether the property or reference does not apply to the object: "AudioDevice" alone on
    // anything but a master bus (a null object included), the master bus's fixed list on one.
    static bool IsPropertyHidden(const IZObject* in_pObject, const ROString& in_name);
    // Empties the target's ducking list, then gives it this bus's entries that it may duck.
    void CopyDuckingListTo(IZObject* in_pTarget) const;

private:
    struct DuckItem
    {
        DuckingParam params;
        CSmartPtr<ObjectReference<IZBus>> ref;
    };

    std::list<DuckItem>::iterator FindDuckItem(const GUID& in_busId);
    void FireDucking(const ROString& in_name, const GUID& in_busId);
    void AssignDefaultAudioDevice(const GUID& in_platform);
    // The mixer of the platform was replaced: the objects mixed through this bus lose the
    // inputs they had attached to the old mixer.
    void ClearMixerInputsOfReplacedMixer(const GUID& in_platform, const IZObject::ReferenceData& in_old);

    std::list<DuckItem> m_duckItems;
};
