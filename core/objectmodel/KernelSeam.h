#pragma once
// The slot through which one owner answers the object kernel's questions. Every owner has its
// own interface and so its own slot: installing one owner's answers never replaces another's.
// The interface's own bodies are the neutral answers, given while nothing is installed.
#include <atomic>

template <class I>
class KernelSeam
{
public:
    // The installed answers, else the neutral ones; never null.
    static I& Get()
    {
        I* pInstalled = Slot().load(std::memory_order_acquire);
        return pInstalled ? *pInstalled : Neutral();
    }

    // Installs an owner's answers (null restores the neutral ones); returns what was installed
    // before, for the owner to put back when it ends.
    static I* Install(I* in_pAnswers) { return Slot().exchange(in_pAnswers, std::memory_order_acq_rel); }

    // Installs for the life of the scope, then puts back what was there (owners and tests).
    class Scoped
    {
    public:
        explicit Scoped(I& in_answers) : m_pPrevious(Install(&in_answers)) {}
        ~Scoped() { Install(m_pPrevious); }
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;

    private:
        I* m_pPrevious;
    };

private:
    static std::atomic<I*>& Slot()
    {
        static std::atomic<I*> s_slot{nullptr};
        return s_slot;
    }
    static I& Neutral()
    {
        static I s_neutral;
        return s_neutral;
    }
};
