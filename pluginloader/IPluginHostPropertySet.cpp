#include "pluginloader/IPluginHostPropertySet.h"

#include "base/data/DvVariant.h"
#include "pluginloader/bridges/PluginPropertySetBridge.h"
#include "pluginloader/bridges/PluginValueHelpers.h"

IPluginHostPropertySet::~IPluginHostPropertySet()
{
    PluginPropertySetBridge* pBridge = m_pBridge;
    if (pBridge == nullptr)
        return;
    m_pBridge = nullptr;
    // Also a bridge this set does not own must not keep pointing at it.
    if (pBridge->GetHostPropertySet() == this)
        pBridge->DetachHostPropertySet();
    if (m_bOwnsBridge)
        delete pBridge;
}

bool IPluginHostPropertySet::HookBridge(PluginPropertySetBridge* in_pBridge, bool in_bOwned)
{
    if (m_pBridge != nullptr)
        return false;
    m_pBridge = in_pBridge;
    m_bOwnsBridge = in_bOwned;
    return true;
}

void IPluginHostPropertySet::UnhookBridge(PluginPropertySetBridge* in_pBridge)
{
    if (m_pBridge != in_pBridge)
        return;
    m_pBridge = nullptr;
    m_bOwnsBridge = false;
}

namespace
{
IPluginHostPropertySet* SetOf(void* in_pObject)
{
    return static_cast<IPluginHostPropertySet*>(DvPluginCppObject(in_pObject));
}

bool GetValue(void* in_pObject, const DvPluginGuid* in_pPlatform, const char* in_szName,
              DV::ZorrinAuthoringAPI::DvVariant* out_pValue)
{
    za::Variant value;
    if (!SetOf(in_pObject)->GetValue(*in_pPlatform, ROString(in_szName), value))
        return false;
    PluginValueHelpers::ToDvVariant(value, *out_pValue);
    return true;
}

bool SetValue(void* in_pObject, const DvPluginGuid* in_pPlatform, const char* in_szName,
              const DV::ZorrinAuthoringAPI::DvVariant* in_pValue)
{
    return SetOf(in_pObject)->SetValue(*in_pPlatform, ROString(in_szName), PluginValueHelpers::FromDvVariant(*in_pValue));
}

bool PropertyHasParamControl(void* in_pObject, const char* in_szName)
{
    return SetOf(in_pObject)->PropertyHasParamControl(ROString(in_szName));
}

const DvPluginGuid* GetID(void* in_pObject)
{
    return &SetOf(in_pObject)->GetID();
}

const dv_zorrin_plugin_host_property_set_v1 s_propertySetTable = {
    {DvPluginKind_PropertySet, 1}, &GetValue, &SetValue, &PropertyHasParamControl, &GetID};
} // namespace

const dv_zorrin_plugin_host_property_set_v1* IPluginHostPropertySet::GetInterface()
{
    return &s_propertySetTable;
}

const dv_zorrin_plugin_host_property_set_v1* IPluginHostPropertySet::GetCInterface(std::uint32_t in_uVersion)
{
    return in_uVersion == 1 ? &s_propertySetTable : nullptr;
}
