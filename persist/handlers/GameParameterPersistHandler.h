#pragma once
// "GameParameter": a game parameter.
#include "persist/handlers/ListedObjectPersistHandler.h"

class GameParameterPersistHandler final : public ListedObjectPersistHandler
{
public:
    GameParameterPersistHandler() : ListedObjectPersistHandler("GameParameter", {L"Comment", L"PropertyList"}) {}

private:
    ~GameParameterPersistHandler() override = default;
};
