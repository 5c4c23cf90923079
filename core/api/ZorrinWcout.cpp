#include "core/api/ZorrinWcout.h"

#include <atomic>
#include <cstdio>

#include "base/strings/Utf8.h"

namespace
{
std::atomic<int>& Threshold()
{
    static std::atomic<int> s_level{1};
    return s_level;
}
} // namespace

void ZorrinWcout::SetLogLevel(int in_iLevel)
{
    Threshold() = in_iLevel;
}

int ZorrinWcout::GetLogLevel()
{
    return Threshold();
}

void ZorrinWcout::Print(const CStdStr<wchar_t>& in_text, int in_iLevel)
{
    if (in_iLevel < Threshold())
        return;
    // Wide text holds UTF-16 units: never hand it to the wide C stream.
    const std::string utf8 = za::WideToUtf8(in_text.c_str(), in_text.size());
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fflush(stdout);
}
