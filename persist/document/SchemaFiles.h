#pragma once
// Where the object data schemas ("ObjectDataSchema.<version>.xsd") are found.
#include "base/strings/StdStr.h"

namespace SchemaFiles
{
// The schemas data folder, ending with a separator. Stand-in for the library operations API's
// ZorrinConfig::GetDataDirectory (data type 1) until that exists: "Data\Schemas\" in the
// program's folder, where the build puts the schemas.
CStdStr<wchar_t> GetSchemasFolderStandIn();

// The schema file of a schema version text ("97" gives ...\ObjectDataSchema.97.xsd).
CStdStr<wchar_t> GetObjectDataSchemaPath(const CStdStr<wchar_t>& in_version);
} // namespace SchemaFiles
