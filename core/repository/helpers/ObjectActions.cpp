#include "core/repository/helpers/ObjectActions.h"

#include <map>

#include "base/strings/DisplayText.h"
#include "core/services/constants/NameConstantInit.h"

namespace ObjectActions
{
ZORRIN_NAME_CONSTANT_INIT const ROString ToggleMute("ToggleMute");
ZORRIN_NAME_CONSTANT_INIT const ROString ToggleSolo("ToggleSolo");
ZORRIN_NAME_CONSTANT_INIT const ROString Inspect("Inspect");
ZORRIN_NAME_CONSTANT_INIT const ROString TransportPlay("TransportPlay");
ZORRIN_NAME_CONSTANT_INIT const ROString TransportPlayDirectly("TransportPlayDirectly");
ZORRIN_NAME_CONSTANT_INIT const ROString TransportPlayStop("TransportPlayStop");
ZORRIN_NAME_CONSTANT_INIT const ROString TransportStop("TransportStop");
ZORRIN_NAME_CONSTANT_INIT const ROString Delete("Delete");
ZORRIN_NAME_CONSTANT_INIT const ROString Rename("Rename");
ZORRIN_NAME_CONSTANT_INIT const ROString PassMidiNote("PassMidiNote");
ZORRIN_NAME_CONSTANT_INIT const ROString PassMidiMessage("PassMidiMessage");

namespace
{
using ActionTable = std::map<ROString, CStdStr<wchar_t>, ROStringLess>;

// Filled at the first use, so the names keep the language active then.
const ActionTable& Table()
{
    static const ActionTable s_table = []
    {
        const std::pair<const ROString*, const wchar_t*> rows[] = {
            {&ToggleMute, L"Mute"},
            {&ToggleSolo, L"Solo"},
            {&Inspect, L"Inspect"},
            {&TransportPlay, L"Play"},
            {&TransportPlayDirectly, L"Play - Bypass properties"},
            {&TransportPlayStop, L"Play/Stop"},
            {&TransportStop, L"Stop"},
            {&Delete, L"Delete"},
            {&Rename, L"Rename"},
            {&PassMidiNote, L"Pass MIDI note"},
            {&PassMidiMessage, L"Pass MIDI message"},
        };
        ActionTable table;
        for (const auto& [pAction, pszName] : rows)
            table.emplace(*pAction, StringHelp::Localize(pszName));
        return table;
    }();
    return s_table;
}
} // namespace

void GetActions(std::vector<ROString>& io_actions)
{
    for (const auto& [action, name] : Table())
        io_actions.push_back(action);
}

void GetDisplayName(const ROString& in_action, CStdStr<wchar_t>& out_name)
{
    const ActionTable& table = Table();
    const auto it = table.find(in_action);
    if (it != table.end())
        out_name = it->second;
}
} // namespace ObjectActions
