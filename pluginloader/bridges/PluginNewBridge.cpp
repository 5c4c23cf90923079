#include "pluginloader/bridges/PluginNewBridge.h"

#include <vector>

#include "base/data/IXmlReader.h"
#include "base/data/IXmlWriter.h"
#include "pluginloader/IBankWriter.h"
#include "pluginloader/IPluginHostPropertySet.h"
#include "pluginloader/bridges/IPluginMediaConverterBridge.h"
#include "pluginloader/bridges/PluginNewGUIBridge.h"
#include "pluginloader/bridges/PluginTextHelpers.h"

namespace
{
void* AddressOf(IPluginHostPropertySet& in_set)
{
    return static_cast<dv_zorrin_plugin_cpp_base_instance*>(&in_set);
}

// The plug-in fills a fixed buffer; only the buffer is read back, whatever
// the plug-in answered.
template <typename Call>
bool FixedBufferTextOf(CStdStr<wchar_t>& out_text, Call&& in_call)
{
    std::vector<char> buffer(PluginTextHelpers::k_uFixedBufferSize, '\0');
    const bool bResult = in_call(buffer.data(), PluginTextHelpers::k_uFixedBufferSize);
    out_text = PluginTextHelpers::Utf8ToStdStr(buffer.data(), buffer.size());
    return bResult;
}
} // namespace

PluginNewBridge::PluginNewBridge(const dv_zorrin_plugin_backend_v1* in_pBackend, void* in_pBackendInstance,
                                 dv_zorrin_plugin_info* in_pInfo, dv_zorrin_plugin_interface_entry* in_pEntries)
    : m_pBackend(in_pBackend), m_pObject(DvPluginObjectOf(in_pBackendInstance)), m_pInfo(in_pInfo), m_pEntries(in_pEntries)
{
}

PluginNewBridge::~PluginNewBridge()
{
    delete m_pGUIBridge;
    m_pGUIBridge = nullptr;
    delete m_pMediaConverterBridge;
    m_pMediaConverterBridge = nullptr;
    if (m_pInfo != nullptr && m_pInfo->m_pfnDelete != nullptr && m_pEntries != nullptr)
        m_pInfo->m_pfnDelete(m_pEntries);
}

void PluginNewBridge::SetGUIBridge(PluginNewGUIBridge* in_pBridge)
{
    if (in_pBridge != m_pGUIBridge)
        delete m_pGUIBridge;
    m_pGUIBridge = in_pBridge;
}

void PluginNewBridge::SetMediaConverterBridge(IPluginMediaConverterBridge* in_pBridge)
{
    if (in_pBridge != m_pMediaConverterBridge)
        delete m_pMediaConverterBridge;
    m_pMediaConverterBridge = in_pBridge;
}

void PluginNewBridge::Initialize(bool)
{
}

bool PluginNewBridge::QueryFlag()
{
    return m_pBackend->QueryFlag(m_pObject);
}

void PluginNewBridge::Delete()
{
    m_pBackend->Delete(m_pObject);
}

bool PluginNewBridge::Load(za::IXmlReader& in_reader)
{
    return m_pBackend->Load(m_pObject, &in_reader);
}

bool PluginNewBridge::Save(za::IXmlWriter& in_writer)
{
    return m_pBackend->Save(m_pObject, &in_writer);
}

bool PluginNewBridge::CopyInto(IPluginBridge* in_pTarget)
{
    auto* pTarget = dynamic_cast<PluginNewBridge*>(in_pTarget);
    return pTarget != nullptr && m_pBackend->CopyInto(m_pObject, pTarget->m_pObject);
}

void PluginNewBridge::OnPlatformSwitched(const DvPluginGuid& in_platform)
{
    m_pBackend->OnPlatformSwitched(m_pObject, &in_platform);
}

void PluginNewBridge::OnPropertyValueChanged(const DvPluginGuid& in_platform, const ROString& in_name)
{
    m_pBackend->OnPropertyValueChanged(m_pObject, &in_platform, in_name.c_str());
}

void PluginNewBridge::OnInnerPropertyValueChanged(IPluginHostPropertySet& in_inner, const DvPluginGuid& in_platform,
                                                  const ROString& in_name)
{
    m_pBackend->OnInnerPropertyValueChanged(m_pObject, AddressOf(in_inner), &in_platform, in_name.c_str());
}

void PluginNewBridge::NotifyInnerObjectAddedRemoved(IPluginHostPropertySet& in_inner, std::uint32_t in_uIndex,
                                                    std::int32_t in_iOperation)
{
    m_pBackend->NotifyInnerObjectAddedRemoved(m_pObject, AddressOf(in_inner), in_uIndex, in_iOperation);
}

void PluginNewBridge::OnMediaListChanged()
{
    m_pBackend->OnMediaListChanged(m_pObject);
}

bool PluginNewBridge::WriteBankParameterBlock(const DvPluginGuid& in_platform, za::host::IBankWriter& in_writer)
{
    return m_pBackend->WriteBankParameterBlock(m_pObject, &in_platform, &in_writer);
}

bool PluginNewBridge::GetPluginData(const DvPluginGuid& in_platform, std::uint16_t in_uDataId,
                                    za::host::IBankWriter& in_writer)
{
    return m_pBackend->GetPluginData(m_pObject, &in_platform, in_uDataId, &in_writer);
}

bool PluginNewBridge::DisplayNameForProp(const ROString& in_name, CStdStr<wchar_t>& out_name)
{
    return FixedBufferTextOf(out_name, [&](char* out_pBuffer, std::uint32_t in_uSize) {
        return m_pBackend->DisplayNameForProp(m_pObject, in_name.c_str(), out_pBuffer, in_uSize);
    });
}

bool PluginNewBridge::ValueDisplayNamesForProp(const ROString& in_name, CStdStr<wchar_t>& out_names)
{
    return FixedBufferTextOf(out_names, [&](char* out_pBuffer, std::uint32_t in_uSize) {
        return m_pBackend->ValueDisplayNamesForProp(m_pObject, in_name.c_str(), out_pBuffer, in_uSize);
    });
}

void PluginNewBridge::PassData(std::uint64_t in_uFirst, std::uint64_t in_uSecond, std::uint64_t in_uThird,
                               bool in_bFlag)
{
    m_pBackend->PassData(m_pObject, in_uFirst, in_uSecond, in_uThird, in_bFlag);
}

bool PluginNewBridge::QuerySourceDurationRange(double& out_dMinimum, double& out_dMaximum)
{
    return m_pBackend->QuerySourceDurationRange(m_pObject, &out_dMinimum, &out_dMaximum);
}

IPluginGUIBridge* PluginNewBridge::GetGUIBridge()
{
    return m_pGUIBridge;
}

IPluginMediaConverterBridge* PluginNewBridge::GetMediaConverterBridge()
{
    return m_pMediaConverterBridge;
}
