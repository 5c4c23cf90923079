#pragma once
// The user project settings object (type 49): what one user has set for one project (overrides
// of the sound-bank settings, default bus and conversion settings of new objects, work units not
// loaded, preference values filed under the project) and plug-in inner objects. Values of names
// the type does not declare are kept like declared ones.
#include <map>

#include "base/strings/GuidLess.h"
#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/plugins/ZPluginObjectStore.h"
#include "core/project/IZUserProjectSettings.h"
#include "core/repository/undo/TypedObjectUndo.h"

class ZUserProjectSettings final : public ZPluginObjectStore<ZObjectBase<IZObject, 1>>, public IZUserProjectSettings
{
    using Base = ZPluginObjectStore<ZObjectBase<IZObject, 1>>;

public:
    explicit ZUserProjectSettings(std::uint32_t in_creationFlags);
    ~ZUserProjectSettings() override;

    ZObjectType GetType() const override { return ZObjectType_UserProjectSettings; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_None; }
    CStdStr<wchar_t> GetTypeName() const override { return L"UserProjectSettings"; }
    // True for every name: the declared flags, 0 for a name the type does not declare.
    bool GetPropertyFlags(const ROString& in_name, std::uint32_t& out_flags) const override;
    // The declared defaults, then the default sound-bank settings.
    void InitNewObject() override;
    void OnLoaded() override;
    // A completed value change re-applies the user's defaults to new objects.
    void OnStateFlagsLeft(std::uint32_t in_bits) override;
    void OnReferenceTargetRemoved(IObjectReference* in_pRef) override;
    void OnReferenceUnresolved(IObjectReference* in_pRef) override;

    // IDefaultSettings.
    bool GetDefaultBus(GUID& out_bus, CStdStr<wchar_t>& out_name) const override;
    GUID GetDefaultBusID() const override;
    void SetDefaultBus(const GUID& in_bus, const CStdStr<wchar_t>& in_name) override;
    bool GetSettingValue(const PropertyDescriptor& in_key, za::Variant& out_value) const override;

    // IZUserProjectSettings.
    void OnProjectLoaded() override;
    bool IsWorkUnitEnabled(const GUID& in_workUnit) const override;
    void SetWorkUnitEnabled(const GUID& in_workUnit, bool in_bEnabled) override;
    void GetDisabledWorkUnits(std::vector<GUID>& io_workUnits) const override;
    bool HasUnloadedDisabledWorkUnits() const override { return GetUnloadedDisabledWorkUnitCount() != 0; }
    void EnableAllWorkUnits() override { m_loadAllWorkUnits = true; }
    std::uint32_t GetUnloadedDisabledWorkUnitCount() const override;
    void SetDefaultConversion(const GUID& in_conversion, const CStdStr<wchar_t>& in_name) override;
    CSmartPtr<IObjectReference> GetDefaultConversion() const override { return m_defaultConversion; }

private:
    CSmartPtr<IObjectReference> m_defaultOutputBus;
    std::map<GUID, CSmartPtr<IObjectReference>, GuidLess> m_disabledWorkUnits;
    bool m_loadAllWorkUnits = false;
    CSmartPtr<IObjectReference> m_defaultConversion;
};

// "Change Default Bus": puts back the default bus the settings had, or none when they had none.
class DefaultBusUndo : public SimpleAttributeUndo<IZObject, GUID>
{
public:
    // The null GUID stands for no default bus.
    DefaultBusUndo(const IZObject* in_pSettings, const GUID& in_previousBus);
    // False when the settings object is gone.
    bool Swap() override;
};
