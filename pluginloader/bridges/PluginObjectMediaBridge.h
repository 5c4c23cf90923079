#pragma once
// An old-interface media list over a host object media.
#include "pluginloader/bridges/OldPluginServices.h"

class IPluginHostObjectMedia;

class PluginObjectMediaBridge : public DV::Zorrin::IPluginObjectMedia
{
public:
    explicit PluginObjectMediaBridge(IPluginHostObjectMedia* in_pMedia) : m_pMedia(in_pMedia) {}
    virtual ~PluginObjectMediaBridge() = default;
    PluginObjectMediaBridge(const PluginObjectMediaBridge&) = delete;
    PluginObjectMediaBridge& operator=(const PluginObjectMediaBridge&) = delete;

    // Without host media every operation answers false or 0 and text buffers
    // receive the empty text.
    bool SetMediaSource(const char16_t* in_pszPath, std::uint32_t in_uIndex, bool in_bReplace) override;
    std::uint32_t QueryMediaSource(std::uint32_t in_uIndex, std::uint32_t in_uValue) override;
    std::uint32_t GetMediaSourceCount() override;
    std::uint32_t GetMediaSourceFileName(char16_t* out_pBuffer, std::uint32_t in_uSize, std::uint32_t in_uIndex) override;
    std::uint32_t GetOriginalFilePath(char16_t* out_pBuffer, std::uint32_t in_uSize, std::uint32_t in_uIndex) override;
    std::uint32_t GetConvertedFilePath(char16_t* out_pBuffer, std::uint32_t in_uSize, const DvPluginGuid& in_platform,
                                       std::uint32_t in_uIndex) override;
    std::uint32_t MediaOperation(std::uint32_t in_uArgument) override;
    std::uint32_t GetOriginalMediaFolder(char16_t* out_pBuffer, std::uint32_t in_uSize) override;
    std::uint32_t GetConvertedMediaFolder(char16_t* out_pBuffer, std::uint32_t in_uSize,
                                          const DvPluginGuid& in_platform) override;

private:
    IPluginHostObjectMedia* m_pMedia;
};
