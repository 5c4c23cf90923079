#pragma once
// "TransitionList" of a music object: its transition root, one "MusicTransition" element whose
// children hold the rest of the tree. (A state group writes its own list of that name.) It makes
// no object of its own.
#include "persist/handlers/ElementPersistHandler.h"

class MusicTransitionListPersistHandler final : public ElementPersistHandler
{
public:
    const char* GetElementName() const override { return "TransitionList"; }

    // Makes each transition read the root, so the last one wins (Consumed), the reader ending
    // past the list. A transition that fails to load, or is no transition, is dropped and logged.
    // InvalidObject when the object has no transitions; UnknownElement when no handler reads
    // "MusicTransition"; a failure to create a transition as it came.
    PersistResult LoadAttributes(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // Starts the list and writes the root (Continue), or writes nothing (Consumed) without a root
    // or without a handler for its type. InvalidObject when the object has no transitions; the
    // root's failure as it came.
    PersistResult SaveAttributes(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter) override;

private:
    ~MusicTransitionListPersistHandler() override = default;
};
