// Reading and writing UTF-8 text files line by line: import lists, bank
// definition files and generated headers go through these streams.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/fs/FileStream.h"
#include "base/fs/NativePath.h"

namespace
{
constexpr int kLines = 20000;

std::string TempFileName()
{
    const char* szBase = std::getenv("TMPDIR");
    return std::string(szBase && *szBase ? szBase : "/tmp") + "/zorrin-bench-" + std::to_string(::getpid()) + ".txt";
}

void BM_ReadLines(benchmark::State& state)
{
    const std::string native = TempFileName();
    std::string bytes;
    for (int i = 0; i < kLines; ++i)
        bytes += "Sound_" + std::to_string(i) + "\tFolder\\Sub\\caf\xC3\xA9.wav\r\n";
    std::FILE* pFile = std::fopen(native.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), pFile);
    std::fclose(pFile);
    const CStdStr<wchar_t> path = za::NativePath::FromNative(native);

    for (auto _ : state)
    {
        za::FileInputStream in;
        in.Open(path);
        CStdStr<wchar_t> line;
        std::size_t total = 0;
        while (in.ReadString(line, false))
            total += line.size();
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
    std::remove(native.c_str());
}

void BM_WriteLines(benchmark::State& state)
{
    const std::string native = TempFileName();
    const CStdStr<wchar_t> path = za::NativePath::FromNative(native);
    const std::wstring line = L"#define ZORRIN_EVENT_PLAY_CAF\u00c9_FOOTSTEPS 1234567890U";
    for (auto _ : state)
    {
        za::FileOutputStream out;
        out.Open(path);
        for (int i = 0; i < kLines; ++i)
            out.WriteLine(line.c_str());
        out.Close();
    }
    state.SetItemsProcessed(state.iterations() * kLines);
    std::remove(native.c_str());
}
} // namespace

BENCHMARK(BM_ReadLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteLines)->Unit(benchmark::kMillisecond);
