#include "core/services/globals/TopWorkUnits.h"

#include "base/strings/AsciiCase.h"
#include "base/strings/GuidText.h"

using ZObjectCategories::Category;

namespace
{
struct Record
{
    int category;
    const wchar_t* szGuid;
    const wchar_t* szName;
    const wchar_t* szSection;
};

const std::map<Category, TopWorkUnits::Entry>& BuildTable()
{
    static const std::map<Category, TopWorkUnits::Entry> s_table = [] {
        // In the order the records were first written; the map orders them by category.
        const Record records[] = {
            {1, L"{2388DAEA-9775-46c6-A2ED-C5222A397756}", L"Master-Mixer Hierarchy", L"Busses"},
            {2, L"{5EA7BBF8-64C0-4a50-8821-A07E8BE21D68}", L"Actor-Mixer Hierarchy", L"AudioObjects"},
            {3, L"{A69BF0FC-D84A-487c-ABDD-56F71CB2A126}", L"Events", L"Events"},
            {4, L"{CB6175F1-6080-4a23-92EF-0807E304D0C1}", L"Switches", L"Switches"},
            {5, L"{59A9E7B9-61C9-461a-A96F-4997B541A59C}", L"States", L"States"},
            {6, L"{C98E673F-A24C-48a8-960F-10565FFE70A0}", L"SoundBanks", L"SoundBanks"},
            {7, L"{4025818E-097F-4a72-B692-B8A2E2663DCB}", L"Game Parameters", L"GameParameters"},
            {8, L"{41093F77-829F-4d88-8601-E8B25F3D4781}", L"Effects", L"Effects"},
            {20, L"{27092F88-225A-1154-6725-C8A34F3D4482}", L"Audio Devices", L"AudioDevices"},
            {9, L"{34C55C34-79EE-4678-860F-4C7DBE71D6DF}", L"Presets", L"Presets"},
            {10, L"{4C96B38B-3DB4-40c7-91C9-665510E38993}", L"Playbench Sessions", L"PlaybenchSessions"},
            {16, L"{6477AAF7-E365-4990-A392-E59B824B6418}", L"Mixing Sessions", L"MixingSessions"},
            {11, L"{23EC2DE3-3ED8-4b82-AC99-92E25F2E4C6B}", L"Queries", L"Queries"},
            {12, L"{49FED366-B530-42a8-993B-924873AAB707}", L"Interactive Music Hierarchy", L"InteractiveMusic"},
            {13, L"{6C7657FC-4758-4d41-BD4C-68B09F91DB29}", L"Triggers", L"Triggers"},
            {14, L"{017BDDA0-1BB1-4ce1-8077-79594EC4585C}", L"Attenuations", L"Attenuations"},
            {15, L"{309AF5DE-031F-4ce0-9B9B-C0A536275343}", L"Dynamic Dialogue", L"DynamicDialogue"},
            {17, L"{4AA12040-049C-400f-ABCD-6EED192EC1D7}", L"Conversion Settings", L"Conversions"},
            {18, L"{14C37342-3847-49FF-A05C-5007991BED50}", L"Modulators", L"Modulators"},
            {19, L"{1751E4CD-8018-4e2c-9A8A-C77764D1D653}", L"Control Surface Sessions", L"ControlSurfaceSessions"},
            {21, L"{32CD8547-A946-4547-BBB1-69F44E796139}", L"Virtual Acoustics", L"VirtualAcoustics"},
        };
        std::map<Category, TopWorkUnits::Entry> table;
        for (const Record& record : records)
            table.emplace(Category(record.category),
                          TopWorkUnits::Entry{StringHelp::ConvertStringToDvGuid(za::BasicStringView<wchar_t>(record.szGuid)),
                                              record.szName, record.szSection});
        return table;
    }();
    return s_table;
}

[[maybe_unused]] const auto& s_workUnitsBuiltAtStart = BuildTable();

const TopWorkUnits::Entry* Find(Category in_category)
{
    auto it = BuildTable().find(in_category);
    return it == BuildTable().end() ? nullptr : &it->second;
}

bool EqualsAsciiNoCase(const CStdStr<wchar_t>& in_left, const CStdStr<wchar_t>& in_right)
{
    return za::EqualsNoAsciiCase(std::wstring_view(in_left.c_str(), in_left.size()),
                                 std::wstring_view(in_right.c_str(), in_right.size()));
}
} // namespace

const std::map<Category, TopWorkUnits::Entry>& TopWorkUnits::GetTable()
{
    return BuildTable();
}

DV::ZorrinAuthoringAPI::DvGuid TopWorkUnits::GetTopWorkUnitID(Category in_category)
{
    const Entry* pEntry = Find(in_category);
    return pEntry ? pEntry->guid : DV::ZorrinAuthoringAPI::DvGuid();
}

CStdStr<wchar_t> TopWorkUnits::GetTopWorkUnitName(Category in_category)
{
    const Entry* pEntry = Find(in_category);
    return pEntry ? pEntry->topWorkUnitName : CStdStr<wchar_t>();
}

CStdStr<wchar_t> TopWorkUnits::WorkUnitTypeToDocSection(Category in_category)
{
    const Entry* pEntry = Find(in_category);
    return pEntry ? pEntry->docSectionName : CStdStr<wchar_t>();
}

Category TopWorkUnits::StringToCategory(const CStdStr<wchar_t>& in_docSection)
{
    for (const auto& [category, entry] : BuildTable())
        if (entry.docSectionName == in_docSection)
            return category;
    return ZObjectCategories::None;
}

Category TopWorkUnits::TopWorkUnitNameToCategory(const CStdStr<wchar_t>& in_name)
{
    for (const auto& [category, entry] : BuildTable())
        if (entry.topWorkUnitName == in_name)
            return category;
    return ZObjectCategories::None;
}

Category TopWorkUnits::CategoryOfPath(const CStdStr<wchar_t>& in_path, const std::vector<Category>& in_categories)
{
    const std::size_t separator = in_path.find(L'\\');
    const CStdStr<wchar_t> first = in_path.substr(0, separator);
    for (Category category : in_categories)
        if (const Entry* pEntry = Find(category); pEntry && EqualsAsciiNoCase(pEntry->topWorkUnitName, first))
            return category;
    return ZObjectCategories::None;
}
