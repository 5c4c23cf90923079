#pragma once
// A query (object type 36): a saved search over the project. Its properties name the kinds of
// objects searched ("ObjectType"), the platforms ("Platform") and how its criteria combine
// ("LogicalOperator"); its "StartObject" reference limits the search to a subtree; its children
// are its criteria.
#include <vector>

#include "core/objectmodel/IZObject.h"

class IZQuery : public IZObject
{
public:
    struct QueryResultEntry
    {
        CSmartPtr<IZObject> object;
        GUID platform{};
    };

    // Resets the properties to their defaults and deletes the criteria, as one undo step
    // "Clear Query"; the start object stays.
    virtual void ClearQuery() = 0;
    // Appends the matches grouped by platform (in platform order, then candidate order); whether
    // the list is non-empty afterwards (entries it held before count).
    virtual bool RunQuery(std::vector<QueryResultEntry>& io_results) = 0;
    // An explicit platform list replaces "Platform" while it is not empty; not stored.
    virtual void SetPlatforms(const std::vector<GUID>& in_platforms) = 0;
};
