#pragma once
// "MusicFade": one fade of a music transition, its properties only.
#include "persist/handlers/ListedObjectPersistHandler.h"

class MusicFadePersistHandler final : public ListedObjectPersistHandler
{
public:
    MusicFadePersistHandler() : ListedObjectPersistHandler("MusicFade", {L"PropertyList"}) {}

private:
    ~MusicFadePersistHandler() override = default;
};
