#pragma once
// What queries and search criteria ask of the search subsystem: a processor for a criterion's
// operation and the object types searched under a query's object-type code. The search
// subsystem installs its answers in this slot; without them no processor is made and no type is
// searched.
#include <cstdint>
#include <vector>

#include "base/strings/DvGuid.h"
#include "core/objectmodel/KernelSeam.h"
#include "core/objectmodel/ZObjectType.h"

class IPropertySet;
class ISearchProcessor;

class ISearchServices
{
public:
    virtual ~ISearchServices() = default;
    // A new processor reading the criterion, owned by the caller (released with Destroy); null
    // for an operation no processor supports.
    virtual ISearchProcessor* CreateSearchProcessor(const IPropertySet* /*criterion*/, const GUID& /*operation*/)
    {
        return nullptr;
    }
    // The object types searched for the code, in table order; none for a code the table lacks.
    virtual std::vector<ZObjectType> GetQueryObjectTypes(std::int32_t /*code*/) const { return {}; }
};

namespace SearchServices
{
inline ISearchServices& Get()
{
    return KernelSeam<ISearchServices>::Get();
}
} // namespace SearchServices
