#pragma once
// "Bus": the common form of the audio hierarchy, then "DuckingList", the busses this bus ducks
// while it plays, each with its ducking parameters.
#include "persist/handlers/AudioNodePersistHandler.h"

class BusPersistHandler final : public AudioNodePersistHandler
{
public:
    BusPersistHandler() : AudioNodePersistHandler("Bus", "DuckingList") {}

    // "DuckingList": adds each entry, in document order, to the bus's list; an empty list adds
    // nothing. Values are taken by position (the value elements' names are not checked); an
    // entry that cannot be read (unreadable reference, a number that is no number, an empty fade
    // curve) ends the list with the entries before it added, and what is left of it then fails
    // the bus's load. Consumed; InvalidObject for no bus. Other elements as the object handler.
    PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // "DuckingList": only when the bus ducks at least one bus, one "DuckItem" per entry in list
    // order. Consumed; InvalidObject for no bus. Other names as the object handler.
    PersistResult SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                   IZorrinDocumentWriter* in_pWriter) override;

private:
    ~BusPersistHandler() override = default;
};
