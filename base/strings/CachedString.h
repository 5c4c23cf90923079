#pragma once
#include <cstdint>
#include <vector>

#include "base/strings/BasicStringView.h"
#include "base/strings/StdStr.h"

namespace za
{
// An interned, reference-counted, immutable wide text. Each distinct non-empty
// text has one entry in a process-wide table, shared by every holder, so
// equality is a pointer comparison and a copy is one locked increment. Objects
// may be created, copied and destroyed on any thread at once; one object must
// not be changed by two threads at once. A moved-from object holds null: it
// may only be destroyed, assigned, or asked IsEmpty, GetLength, References.
class CachedString
{
public:
    // A word of the text: pointers into the shared text, end one past the last unit.
    struct Word
    {
        const wchar_t* m_pBegin;
        const wchar_t* m_pEnd;
    };

    CachedString() noexcept;
    CachedString(const CachedString& in_other);
    CachedString(CachedString&& in_other) noexcept;
    // Null or "" gives the empty text.
    CachedString(const wchar_t* in_pszText);
    // The text up to its first NUL; "" gives the empty text.
    CachedString(const CStdStr<wchar_t>& in_text);
    ~CachedString();

    // Self-assignment keeps the entry and its count.
    CachedString& operator=(const CachedString& in_other);
    CachedString& operator=(CachedString&& in_other) noexcept;
    CachedString& operator=(const CStdStr<wchar_t>& in_text);

    // Becomes the empty text.
    void Empty();

    // The held text (a constant "" when empty; null after a move).
    const wchar_t* c_str() const noexcept { return m_pText; }
    BasicStringView<wchar_t> View() const;
    CStdStr<wchar_t> Copy() const;
    // Units of the text; 0 after a move.
    std::uint64_t GetLength() const;
    // True for the empty text and after a move.
    bool IsEmpty() const noexcept { return !m_pText || !*m_pText; }
    // Holders of the entry; 1 for the empty text, 0 after a move.
    std::uint64_t References() const;
    // The words of the text as StringHelp::SplitEachWord reports them with
    // digit splitting, built once per entry and shared by all its holders; a
    // constant empty list for the empty text.
    const std::vector<Word>& GetWords() const;

    bool operator==(const CachedString& in_other) const noexcept { return m_pText == in_other.m_pText; }
    bool operator!=(const CachedString& in_other) const noexcept { return m_pText != in_other.m_pText; }
    // Texts ordered unit by unit as unsigned 16-bit values, a prefix first.
    bool operator<(const CachedString& in_other) const noexcept;
    bool operator>(const CachedString& in_other) const noexcept { return in_other < *this; }

private:
    const wchar_t* m_pText;
};

static_assert(sizeof(CachedString) == sizeof(void*), "CachedString is one pointer wide");
} // namespace za
