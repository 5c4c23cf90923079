#pragma once
// The two children of the project element that depend on its platforms: "Platforms" (each
// platform with its base platform) and "EnvironmentalSettings" (the obstruction and occlusion
// curves per platform). The project handler calls them once it holds a project.
#include "base/strings/StdStr.h"
#include "core/services/PersistResult.h"

class IZProject;
class IZorrinDocumentReader;
class IZorrinDocumentWriter;

namespace ProjectPlatformLists
{
// Reads "Platforms" at the reader: each "Platform" is added to the project (an unknown base
// platform is logged and taken as Windows). A "Platforms" element without platforms gives one
// platform per base platform; a node that is no "Platforms" element is stepped over and adds
// nothing. The project then becomes the project manager's. Ok.
PersistResult LoadPlatforms(IZProject& io_project, IZorrinDocumentReader* in_pReader);
// Writes "Platforms" (also when empty), the platforms in natural name order. Ok.
PersistResult SavePlatforms(const IZProject& in_project, IZorrinDocumentWriter* in_pWriter);

// Reads "EnvironmentalSettings": the comment, then each curve onto its platform ("Linked" the
// shared one); an unknown platform is logged and its curve dropped; an entry without curve sets
// only the flag. UnknownElement without a "Curve" handler; the curve handler's code when a curve
// cannot be created; XmlError for a document that ends inside.
PersistResult LoadEnvironmentalSettings(IZProject& io_project, IZorrinDocumentReader* in_pReader);
// Writes the comment and the six curve pairs with each platform's own curve. UnknownElement
// without a "Curve" handler; a curve's failing save fails the element.
PersistResult SaveEnvironmentalSettings(const IZProject& in_project, IZorrinDocumentWriter* in_pWriter);

// Natural name order: digit runs compare as numbers (more leading zeros first on a tie), digits
// before other characters, ASCII letters without case. True when a sorts before b.
bool NaturalNameLess(const CStdStr<wchar_t>& in_a, const CStdStr<wchar_t>& in_b);

// "0"/"1", "true"/"false" in any ASCII case; false with out untouched for any other text.
bool ParseBoolText(const char* in_szUtf8, bool& out_bValue);
} // namespace ProjectPlatformLists
