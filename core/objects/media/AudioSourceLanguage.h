#pragma once
// What every source does with its language, compiled once for the source templates.
#include <cstdint>

#include "base/strings/StdStr.h"

class IAudioSourceBase;

namespace AudioSourceLanguage
{
// The id a source takes for a language name: the project language of that name (ASCII case
// ignored). While the source loads, a name the project lacks becomes a new project language,
// logged to the project-load log. 0 (nothing to store) for any other unknown name, and for a
// name that cannot be a folder (separator, drive, "." or "..", control characters), which is
// logged while loading.
std::uint32_t IdForName(IAudioSourceBase& io_source, const CStdStr<wchar_t>& in_name);
// After the source's language changed from in_previous: marks it modified, records the language
// undo when undo is on, and has its parent announce "SourceLanguageRenamed" (in_bRenamed) or
// "SourceLanguageChanged".
void Changed(IAudioSourceBase& io_source, std::uint32_t in_previous, bool in_bRenamed);
} // namespace AudioSourceLanguage
