#pragma once
// Loading and saving the member objects of the music lists (stingers, transitions, fades,
// sub-tracks, clips): a member that fails to load, or is not of the list's kind, is dropped and
// logged with its element and line, and loading goes on after it; only a missing handler or a
// failed creation fails the list. A member that fails to save fails the list.
#include <functional>
#include <span>

#include "core/services/PersistResult.h"

class IPersistable;
class IZorrinDocumentReader;
class IZorrinDocumentWriter;

namespace MusicMemberLoading
{
// Takes a loaded member; false when it is not of the list's kind (it is then dropped and logged).
using TakeMember = std::function<bool(IPersistable*)>;

// Loads the element the reader stands on with the handler registered under its name; the reader
// ends past it. Ok (taken, or dropped and logged); UnknownElement when no handler has the name;
// a failure to create the object as it came.
PersistResult LoadOne(IZorrinDocumentReader* in_pReader, const char* in_szListName, const TakeMember& in_take);

// The element names of a list's members: a list holding several kinds names each of them.
using MemberNames = std::span<const char* const>;

// Reads the list element the reader stands on: each child named in in_members through LoadOne, in
// document order; the reader ends past the list (content of other names is passed over).
// Consumed, or LoadOne's failure.
PersistResult LoadList(IZorrinDocumentReader* in_pReader, const char* in_szListName, MemberNames in_members,
                       const TakeMember& in_take);
// The same for a list of one member kind.
PersistResult LoadList(IZorrinDocumentReader* in_pReader, const char* in_szListName, const char* in_szMember,
                       const TakeMember& in_take);

// Writes the list element (plain, no attributes) holding each member, in the order given, through
// the handler registered under the member's type name. No members: nothing is written. A member
// of a type no handler writes is left out and reported. Ok; a member's failure as it came, the
// list then left open so that the document is never committed half-written.
PersistResult SaveList(IZorrinDocumentWriter* in_pWriter, const char* in_szListName,
                       std::span<IPersistable* const> in_members);
} // namespace MusicMemberLoading
