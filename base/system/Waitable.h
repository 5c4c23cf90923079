#pragma once
// Our own waitable kernel objects. Events, threads and child processes are
// handed to callers as untyped handles (void*) and waited on with the wait
// results the rest of the system compares against: 0 signalled, 258 time-out,
// otherwise the thread's last error. All object state is guarded by one
// process-wide mutex; every wait parks on a condition variable of its own that
// the objects it waits on notify, so a signal wakes only its own waiters.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <vector>

namespace za
{
namespace priv
{
enum class WaitableKind : std::uint32_t
{
    Event = 1,
    Thread = 2,
    Process = 3,
};

struct Waiter;

class WaitableObject
{
public:
    WaitableObject(WaitableKind in_kind, bool in_bManualReset);
    virtual ~WaitableObject();
    WaitableObject(const WaitableObject&) = delete;
    WaitableObject& operator=(const WaitableObject&) = delete;

    WaitableKind Kind() const { return m_kind; }

    void AddRef();
    // Deletes the object when the last reference goes.
    void Release();

    // Sets or clears the signalled state; setting wakes the waiters.
    void Set();
    void Reset();
    // The state, without consuming an auto-reset signal.
    bool IsSignalled() const;

    // The object behind a caller's handle, or null when the handle is null or
    // is not one of ours (the handle is not dereferenced beyond its tag).
    static WaitableObject* FromHandle(const void* in_h);

private:
    friend std::uint32_t WaitForObjects(WaitableObject* const* in_ppObjects, std::size_t in_count,
                                        std::uint32_t in_uTimeoutMs, std::size_t& out_index);

    static constexpr std::uint32_t kTag = 0x5A574149; // "ZWAI"
    std::uint32_t m_uTag = kTag;
    WaitableKind m_kind;
    bool m_bManualReset;
    bool m_bSignalled = false;          // guarded by the process-wide wait mutex
    std::vector<Waiter*> m_waiters;     // guarded by the process-wide wait mutex
    std::atomic<int> m_refs{1};
};

// Waits until any one of the objects is signalled (the lowest index wins and
// an auto-reset object is reset by the wait) or the time-out elapses
// (0xFFFFFFFF waits forever, 0 only tests). Returns 0 with the index, or 258.
// Every object must be non-null; the caller holds a reference on each.
std::uint32_t WaitForObjects(WaitableObject* const* in_ppObjects, std::size_t in_count,
                             std::uint32_t in_uTimeoutMs, std::size_t& out_index);

// Waits on caller handles: 0 (index written), 258, or the error recorded as
// the thread's last error (87 for none or more than 64 handles, 6 for a null
// or foreign handle).
std::uint32_t WaitForHandles(const void* const* in_pHandles, std::size_t in_count,
                             std::uint32_t in_uTimeoutMs, std::size_t& out_index);
} // namespace priv

constexpr std::uint32_t kInfinite = 0xFFFFFFFFu;
constexpr std::uint32_t kWaitObject0 = 0;
constexpr std::uint32_t kWaitTimeout = 258;
constexpr std::size_t kMaximumWaitObjects = 64;

// Releases a handle of an event, thread or process of ours. False (last error
// 6) for null or a handle that is not ours. A thread or child process goes on
// running; only the caller's reference is dropped.
bool CloseHandle(void* in_h);
} // namespace za
