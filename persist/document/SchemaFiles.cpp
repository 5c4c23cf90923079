#include "persist/document/SchemaFiles.h"

#include "core/api/ZorrinConfig.h"

namespace SchemaFiles
{
CStdStr<wchar_t> GetObjectDataSchemaPath(const CStdStr<wchar_t>& in_version)
{
    return ZorrinConfig::GetDataDirectory(ZorrinConfig::Schemas) + L"ObjectDataSchema." + in_version + L".xsd";
}
} // namespace SchemaFiles
