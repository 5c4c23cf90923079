#include "base/strings/ROString.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string_view>
#include <unordered_set>

#include "base/strings/Utf8.h"

namespace za::priv
{
const char g_szEmptyName[1] = {'\0'};
} // namespace za::priv

namespace
{
// The process-wide name table. Built on first use (so names built by other
// static initialisers, in this library or any other, always find it) and
// freed when the library unloads. Each text lives in its own heap block that
// never moves; the set only holds views of those blocks.
class NameTable
{
public:
    static NameTable& Get()
    {
        static NameTable s_table;
        return s_table;
    }

    // Lookup and insertion under one holding of the lock, so two threads
    // interning the same new text receive the same pointer.
    const char* Intern(std::string_view in_text)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_entries.find(in_text);
        if (it != m_entries.end())
            return it->data();
        char* pBlock = new char[in_text.size() + 1];
        std::memcpy(pBlock, in_text.data(), in_text.size());
        pBlock[in_text.size()] = '\0';
        m_entries.emplace(pBlock, in_text.size());
        return pBlock;
    }

    NameTable(const NameTable&) = delete;
    NameTable& operator=(const NameTable&) = delete;

private:
    NameTable()
    {
        m_entries.reserve(4096);
        m_entries.emplace(za::priv::g_szEmptyName, 0);
    }
    ~NameTable()
    {
        for (std::string_view entry : m_entries)
            if (entry.data() != za::priv::g_szEmptyName)
                delete[] entry.data();
    }

    std::mutex m_mutex;
    std::unordered_set<std::string_view> m_entries;
};

// Spreads the text over a word, eight bytes at a time.
std::uint64_t HashNameText(std::string_view in_text)
{
    constexpr std::uint64_t kMultiplier = 0x9e3779b97f4a7c15ull;
    std::uint64_t hash = in_text.size() * kMultiplier;
    std::size_t i = 0;
    for (; i + 8 <= in_text.size(); i += 8)
    {
        std::uint64_t word;
        std::memcpy(&word, in_text.data() + i, 8);
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 29;
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, in_text.data() + i, in_text.size() - i);
    hash = (hash ^ tail) * kMultiplier;
    return hash ^ (hash >> 32);
}

// Each thread remembers the names it interned last: a load interns the same few hundred element
// and property names over and over, and a name found here takes neither the table's lock nor a
// walk of its bucket. Interned texts live as long as the table, so the memory never dangles.
struct RecentName
{
    const char* pszText = nullptr;
    std::size_t size = 0;
};
constexpr std::size_t kRecentNames = 1024;

// Names end at their first NUL, whatever the source held behind it.
const char* InternText(const char* in_pszText)
{
    const std::string_view text(in_pszText);
    thread_local std::array<RecentName, kRecentNames> t_recent{};
    RecentName& recent = t_recent[HashNameText(text) & (kRecentNames - 1)];
    if (recent.pszText && recent.size == text.size() && std::memcmp(recent.pszText, text.data(), text.size()) == 0)
        return recent.pszText;
    const char* pszInterned = NameTable::Get().Intern(text);
    recent = {pszInterned, text.size()};
    return pszInterned;
}
} // namespace

ROString::ROString(const char* in_pszUtf8)
    : m_pszText(in_pszUtf8 ? InternText(in_pszUtf8) : za::priv::g_szEmptyName)
{
}

ROString::ROString(const std::string& in_utf8)
    : m_pszText(InternText(in_utf8.c_str()))
{
}

ROString::ROString(const wchar_t* in_pszUtf16)
    : m_pszText(in_pszUtf16 ? InternText(za::WideToUtf8(in_pszUtf16).c_str()) : za::priv::g_szEmptyName)
{
}

ROString::ROString(const std::wstring& in_utf16)
    : m_pszText(InternText(za::WideToUtf8PerUnit(in_utf16).c_str()))
{
}

const char* ROString::operator=(const char* in_pszUtf8)
{
    m_pszText = in_pszUtf8 ? InternText(in_pszUtf8) : za::priv::g_szEmptyName;
    return in_pszUtf8;
}
