#pragma once
// Finds the documents of a project and their schema versions before it is opened.
#include <vector>

#include "base/strings/StdStr.h"

namespace ProjectDocuments
{
// The 22 category folders right below the project folder that hold work units (exact names).
bool IsCategoryFolderName(const CStdStr<wchar_t>& in_name);

// Lists the project file, the user's settings file and the media-id file when they exist, and
// every work unit (".zwu" in any ASCII case) of the category folders and below. Entries come in
// name order; links to folders are never entered. out_all is replaced; the documents of version
// 96 or less are appended to io_toMigrate; out_minVersion gets the lowest version found
// (2147483647 when no document has a readable one).
void Collect(const CStdStr<wchar_t>& in_projectFile, std::vector<CStdStr<wchar_t>>& out_all,
             std::vector<CStdStr<wchar_t>>& io_toMigrate, int& out_minVersion);

// Appends the work units found in the folder and below (depth 0 is the project folder, where
// only the category folders are entered and no file is taken).
void CollectWorkUnitFiles(const CStdStr<wchar_t>& in_folder, std::vector<CStdStr<wchar_t>>& io_documents, int in_depth);
} // namespace ProjectDocuments
