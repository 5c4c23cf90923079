#pragma once
// Copies a project's documents into a time-stamped folder before they are upgraded.
#include <cstdint>
#include <vector>

#include "base/strings/StdStr.h"

namespace ProjectBackup
{
// Copies each document to the same place below <project folder>\.backup\<local time as
// %Y-%m-%d-%H-%M-%S>, in order, and syncs the copies and their folders to disk. Stops with false
// at the first document that lies outside the project folder or cannot be copied or synced
// (copies made stay). out_backupFolder gets the backup folder. True for an empty list.
bool Run(const CStdStr<wchar_t>& in_projectFile, const std::vector<CStdStr<wchar_t>>& in_documents,
         std::int64_t in_time, CStdStr<wchar_t>& out_backupFolder);

// The document's path relative to the folder: what follows the folder and a separator ('\' and
// '/' count alike). False when the document is not below the folder or would leave it ("..").
bool RelativeToFolder(const CStdStr<wchar_t>& in_folder, const CStdStr<wchar_t>& in_document,
                      CStdStr<wchar_t>& out_relative);
} // namespace ProjectBackup
