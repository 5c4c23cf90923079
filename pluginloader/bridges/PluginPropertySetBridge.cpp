#include "pluginloader/bridges/PluginPropertySetBridge.h"

#include "pluginloader/IPluginHost.h"
#include "pluginloader/IPluginHostPropertySet.h"
#include "pluginloader/PluginNewHostInterface.h"
#include "pluginloader/bridges/PluginTextHelpers.h"
#include "pluginloader/bridges/PluginUndoManagerBridge.h"
#include "pluginloader/bridges/PluginValueHelpers.h"

bool PluginPropertySetBridge::GetValue(const DvPluginGuid& in_platform, const char16_t* in_pszName,
                                       DV::VARIANT& out_value)
{
    if (m_pPropertySet == nullptr)
        return false;
    za::Variant value;
    if (!m_pPropertySet->GetValue(in_platform, PluginTextHelpers::NameFromUtf16(in_pszName), value))
        return false;
    DV::VARIANT converted;
    if (!PluginValueHelpers::ToVariant(value, converted))
        return false;
    out_value = converted;
    return true;
}

bool PluginPropertySetBridge::SetValue(const DvPluginGuid& in_platform, const char16_t* in_pszName,
                                       const DV::VARIANT& in_value)
{
    return m_pPropertySet != nullptr &&
           m_pPropertySet->SetValue(in_platform, PluginTextHelpers::NameFromUtf16(in_pszName),
                                    PluginValueHelpers::FromVariant(in_value));
}

bool PluginPropertySetBridge::PropertyHasParamControl(const char16_t* in_pszName)
{
    return m_pPropertySet != nullptr &&
           m_pPropertySet->PropertyHasParamControl(PluginTextHelpers::NameFromUtf16(in_pszName));
}

DvPluginGuid PluginPropertySetBridge::GetCurrentPlatform()
{
    return PluginNewHostInterface::Get().GetCurrentPlatform();
}

BasePlatformID PluginPropertySetBridge::GetCurrentBasePlatform()
{
    return PluginNewHostInterface::Get().GetCurrentBasePlatform();
}

BasePlatformID PluginPropertySetBridge::GetDefaultNativeAuthoringPlaybackPlatform()
{
    return PluginNewHostInterface::Get().GetDefaultNativeAuthoringPlaybackPlatform();
}

DvPluginGuid PluginPropertySetBridge::GetAuthoringPlaybackPlatform()
{
    return PluginNewHostInterface::Get().GetAuthoringPlaybackPlatform();
}

void PluginPropertySetBridge::OnPrivateDataChanged(std::uint16_t in_uDataId, bool in_bMarkModified)
{
    if (m_pHost != nullptr)
        m_pHost->OnPrivateDataChanged(in_uDataId, in_bMarkModified);
}

bool PluginPropertySetBridge::CanRecordUndo()
{
    return m_pHost != nullptr && m_pHost->CanRecordUndo();
}

DV::Zorrin::IUndoManager* PluginPropertySetBridge::GetUndoManager()
{
    return &PluginUndoManagerBridge::Get();
}

const DvPluginGuid& PluginPropertySetBridge::GetID()
{
    static const DvPluginGuid s_null{};
    return m_pPropertySet != nullptr ? m_pPropertySet->GetID() : s_null;
}

void PluginPropertySetBridge::ZaapiCall(const char* in_szUri, const char* in_szArgs, const char* in_szOptions,
                                        DV::IDvPluginMemAlloc* in_pAllocator, char** out_pszResult,
                                        char** out_pszError)
{
    PluginNewHostInterface::Get().ZaapiCall(in_szUri, in_szArgs, in_szOptions, in_pAllocator, out_pszResult,
                                            out_pszError);
}
