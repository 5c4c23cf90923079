#pragma once
// The plug-in inner object (object type 50, "PluginInnerObject"): an object whose type a plug-in
// declares and whose instances live in the object store of a plug-in object. It is a
// data-model object with one value per property for every platform, and the property set that
// the plug-in reads and writes; each change is one undo step reported to the owning plug-in
// object and to the converted-media cache. Main thread only.
#include <cstdint>

#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/plugins/IZPluginInnerObject.h"

class ZPluginInnerObject final : public ZObjectBase<IZPluginInnerObject, 0>
{
    using Base = ZObjectBase<IZPluginInnerObject, 0>;

public:
    // Untyped: class id 0xFFFFFFFF, no plug-in name.
    explicit ZPluginInnerObject(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_PluginInnerObject; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_None; }
    CStdStr<wchar_t> GetTypeName() const override { return L"PluginInnerObject"; }

    // ---- the inner type ----
    bool InitPlugin(const std::uint32_t& in_classId, const CStdStr<wchar_t>& in_name) override;
    std::uint32_t GetClassID() const override { return m_classId; }
    // Empty before InitPlugin.
    CStdStr<wchar_t> GetPluginName() const override { return m_pluginName; }

    // ---- the plug-in's property set: one value for every platform ----
    using Base::GetValue;
    using Base::SetValue;
    bool GetValue(const DvPluginGuid& in_platform, const ROString& in_name, za::Variant& out_value) override;
    // Goes through the object's own SetValue (undo step, owner and cache notices).
    bool SetValue(const DvPluginGuid& in_platform, const ROString& in_name, const za::Variant& in_value) override;
    bool PropertyHasParamControl(const ROString&) override { return false; }
    const DvPluginGuid& GetID() override { return GetGuid(); }
    IPluginHostObjectStore* GetObjectStore() override { return nullptr; }
    IPluginHostObjectMedia* GetObjectMedia() override { return nullptr; }

    // ---- object ----
    // The current value of a declared property: true, nothing else. While loading: stored as
    // read, also when the declarations do not know it. Else one undo step "Change <display
    // name>"; when stored, the owner (an IInnerObjectOwner) is told and "CacheChanged" sent.
    bool SetValue(const PropertyDescriptor& in_key, const za::Variant& in_value) override;
    // The description's display name, else the generic one, else the owning plug-in's answer,
    // trimmed; the property name when all are empty.
    CStdStr<wchar_t> GetDisplayName(const ROString& in_name) const override;
    // The inner type's declaration, else that of object type 50; null when neither has it.
    PluginProperty* GetPluginProperty(const ROString& in_name) const override;
    // Leaves its owner's store ("Remove Object"), then the generic delete.
    bool Delete() override;
    // The name, else the plug-in name.
    CStdStr<wchar_t> GetObjectDisplayName() const override;
    // The owner: name chains continue from an inner object to its plug-in object.
    IZObject* GetNamingOwner() const override;
    // False (nothing copied) unless the target is an inner object; the target takes this class
    // id and name (over its own) before the generic copy.
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override;
    void OnStateFlagsLeft(std::uint32_t in_bits) override;
    void OnReferenceChanged(const PropertyDescriptor& in_key, const IZObject::ReferenceData& in_old,
                            const GUID& in_newTarget) override;

private:
    // The registry's name and declarations for the class id; defaults re-applied unless loading.
    void RefreshFromRegistry();
    // "CacheChanged" now, or when this object's value setting ends.
    void NotifyCacheChanged();

    std::uint32_t m_classId = 0xFFFFFFFFu;
    CStdStr<wchar_t> m_pluginName;
};
