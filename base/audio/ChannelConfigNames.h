#pragma once
// Display texts of channel configurations: the short name ("5.1",
// "4 (Ambisonics)"), the names of the channels, and the candidates (with
// their labels) that the channel-configuration override of the user
// interface offers for a channel count.
#include <cstdint>
#include <vector>

#include "base/audio/DvChannelConfig.h"
#include "base/strings/StdStr.h"

namespace StringHelp
{
// "n (Anonymous)", "f.l" (speakers other than LFE, then 1 or 0 for the LFE)
// or "n (Ambisonics)"; a configuration of another type leaves out_name unchanged.
void ChannelConfigDisplayName(DvChannelConfig in_config, CStdStr<wchar_t>& out_name);

// Empties out_names, then appends one name per channel: speaker names in
// display order (side pair before back pair, LFE last), the numbers 1 to n
// for anonymous channels, ambisonic letters for 1 to 16 channels (numbers
// above). Nothing for another type.
void ChannelConfigToDisplayNames(DvChannelConfig in_config, std::vector<CStdStr<wchar_t>>& out_names);

// Appends the override candidates for a channel count: the low 32 bits a
// configuration, the high 32 bits its labelling (0 mask order or AmbiX,
// 1 film order, 2 FuMa). Anonymous first, then the standard layouts of the
// count (those with a film order twice), then the ambisonic ones.
void GetChannelConfigOverridePermutations(unsigned in_uChannels, std::vector<std::int64_t>& out_candidates);

// The label of one candidate: the short name, followed for standard layouts
// by the channel list ("5.1 (L,R,C,LFE,SL,SR)", film order "5.1
// (L,C,R,SL,SR,LFE)") and for ambisonic ones by "(AmbiX)" or "(FuMa)".
CStdStr<wchar_t> GetChannelConfigOverrideString(DvChannelConfig in_config, unsigned in_uLabelling);
} // namespace StringHelp
