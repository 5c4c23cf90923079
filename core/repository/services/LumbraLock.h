#pragma once
// The registry of exclusive operations (service 148): while any token is held,
// automation clients must not act on the project. Main thread only.
#include <cstdint>
#include <map>
#include <vector>

#include "base/strings/StdStr.h"
#include "core/services/IServiceBase.h"

class LumbraLock final : public IServiceBase
{
public:
    // An empty registry; the service registry's factory.
    static LumbraLock* Create();
    // The registry's service 148; null without a service registry or service.
    static LumbraLock* Get();

    // Keeps the held tokens; the numbering restarts. Always true.
    bool Init() override;
    bool Term() override;
    void Destroy() override;

    // Records the reason (copied) under a new token and returns it. The token
    // is never 0 and never one already held.
    std::uint32_t Lock(const wchar_t* in_pszReason);
    // Releases the token; one that is not held is ignored.
    void Unlock(std::uint32_t in_uToken);
    bool IsLocked() const;
    // The reasons of the held tokens, in ascending token order.
    std::vector<CStdStr<wchar_t>> GetReasons() const;

private:
    LumbraLock() = default;
    ~LumbraLock() = default;

    std::map<std::uint32_t, CStdStr<wchar_t>> m_reasons;
    std::uint32_t m_uLastToken = 0;
};
