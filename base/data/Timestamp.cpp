#include "base/data/Timestamp.h"

#include "base/strings/LocaleScope.h"
#include "base/strings/Utf8.h"

#include <ctime>

namespace za::Timestamp
{
namespace
{
constexpr std::int64_t kFileTimeThreshold = std::int64_t(1) << 56;
constexpr std::int64_t kFileTimeOf1970 = 116444736000000000;
constexpr std::int64_t kFileTimeUnitsPerSecond = 10000000;
// The formatted text must fit 64 wide characters with its terminator.
constexpr std::size_t kMaxUnits = 63;

CStdStr<wchar_t> Format(std::int64_t in_value, const char* in_szFormat, bool in_bUserLocale)
{
    if (in_value < 0)
        return {};
    const std::int64_t seconds =
        in_value > kFileTimeThreshold ? (in_value - kFileTimeOf1970) / kFileTimeUnitsPerSecond : in_value;
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (::localtime_r(&time, &local) == nullptr)
        return {};

    // Narrow formatting (the wide form would take wchar_t for UTF-32); the
    // user's locale gives UTF-8 text, the C locale ASCII.
    char buffer[256];
    std::size_t length = 0;
    {
        std::unique_ptr<LocaleHelpers::AutoLocaleChange> pLocale;
        if (in_bUserLocale)
            pLocale = LocaleHelpers::CreateAutoLocaleChange("");
        length = std::strftime(buffer, sizeof(buffer), in_szFormat, &local);
    }
    if (length == 0)
        return {};
    CStdStr<wchar_t> text(Utf8ToWide(std::string_view(buffer, length)));
    if (text.size() > kMaxUnits)
        return {};
    return text;
}
} // namespace

std::int64_t GetCurrentTimestamp()
{
    return static_cast<std::int64_t>(std::time(nullptr));
}

CStdStr<wchar_t> ToUserFormatString(std::int64_t in_timestamp)
{
    return Format(in_timestamp, "%x %X", true);
}

CStdStr<wchar_t> ToFileCompatibleDateTimeString(std::int64_t in_timestamp)
{
    return Format(in_timestamp, "%Y-%m-%d-%H-%M-%S", false);
}
} // namespace za::Timestamp
