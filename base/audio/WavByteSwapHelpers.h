#pragma once
// Converts WAV records and sample data between little-endian and big-endian
// byte order in place, for writers of big-endian targets. Every conversion
// reverses the bytes of its fields, so applying it twice restores the input.
#include <cstdint>

#include "base/audio/WaveFormat.h"
#include "base/audio/WavStructs.h"

namespace WavByteSwapHelpers
{
// Chunk header: the size; the four-character identifier is left.
void Convert(RIFFHEADER& io_header);
void Convert(DV::Zorrin::Plugin::RiffHeader& io_header);
// 40-byte format: the 16-bit fields at 0, 2, 12, 14, 16 and 20 (the low half of
// the speaker mask) and the 32-bit fields at 4, 8 and 24 (the first word of the
// sub-format); the valid bits at 18, the mask's high half and the rest of the
// sub-format are left. Big-endian files written and read by the system use
// exactly this form.
void Convert(WAVEFORMATEXTENSIBLE& io_format);
// 24-byte format: every field.
void Convert(WaveFormatExtensible& io_format);
// 18-byte format: every field.
void Convert(tWAVEFORMATEX& io_format);
// Sampler record: its nine fields (not the loops behind it).
void Convert(SAMPLER& io_sampler);
void Convert(SAMPLER_LOOP& io_loop);
// Cue point: every field but the chunk code.
void Convert(WAV_CUE& io_cue);
void Convert(DvWAVStructs::IRMETADATA& io_metadata);

// Converts sample data by the format's bits per sample: 16 and 32 bits reverse
// every whole sample within the byte count (an incomplete last sample stays);
// 8 bits subtract 0x80 from every byte unless in_bKeep8Bit (unsigned <->
// signed); any other width, 24 bits included, is left as it is.
void ConvertData(unsigned char* io_pData, unsigned long in_uByteCount, const WaveFormatExtensible& in_format,
                 bool in_bKeep8Bit);
void ConvertData(unsigned char* io_pData, unsigned long in_uByteCount, const WAVEFORMATEXTENSIBLE& in_format,
                 bool in_bKeep8Bit);
} // namespace WavByteSwapHelpers
