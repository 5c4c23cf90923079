#pragma once
#include "core/services/IServiceBase.h"

// The automation API server service (service 151), as the start-up helpers use it. The servers
// read their settings from the global properties "CommandLineZaapi..." when those exist, else
// their own defaults (listening on loopback, with a restricted origin).
class IZaapiMgr : public IServiceBase
{
public:
    // Starts the WAMP and HTTP servers; true when one of them started.
    virtual bool StartServers() = 0;

protected:
    ~IZaapiMgr() = default;
};
