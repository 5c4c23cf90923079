#include "persist/document/SchemaFiles.h"

#include "base/fs/Path.h"
#include "base/system/SystemFolders.h"

namespace SchemaFiles
{
CStdStr<wchar_t> GetSchemasFolderStandIn()
{
    const CStdStr<wchar_t> programFolder = za::GetExecutablePath().GetFileDirectory(true);
    return za::Path::Join({programFolder, L"Data", L"Schemas\\"}).GetFullPath();
}

CStdStr<wchar_t> GetObjectDataSchemaPath(const CStdStr<wchar_t>& in_version)
{
    return GetSchemasFolderStandIn() + L"ObjectDataSchema." + in_version + L".xsd";
}
} // namespace SchemaFiles
