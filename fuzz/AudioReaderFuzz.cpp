// Feeds arbitrary bytes to the WAV and CAF readers and to the WAV chunk set, as
// source audio files from anywhere would: each input is written to a scratch
// file that the readers open like any other. The scratch files go to $TMPDIR:
// point it at a memory file system (TMPDIR=/dev/shm) for a fast run.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "base/audio/DvCAFFileReader.h"
#include "base/audio/DvWavFile.h"
#include "base/audio/DvWavFileReader.h"
#include "base/audio/IDataDecipher.h"
#include "base/fs/File.h"
#include "base/fs/NativePath.h"
#include "base/fs/Path.h"

namespace
{
// Takes data that starts with "ENC" for enciphered and flips every bit.
class FlipDecipher : public IDataDecipher
{
public:
    bool IsCipherHeader(const std::uint8_t* in_pHeader16) override
    {
        return std::memcmp(in_pHeader16, "ENC", 3) == 0;
    }
    std::uint32_t GetBlockSize() override { return 16; }
    void DecipherBlock(const std::uint8_t* in_pSource, std::uint8_t* out_pDest) override
    {
        for (int i = 0; i < 16; ++i)
            out_pDest[i] = static_cast<std::uint8_t>(~in_pSource[i]);
    }
};

struct ScratchFiles
{
    ScratchFiles()
    {
        const char* szBase = std::getenv("TMPDIR");
        std::string pattern = std::string(szBase && *szBase ? szBase : "/tmp") + "/zorrin-audio-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            std::abort();
        folder = pattern;
        wav = folder + "/in.wav";
        caf = folder + "/in.caf";
        copy = folder + "/copy.wav";
    }
    ~ScratchFiles()
    {
        ::unlink(wav.c_str());
        ::unlink(caf.c_str());
        ::unlink(copy.c_str());
        ::rmdir(folder.c_str());
    }
    std::string folder, wav, caf, copy;
};

ScratchFiles& Scratch()
{
    static ScratchFiles s_files;
    return s_files;
}

void WriteAll(const std::string& in_native, const std::uint8_t* in_pData, std::size_t in_uSize)
{
    std::FILE* pFile = std::fopen(in_native.c_str(), "wb");
    if (!pFile)
        std::abort();
    if (in_uSize)
        std::fwrite(in_pData, 1, in_uSize, pFile);
    std::fclose(pFile);
}

void ReadAllSamples(DvAudioFileReader& io_reader, std::uint16_t in_uChannels, bool in_bInt16)
{
    constexpr std::uint32_t kBlock = 64;
    constexpr std::uint32_t kMaxFrames = 1 << 14;
    std::vector<float> floats(static_cast<std::size_t>(kBlock) * (in_uChannels ? in_uChannels : 1));
    std::vector<std::int16_t> ints(floats.size());
    std::uint32_t uTotal = 0;
    while (uTotal < kMaxFrames)
    {
        std::uint32_t uGot = io_reader.ReadPCMDataAsFloat32(kBlock, floats.data());
        if (in_bInt16)
            uGot += static_cast<DvWavFileReader&>(io_reader).ReadPCMDataAsInt16(kBlock, ints.data());
        if (uGot == 0)
            break;
        uTotal += uGot;
    }
    io_reader.SeekToAudioFrame(io_reader.GetNumFrames() / 2);
    io_reader.ReadPCMDataAsFloat32(kBlock, floats.data());
}

void FuzzWavReader(const std::string& in_native)
{
    FlipDecipher decipher;
    std::unique_ptr<DvAudioFileReader> reader(
        DvAudioFileReader::Create(za::Path(za::NativePath::FromNative(in_native)), &decipher));
    if (!reader || !reader->ReadChunks(31))
        return;
    // Callers size sample buffers by either channel count: an accepted file
    // must not let them differ.
    const WaveFormatExtensible& format = reader->GetFormat();
    if ((reader->GetChunksFound() & 1) && format.channelConfig.NumChannels() != format.Format.nChannels)
        __builtin_trap();
    for (const DV_WAVE_MARKER& marker : reader->GetMarkers())
        if (marker.pLabel && marker.dwLabelSize)
            (void)std::memchr(marker.pLabel, 0, marker.dwLabelSize);
    reader->GetDuration();
    reader->GetLoopStart();
    ReadAllSamples(*reader, reader->GetFormat().Format.nChannels, true);
}

void FuzzWavFile(const std::string& in_native, const std::string& in_copy)
{
    DvWavFile wav;
    if (!wav.Open(za::Path(za::NativePath::FromNative(in_native)), false))
        return;
    wav.GetFileDuration();
    za::File out;
    if (out.Open(za::Path(za::NativePath::FromNative(in_copy)), DvOpenMode_WriteOverwrite, 0) != DV_Success)
        return;
    for (bool bBig : {false, true})
    {
        wav.WriteRiffChunk(out, bBig);
        wav.WriteFormatChunk(out, bBig);
        wav.WriteSmplChunk(out, bBig);
        wav.WriteCueChunk(out, bBig);
        wav.WriteListChunk(out, bBig);
        wav.WriteJunkChunk(out, bBig);
        if (wav.GetDataChunk().GetChunkSize() < (1u << 20))
            wav.WriteDataChunk(out, bBig);
        wav.UpdateRiffChunkSize(out, bBig);
    }
    wav.SortCueChunk();
}

void FuzzCafReader(const std::string& in_native)
{
    DvCAFFileReader reader;
    const std::wstring path = za::NativePath::FromNative(in_native);
    if (!reader.Open(path.c_str()) || !reader.ReadChunks(3))
        return;
    reader.GetDuration();
    ReadAllSamples(reader, reader.GetFormat().Format.nChannels, false);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* in_pData, std::size_t in_uSize)
{
    ScratchFiles& files = Scratch();
    WriteAll(files.wav, in_pData, in_uSize);
    FuzzWavReader(files.wav);
    FuzzWavFile(files.wav, files.copy);
    WriteAll(files.caf, in_pData, in_uSize);
    FuzzCafReader(files.caf);
    return 0;
}
