#include "base/strings/ROString.h"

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

// Names end at their first NUL, whatever the source held behind it.
const char* InternText(const char* in_pszText)
{
    return NameTable::Get().Intern(std::string_view(in_pszText));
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
