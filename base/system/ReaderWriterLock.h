#pragma once
#include <shared_mutex>

namespace za
{
// A slim reader/writer lock for shared tables: many readers or one writer.
// Not recursive, and a reader cannot upgrade to writer. A lock must be
// released by the thread that took it, in the mode it was taken in.
class ReaderWriterLock
{
public:
    ReaderWriterLock() = default;
    ~ReaderWriterLock() = default;
    // Copies are new, unlocked locks: a lock is only ever copied while nobody
    // holds it, so the unlocked state is the state being copied.
    ReaderWriterLock(const ReaderWriterLock&) {}
    ReaderWriterLock& operator=(const ReaderWriterLock&) { return *this; }

    void LockRead() { m_lock.lock_shared(); }
    void LockWrite() { m_lock.lock(); }
    void UnlockRead() { m_lock.unlock_shared(); }
    void UnlockWrite() { m_lock.unlock(); }
    // Take the lock only when that is possible at once; never block.
    bool TryLockRead() { return m_lock.try_lock_shared(); }
    bool TryLockWrite() { return m_lock.try_lock(); }

private:
    std::shared_mutex m_lock;
};
} // namespace za
