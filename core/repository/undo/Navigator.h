#pragma once
#include <cstddef>
#include <iterator>
#include <list>

// A bounded history: items oldest first and a cursor. Items before the cursor
// are undoable (the one just before it is next), the item at the cursor and
// those after it redoable (the one at it is next). The second parameter only
// tells histories of different uses apart.
template <typename T, int Kind>
class Navigator
{
public:
    using List = std::list<T>;
    using Iterator = typename List::iterator;

    explicit Navigator(std::size_t in_uCapacity) : m_uCapacity(in_uCapacity), m_cursor(m_items.end()) {}
    virtual ~Navigator() = default;
    Navigator(const Navigator&) = delete;
    Navigator& operator=(const Navigator&) = delete;

    // Drops the redoable items, appends a copy, trims the oldest beyond the
    // capacity, and puts the cursor at the end.
    virtual void Push(const T& in_item)
    {
        m_items.erase(m_cursor, m_items.end());
        m_items.push_back(in_item);
        while (m_items.size() > m_uCapacity)
            m_items.pop_front();
        m_cursor = m_items.end();
    }

    // Copies the item just before the cursor; false at the beginning.
    bool PeekUndo(T& out_item) const
    {
        if (!CanUndo())
            return false;
        out_item = *std::prev(Iterator(m_cursor));
        return true;
    }
    // Copies the item at the cursor; false at the end.
    bool PeekRedo(T& out_item) const
    {
        if (!CanRedo())
            return false;
        out_item = *m_cursor;
        return true;
    }
    bool CanUndo() const { return m_cursor != m_items.begin(); }
    bool CanRedo() const { return m_cursor != m_items.end(); }
    void StepBack()
    {
        if (CanUndo())
            --m_cursor;
    }
    void StepForward()
    {
        if (CanRedo())
            ++m_cursor;
    }

    void Clear()
    {
        m_items.clear();
        m_cursor = m_items.end();
    }

    bool IsEmpty() const { return m_items.empty(); }
    std::size_t Size() const { return m_items.size(); }
    std::size_t Capacity() const { return m_uCapacity; }

    // The newest undoable item, or null.
    T* NewestUndoable() { return CanUndo() ? &*std::prev(m_cursor) : nullptr; }

    List& Items() { return m_items; }
    Iterator Cursor() const { return m_cursor; }

    // Appends every item of in_other (its undone items stay redoable here)
    // after dropping this history's redoable items.
    void AppendHistory(const Navigator& in_other)
    {
        const std::size_t uRedoable =
            static_cast<std::size_t>(std::distance(typename List::const_iterator(in_other.m_cursor),
                                                   in_other.m_items.cend()));
        m_items.erase(m_cursor, m_items.end());
        for (const T& item : in_other.m_items)
            m_items.push_back(item);
        while (m_items.size() > m_uCapacity)
            m_items.pop_front();
        m_cursor = m_items.end();
        if (uRedoable >= m_items.size())
            m_cursor = m_items.begin();
        else
            std::advance(m_cursor, -static_cast<std::ptrdiff_t>(uRedoable));
    }

private:
    std::size_t m_uCapacity;
    List m_items;
    Iterator m_cursor;
};
