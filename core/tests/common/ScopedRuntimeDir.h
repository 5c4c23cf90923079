#pragma once
// Points XDG_RUNTIME_DIR at a private folder of the test for its lifetime, so that instance locks of
// opened projects never meet the user's own or another test's.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace ktest
{
class ScopedRuntimeDir
{
public:
    // Makes the folder (owner-only, as the locks require) and publishes it.
    explicit ScopedRuntimeDir(const std::filesystem::path& in_folder)
    {
        std::filesystem::create_directories(in_folder);
        std::filesystem::permissions(in_folder, std::filesystem::perms::owner_all);
        if (const char* pszPrevious = std::getenv("XDG_RUNTIME_DIR"))
        {
            m_previous = pszPrevious;
            m_bHadPrevious = true;
        }
        setenv("XDG_RUNTIME_DIR", in_folder.c_str(), 1);
    }
    ~ScopedRuntimeDir()
    {
        if (m_bHadPrevious)
            setenv("XDG_RUNTIME_DIR", m_previous.c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
    }
    ScopedRuntimeDir(const ScopedRuntimeDir&) = delete;
    ScopedRuntimeDir& operator=(const ScopedRuntimeDir&) = delete;

private:
    std::string m_previous;
    bool m_bHadPrevious = false;
};
} // namespace ktest
