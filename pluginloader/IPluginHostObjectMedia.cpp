#include "pluginloader/IPluginHostObjectMedia.h"

#include "pluginloader/bridges/PluginTextHelpers.h"

namespace
{
IPluginHostObjectMedia* MediaOf(void* in_pObject)
{
    return static_cast<IPluginHostObjectMedia*>(DvPluginCppObject(in_pObject));
}

void ToBuffer(const CStdStr<wchar_t>& in_text, char* out_pBuffer, std::uint32_t in_uSize)
{
    PluginTextHelpers::Utf16ToUtf8(in_text.c_str(), in_text.size(), out_pBuffer, in_uSize);
}

bool SetMediaSource(void* in_pMedia, const char* in_szPath, std::uint32_t in_uIndex, bool in_bReplace)
{
    return MediaOf(in_pMedia)->SetMediaSource(PluginTextHelpers::DecodeUtf8Standard(in_szPath), in_uIndex, in_bReplace);
}

std::uint32_t QueryMediaSource(void* in_pMedia, std::uint32_t in_uIndex, std::uint32_t in_uValue)
{
    return MediaOf(in_pMedia)->QueryMediaSource(in_uIndex, in_uValue);
}

std::uint32_t GetMediaSourceCount(void* in_pMedia)
{
    return MediaOf(in_pMedia)->GetMediaSourceCount();
}

std::uint32_t GetMediaSourceFileName(void* in_pMedia, char* out_pBuffer, std::uint32_t in_uSize, std::uint32_t in_uIndex)
{
    CStdStr<wchar_t> text;
    const std::uint32_t result = MediaOf(in_pMedia)->GetMediaSourceFileName(text, in_uIndex);
    ToBuffer(text, out_pBuffer, in_uSize);
    return result;
}

std::uint32_t GetOriginalFilePath(void* in_pMedia, char* out_pBuffer, std::uint32_t in_uSize, std::uint32_t in_uIndex)
{
    CStdStr<wchar_t> text;
    const std::uint32_t result = MediaOf(in_pMedia)->GetOriginalFilePath(text, in_uIndex);
    ToBuffer(text, out_pBuffer, in_uSize);
    return result;
}

std::uint32_t GetConvertedFilePath(void* in_pMedia, char* out_pBuffer, std::uint32_t in_uSize,
                                   const DvPluginGuid* in_pPlatform, std::uint32_t in_uIndex)
{
    CStdStr<wchar_t> text;
    const std::uint32_t result = MediaOf(in_pMedia)->GetConvertedFilePath(text, *in_pPlatform, in_uIndex);
    ToBuffer(text, out_pBuffer, in_uSize);
    return result;
}

std::uint32_t MediaOperation(void* in_pMedia, std::uint32_t in_uArgument)
{
    return MediaOf(in_pMedia)->MediaOperation(in_uArgument);
}

std::uint32_t GetOriginalMediaFolder(void* in_pMedia, char* out_pBuffer, std::uint32_t in_uSize)
{
    CStdStr<wchar_t> text;
    const std::uint32_t result = MediaOf(in_pMedia)->GetOriginalMediaFolder(text);
    ToBuffer(text, out_pBuffer, in_uSize);
    return result;
}

std::uint32_t GetConvertedMediaFolder(void* in_pMedia, char* out_pBuffer, std::uint32_t in_uSize,
                                      const DvPluginGuid* in_pPlatform)
{
    CStdStr<wchar_t> text;
    const std::uint32_t result = MediaOf(in_pMedia)->GetConvertedMediaFolder(text, *in_pPlatform);
    ToBuffer(text, out_pBuffer, in_uSize);
    return result;
}

const dv_zorrin_plugin_host_object_media_v1 s_table = {
    {DvPluginKind_ObjectMedia, 1}, &SetMediaSource,      &QueryMediaSource,
    &GetMediaSourceCount,          &GetMediaSourceFileName, &GetOriginalFilePath,
    &GetConvertedFilePath,         &MediaOperation,      &GetOriginalMediaFolder,
    &GetConvertedMediaFolder};
} // namespace

const dv_zorrin_plugin_host_object_media_v1* IPluginHostObjectMedia::GetInterface()
{
    return &s_table;
}

const dv_zorrin_plugin_host_object_media_v1* IPluginHostObjectMedia::GetCInterface(std::uint32_t in_uVersion)
{
    return in_uVersion == 1 ? &s_table : nullptr;
}
