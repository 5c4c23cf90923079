#pragma once
// The fixed top-level work unit of each object category: its GUID, the name shown in the
// hierarchy and as the first component of object paths, and the name of its document section
// and folder. Built during the library's start; read-only afterwards, from any thread.
#include <map>
#include <vector>

#include "base/strings/DvGuid.h"
#include "base/strings/StdStr.h"
#include "core/objectmodel/ZObjectType.h"

namespace TopWorkUnits
{
struct Entry
{
    DV::ZorrinAuthoringAPI::DvGuid guid;
    CStdStr<wchar_t> topWorkUnitName;
    CStdStr<wchar_t> docSectionName;
};

// The table, in ascending category order (21 entries; no entry for category 0).
const std::map<ZObjectCategories::Category, Entry>& GetTable();

// The category's fixed GUID; the null GUID for a category without an entry.
DV::ZorrinAuthoringAPI::DvGuid GetTopWorkUnitID(ZObjectCategories::Category in_category);
// The category's hierarchy name or document section name; empty for a category without an entry.
CStdStr<wchar_t> GetTopWorkUnitName(ZObjectCategories::Category in_category);
CStdStr<wchar_t> WorkUnitTypeToDocSection(ZObjectCategories::Category in_category);
// The first category whose document section (or hierarchy) name equals the text exactly; 0 when none.
ZObjectCategories::Category StringToCategory(const CStdStr<wchar_t>& in_docSection);
ZObjectCategories::Category TopWorkUnitNameToCategory(const CStdStr<wchar_t>& in_name);
// The first of the given categories, in their order, whose hierarchy name equals the path's first
// component (up to the first back-slash) ignoring case for ASCII letters only; 0 when none does.
ZObjectCategories::Category CategoryOfPath(const CStdStr<wchar_t>& in_path,
                                           const std::vector<ZObjectCategories::Category>& in_categories);
} // namespace TopWorkUnits
