#include "core/repository/services/LumbraLock.h"

#include "core/services/IServiceProvider.h"
#include "core/services/ServiceIds.h"

LumbraLock* LumbraLock::Create()
{
    return new LumbraLock();
}

LumbraLock* LumbraLock::Get()
{
    if (!za::g_serviceProviderInstance)
        return nullptr;
    return dynamic_cast<LumbraLock*>(za::g_serviceProviderInstance->GetService(ServiceId::LumbraLock));
}

LumbraLock::LumbraLock(LumbraLock&& io_other) noexcept : m_uLastToken(io_other.m_uLastToken)
{
    m_reasons.swap(io_other.m_reasons);
}

LumbraLock& LumbraLock::operator=(LumbraLock&& io_other) noexcept
{
    if (this != &io_other)
    {
        m_reasons.swap(io_other.m_reasons);
        m_uLastToken = io_other.m_uLastToken;
    }
    return *this;
}

bool LumbraLock::Init()
{
    m_uLastToken = 0;
    return true;
}

bool LumbraLock::Term()
{
    return true;
}

void LumbraLock::Destroy()
{
    delete this;
}

std::uint32_t LumbraLock::Lock(const wchar_t* in_pszReason)
{
    // Skipping held tokens (after a wrap of the counter, or after Init while
    // tokens were held) keeps each holder's Unlock releasing its own entry.
    // 0 is skipped too: callers use it for "no token".
    do
        ++m_uLastToken;
    while (m_uLastToken == 0 || m_reasons.count(m_uLastToken) != 0);
    m_reasons.emplace(m_uLastToken, CStdStr<wchar_t>(in_pszReason ? in_pszReason : L""));
    return m_uLastToken;
}

void LumbraLock::Unlock(std::uint32_t in_uToken)
{
    m_reasons.erase(in_uToken);
}

bool LumbraLock::IsLocked() const
{
    return !m_reasons.empty();
}

std::vector<CStdStr<wchar_t>> LumbraLock::GetReasons() const
{
    std::vector<CStdStr<wchar_t>> reasons;
    reasons.reserve(m_reasons.size());
    for (const auto& [token, reason] : m_reasons)
        reasons.push_back(reason);
    return reasons;
}

ReleaseLumbraLockToken::~ReleaseLumbraLockToken()
{
    if (m_uToken == 0)
        return;
    if (LumbraLock* pLock = LumbraLock::Get())
        pLock->Unlock(m_uToken);
}
