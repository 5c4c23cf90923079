#pragma once
// Captures what the process writes to standard output while it lives.
#include <unistd.h>

#include <cstdio>
#include <string>

namespace zatest
{
class CaptureStdout
{
public:
    CaptureStdout()
    {
        std::fflush(stdout);
        m_pFile = std::tmpfile();
        m_saved = ::dup(STDOUT_FILENO);
        ::dup2(::fileno(m_pFile), STDOUT_FILENO);
    }
    ~CaptureStdout()
    {
        Restore();
        std::fclose(m_pFile);
    }
    // Stops capturing and returns everything written meanwhile.
    std::string Take()
    {
        Restore();
        std::string text;
        std::rewind(m_pFile);
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof(buffer), m_pFile)) > 0;)
            text.append(buffer, n);
        return text;
    }

private:
    void Restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stdout);
        ::dup2(m_saved, STDOUT_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }
    std::FILE* m_pFile = nullptr;
    int m_saved = -1;
};
} // namespace zatest
