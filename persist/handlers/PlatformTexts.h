#pragma once
// How documents name platforms: by the name of a project platform, with "Linked" and
// "NotApplicable" (and, when read, the empty text) standing for the null GUID, the value all
// platforms share. A name the project lacks is looked up as a base platform, then reported.
#include <vector>

#include "base/strings/StdStr.h"
#include "core/objectmodel/PropertyDescriptor.h"

class IZObject;

namespace PlatformTexts
{
// (null, known) for "Linked", "NotApplicable" (exactly) or an empty or null text; otherwise the
// project platform of that name, known being false when there is none (null GUID).
GUID ParsePlatformText(const char* in_szUtf8, bool& out_bKnown);

// The project platforms built on the base platform of that name. An empty list for exactly
// "Linked" (known); known is false when the list is empty and the text is not.
std::vector<GUID> ExpandReferencePlatformText(const char* in_szUtf8, bool& out_bKnown);

// Gives the name to the load log's unknown platforms and, with an object, the object to the
// project manager's record.
void ReportUnknownPlatform(IZObject* in_pObject, const char* in_szUtf8);

// Tells the load log that the platform's value was taken for the unknown name and, with an
// object, records the object with the project manager.
void ReportBaseUsedForUnknownPlatform(IZObject* in_pObject, const char* in_szUtf8, const GUID& in_platform);

// The text to store for a platform: its name (empty for a platform the project lacks; writers
// skip such values); "Linked" or "NotApplicable" for the null GUID, after in_bLinked.
CStdStr<wchar_t> PlatformToText(const GUID& in_platform, bool in_bLinked);

// The platforms that should receive a value read under the text: the named one, the null GUID
// for the shared value, or the platforms built on a base platform of that name (each reported).
// Empty when the name matches nothing (reported); loading goes on in every case.
std::vector<GUID> ResolvePlatformText(IZObject* in_pObject, const char* in_szUtf8);
// The part of ResolvePlatformText for a text ParsePlatformText did not know: the platforms built
// on a base platform of that name (each reported), or empty (reported).
std::vector<GUID> ResolveUnknownPlatformText(IZObject* in_pObject, const char* in_szUtf8);
// The same where only an absent (null) text, exactly "Linked" and the empty text stand for the
// null GUID: "NotApplicable" is looked up as a name like any other.
std::vector<GUID> ResolvePlatformName(IZObject* in_pObject, const char* in_szUtf8);
} // namespace PlatformTexts
