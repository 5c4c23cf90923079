#pragma once
// File services the host offers to conversion plug-ins, so that every
// conversion writes its files alike: bytes with a readable error, chunk
// headers in the platform's byte order, file copies, the analysis chunk, and
// a mapped view of an already converted file. Static and stateless; safe on
// several conversion threads at once for different contexts and files.
#include <cstdint>
#include <vector>

#include "base/audio/WaveFormat.h"
#include "base/fs/File.h"
#include "pluginloader/PluginContainerInterface.h"
#include "pluginloader/conversion/ConversionContext.h"
#include "pluginloader/conversion/ConversionPluginInterfaces.h"

namespace za
{
class MemoryMappedFile;
}

namespace za::Plugin
{
// A converted file mapped for a plug-in (its layout is binary).
struct OpenedConvertedFile
{
    const std::uint8_t* m_pData;
    // The bytes the asked duration needs: headers up to the data, then the data.
    std::uint32_t m_uSize;
    // The duration m_uSize really holds; 0xFFFFFFFF when the whole data is needed.
    std::uint32_t m_uDurationMs;
    za::MemoryMappedFile* m_pMapping;
};
static_assert(sizeof(OpenedConvertedFile) == 24);
} // namespace za::Plugin

class IPluginHostConversionHelpers : public dv_zorrin_plugin_cpp_base_instance,
                                     public dv_zorrin_plugin_host_conversion_helpers_instance_v1
{
public:
    // The whole duration, for OpenConvertedFile.
    static constexpr std::uint32_t k_uWholeFile = 0xFFFFFFFFu;

    // Writes the bytes; returns the count written. When fewer than all were
    // written, in_pErrors (may be null) receives "Disk full error." for a full
    // disk, else "An Error occurred while reading or writing a file.".
    static std::uint32_t WriteFile(const za::File& in_file, const void* in_pData, std::uint32_t in_uSize,
                                   IWriteString* in_pErrors);
    // The size reversed for big-endian platforms, the identifier as it is.
    static std::uint32_t WriteChunkHeader(const za::File& in_file, RIFFHEADER in_header, bool in_bBigEndian);
    // Copies the rest of the source into the destination in 32 KiB blocks.
    // False on a failed read or a short write (a full disk is a failure).
    static bool CopyFileW(const za::File& in_destination, const za::File& in_source);
    // The "dvd " chunk: loudness and downmix gains, the envelope at that
    // resolution and its peak. A default source writes nothing (true). False
    // at the first failed write, leaving what was written.
    static bool WriteAnalysisChunk(const za::File& in_file, za::Plugin::ConversionContext& io_context,
                                   std::uint32_t in_uResolution, bool in_bBigEndian);
    // Maps the converted file and finds how many bytes the first in_uDurationMs
    // milliseconds take (k_uWholeFile: all of it). False, out_pFile untouched,
    // when the file cannot be mapped or its RIFF structure is unusable: no
    // leading format chunk of at least 16 bytes, a byte rate or block
    // alignment of 0, a chunk that leaves the file, or no data chunk.
    static bool OpenConvertedFile(const DvPluginGuid& in_unused, const BasePlatformID& in_basePlatform,
                                  const char* in_szPath, std::uint32_t in_uDurationMs,
                                  za::Plugin::OpenedConvertedFile*& out_pFile);
    // Null does nothing.
    static void CloseConvertedFile(za::Plugin::OpenedConvertedFile* in_pFile);
    // The given gain, else the source's (then kept in the context).
    static float CalculateLoudnessNormalizationGain(za::Plugin::ConversionContext& io_context);
    // The source's envelope at that resolution (cached in the context);
    // out_points is replaced.
    static void CalculateEnvelope(za::Plugin::ConversionContext& io_context, std::uint32_t in_uResolution,
                                  std::vector<DvFileParser::EnvelopePoint>& out_points, float& out_fPeak);

    // Whether the base platform stores its files big-endian.
    static bool IsBigEndian(const BasePlatformID& in_basePlatform);

    // The table for container plug-ins (kind 12); null for any version but 1.
    static const dv_zorrin_plugin_host_conversion_helpers_v1* GetInterface();
    static const dv_zorrin_plugin_host_conversion_helpers_v1* GetCInterface(std::uint32_t in_uVersion);
};
