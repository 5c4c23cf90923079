#pragma once
// What the project structure asks of the user project settings object (object type 49) beyond
// its object operations: the work units this user does not load, the default output bus and the
// default conversion settings given to new objects. The settings class implements it beside
// IZObject; callers reach it with dynamic_cast.
#include <vector>

#include "base/strings/DvGuid.h"
#include "base/strings/StdStr.h"
#include "core/objectmodel/IObjectReference.h"
#include "core/objectmodel/PropertyDescriptor.h"
#include "core/objectmodel/SmartPtr.h"

namespace za
{
class Variant;
}

// The default settings that new objects receive.
class IDefaultSettings
{
public:
    // False, both outputs untouched, when no default bus is set.
    virtual bool GetDefaultBus(GUID& out_bus, CStdStr<wchar_t>& out_name) const = 0;
    // The default bus's GUID whether or not the bus exists; the master audio bus without one.
    virtual GUID GetDefaultBusID() const = 0;
    // Nothing when the GUID is the one GetDefaultBusID answers; the null GUID clears it.
    virtual void SetDefaultBus(const GUID& in_bus, const CStdStr<wchar_t>& in_name) = 0;
    // A key with the null platform reads the current platform's value.
    virtual bool GetSettingValue(const PropertyDescriptor& in_key, za::Variant& out_value) const = 0;

    // The master audio bus, {1514A4D8-1DA6-412A-A17E-75CA0C2149F3}.
    static const GUID& MasterAudioBusGuid()
    {
        static const GUID s_guid{0x1514A4D8, 0x1DA6, 0x412A, {0xA1, 0x7E, 0x75, 0xCA, 0x0C, 0x21, 0x49, 0xF3}};
        return s_guid;
    }

protected:
    ~IDefaultSettings() = default;
};

class IZUserProjectSettings : public IDefaultSettings
{
public:
    // Forgets a default bus and disabled work units that do not exist once the project is loaded.
    virtual void OnProjectLoaded() = 0;
    // False for a work unit the user chose not to load.
    virtual bool IsWorkUnitEnabled(const DV::ZorrinAuthoringAPI::DvGuid& in_workUnit) const = 0;
    // Nothing when the state is already the one asked for; records no undo.
    virtual void SetWorkUnitEnabled(const GUID& in_workUnit, bool in_bEnabled) = 0;
    // Appends, in GUID order, without emptying the list.
    virtual void GetDisabledWorkUnits(std::vector<GUID>& io_workUnits) const = 0;
    // Whether a disabled GUID names an existing work unit that is not loaded.
    virtual bool HasUnloadedDisabledWorkUnits() const = 0;
    // Every work unit loads from now on; the stored list stays.
    virtual void EnableAllWorkUnits() = 0;
    virtual std::uint32_t GetUnloadedDisabledWorkUnitCount() const = 0;
    // The null GUID clears it.
    virtual void SetDefaultConversion(const GUID& in_conversion, const CStdStr<wchar_t>& in_name) = 0;
    // Counted; null when none is set.
    virtual CSmartPtr<IObjectReference> GetDefaultConversion() const = 0;

protected:
    ~IZUserProjectSettings() = default;
};
