#include "pluginloader/bridges/PluginBridge.h"

#include "pluginloader/IPluginHost.h"
#include "pluginloader/IPluginHostPropertySet.h"
#include "pluginloader/bridges/IAudioPlugin.h"
#include "pluginloader/bridges/IPluginMediaConverterBridge.h"
#include "pluginloader/bridges/PluginDataWriterBridge.h"
#include "pluginloader/bridges/PluginGUIBridge.h"
#include "pluginloader/bridges/PluginTextHelpers.h"
#include "pluginloader/bridges/PluginXmlReaderBridge.h"
#include "pluginloader/bridges/PluginXmlWriterBridge.h"
#include "pluginloader/conversion/PluginMediaConverterBridge.h"

namespace
{
// The plug-in fills a fixed buffer; only the buffer is read back, whatever
// the plug-in answered.
template <typename Call>
bool FixedBufferText(const ROString& in_name, CStdStr<wchar_t>& out_text, Call&& in_call)
{
    const std::u16string name = PluginTextHelpers::Utf8ToUtf16(in_name.c_str());
    std::u16string buffer(PluginTextHelpers::k_uFixedBufferSize, u'\0');
    const bool bResult = in_call(name.c_str(), buffer.data(), PluginTextHelpers::k_uFixedBufferSize);
    out_text = PluginTextHelpers::FromUtf16(buffer.data(), buffer.size());
    return bResult;
}
} // namespace

PluginBridge::PluginBridge(IPluginHost& in_host, IPluginHostPropertySet& in_propertySet,
                           DV::Zorrin::IAudioPlugin& in_plugin)
    : m_pPlugin(&in_plugin)
    , m_pGUIBridge(new PluginGUIBridge(in_plugin))
    , m_pHost(&in_host)
    , m_propertySetBridge(&in_host, &in_propertySet)
    , m_objectMediaBridge(in_propertySet.GetObjectMedia())
    , m_objectStoreBridge(&in_host, in_propertySet.GetObjectStore())
{
    in_propertySet.HookBridge(&m_propertySetBridge, false);
    if (DV::Zorrin::IPluginMediaConverter* pConverter = in_plugin.GetMediaConverter())
        m_pMediaConverterBridge = new PluginMediaConverterBridge(*pConverter);
}

PluginBridge::~PluginBridge()
{
    delete m_pGUIBridge;
    m_pGUIBridge = nullptr;
    delete m_pMediaConverterBridge;
    m_pMediaConverterBridge = nullptr;
    m_pPlugin->Destroy();
    m_pPlugin = nullptr;
    if (IPluginHostPropertySet* pSet = m_propertySetBridge.GetHostPropertySet())
        pSet->UnhookBridge(&m_propertySetBridge);
}

void PluginBridge::Initialize(bool in_bResetToDefaults)
{
    m_pPlugin->AttachObjectMedia(&m_objectMediaBridge);
    m_pPlugin->AttachObjectStore(&m_objectStoreBridge);
    m_pPlugin->SetPluginPropertySet(&m_propertySetBridge);
    if (in_bResetToDefaults)
        m_pPlugin->ResetToDefaults();
}

bool PluginBridge::QueryFlag()
{
    return m_pPlugin->QueryFlag();
}

void PluginBridge::Delete()
{
    m_pPlugin->Delete();
}

bool PluginBridge::Load(za::IXmlReader& in_reader)
{
    PluginXmlReaderBridge reader(in_reader);
    return m_pPlugin->Load(&reader);
}

bool PluginBridge::Save(za::IXmlWriter& in_writer)
{
    PluginXmlWriterBridge writer(in_writer);
    return m_pPlugin->Save(&writer);
}

bool PluginBridge::CopyInto(IPluginBridge* in_pTarget)
{
    auto* pTarget = dynamic_cast<PluginBridge*>(in_pTarget);
    return pTarget != nullptr && m_pPlugin->CopyInto(pTarget->m_pPlugin);
}

void PluginBridge::OnPlatformSwitched(const DvPluginGuid& in_platform)
{
    m_pPlugin->OnPlatformSwitched(in_platform);
}

void PluginBridge::OnPropertyValueChanged(const DvPluginGuid& in_platform, const ROString& in_name)
{
    const std::u16string name = PluginTextHelpers::Utf8ToUtf16(in_name.c_str());
    m_pPlugin->OnPropertyValueChanged(in_platform, name.c_str());
}

void PluginBridge::OnInnerPropertyValueChanged(IPluginHostPropertySet& in_inner, const DvPluginGuid& in_platform,
                                               const ROString& in_name)
{
    PluginPropertySetBridge inner(m_pHost, &in_inner);
    in_inner.HookBridge(&inner, false);
    const std::u16string name = PluginTextHelpers::Utf8ToUtf16(in_name.c_str());
    m_pPlugin->OnInnerPropertyValueChanged(&inner, in_platform, name.c_str());
    in_inner.UnhookBridge(&inner);
}

void PluginBridge::NotifyInnerObjectAddedRemoved(IPluginHostPropertySet& in_inner, std::uint32_t in_uIndex,
                                                 std::int32_t in_iOperation)
{
    PluginPropertySetBridge inner(m_pHost, &in_inner);
    in_inner.HookBridge(&inner, false);
    m_pPlugin->NotifyInnerObjectAddedRemoved(&inner, in_uIndex, in_iOperation);
    in_inner.UnhookBridge(&inner);
}

void PluginBridge::OnMediaListChanged()
{
    m_pPlugin->OnMediaListChanged();
}

bool PluginBridge::WriteBankParameterBlock(const DvPluginGuid& in_platform, za::host::IBankWriter& in_writer)
{
    PluginDataWriterBridge writer(in_writer);
    return m_pPlugin->WriteBankParameterBlock(in_platform, &writer);
}

bool PluginBridge::GetPluginData(const DvPluginGuid& in_platform, std::uint16_t in_uDataId,
                                 za::host::IBankWriter& in_writer)
{
    PluginDataWriterBridge writer(in_writer);
    return m_pPlugin->GetPluginData(in_platform, in_uDataId, &writer);
}

bool PluginBridge::DisplayNameForProp(const ROString& in_name, CStdStr<wchar_t>& out_name)
{
    return FixedBufferText(in_name, out_name, [this](const char16_t* in_pszName, char16_t* out_pBuffer, std::uint32_t in_uSize) {
        return m_pPlugin->DisplayNameForProp(in_pszName, out_pBuffer, in_uSize);
    });
}

bool PluginBridge::ValueDisplayNamesForProp(const ROString& in_name, CStdStr<wchar_t>& out_names)
{
    return FixedBufferText(in_name, out_names, [this](const char16_t* in_pszName, char16_t* out_pBuffer, std::uint32_t in_uSize) {
        return m_pPlugin->ValueDisplayNamesForProp(in_pszName, out_pBuffer, in_uSize);
    });
}

void PluginBridge::PassData(std::uint64_t in_uFirst, std::uint64_t in_uSecond, std::uint64_t in_uThird, bool in_bFlag)
{
    m_pPlugin->PassData(in_uFirst, in_uSecond, in_uThird, in_bFlag);
}

bool PluginBridge::QuerySourceDurationRange(double& out_dMinimum, double& out_dMaximum)
{
    return m_pPlugin->QuerySourceDurationRange(out_dMinimum, out_dMaximum);
}

IPluginGUIBridge* PluginBridge::GetGUIBridge()
{
    return m_pGUIBridge;
}

IPluginMediaConverterBridge* PluginBridge::GetMediaConverterBridge()
{
    return m_pMediaConverterBridge;
}
