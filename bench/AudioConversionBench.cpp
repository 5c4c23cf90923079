// Sample conversion to floats, the inner loop of every analysis and conversion
// that reads source audio: blocks of a few thousand samples at a time.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "base/audio/DvAudioFileReader.h"

namespace
{
void BM_ConvertToFloat32(benchmark::State& state)
{
    const auto uBits = static_cast<std::uint32_t>(state.range(0));
    const bool bSwap = state.range(1) != 0;
    constexpr std::uint32_t kFrames = 4096;
    constexpr std::uint32_t kChannels = 2;
    std::vector<std::uint8_t> input(kFrames * kChannels * (uBits / 8));
    std::mt19937 random(1);
    for (std::uint8_t& b : input)
        b = static_cast<std::uint8_t>(random());
    std::vector<float> output(kFrames * kChannels);
    for (auto _ : state)
    {
        DvAudioFileReader::ConvertToFloat32(input.data(), output.data(), uBits, kChannels, 0, kFrames, bSwap);
        benchmark::DoNotOptimize(output.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kFrames * kChannels);
}
} // namespace

BENCHMARK(BM_ConvertToFloat32)->ArgsProduct({{16, 24, 32}, {0, 1}});
