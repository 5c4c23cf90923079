#pragma once
// One step of an import row: the import keeps counted references to its tasks and runs each on
// the object that the row creates or finds.
#include <vector>

#include "base/strings/StdStr.h"
#include "core/objectmodel/RefCountBase.h"

class IZObject;

namespace ImportFile
{
class ZObjectImportTask : public RefCount
{
public:
    // Applies the task to the object (which may be null). Whatever the task has to tell is
    // appended to the messages. True when the task did its work; false leaves the object as it
    // was.
    virtual bool Execute(IZObject* in_pObject, std::vector<CStdStr<wchar_t>>& io_messages) = 0;
    // A one-line description of what the task does.
    virtual CStdStr<wchar_t> Describe() const = 0;
};
} // namespace ImportFile
