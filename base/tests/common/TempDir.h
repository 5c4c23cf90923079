#pragma once
// A scratch folder under the system temp folder, removed with everything in it
// when the object goes. For tests only.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace zatest
{
class TempDir
{
public:
    TempDir()
    {
        const char* szBase = std::getenv("TMPDIR");
        std::string pattern = std::string(szBase && *szBase ? szBase : "/tmp") + "/zorrin-test-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        m_path = pattern;
    }
    ~TempDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Native (POSIX) path of the folder.
    const std::string& Native() const { return m_path; }
    std::string Sub(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};
} // namespace zatest
