#pragma once
// "StateInfo": what a state-aware object keeps of states: its own set of state properties
// ("StatePropertyList", when it differs from its type's default set), the state groups it
// follows ("StateGroupList") and its custom states ("CustomStateList"). It makes no object of its
// own.
#include "persist/handlers/ElementPersistHandler.h"

class StateInfoPersistHandler final : public ElementPersistHandler
{
public:
    const char* GetElementName() const override { return "StateInfo"; }

    // Writes the whole element (Consumed), or nothing (Consumed) when the object follows no state
    // group and its state properties are its type's default set. A set emptied against a default
    // that is not empty is written as an empty "StatePropertyList". InvalidObject when the object
    // is not state-aware; a custom state's failure as it came.
    PersistResult SaveAttributes(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter) override;
    // Reads "StatePropertyList" (replacing the object's set), "StateGroupList" and
    // "CustomStateList" (Consumed; a reference's or custom state's failure as it came;
    // InvalidObject when the object is not state-aware); Continue for other elements.
    PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;

private:
    ~StateInfoPersistHandler() override = default;
};
