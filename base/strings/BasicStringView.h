#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace za
{
// A non-owning view of a run of characters given by its begin and end; the
// text need not be NUL-terminated. The viewed text must outlive the view.
template <typename CT>
class BasicStringView
{
public:
    constexpr BasicStringView() noexcept = default;
    constexpr BasicStringView(const CT* in_pBegin, const CT* in_pEnd) noexcept : m_pBegin(in_pBegin), m_pEnd(in_pEnd) {}
    constexpr BasicStringView(const CT* in_p, std::size_t in_uCount) noexcept : m_pBegin(in_p), m_pEnd(in_p + in_uCount) {}
    // A C text up to its NUL; null gives the empty view.
    BasicStringView(const CT* in_psz) noexcept
        : m_pBegin(in_psz), m_pEnd(in_psz ? in_psz + std::char_traits<CT>::length(in_psz) : in_psz)
    {
    }
    BasicStringView(const std::basic_string<CT>& in_str) noexcept
        : m_pBegin(in_str.data()), m_pEnd(in_str.data() + in_str.size())
    {
    }
    constexpr BasicStringView(std::basic_string_view<CT> in_view) noexcept
        : m_pBegin(in_view.data()), m_pEnd(in_view.data() + in_view.size())
    {
    }

    constexpr const CT* begin() const noexcept { return m_pBegin; }
    constexpr const CT* end() const noexcept { return m_pEnd; }
    constexpr const CT* data() const noexcept { return m_pBegin; }
    constexpr std::size_t size() const noexcept { return static_cast<std::size_t>(m_pEnd - m_pBegin); }
    constexpr bool empty() const noexcept { return m_pBegin == m_pEnd; }
    constexpr const CT& operator[](std::size_t in_uIndex) const noexcept { return m_pBegin[in_uIndex]; }
    constexpr operator std::basic_string_view<CT>() const noexcept { return {m_pBegin, size()}; }

private:
    const CT* m_pBegin = nullptr;
    const CT* m_pEnd = nullptr;
};
} // namespace za
