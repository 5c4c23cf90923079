#include "core/objects/music/MusicSyncTypeNames.h"

#include "base/strings/DisplayText.h"

CStdStr<wchar_t> MusicHelpers::GetSyncTypeName(IStateAware::SyncType in_syncType)
{
    static const wchar_t* const s_names[] = {L"Immediate", L"Next Grid",   L"Next Bar",  L"Next Beat", L"Next Cue",
                                             L"Custom Cue", L"Entry Cue", L"Exit Cue", L"Never",
                                             L"Last Exit Position"};
    const auto index = static_cast<std::size_t>(in_syncType);
    if (in_syncType < 0 || index >= std::size(s_names))
        return {};
    return StringHelp::Localize(s_names[index]);
}
