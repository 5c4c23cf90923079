#pragma once
// The registry of exclusive operations (service 148): while any token is held,
// automation clients must not act on the project. Main thread only.
#include <cstdint>
#include <map>
#include <vector>

#include "base/strings/StdStr.h"
#include "core/services/IServiceBase.h"

// The reasons the product's long operations give.
namespace LumbraLockReasons
{
inline constexpr const wchar_t* LoadingProject = L"Loading project in progress";
inline constexpr const wchar_t* ClosingProject = L"Closing project in progress";
inline constexpr const wchar_t* ModalDialog = L"Waiting for user to close a modal dialog";
inline constexpr const wchar_t* SelectingFolder = L"User is selecting a folder";
inline constexpr const wchar_t* MessageBox = L"Waiting for user to click message box";
inline constexpr const wchar_t* NewProjectDialog = L"Showing new project modal dialog";
inline constexpr const wchar_t* FileDialog = L"Showing file dialog";
} // namespace LumbraLockReasons

class LumbraLock final : public IServiceBase
{
public:
    // No token held, numbering from the start.
    LumbraLock() = default;
    // A copy holds the same tokens and goes on numbering after the same last token.
    LumbraLock(const LumbraLock&) = default;
    LumbraLock& operator=(const LumbraLock&) = default;
    // The tokens are exchanged (a new lock leaves the source empty); the last token is copied.
    LumbraLock(LumbraLock&& io_other) noexcept;
    LumbraLock& operator=(LumbraLock&& io_other) noexcept;
    ~LumbraLock() = default;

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
    std::map<std::uint32_t, CStdStr<wchar_t>> m_reasons;
    std::uint32_t m_uLastToken = 0;
};

// Gives a token back when the scope ends, on whatever path it ends: the service's Unlock of the
// token, nothing without a service registry or service. Token 0 releases nothing.
class ReleaseLumbraLockToken
{
public:
    explicit ReleaseLumbraLockToken(std::uint32_t in_uToken) : m_uToken(in_uToken) {}
    ~ReleaseLumbraLockToken();
    ReleaseLumbraLockToken(const ReleaseLumbraLockToken&) = delete;
    ReleaseLumbraLockToken& operator=(const ReleaseLumbraLockToken&) = delete;

private:
    std::uint32_t m_uToken;
};
