#pragma once
// The search index (service 131): keeps an index of the project's objects for searches by
// listening to data-model notifications. Term stops the listening and Init starts it again; long
// bulk edits stop it and rebuild the index once at their end.
#include "core/services/IServiceBase.h"

class ISearchIndex : public IServiceBase
{
public:
    // Indexes every object of the project anew.
    virtual void RebuildIndex() = 0;

protected:
    ~ISearchIndex() = default;
};
