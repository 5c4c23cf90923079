#pragma once
// "PositioningInfo": the panner ("Panner") and the position object ("Position") of a
// position-aware object, each present only when the object has it. It makes no object of its own.
#include "persist/handlers/ElementPersistHandler.h"

class PositioningInfoPersistHandler final : public ElementPersistHandler
{
public:
    const char* GetElementName() const override { return "PositioningInfo"; }

    // Starts the element and writes the panner, then the position, each through the handler of
    // its type (a type without handler is left out): Continue, the walk then ends the element.
    // Writes nothing (Consumed) when the object has neither. InvalidObject when the object is not position-aware; a child's failure as it came.
    PersistResult SaveAttributes(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter) override;
    // Skips an "AttenuationInfo" of older documents (Consumed; InvalidObject when the object is
    // not position-aware); Continue for every other element.
    PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // A loaded position becomes the object's position, a panner its panner; other pairs are
    // ignored. Ok.
    PersistResult AttachChild(IPersistable* in_pParent, IPersistable* in_pChild) override;

private:
    ~PositioningInfoPersistHandler() override = default;
};
