#pragma once
// Where the object data schemas ("ObjectDataSchema.<version>.xsd") are found: the
// installation's schemas data folder.
#include "base/strings/StdStr.h"

namespace SchemaFiles
{
// The schema file of a schema version text ("97" gives ...\ObjectDataSchema.97.xsd).
CStdStr<wchar_t> GetObjectDataSchemaPath(const CStdStr<wchar_t>& in_version);
} // namespace SchemaFiles
