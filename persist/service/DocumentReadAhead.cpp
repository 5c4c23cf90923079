#include "persist/service/DocumentReadAhead.h"

#include <algorithm>
#include <cerrno>
#include <sys/resource.h>
#include <system_error>

#include "base/data/ParsedXmlDocument.h"

namespace
{
// Workers run below the load's own priority: on a busy machine they take what is left over
// rather than time from the thread that builds the objects.
constexpr int kWorkerNiceness = 10;
// The largest spent document whose memory a parse takes over; a larger one is freed.
constexpr std::size_t kMaxBytesReused = 4 * 1024 * 1024;
} // namespace

struct DocumentReadAhead::Entry
{
    std::string fileName;
    State state = State::Waiting;
    std::unique_ptr<za::ParsedXmlDocument> pDocument;
};

DocumentReadAhead::DocumentReadAhead(unsigned in_workers, std::size_t in_maxHeld, std::size_t in_maxHeldBytes)
    : m_workerCount(in_workers), m_maxHeld(std::max<std::size_t>(in_maxHeld, 1)),
      m_maxHeldBytes(std::max<std::size_t>(in_maxHeldBytes, 1)), m_lowWater(m_maxHeld / 2)
{
}

DocumentReadAhead::~DocumentReadAhead()
{
    Stop();
}

unsigned DocumentReadAhead::DefaultWorkerCount()
{
    const unsigned cores = std::thread::hardware_concurrency();
    return cores <= 1 ? 0 : std::min(4u, cores - 1);
}

void DocumentReadAhead::Start(std::vector<std::string> in_fileNames)
{
    Clear();
    if (m_workerCount == 0 || in_fileNames.empty())
        return;
    za::ParsedXmlDocument::PrepareThreads();
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bStopped)
            return;
        m_entries.resize(in_fileNames.size());
        for (std::size_t i = 0; i < in_fileNames.size(); ++i)
            m_entries[i].fileName = std::move(in_fileNames[i]);
        // Threads that cannot be made leave the list to the others, or to the load itself.
        try
        {
            while (m_workers.size() < m_workerCount)
                m_workers.emplace_back(&DocumentReadAhead::Work, this);
        }
        catch (const std::system_error&)
        {
        }
    }
    m_work.notify_all();
}

void DocumentReadAhead::Clear()
{
    std::vector<Entry> dropped;
    std::vector<std::unique_ptr<za::ParsedXmlDocument>> spent;
    bool bHandedOver = false;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_generation;
        dropped.swap(m_entries);
        m_next = 0;
        m_firstOpen = 0;
        m_held = 0;
        m_heldBytes = 0;
        m_bPaused = false;
        m_progress.wait(lock, [this] { return m_parsing == 0; });
        // The documents dropped and spent are freed by a worker: the caller goes on.
        for (Entry& entry : dropped)
            if (entry.pDocument)
            {
                m_spentBytes += entry.pDocument->MemoryUse();
                m_spent.push_back(std::move(entry.pDocument));
            }
        bHandedOver = !m_workers.empty() && !m_bStopped && !m_spent.empty();
        if (bHandedOver)
            m_bFreeSpent = true;
        else
        {
            spent.swap(m_spent);
            m_spentBytes = 0;
        }
    }
    m_progress.notify_all();
    if (bHandedOver)
        m_work.notify_one();
}

void DocumentReadAhead::Stop()
{
    Clear();
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_bStopped = true;
    }
    m_work.notify_all();
    for (std::thread& worker : m_workers)
        worker.join();
    m_workers.clear();
}

void DocumentReadAhead::Work()
{
    // Linux gives each thread its own niceness: this lowers the worker alone. Failing is harmless.
    errno = 0;
    const int niceness = ::getpriority(PRIO_PROCESS, 0);
    if (errno == 0)
        ::setpriority(PRIO_PROCESS, 0, niceness + kWorkerNiceness);
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;)
    {
        m_work.wait(lock, [this] {
            return m_bStopped || (m_bFreeSpent && !m_spent.empty()) ||
                   (m_next < m_entries.size() && !m_bPaused && !IsFull());
        });
        if (m_bFreeSpent && !m_spent.empty())
        {
            std::vector<std::unique_ptr<za::ParsedXmlDocument>> spent;
            spent.swap(m_spent);
            m_spentBytes = 0;
            m_bFreeSpent = false;
            lock.unlock();
            spent.clear();
            lock.lock();
            continue;
        }
        if (m_bStopped)
            return;
        const std::size_t index = m_next++;
        if (m_entries[index].state != State::Waiting)
        {
            m_progress.notify_all();
            continue;
        }
        m_entries[index].state = State::Parsing;
        ++m_held;
        ++m_parsing;
        PauseIfFull();
        const std::size_t generation = m_generation;
        const std::string fileName = m_entries[index].fileName;
        std::unique_ptr<za::ParsedXmlDocument> pSpent;
        if (!m_spent.empty())
        {
            pSpent = std::move(m_spent.back());
            m_spent.pop_back();
            m_spentBytes -= pSpent->MemoryUse();
        }
        lock.unlock();
        // A spent document lends its memory to the parse, unless it would keep much of it idle.
        if (pSpent && pSpent->MemoryUse() > kMaxBytesReused)
            pSpent.reset();
        std::unique_ptr<za::ParsedXmlDocument> pDocument;
        try
        {
            pDocument = za::ParsedXmlDocument::FromFile(fileName, std::move(pSpent));
        }
        catch (...)
        {
            // Out of memory: the load reads the file itself.
        }
        lock.lock();
        --m_parsing;
        if (generation == m_generation)
        {
            Entry& entry = m_entries[index];
            // A document the load passed meanwhile is not kept.
            if (entry.state == State::Parsing && pDocument)
            {
                m_heldBytes += pDocument->MemoryUse();
                entry.pDocument = std::move(pDocument);
                entry.state = State::Parsed;
                PauseIfFull();
            }
            else
            {
                entry.state = State::Done;
                --m_held;
                if (ResumeIfDrained())
                    m_work.notify_all();
            }
        }
        m_progress.notify_all();
        if (pDocument)
        {
            lock.unlock();
            pDocument.reset();
            lock.lock();
        }
    }
}

bool DocumentReadAhead::IsFull() const
{
    return m_held >= m_maxHeld || m_heldBytes >= m_maxHeldBytes;
}

void DocumentReadAhead::PauseIfFull()
{
    if (IsFull())
        m_bPaused = true;
}

bool DocumentReadAhead::ResumeIfDrained()
{
    if (!m_bPaused || IsFull() || (m_held > m_lowWater && m_heldBytes < m_maxHeldBytes / 2))
        return false;
    m_bPaused = false;
    return true;
}

void DocumentReadAhead::PassEntriesBefore(std::size_t in_index,
                                          std::vector<std::unique_ptr<za::ParsedXmlDocument>>& io_freed)
{
    for (std::size_t i = m_firstOpen; i < in_index; ++i)
    {
        Entry& entry = m_entries[i];
        if (entry.state == State::Parsed)
        {
            m_heldBytes -= entry.pDocument->MemoryUse();
            io_freed.push_back(std::move(entry.pDocument));
            --m_held;
        }
        // A parse still running is dropped (and uncounted) by its worker when it ends.
        entry.state = State::Done;
    }
}

std::unique_ptr<za::ParsedXmlDocument> DocumentReadAhead::Take(const std::string& in_fileName)
{
    std::vector<std::unique_ptr<za::ParsedXmlDocument>> freed;
    std::unique_ptr<za::ParsedXmlDocument> pTaken;
    bool bWake = false;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        std::size_t index = m_firstOpen;
        while (index < m_entries.size() && m_entries[index].fileName != in_fileName)
            ++index;
        if (index == m_entries.size())
            return nullptr;
        PassEntriesBefore(index, freed);
        m_firstOpen = index + 1;
        // Not reached yet: the load reads it itself rather than wait for a worker.
        m_next = std::max(m_next, index + 1);
        const std::size_t generation = m_generation;
        m_progress.wait(lock, [&] { return generation != m_generation || m_entries[index].state != State::Parsing; });
        if (generation == m_generation)
        {
            Entry& entry = m_entries[index];
            if (entry.state == State::Parsed)
            {
                m_heldBytes -= entry.pDocument->MemoryUse();
                pTaken = std::move(entry.pDocument);
                --m_held;
            }
            entry.state = State::Done;
        }
        bWake = ResumeIfDrained();
    }
    if (bWake)
        m_work.notify_all();
    return pTaken;
}

void DocumentReadAhead::Recycle(std::unique_ptr<za::ParsedXmlDocument> in_pDocument)
{
    if (!in_pDocument)
        return;
    bool bWake = false;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const std::size_t bytes = in_pDocument->MemoryUse();
        if (!m_workers.empty() && !m_bStopped && m_spent.size() < 2 * m_maxHeld &&
            m_spentBytes + bytes <= m_maxHeldBytes / 2)
        {
            m_spentBytes += bytes;
            m_spent.push_back(std::move(in_pDocument));
            // With the whole list parsed no parse takes them over: a worker frees them, a few
            // at a time so as to wake it seldom.
            if (!m_bFreeSpent && m_next >= m_entries.size() && m_spent.size() > m_lowWater)
                bWake = m_bFreeSpent = true;
        }
    }
    if (bWake)
        m_work.notify_one();
    // Null unless it could not be kept.
    in_pDocument.reset();
}

void DocumentReadAhead::WaitWhileParsing()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_progress.wait(lock, [this] {
        return m_parsing == 0 && (m_workers.empty() || m_next >= m_entries.size() || m_bPaused || IsFull());
    });
}

std::size_t DocumentReadAhead::HeldCount() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<std::size_t>(std::count_if(m_entries.begin(), m_entries.end(),
                                                  [](const Entry& in_entry) { return in_entry.pDocument != nullptr; }));
}
