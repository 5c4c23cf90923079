#pragma once
// "StingerList": the stingers of the music object whose element holds it, one "MusicStinger"
// element each, in the object's order. It makes no object of its own.
#include "persist/handlers/ElementPersistHandler.h"

class MusicStingerListPersistHandler final : public ElementPersistHandler
{
public:
    const char* GetElementName() const override { return "StingerList"; }

    // Appends each stinger read (Consumed), the reader ending past the list. A stinger that fails
    // to load, or is no stinger, is dropped and logged, and the list goes on after it.
    // InvalidObject when the object keeps no stingers; UnknownElement when no handler reads
    // "MusicStinger"; a failure to create a stinger as it came.
    PersistResult LoadAttributes(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // Starts the list and writes every stinger (Continue), or writes nothing (Consumed) without
    // stingers; a stinger of a type no handler writes is left out. InvalidObject when the object
    // keeps no stingers; a stinger's failure as it came.
    PersistResult SaveAttributes(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter) override;

private:
    ~MusicStingerListPersistHandler() override = default;
};
