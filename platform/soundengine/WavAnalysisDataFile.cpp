#include "platform/soundengine/WavAnalysisDataFile.h"

#include <cstring>
#include <limits>

#include "base/fs/File.h"
#include "base/fs/SafeFileWriter.h"
#include "platform/soundengine/WavAnalysisBytes.h"

namespace wavanalysis
{
namespace
{
constexpr std::uint8_t k_magic[4] = {'Z', 'W', 'A', 'D'};
constexpr std::uint32_t k_uVersion = 1;
} // namespace

const Section* DataFile::Find(std::uint32_t in_uType) const
{
    for (const Section& section : sections)
    {
        if (section.uType == in_uType)
            return &section;
    }
    return nullptr;
}

bool DataFile::Describes(const za::Path& in_source) const
{
    const std::int64_t iTime = in_source.GetLastWriteTime();
    return iTime != -1 && iTime == iSourceTime && in_source.GetFileSize() == uSourceSize;
}

bool ReadDataFile(const za::Path& in_path, DataFile& out_file)
{
    out_file = DataFile();
    za::File file;
    if (file.Open(in_path, DvOpenMode_Read, 0) != DV_Success)
        return false;
    const std::uint64_t uSize = file.GetFileSize();
    if (uSize == std::numeric_limits<std::uint64_t>::max() || uSize > std::numeric_limits<std::uint32_t>::max())
        return false;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(uSize));
    if (!bytes.empty() && !file.ReadExact(bytes.data(), static_cast<std::uint32_t>(bytes.size())))
        return false;

    ByteReader reader(bytes.data(), bytes.size());
    const std::uint8_t* pMagic = nullptr;
    std::uint32_t uVersion = 0, uSections = 0;
    std::uint64_t uTime = 0;
    DataFile data;
    if (!reader.Bytes(4, pMagic) || std::memcmp(pMagic, k_magic, 4) != 0 || !reader.U32(uVersion) ||
        uVersion != k_uVersion || !reader.U64(data.uSourceSize) || !reader.U64(uTime) || !reader.U32(data.uChannels) ||
        !reader.U32(data.uFrames) || !reader.U32(data.uSampleRate) || !reader.U32(uSections))
        return false;
    data.iSourceTime = static_cast<std::int64_t>(uTime);
    for (std::uint32_t i = 0; i < uSections; ++i)
    {
        Section section;
        std::uint64_t uBytes = 0;
        const std::uint8_t* pPayload = nullptr;
        if (!reader.U32(section.uType) || !reader.U64(uBytes) || !reader.Bytes(uBytes, pPayload))
            return false;
        section.bytes.assign(pPayload, pPayload + uBytes);
        data.sections.push_back(std::move(section));
    }
    if (reader.Left() != 0)
        return false;
    out_file = std::move(data);
    return true;
}

bool WriteDataFile(const za::Path& in_path, const DataFile& in_file, const za::Path& in_source)
{
    std::vector<std::uint8_t> bytes(k_magic, k_magic + 4);
    PutU32(bytes, k_uVersion);
    PutU64(bytes, in_file.uSourceSize);
    PutU64(bytes, static_cast<std::uint64_t>(in_file.iSourceTime));
    PutU32(bytes, in_file.uChannels);
    PutU32(bytes, in_file.uFrames);
    PutU32(bytes, in_file.uSampleRate);
    PutU32(bytes, static_cast<std::uint32_t>(in_file.sections.size()));
    for (const Section& section : in_file.sections)
    {
        PutU32(bytes, section.uType);
        PutU64(bytes, section.bytes.size());
        bytes.insert(bytes.end(), section.bytes.begin(), section.bytes.end());
    }

    za::SafeFileWriter writer;
    if (!writer.Open(in_path) || !writer.Write(bytes.data(), bytes.size()))
        return false;
    // Stamped before the rename: nothing is written to the file after this.
    if (!writer.GetFile().SetLastWriteTime(in_source))
        return false;
    return writer.Commit();
}
} // namespace wavanalysis
