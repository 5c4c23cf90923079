#pragma once
// Parses the documents a load is about to open, on a few worker threads, while the load
// builds objects from the ones before: the load then takes each document already parsed.
// A file is read at most a moment before the load opens it; the reader checks that it has not
// changed since (identity, size, modification time) and reads it again otherwise.
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace za
{
class ParsedXmlDocument;
}

class DocumentReadAhead
{
public:
    // in_workers threads (none: nothing is ever parsed ahead), started with the first list. No
    // parse starts while in_maxHeld documents are parsed and not taken, or while those hold
    // in_maxHeldBytes or more (parses already running may then add one document each). Once
    // a cap is reached, parsing rests until the load has taken the documents held down to half
    // of in_maxHeld, or takes one while they hold half of in_maxHeldBytes or more: each wake of
    // the workers costs the load a system call.
    DocumentReadAhead(unsigned in_workers, std::size_t in_maxHeld, std::size_t in_maxHeldBytes);
    // Stops: see Stop.
    ~DocumentReadAhead();
    DocumentReadAhead(const DocumentReadAhead&) = delete;
    DocumentReadAhead& operator=(const DocumentReadAhead&) = delete;

    // The worker count for this machine: min(4, cores - 1), 0 on one core.
    static unsigned DefaultWorkerCount();

    // Parses these files (names as XmlFileNameFromPath gives them) in this order, expected to
    // be opened in it; replaces the list before (its documents are dropped). Nothing after Stop.
    void Start(std::vector<std::string> in_fileNames);
    // Drops every document not taken and the rest of the list; returns once no parse runs. The
    // documents dropped or handed back are freed by a worker, or here without one.
    void Clear();
    // Clears and ends the worker threads; Start does nothing afterwards.
    void Stop();

    // The document parsed for that file name, waiting for it while it is being parsed; null
    // when it is not in the list after the last one taken, failed to parse, or was not reached
    // yet (the caller then reads it itself). The documents listed before it are dropped: the
    // load has passed them.
    std::unique_ptr<za::ParsedXmlDocument> Take(const std::string& in_fileName);
    // Takes back a document the load is done with, so that a worker reuses its memory for a
    // parse or frees it, rather than the load; freed at once without workers, or when enough
    // wait already. Null does nothing.
    void Recycle(std::unique_ptr<za::ParsedXmlDocument> in_pDocument);

    // Returns once no worker parses or will parse before something is taken or cleared: all
    // of the list parsed (or failed), or parsing resting at a cap.
    void WaitWhileParsing();
    // Parsed documents held and not taken.
    std::size_t HeldCount() const;

private:
    enum class State
    {
        Waiting,
        Parsing,
        Parsed,
        Done,   // taken, passed or failed: nothing held
    };
    struct Entry;

    void Work();
    // True when no parse may start: the caps on documents held are reached.
    bool IsFull() const;
    // Rests parsing once a cap is reached.
    void PauseIfFull();
    // Ends the rest once the documents held have drained to the low-water mark, or are large
    // enough that a wake at each take costs little beside them; true when it ended it (the
    // caller then wakes the workers).
    bool ResumeIfDrained();
    // Marks the entries before the index done and gives their documents to the caller to free
    // outside the lock.
    void PassEntriesBefore(std::size_t in_index, std::vector<std::unique_ptr<za::ParsedXmlDocument>>& io_freed);

    const unsigned m_workerCount;
    const std::size_t m_maxHeld;
    const std::size_t m_maxHeldBytes;
    const std::size_t m_lowWater;
    mutable std::mutex m_mutex;
    // Workers wait on m_work (a list, room, or the stop); the load waits on m_progress (a
    // parse ended or an entry was passed).
    std::condition_variable m_work;
    std::condition_variable m_progress;
    std::vector<Entry> m_entries;
    // The next entry a worker parses, and the first one the load has not taken or passed.
    std::size_t m_next = 0;
    std::size_t m_firstOpen = 0;
    // Parsed and being parsed, not taken: what the cap counts; and the memory of those parsed.
    std::size_t m_held = 0;
    std::size_t m_heldBytes = 0;
    std::size_t m_parsing = 0;
    // Changes with each list, so that a parse of an earlier list is thrown away.
    std::size_t m_generation = 0;
    bool m_bStopped = false;
    // Parsing rests from a cap reached to the low-water mark.
    bool m_bPaused = false;
    // Documents handed back, one taken over by each parse that starts.
    std::vector<std::unique_ptr<za::ParsedXmlDocument>> m_spent;
    std::size_t m_spentBytes = 0;
    // Set when no parse will take the spent documents over: the next worker awake frees them.
    bool m_bFreeSpent = false;
    std::vector<std::thread> m_workers;
};
