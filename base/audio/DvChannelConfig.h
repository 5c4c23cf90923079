#pragma once
// The packed channel configuration of a source or bus: channel count in bits 0
// to 7, configuration type in bits 8 to 11, speaker mask from bit 12 (bit
// positions of the extensible WAVE speaker mask). Passed by value and stored
// as the last word of the 24-byte wave format record, so its size is fixed.
#include <cstdint>

enum DvChannelConfigType : std::uint32_t
{
    DvChannelConfigType_Anonymous = 0, // channels without positions
    DvChannelConfigType_Standard = 1,  // positions given by the speaker mask
    DvChannelConfigType_Ambisonic = 2,
};

struct DvChannelConfig
{
    std::uint32_t uValue = 0;

    constexpr DvChannelConfig() = default;
    constexpr explicit DvChannelConfig(std::uint32_t in_uValue) : uValue(in_uValue) {}

    constexpr std::uint32_t NumChannels() const { return uValue & 0xFF; }
    constexpr std::uint32_t Type() const { return (uValue >> 8) & 0xF; }
    constexpr std::uint32_t ChannelMask() const { return uValue >> 12; }
    constexpr std::uint32_t Serialize() const { return uValue; }

    // Count and type as given; the mask only for the standard type. The count
    // keeps its low 8 bits and mask bits above bit 19 are lost.
    constexpr void SetStandard(std::uint32_t in_uChannels, std::uint32_t in_uMask)
    {
        uValue = (in_uChannels & 0xFF) | (DvChannelConfigType_Standard << 8) | (in_uMask << 12);
    }
    constexpr void SetAnonymous(std::uint32_t in_uChannels) { uValue = in_uChannels & 0xFF; }
    constexpr void SetAmbisonic(std::uint32_t in_uChannels)
    {
        uValue = (in_uChannels & 0xFF) | (DvChannelConfigType_Ambisonic << 8);
    }

    constexpr bool operator==(const DvChannelConfig&) const = default;
};

static_assert(sizeof(DvChannelConfig) == 4, "DvChannelConfig is one packed 32-bit word");

// The speaker mask assumed for a channel count when a file gives none: 1 0x4,
// 2 0x3, 3 0xB, 4 0x603, 5 0x607, 6 0x60F, 7 0x637, 8 0x63F; 0 for any other count.
constexpr std::uint32_t GetDefaultChannelMask(std::uint32_t in_uChannels)
{
    switch (in_uChannels)
    {
    case 1: return 0x4;
    case 2: return 0x3;
    case 3: return 0xB;
    case 4: return 0x603;
    case 5: return 0x607;
    case 6: return 0x60F;
    case 7: return 0x637;
    case 8: return 0x63F;
    default: return 0;
    }
}
