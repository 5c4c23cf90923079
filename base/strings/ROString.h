#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace za::priv
{
// The text of the empty name: a constant, so the default name needs neither the
// table nor a lock and is valid even before any static initialiser has run.
extern const char g_szEmptyName[1];
} // namespace za::priv

// The system's name: an immutable UTF-8 text interned in one process-wide
// table, so equal texts hold the same pointer. Copying, comparing and ordering
// look only at that pointer. Names stay valid until the library unloads.
// Constructors may run on any thread.
class ROString
{
public:
    // The empty name (takes no lock).
    ROString() noexcept : m_pszText(za::priv::g_szEmptyName) {}
    ROString(std::nullptr_t) noexcept : ROString() {}
    // Interns the UTF-8 text; null is the empty name.
    ROString(const char* in_pszUtf8);
    // Interns the string's characters up to its first NUL.
    ROString(const std::string& in_utf8);
    // Converts UTF-16 to UTF-8 (a surrogate pair becomes one four-byte
    // sequence, an unpaired surrogate U+FFFD), then interns; null is empty.
    ROString(const wchar_t* in_pszUtf16);
    // Converts every UTF-16 unit on its own (the two halves of a surrogate pair
    // become two three-byte sequences), then interns. For characters above
    // U+FFFF this gives a different name than the const wchar_t* constructor.
    ROString(const std::wstring& in_utf16);

    ROString(const ROString&) noexcept = default;
    ROString& operator=(const ROString&) noexcept = default;

    // Interns the text (null: empty) and refers to it; returns in_pszUtf8 as
    // given (null stays null).
    const char* operator=(const char* in_pszUtf8);

    // The interned NUL-terminated UTF-8 text; never null.
    const char* c_str() const noexcept { return m_pszText; }
    bool empty() const noexcept { return *m_pszText == '\0'; }

    friend bool operator==(const ROString& in_left, const ROString& in_right) noexcept
    {
        return in_left.m_pszText == in_right.m_pszText;
    }

private:
    const char* m_pszText;
};

static_assert(sizeof(ROString) == sizeof(const char*));

// Orders names by the address of their interned text: stable within a run,
// not alphabetical, and free to differ between runs. Nothing may depend on the
// iteration order of a map keyed this way.
struct ROStringLess
{
    bool operator()(const ROString& in_left, const ROString& in_right) const noexcept
    {
        return std::less<const char*>()(in_left.c_str(), in_right.c_str());
    }
};
