#include "core/objects/conversion/AudioSourceConversionPluginUndo.h"

#include "base/strings/DisplayText.h"

AudioSourceConversionPluginUndo::AudioSourceConversionPluginUndo(const IZConversionSettings* in_pConversion,
                                                                 const GUID& in_platform, const GUID& in_plugin)
    : SimpleAttributeUndo<IZConversionSettings, GUID>(in_pConversion, in_plugin), m_platform(in_platform)
{
    m_name = StringHelp::Localize(L"Change Audio Format");
}

bool AudioSourceConversionPluginUndo::Swap()
{
    const CSmartPtr<IZConversionSettings> conversion = GetObjectW();
    if (!conversion)
        return false;
    const CSmartPtr<IZConversionPlugin> stored = FindUndoObject<IZConversionPlugin>(m_otherValue);
    const CSmartPtr<IZConversionPlugin> current = conversion->GetConversionPlugin(m_platform);
    conversion->SetConversionPlugin(m_platform, stored.Get(), false);
    m_otherValue = current ? current->GetGuid() : GUID{};
    return true;
}
