#pragma once
#include <atomic>
#include <cstdint>
#include <list>
#include <mutex>

#include "core/services/progress/IDynamicProgress.h"
#include "core/services/progress/IProjectLoadProgress.h"

// The progress of runs without a window: short lines on standard output at
// the console level of ZorrinWcout (banner at 0 and 1, operations at 0 only),
// cancelling through the console's break keys, messages forwarded to the
// central log's current session. Draws no bar: ranges and steps are ignored.
class ProgressConsole : public IDynamicProgress, public IProjectLoadProgress
{
public:
    // One sub-progress; the console owns it.
    class ProgessItemConsole : public IProgress
    {
    public:
        ProgessItemConsole(ProgressConsole& in_owner, const CStdStr<wchar_t>& in_name);
        virtual ~ProgessItemConsole() = default;

        // Prints "[name] operation" at the verbose level.
        void SetCurrentOperationName(const wchar_t* in_szName) override;
        void ClearCurrentOperationName() override {}
        // Kept, never shown.
        void SetRange(std::uint32_t in_uLow, std::uint32_t in_uHigh) override;
        void NotifyProgress(std::uint32_t) override {}
        bool IsCancelled() override;
        // Logs into the current session's channel, whatever channel that is.
        void ErrorMessage(const wchar_t* in_szMessage, int in_iSeverity) override;

        // The count starts at 1; Release deletes the item at 0 (and the console
        // forgets it). The console deletes it on removal whatever its count.
        std::int32_t AddRef();
        std::int32_t Release();

        const CStdStr<wchar_t>& GetName() const { return m_name; }

    private:
        ProgressConsole& m_owner;
        std::atomic<std::int32_t> m_refCount{1};
        std::uint32_t m_uRangeLow = 0;
        std::uint32_t m_uRangeHigh = 0;
        CStdStr<wchar_t> m_name;
    };

    // Prints the banner "\n*** title ***\n\n" at the levels 0 and 1.
    explicit ProgressConsole(const CStdStr<wchar_t>& in_title);
    // Deletes the items still held; prints nothing.
    ~ProgressConsole() override;
    ProgressConsole(const ProgressConsole&) = delete;
    ProgressConsole& operator=(const ProgressConsole&) = delete;

    IProgress* AddProgressItem(const CStdStr<wchar_t>& in_name) override;
    // Deletes the item when it is one of this console's; anything else is ignored.
    void RemoveProgressItem(IProgress* in_pItem) override;
    // True once the console received a break (Ctrl+C, Ctrl+Break, hang-up,
    // SIGTERM), as the UI handler service saw it; false without that service.
    bool IsCancelled() override;
    // Logged only when in_eChannel is NoChannel or the current session's
    // channel; nothing without a central log or an open session.
    void AddLogMessage(CStdStr<wchar_t>&& in_message, ILogCentral::Severity in_eSeverity,
                       ILogCentral::Channel in_eChannel) override;

    void Destroy() override;
    // Prints the operation at the verbose level.
    void SetCurrentOperation(const CStdStr<wchar_t>& in_operation) override;

    // Logs the message without an id into the session's channel.
    static void LogToSession(const CStdStr<wchar_t>& in_message, ILogCentral::Severity in_eSeverity);

private:
    // Unlinks an item that its last Release deleted.
    void Forget(ProgessItemConsole* in_pItem);

    std::mutex m_lock;
    std::list<ProgessItemConsole*> m_items;
};
