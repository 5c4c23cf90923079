#include "core/repository/services/PropertyGroupService.h"

#include <atomic>

#include "base/strings/Utf8.h"

namespace
{
// Indices are handed out process-wide, so that a second service never reuses a number.
std::atomic<unsigned> g_nextGroupIndex{0};

CStdStr<wchar_t> FromUtf8(const std::string& in_text)
{
    return CStdStr<wchar_t>(za::Utf8ToWide(in_text).c_str());
}
} // namespace

PropertyGroupService::PropertyGroupService()
{
    m_pInstance = this;
}

PropertyGroupService::~PropertyGroupService()
{
    if (m_pInstance == this)
        m_pInstance = nullptr;
}

void PropertyGroupService::SetGroupForProp(const std::string& in_group, const ROString& in_name)
{
    const auto it = m_groups.find(in_name);
    if (it != m_groups.end())
    {
        if (!in_group.empty() && it->second.group.empty())
            it->second.group = FromUtf8(in_group);
        return;
    }
    m_groups.emplace(in_name, Entry{FromUtf8(in_group), g_nextGroupIndex++});
}

bool PropertyGroupService::GetGroupForProp(const ROString& in_name, CStdStr<wchar_t>& out_group,
                                           unsigned& out_index) const
{
    const auto it = m_groups.find(in_name);
    if (it == m_groups.end())
        return false;
    out_group = it->second.group;
    out_index = it->second.index;
    return true;
}
