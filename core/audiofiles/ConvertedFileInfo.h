#pragma once
// What a conversion plug-in reports about a converted file: 12 bytes, stored as they are in the
// consistency records of the converted-media cache.
#include <cstdint>

#include "base/audio/DvChannelConfig.h"

namespace za::Plugin
{
struct ConvertedFileInfo
{
    // The embedded-data size that stands for "the converted file's own size".
    static constexpr std::uint32_t k_uSameAsFileSize = 0xFFFFFFFFu;

    std::uint32_t m_uSampleRate = 0;
    DvChannelConfig m_channelConfig;
    // What a bank embeds of a non-streamed file.
    std::uint32_t m_uEmbeddedSize = k_uSameAsFileSize;

    bool operator==(const ConvertedFileInfo&) const = default;
};
static_assert(sizeof(ConvertedFileInfo) == 12);
} // namespace za::Plugin
