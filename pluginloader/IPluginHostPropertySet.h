#pragma once
// The property values of a plug-in object (or of one of its inner objects),
// implemented by the core's plug-in objects, with the one old-interface
// property-set bridge that stands for it.
#include <cstdint>

#include "base/data/Variant.h"
#include "base/strings/ROString.h"
#include "pluginloader/PluginContainerInterface.h"

class IPluginHostObjectStore;
class IPluginHostObjectMedia;
class PluginPropertySetBridge;

class IPluginHostPropertySet : public dv_zorrin_plugin_cpp_base_instance,
                               public dv_zorrin_plugin_host_property_set_instance_v1
{
public:
    IPluginHostPropertySet() = default;
    // Copies the bridge slot as it is: a property set that owns its bridge
    // must not be copied.
    IPluginHostPropertySet(const IPluginHostPropertySet& in_other) = default;
    IPluginHostPropertySet& operator=(const IPluginHostPropertySet& in_other) = default;
    // Detaches the bridge it holds from this property set, and deletes it when
    // owned.
    ~IPluginHostPropertySet() override;

    // The null platform GUID addresses the platform-independent value. False
    // (out_value untouched) when the property has no value.
    virtual bool GetValue(const DvPluginGuid& in_platform, const ROString& in_name, za::Variant& out_value) = 0;
    virtual bool SetValue(const DvPluginGuid& in_platform, const ROString& in_name, const za::Variant& in_value) = 0;
    // Whether a game-parameter control drives the property.
    virtual bool PropertyHasParamControl(const ROString& in_name) = 0;
    virtual const DvPluginGuid& GetID() = 0;
    virtual IPluginHostObjectStore* GetObjectStore() = 0;
    virtual IPluginHostObjectMedia* GetObjectMedia() = 0;

    // The old-interface bridge that stands for this property set, or null.
    PluginPropertySetBridge* GetBridge() const { return m_pBridge; }
    bool OwnsBridge() const { return m_bOwnsBridge; }
    // Stores the bridge when the slot is empty; false (nothing changed) otherwise.
    bool HookBridge(PluginPropertySetBridge* in_pBridge, bool in_bOwned);
    // Clears the slot when it holds that bridge (nothing is deleted).
    void UnhookBridge(PluginPropertySetBridge* in_pBridge);

    // The table for container plug-ins (kind 15); null for any version but 1.
    static const dv_zorrin_plugin_host_property_set_v1* GetInterface();
    static const dv_zorrin_plugin_host_property_set_v1* GetCInterface(std::uint32_t in_uVersion);

private:
    PluginPropertySetBridge* m_pBridge = nullptr;
    bool m_bOwnsBridge = false;
};
