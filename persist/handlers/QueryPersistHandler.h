#pragma once
// "Query": a saved query with its search criteria as children.
#include "persist/handlers/ListedObjectPersistHandler.h"

class QueryPersistHandler final : public ListedObjectPersistHandler
{
public:
    QueryPersistHandler() : ListedObjectPersistHandler("Query", {L"Comment", L"PropertyList", L"ReferenceList", L"ChildrenList"}) {}

private:
    ~QueryPersistHandler() override = default;
};
