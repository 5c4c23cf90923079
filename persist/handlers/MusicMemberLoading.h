#pragma once
// Loading the member objects of the music lists (stingers, transitions, fades): a member that
// fails to load, or is not of the list's kind, is dropped and logged with its element and line,
// and loading goes on after it; only a missing handler or a failed creation fails the list.
#include <functional>

#include "core/services/PersistResult.h"

class IPersistable;
class IZorrinDocumentReader;

namespace MusicMemberLoading
{
// Takes a loaded member; false when it is not of the list's kind (it is then dropped and logged).
using TakeMember = std::function<bool(IPersistable*)>;

// Loads the element the reader stands on with the handler registered under its name; the reader
// ends past it. Ok (taken, or dropped and logged); UnknownElement when no handler has the name;
// a failure to create the object as it came.
PersistResult LoadOne(IZorrinDocumentReader* in_pReader, const char* in_szListName, const TakeMember& in_take);

// Reads the list element the reader stands on: each child named in_szMember through LoadOne; the
// reader ends past the list (content of other names is passed over). Consumed, or LoadOne's
// failure.
PersistResult LoadList(IZorrinDocumentReader* in_pReader, const char* in_szListName, const char* in_szMember,
                       const TakeMember& in_take);
} // namespace MusicMemberLoading
