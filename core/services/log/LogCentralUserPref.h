#pragma once
#include <set>

#include "base/strings/ROString.h"
#include "core/services/log/ILogCentral.h"

// The per-channel lists of log message ids that are not recorded. The
// sound-bank and conversion channels share the one list of the loaded
// project; the other channels keep theirs in the user preferences (section
// "LogCentralUserPref"), with built-in defaults until a value is stored.
// The cached lists are guarded by the log's lock, since the log tests ids from
// worker threads while the main thread may load or replace a list.
namespace LogCentralUserPref
{
using IdSet = std::set<ROString, ROStringLess>;

// False for a channel outside 0 to 6, and for the project channels while no
// project is loaded.
bool IsLogCentralItemIgnored(ILogCentral::Channel in_eChannel, const ROString& in_id);
// Replaces io_ids with the channel's list; leaves it as it is for a channel
// outside 0 to 6 and for the project channels while no project is loaded.
void GetLogCentralIgnoreItems(ILogCentral::Channel in_eChannel, IdSet& io_ids);
// Replaces the channel's list and stores it (the project's list is marked
// modified by the project). Nothing for a channel outside 0 to 6 or, for the
// project channels, while no project is loaded.
void SetLogCentralIgnoreItems(ILogCentral::Channel in_eChannel, const IdSet& in_ids);
// The built-in list of the channel; an empty set for channels without one.
const IdSet& GetDefaultIgnoreItems(ILogCentral::Channel in_eChannel);

// The preference key of a channel's list: "LogCentralIgnoreItems" + the
// channel's internal name.
CStdStr<wchar_t> GetPreferenceKey(ILogCentral::Channel in_eChannel);
// Forgets the cached preference lists, so the next read loads them again
// (a new preference service, tests).
void ResetCache();
} // namespace LogCentralUserPref
