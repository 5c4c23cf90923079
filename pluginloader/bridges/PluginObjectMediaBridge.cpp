#include "pluginloader/bridges/PluginObjectMediaBridge.h"

#include "pluginloader/IPluginHostObjectMedia.h"
#include "pluginloader/bridges/PluginTextHelpers.h"

namespace
{
// Lets the host write a text, then copies it into the plug-in's buffer.
template <typename Query>
std::uint32_t TextQuery(char16_t* out_pBuffer, std::uint32_t in_uSize, Query&& in_query)
{
    CStdStr<wchar_t> text;
    const std::uint32_t result = in_query(text);
    PluginTextHelpers::CopyToBuffer(text, out_pBuffer, in_uSize);
    return result;
}
} // namespace

bool PluginObjectMediaBridge::SetMediaSource(const char16_t* in_pszPath, std::uint32_t in_uIndex, bool in_bReplace)
{
    return m_pMedia != nullptr &&
           m_pMedia->SetMediaSource(PluginTextHelpers::FromUtf16(in_pszPath), in_uIndex, in_bReplace);
}

std::uint32_t PluginObjectMediaBridge::QueryMediaSource(std::uint32_t in_uIndex, std::uint32_t in_uValue)
{
    return m_pMedia != nullptr ? m_pMedia->QueryMediaSource(in_uIndex, in_uValue) : 0;
}

std::uint32_t PluginObjectMediaBridge::GetMediaSourceCount()
{
    return m_pMedia != nullptr ? m_pMedia->GetMediaSourceCount() : 0;
}

std::uint32_t PluginObjectMediaBridge::GetMediaSourceFileName(char16_t* out_pBuffer, std::uint32_t in_uSize,
                                                              std::uint32_t in_uIndex)
{
    return TextQuery(out_pBuffer, in_uSize, [&](CStdStr<wchar_t>& out_text) {
        return m_pMedia != nullptr ? m_pMedia->GetMediaSourceFileName(out_text, in_uIndex) : 0;
    });
}

std::uint32_t PluginObjectMediaBridge::GetOriginalFilePath(char16_t* out_pBuffer, std::uint32_t in_uSize,
                                                           std::uint32_t in_uIndex)
{
    return TextQuery(out_pBuffer, in_uSize, [&](CStdStr<wchar_t>& out_text) {
        return m_pMedia != nullptr ? m_pMedia->GetOriginalFilePath(out_text, in_uIndex) : 0;
    });
}

std::uint32_t PluginObjectMediaBridge::GetConvertedFilePath(char16_t* out_pBuffer, std::uint32_t in_uSize,
                                                            const DvPluginGuid& in_platform, std::uint32_t in_uIndex)
{
    return TextQuery(out_pBuffer, in_uSize, [&](CStdStr<wchar_t>& out_text) {
        return m_pMedia != nullptr ? m_pMedia->GetConvertedFilePath(out_text, in_platform, in_uIndex) : 0;
    });
}

std::uint32_t PluginObjectMediaBridge::MediaOperation(std::uint32_t in_uArgument)
{
    return m_pMedia != nullptr ? m_pMedia->MediaOperation(in_uArgument) : 0;
}

std::uint32_t PluginObjectMediaBridge::GetOriginalMediaFolder(char16_t* out_pBuffer, std::uint32_t in_uSize)
{
    return TextQuery(out_pBuffer, in_uSize, [&](CStdStr<wchar_t>& out_text) {
        return m_pMedia != nullptr ? m_pMedia->GetOriginalMediaFolder(out_text) : 0;
    });
}

std::uint32_t PluginObjectMediaBridge::GetConvertedMediaFolder(char16_t* out_pBuffer, std::uint32_t in_uSize,
                                                               const DvPluginGuid& in_platform)
{
    return TextQuery(out_pBuffer, in_uSize, [&](CStdStr<wchar_t>& out_text) {
        return m_pMedia != nullptr ? m_pMedia->GetConvertedMediaFolder(out_text, in_platform) : 0;
    });
}
