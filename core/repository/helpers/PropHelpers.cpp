#include "core/repository/helpers/PropHelpers.h"

#include <map>

#include "base/strings/DisplayText.h"
#include "core/services/constants/PropNames.h"
#include "core/services/plugins/PluginMgr.h"

namespace
{
using ValueNames = std::vector<IPropertySet::ValueDisplayName>;
using BuiltInTable = std::map<ROString, ValueNames, ROStringLess>;

IPropertySet::ValueDisplayName Entry(const za::Variant& in_value, const wchar_t* in_pszText)
{
    return {in_value, StringHelp::Localize(in_pszText)};
}

const BuiltInTable& BuiltInValueNames()
{
    static const BuiltInTable s_table = [] {
        BuiltInTable table;
        // The centre of PanX is the integer 0, not 0.0: the texts are matched by exact value.
        table[PropNames::PanX] = {Entry(za::Variant(-100.0), L"(Left) -100"),
                                  Entry(za::Variant(std::int32_t(0)), L"(Center) 0"),
                                  Entry(za::Variant(100.0), L"(Right) 100")};
        table[PropNames::PanY] = {Entry(za::Variant(-100.0), L"(Rear) -100"), Entry(za::Variant(0.0), L"(Center) 0"),
                                  Entry(za::Variant(100.0), L"(Front) 100")};
        table[PropNames::PanZ] = {Entry(za::Variant(-100.0), L"(Down) -100"), Entry(za::Variant(0.0), L"(Center) 0"),
                                  Entry(za::Variant(100.0), L"(Up) 100")};
        return table;
    }();
    return s_table;
}
} // namespace

CStdStr<wchar_t> PropHelpers::DisplayNameForProp(const ROString& in_name)
{
    const PluginMgr* pRegistry = PluginMgr::m_pInstance;
    if (!pRegistry)
        return {};
    for (const auto& entry : pRegistry->GetPluginTable())
    {
        const PluginProperty* pDecl = entry.second ? entry.second->PropertyOrReference(in_name) : nullptr;
        CStdStr<wchar_t> name;
        if (pDecl && pDecl->GetDisplayName(name) && !name.empty())
            return name;
    }
    return {};
}

bool PropHelpers::DisplayNameForValues(const ROString& in_name, std::vector<IPropertySet::ValueDisplayName>& io_names)
{
    const BuiltInTable& table = BuiltInValueNames();
    const auto it = table.find(in_name);
    if (it != table.end())
    {
        if (&io_names != &it->second)
            io_names = it->second;
        return true;
    }
    const PluginMgr* pRegistry = PluginMgr::m_pInstance;
    if (!pRegistry)
        return true;
    for (const auto& entry : pRegistry->GetPluginTable())
        if (const PluginProperty* pDecl = entry.second ? entry.second->PropertyOrReference(in_name) : nullptr)
            pDecl->GetEnumerationDisplayNames(io_names);
    return false;
}
