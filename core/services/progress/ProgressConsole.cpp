#include "core/services/progress/ProgressConsole.h"

#include <algorithm>

#include "core/api/ZorrinWcout.h"
#include "core/repository/services/UIHandlerService.h"
#include "core/services/log/LogCentralMessages.h"

namespace
{
constexpr int kVerbose = 0;
constexpr int kNormal = 1;

void PrintLine(const CStdStr<wchar_t>& in_prefix, const CStdStr<wchar_t>& in_text, const wchar_t* in_szSuffix,
               int in_iLevel)
{
    if (in_iLevel < ZorrinWcout::GetLogLevel())
        return;
    CStdStr<wchar_t> line;
    line.reserve(256);
    line += in_prefix;
    line += in_text;
    line += in_szSuffix;
    ZorrinWcout::Print(line, in_iLevel);
}
} // namespace

ProgressConsole::ProgessItemConsole::ProgessItemConsole(ProgressConsole& in_owner, const CStdStr<wchar_t>& in_name)
    : m_owner(in_owner), m_name(in_name)
{
}

void ProgressConsole::ProgessItemConsole::SetCurrentOperationName(const wchar_t* in_szName)
{
    PrintLine(L"[" + m_name + L"] ", CStdStr<wchar_t>(in_szName), L"\n", kVerbose);
}

void ProgressConsole::ProgessItemConsole::SetRange(std::uint32_t in_uLow, std::uint32_t in_uHigh)
{
    m_uRangeLow = in_uLow;
    m_uRangeHigh = in_uHigh;
}

bool ProgressConsole::ProgessItemConsole::IsCancelled()
{
    return m_owner.IsCancelled();
}

void ProgressConsole::ProgessItemConsole::ErrorMessage(const wchar_t* in_szMessage, int in_iSeverity)
{
    LogToSession(CStdStr<wchar_t>(in_szMessage), static_cast<ILogCentral::Severity>(in_iSeverity));
}

std::int32_t ProgressConsole::ProgessItemConsole::AddRef()
{
    return m_refCount.fetch_add(1) + 1;
}

std::int32_t ProgressConsole::ProgessItemConsole::Release()
{
    const std::int32_t remaining = m_refCount.fetch_sub(1) - 1;
    if (remaining == 0)
    {
        // The console must not delete it a second time when it ends.
        m_owner.Forget(this);
        delete this;
    }
    return remaining;
}

ProgressConsole::ProgressConsole(const CStdStr<wchar_t>& in_title)
{
    PrintLine(L"\n*** ", in_title, L" ***\n\n", kNormal);
}

ProgressConsole::~ProgressConsole()
{
    std::lock_guard<std::mutex> guard(m_lock);
    for (ProgessItemConsole* pItem : m_items)
        delete pItem;
    m_items.clear();
}

IProgress* ProgressConsole::AddProgressItem(const CStdStr<wchar_t>& in_name)
{
    auto* pItem = new ProgessItemConsole(*this, in_name);
    std::lock_guard<std::mutex> guard(m_lock);
    m_items.push_back(pItem);
    return pItem;
}

void ProgressConsole::RemoveProgressItem(IProgress* in_pItem)
{
    ProgessItemConsole* pFound = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        auto it = std::find_if(m_items.begin(), m_items.end(),
                               [in_pItem](const ProgessItemConsole* in_p) { return in_p == in_pItem; });
        if (it == m_items.end())
            return;
        pFound = *it;
        m_items.erase(it);
    }
    delete pFound;
}

void ProgressConsole::Forget(ProgessItemConsole* in_pItem)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_items.remove(in_pItem);
}

bool ProgressConsole::IsCancelled()
{
    UIHandlerService* pHandlers = UIHandlerService::m_pInstance;
    return pHandlers != nullptr && pHandlers->WasInterrupted();
}

void ProgressConsole::AddLogMessage(CStdStr<wchar_t>&& in_message, ILogCentral::Severity in_eSeverity,
                                    ILogCentral::Channel in_eChannel)
{
    ILogCentral* pLog = ILogCentral::m_pInstance;
    if (pLog == nullptr)
        return;
    if (in_eChannel != ILogCentral::NoChannel && in_eChannel != pLog->GetSessionChannel())
        return;
    LogToSession(in_message, in_eSeverity);
}

void ProgressConsole::LogToSession(const CStdStr<wchar_t>& in_message, ILogCentral::Severity in_eSeverity)
{
    ILogCentral* pLog = ILogCentral::m_pInstance;
    if (pLog == nullptr)
        return;
    ILogCentral::Item* pItem = pLog->BeginItem(LogCentralMessages::None(), in_eSeverity, ILogCentral::FromSession);
    if (pItem == nullptr)
        return;
    pItem->message = in_message;
    pLog->EndItem(pItem, ILogCentral::FromSession);
}

void ProgressConsole::Destroy()
{
    delete this;
}

void ProgressConsole::SetCurrentOperation(const CStdStr<wchar_t>& in_operation)
{
    PrintLine(CStdStr<wchar_t>(), in_operation, L"\n", kVerbose);
}
