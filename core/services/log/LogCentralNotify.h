#pragma once
#include <cstdint>

#include "core/repository/notify/NotifyData.h"
#include "core/services/log/ILogCentral.h"

// The notifications of the central log, posted on the channel "LogCentral".
namespace LogCentralNotify
{
// "LogCentralCleared", "LogCentralChanged".
class LogCentralParam : public NotifyData
{
public:
    LogCentralParam(const ROString& in_event, ILogCentral::Channel in_eChannel)
        : NotifyData(in_event), m_channel(in_eChannel)
    {
    }
    std::int32_t m_channel;
};

// "LogCentralItemAdded": the new entry's position in the channel's list.
class LogCentralItemAddedParam : public NotifyData
{
public:
    LogCentralItemAddedParam(const ROString& in_event, ILogCentral::Channel in_eChannel, std::int64_t in_index)
        : NotifyData(in_event), m_channel(in_eChannel), m_index(in_index)
    {
    }
    std::int32_t m_channel;
    std::int64_t m_index;
};
} // namespace LogCentralNotify
