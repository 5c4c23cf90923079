#pragma once
// Copies of the installation's content into a new project: the factory work units and original
// files of the default project, and the factory assets the user picked.
#include <vector>

#include "base/strings/StdStr.h"

namespace ProjectFactoryContent
{
// Copies the "*Factory*.zwu" files of each category folder of the source into the same folder of
// the project, and the original files (and ".model"/".jpg" files) of the source's "Originals"
// into the originals folder. False when the project folder is empty or a copy failed (the
// project's files are then made writable).
bool CopyDefaultProjectContent(const CStdStr<wchar_t>& in_source, const CStdStr<wchar_t>& in_projectFolder,
                               const CStdStr<wchar_t>& in_originalsFolder);

// Whether the name can name a folder right under the factory assets: not empty, no separator,
// no "..", no drive letter or other character a file name may not hold, no control character.
bool IsFactoryAssetName(const CStdStr<wchar_t>& in_name);

// Copies every file below each named folder of the assets folder, except "Manifest.xml" files,
// to the same relative place in the project folder. A name that IsFactoryAssetName refuses or
// that names no folder is skipped, copying nothing; false when any name was skipped or any copy
// failed. Links leading outside an asset's folder are not followed, so nothing lands outside
// the project folder.
bool CopyFactoryAssets(const CStdStr<wchar_t>& in_assetsFolder, const CStdStr<wchar_t>& in_projectFolder,
                       const std::vector<CStdStr<wchar_t>>& in_names);
} // namespace ProjectFactoryContent
