#include "base/fs/InternalPath.h"

#include <algorithm>
#include <utility>

namespace za
{
InternalPath::InternalPath(const CStdStr<wchar_t>& in_text) : m_text(in_text)
{
    EnsureSlashesAreBackward();
}

InternalPath::InternalPath(CStdStr<wchar_t>&& in_text) : m_text(std::move(in_text))
{
    EnsureSlashesAreBackward();
}

InternalPath::InternalPath(const InternalPath& in_other) : m_text(in_other.m_text) {}

InternalPath::InternalPath(InternalPath&& in_other) : m_text(in_other.m_text) {}

InternalPath::~InternalPath() = default;

InternalPath& InternalPath::operator=(const InternalPath& in_other)
{
    if (this != &in_other)
        m_text = in_other.m_text;
    return *this;
}

InternalPath& InternalPath::operator=(InternalPath&& in_other)
{
    if (this != &in_other)
        m_text = in_other.m_text;
    return *this;
}

const CStdStr<wchar_t>& InternalPath::GetFullPath() const&
{
    return m_text;
}

CStdStr<wchar_t> InternalPath::GetFullPath() &&
{
    return std::move(m_text);
}

CStdStr<wchar_t> InternalPath::GetParent() const
{
    const std::size_t uSep = m_text.rfind(L'\\');
    if (uSep == std::wstring::npos || uSep == 0)
        return CStdStr<wchar_t>();
    return CStdStr<wchar_t>(m_text.substr(0, uSep));
}

CStdStr<wchar_t> InternalPath::GetStem() const
{
    const std::size_t uSep = m_text.rfind(L'\\');
    const std::size_t uDot = m_text.rfind(L'.');
    if (uSep == std::wstring::npos && uDot == std::wstring::npos)
        return m_text;
    const std::size_t uStart = uSep == std::wstring::npos ? 0 : uSep + 1;
    if (m_text.compare(uStart, std::wstring::npos, L"..") == 0)
        return CStdStr<wchar_t>(L"..");
    // A dot that starts the last name ('.hidden') is no extension.
    const bool bExtension = uDot != std::wstring::npos
        && (uSep == std::wstring::npos ? uDot >= 1 : uDot >= uSep + 2);
    const std::size_t uEnd = bExtension ? uDot : m_text.size();
    return CStdStr<wchar_t>(m_text.substr(uStart, uEnd - uStart));
}

void InternalPath::Append(const CStdStr<wchar_t>& in_name, bool in_bAddSeparator)
{
    if (in_bAddSeparator && (m_text.empty() || m_text.back() != L'\\'))
        m_text += L'\\';
    m_text += in_name;
    EnsureSlashesAreBackward();
}

bool InternalPath::IsEmpty() const
{
    return m_text.empty();
}

void InternalPath::EnsureSlashesAreBackward()
{
    std::replace(m_text.begin(), m_text.end(), L'/', L'\\');
}
} // namespace za
