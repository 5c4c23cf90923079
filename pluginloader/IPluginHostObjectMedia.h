#pragma once
// The media files attached to a plug-in object; implemented by the core's
// plug-in objects. Text queries answer the length of the full text.
#include <cstdint>

#include "base/strings/StdStr.h"
#include "pluginloader/PluginContainerInterface.h"

class IPluginHostObjectMedia : public dv_zorrin_plugin_cpp_base_instance
{
public:
    virtual bool SetMediaSource(const CStdStr<wchar_t>& in_path, std::uint32_t in_uIndex, bool in_bReplace) = 0;
    virtual std::uint32_t QueryMediaSource(std::uint32_t in_uIndex, std::uint32_t in_uValue) = 0;
    virtual std::uint32_t GetMediaSourceCount() = 0;
    virtual std::uint32_t GetMediaSourceFileName(CStdStr<wchar_t>& out_name, std::uint32_t in_uIndex) = 0;
    virtual std::uint32_t GetOriginalFilePath(CStdStr<wchar_t>& out_path, std::uint32_t in_uIndex) = 0;
    virtual std::uint32_t GetConvertedFilePath(CStdStr<wchar_t>& out_path, const DvPluginGuid& in_platform,
                                               std::uint32_t in_uIndex) = 0;
    virtual std::uint32_t MediaOperation(std::uint32_t in_uArgument) = 0;
    virtual std::uint32_t GetOriginalMediaFolder(CStdStr<wchar_t>& out_path) = 0;
    virtual std::uint32_t GetConvertedMediaFolder(CStdStr<wchar_t>& out_path, const DvPluginGuid& in_platform) = 0;

    // The table for container plug-ins (kind 13); null for any version but 1.
    static const dv_zorrin_plugin_host_object_media_v1* GetInterface();
    static const dv_zorrin_plugin_host_object_media_v1* GetCInterface(std::uint32_t in_uVersion);
};
