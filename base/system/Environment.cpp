#include "base/system/Environment.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "base/strings/Utf8.h"

namespace za
{
bool GetEnv(const CStdStr<wchar_t>& in_name, CStdStr<wchar_t>& out_value)
{
    out_value.clear();
    const std::string name = za::WideToUtf8(in_name);
    // A name with '=' or NUL can name no variable.
    if (name.empty() || name.find_first_of(std::string("=\0", 2)) != std::string::npos)
        return false;
    const char* szValue = std::getenv(name.c_str());
    if (szValue != nullptr)
        out_value.AssignUtf8(szValue);
    return !out_value.empty();
}

CStdStr<wchar_t> GetUserNameW()
{
    // The user name buffer of the platform holds 1024 wide characters.
    constexpr std::size_t kMaxUnits = 1024;
    long lSize = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(lSize > 0 ? static_cast<std::size_t>(lSize) : 16384);
    passwd entry{};
    passwd* pResult = nullptr;
    while (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &pResult) == ERANGE
           && buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    if (pResult == nullptr || pResult->pw_name == nullptr)
        return CStdStr<wchar_t>();
    CStdStr<wchar_t> name;
    name.AssignUtf8(pResult->pw_name);
    if (name.size() >= kMaxUnits)
        return CStdStr<wchar_t>();
    return name;
}
} // namespace za
