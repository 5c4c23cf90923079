#pragma once
#include "core/services/IServiceBase.h"

namespace DV
{
class IDvPluginMemAlloc;
}

// The automation API server service (service 151), as the start-up helpers use it. The servers
// read their settings from the global properties "CommandLineZaapi..." when those exist, else
// their own defaults (listening on loopback, with a restricted origin).
class IZaapiMgr : public IServiceBase
{
public:
    // Starts the WAMP and HTTP servers; true when one of them started.
    virtual bool StartServers() = 0;
    // Runs one automation call inside the process (UTF-8 texts); the result and error texts are
    // allocated with the allocator and belong to the caller. A manager without local calls
    // leaves the out texts as they are.
    virtual void LocalCall(const char* /*in_szUri*/, const char* /*in_szArgs*/, const char* /*in_szOptions*/,
                           DV::IDvPluginMemAlloc* /*in_pAllocator*/, char** /*out_pszResult*/,
                           char** /*out_pszError*/)
    {
    }

protected:
    ~IZaapiMgr() = default;
};
