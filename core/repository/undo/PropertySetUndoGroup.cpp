#include "core/repository/undo/PropertySetUndoGroup.h"

#include <set>

namespace
{
constexpr std::size_t kLongNameLimit = 100;
}

bool PropertySetUndoGroup::GetName(CStdStr<wchar_t>& out_name)
{
    if (m_events.empty())
        return true;
    if (m_events.size() == 1)
    {
        m_events.front()->GetName(out_name);
        return true;
    }
    // Ordinal order of UTF-16 units, which the wide strings hold one per unit.
    std::set<std::wstring> names;
    for (IUndoEvent* pEvent : m_events)
    {
        CStdStr<wchar_t> name;
        pEvent->GetName(name);
        names.insert(name);
    }
    bool bFirst = true;
    for (const std::wstring& name : names)
    {
        if (name.size() > kLongNameLimit)
        {
            out_name += L"...";
            break;
        }
        if (!bFirst)
            out_name += L", ";
        out_name += name;
        bFirst = false;
    }
    return true;
}
