#pragma once
// A service that records its life-cycle calls into a shared journal, so tests
// can check the order in which the registry creates and ends services.
#include <string>
#include <vector>

#include "core/services/IServiceBase.h"

namespace zatest
{
class RecordingService : public IServiceBase
{
public:
    RecordingService(std::vector<std::string>& io_journal, std::string in_name)
        : m_journal(io_journal), m_name(std::move(in_name))
    {
        m_journal.push_back("create " + m_name);
    }
    bool Init() override
    {
        m_journal.push_back("init " + m_name);
        return true;
    }
    bool Term() override
    {
        m_journal.push_back("term " + m_name);
        return true;
    }
    void Destroy() override
    {
        m_journal.push_back("destroy " + m_name);
        delete this;
    }

private:
    virtual ~RecordingService() = default;
    std::vector<std::string>& m_journal;
    std::string m_name;
};
} // namespace zatest
