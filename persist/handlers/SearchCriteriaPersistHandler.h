#pragma once
// "SearchCriteria": one criterion of a query, the common object form with "SearchOperationID",
// the search operation it applies, then its properties and children. Its notes are read but never
// written.
#include "persist/handlers/ListedObjectPersistHandler.h"

class SearchCriteriaPersistHandler final : public ListedObjectPersistHandler
{
public:
    SearchCriteriaPersistHandler() : ListedObjectPersistHandler("SearchCriteria", {L"PropertyList", L"ChildrenList"})
    {
    }

    // The common attributes, then "SearchOperationID" (the null GUID when absent): Continue;
    // InvalidObject for an object that is no search criterion; the base's other results as they
    // came.
    PersistResult LoadAttributes(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // The common attributes, then "SearchOperationID", also when null: Continue; InvalidObject
    // for an object that is no search criterion.
    PersistResult SaveAttributes(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter) override;

private:
    ~SearchCriteriaPersistHandler() override = default;
};
