// Interning names and converting between UTF-8 and UTF-16.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/strings/GuidText.h"
#include "base/strings/ROString.h"
#include "base/strings/StdStr.h"
#include "base/strings/Utf8.h"

namespace
{
std::vector<std::string> MakeNames(int in_iCount)
{
    std::vector<std::string> names;
    names.reserve(in_iCount);
    for (int i = 0; i < in_iCount; ++i)
        names.push_back("Property_" + std::to_string(i * 7919) + "_Name");
    return names;
}

// Names already in the table: the common case of building a constant again.
void BM_InternExisting(benchmark::State& state)
{
    const auto names = MakeNames(static_cast<int>(state.range(0)));
    for (const auto& name : names)
        benchmark::DoNotOptimize(ROString(name.c_str()));
    std::size_t i = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(ROString(names[i].c_str()).c_str());
        if (++i == names.size())
            i = 0;
    }
}
BENCHMARK(BM_InternExisting)->Arg(1000)->Arg(100000);

void BM_InternExistingThreaded(benchmark::State& state)
{
    static const auto s_names = MakeNames(10000);
    if (state.thread_index() == 0)
        for (const auto& name : s_names)
            benchmark::DoNotOptimize(ROString(name.c_str()));
    std::size_t i = static_cast<std::size_t>(state.thread_index()) * 997;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(ROString(s_names[i % s_names.size()].c_str()).c_str());
        ++i;
    }
}
BENCHMARK(BM_InternExistingThreaded)->Threads(1)->Threads(4);

void BM_InternWide(benchmark::State& state)
{
    const CStdStr<wchar_t> name(L"Notification.Channel.Selection");
    for (auto _ : state)
        benchmark::DoNotOptimize(ROString(name.c_str()).c_str());
}
BENCHMARK(BM_InternWide);

std::string MixedUtf8(std::size_t in_uBytes)
{
    const std::string piece = "Ambience_Forest \xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8C\xB2 ";
    std::string text;
    while (text.size() < in_uBytes)
        text += piece;
    return text;
}

void BM_Utf8ToWideLenient(benchmark::State& state)
{
    const std::string text = MixedUtf8(static_cast<std::size_t>(state.range(0)));
    CStdStr<wchar_t> wide;
    for (auto _ : state)
    {
        wide.AssignUtf8(text);
        benchmark::DoNotOptimize(wide.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Utf8ToWideLenient)->Arg(64)->Arg(64 << 10);

void BM_Utf8ToWide(benchmark::State& state)
{
    const std::string text = MixedUtf8(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(za::Utf8ToWide(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Utf8ToWide)->Arg(64)->Arg(64 << 10);

void BM_WideToUtf8(benchmark::State& state)
{
    const std::wstring wide = za::Utf8ToWide(MixedUtf8(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(za::WideToUtf8(wide));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * wide.size() * 2));
}
BENCHMARK(BM_WideToUtf8)->Arg(64)->Arg(64 << 10);

void BM_GuidToText(benchmark::State& state)
{
    const DV::ZorrinAuthoringAPI::DvGuid guid = {0x0123ABCD, 0x4567, 0x89AB, {0xCD, 0xEF, 1, 2, 3, 4, 5, 6}};
    for (auto _ : state)
        benchmark::DoNotOptimize(StringHelp::ConvertDvGuidToString(guid));
}
BENCHMARK(BM_GuidToText);
} // namespace
