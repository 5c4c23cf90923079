#include "base/strings/CachedString.h"

#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <memory>
#include <mutex>
#include <new>
#include <set>
#include <string_view>

#include "base/strings/TextEdit.h"

namespace
{
// Every empty CachedString points here; constant-initialised, so it exists
// before any static constructor runs.
constexpr wchar_t k_szEmpty[1] = {};

// An entry is one malloc block: this header, then the text and its NUL. A
// holder points at the text, so the header lies just before it.
struct EntryHeader
{
    std::uint64_t m_uCount;
    std::vector<za::CachedString::Word>* m_pWords;
};
static_assert(sizeof(EntryHeader) % alignof(wchar_t) == 0);

EntryHeader* HeaderOf(const wchar_t* in_pText)
{
    return reinterpret_cast<EntryHeader*>(const_cast<wchar_t*>(in_pText)) - 1;
}

int CompareUnits(std::wstring_view in_left, std::wstring_view in_right) noexcept
{
    const std::size_t uCommon = std::min(in_left.size(), in_right.size());
    for (std::size_t u = 0; u < uCommon; ++u)
    {
        const auto l = static_cast<std::uint16_t>(in_left[u]);
        const auto r = static_cast<std::uint16_t>(in_right[u]);
        if (l != r)
            return l < r ? -1 : 1;
    }
    return in_left.size() < in_right.size() ? -1 : (in_left.size() > in_right.size() ? 1 : 0);
}

struct TextLess
{
    using is_transparent = void;
    bool operator()(std::wstring_view in_left, std::wstring_view in_right) const noexcept
    {
        return CompareUnits(in_left, in_right) < 0;
    }
};

// One lock guards the set and every entry's count and word list.
struct Table
{
    std::mutex m_lock;
    std::set<std::wstring_view, TextLess> m_entries; // views of the entries' texts
};

Table& GetTable()
{
    // Built on first use, whichever library or static object gets here first,
    // and deliberately never destroyed: a CachedString held by a static object
    // (of this library or another) may be released during static destruction
    // after the table's own turn would have come. The process exit reclaims it.
    static Table* const s_pTable = new Table;
    return *s_pTable;
}

// The table exists from the moment the library is loaded.
[[maybe_unused]] const bool s_bTableBuilt = (GetTable(), true);

const wchar_t* Intern(const wchar_t* in_pText, std::size_t in_uLength)
{
    if (in_uLength == 0)
        return k_szEmpty;
    const std::wstring_view text(in_pText, in_uLength);
    Table& table = GetTable();
    std::lock_guard<std::mutex> lock(table.m_lock);
    const auto it = table.m_entries.find(text);
    if (it != table.m_entries.end())
    {
        ++HeaderOf(it->data())->m_uCount;
        return it->data();
    }
    void* pBlock = std::malloc(sizeof(EntryHeader) + (in_uLength + 1) * sizeof(wchar_t));
    if (!pBlock)
        throw std::bad_alloc();
    auto* pHeader = static_cast<EntryHeader*>(pBlock);
    pHeader->m_uCount = 1;
    pHeader->m_pWords = nullptr;
    auto* pCopy = reinterpret_cast<wchar_t*>(pHeader + 1);
    std::memcpy(pCopy, in_pText, in_uLength * sizeof(wchar_t));
    pCopy[in_uLength] = L'\0';
    try
    {
        table.m_entries.insert(std::wstring_view(pCopy, in_uLength));
    }
    catch (...)
    {
        std::free(pBlock);
        throw;
    }
    return pCopy;
}

void AddReference(const wchar_t* in_pText)
{
    if (!in_pText || in_pText == k_szEmpty)
        return;
    Table& table = GetTable();
    std::lock_guard<std::mutex> lock(table.m_lock);
    ++HeaderOf(in_pText)->m_uCount;
}

void Release(const wchar_t* in_pText)
{
    if (!in_pText || in_pText == k_szEmpty)
        return;
    EntryHeader* pHeader = HeaderOf(in_pText);
    {
        Table& table = GetTable();
        std::lock_guard<std::mutex> lock(table.m_lock);
        if (--pHeader->m_uCount != 0)
            return;
        table.m_entries.erase(std::wstring_view(in_pText));
    }
    // Out of the table and unreachable by anyone else: free it unlocked.
    delete pHeader->m_pWords;
    std::free(pHeader);
}
} // namespace

namespace za
{
CachedString::CachedString() noexcept : m_pText(k_szEmpty) {}

CachedString::CachedString(const CachedString& in_other) : m_pText(in_other.m_pText)
{
    AddReference(m_pText);
}

CachedString::CachedString(CachedString&& in_other) noexcept : m_pText(in_other.m_pText)
{
    in_other.m_pText = nullptr;
}

CachedString::CachedString(const wchar_t* in_pszText)
    : m_pText(in_pszText ? Intern(in_pszText, std::wcslen(in_pszText)) : k_szEmpty)
{
}

CachedString::CachedString(const CStdStr<wchar_t>& in_text) : m_pText(Intern(in_text.c_str(), std::wcslen(in_text.c_str()))) {}

CachedString::~CachedString()
{
    Release(m_pText);
}

CachedString& CachedString::operator=(const CachedString& in_other)
{
    AddReference(in_other.m_pText);
    const wchar_t* pPrevious = m_pText;
    m_pText = in_other.m_pText;
    Release(pPrevious);
    return *this;
}

CachedString& CachedString::operator=(CachedString&& in_other) noexcept
{
    if (this != &in_other)
    {
        const wchar_t* pPrevious = m_pText;
        m_pText = in_other.m_pText;
        in_other.m_pText = nullptr;
        Release(pPrevious);
    }
    return *this;
}

CachedString& CachedString::operator=(const CStdStr<wchar_t>& in_text)
{
    const wchar_t* pNew = Intern(in_text.c_str(), std::wcslen(in_text.c_str()));
    const wchar_t* pPrevious = m_pText;
    m_pText = pNew;
    Release(pPrevious);
    return *this;
}

void CachedString::Empty()
{
    const wchar_t* pPrevious = m_pText;
    m_pText = k_szEmpty;
    Release(pPrevious);
}

BasicStringView<wchar_t> CachedString::View() const
{
    return BasicStringView<wchar_t>(m_pText);
}

CStdStr<wchar_t> CachedString::Copy() const
{
    return CStdStr<wchar_t>(m_pText);
}

std::uint64_t CachedString::GetLength() const
{
    return m_pText ? std::wcslen(m_pText) : 0;
}

std::uint64_t CachedString::References() const
{
    if (!m_pText)
        return 0;
    if (m_pText == k_szEmpty)
        return 1;
    Table& table = GetTable();
    std::lock_guard<std::mutex> lock(table.m_lock);
    return HeaderOf(m_pText)->m_uCount;
}

const std::vector<CachedString::Word>& CachedString::GetWords() const
{
    static const std::vector<Word> s_noWords;
    if (IsEmpty())
        return s_noWords;
    EntryHeader* pHeader = HeaderOf(m_pText);
    Table& table = GetTable();
    std::lock_guard<std::mutex> lock(table.m_lock);
    if (!pHeader->m_pWords)
    {
        auto pWords = std::make_unique<std::vector<Word>>();
        StringHelp::SplitEachWord(m_pText, pWords.get(), true, [](void* in_p, const wchar_t* in_pWord, std::size_t in_uLen) {
            static_cast<std::vector<Word>*>(in_p)->push_back({in_pWord, in_pWord + in_uLen});
            return false;
        });
        pHeader->m_pWords = pWords.release();
    }
    return *pHeader->m_pWords;
}

bool CachedString::operator<(const CachedString& in_other) const noexcept
{
    return CompareUnits(m_pText ? m_pText : k_szEmpty, in_other.m_pText ? in_other.m_pText : k_szEmpty) < 0;
}
} // namespace za
