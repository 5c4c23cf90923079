#pragma once
// The files that belong to an object: the document of its work unit, and the original and
// converted audio files of a sound or source. Main thread only; nothing throws or is shown.
#include <cstdint>

#include "base/strings/StdStr.h"
#include "core/objectmodel/PropertyDescriptor.h"

class IManagedFile;
class IZObject;

namespace ZObjectHelpers
{
// The language under which sounds that are no voices keep their sources.
inline constexpr std::uint32_t kSoundEffectsLanguage = 393239870u;

// The absolute document path of the work unit that stores the object; false, the path
// untouched, when there is none.
bool GetAssociatedWorkUnitFile(const IZObject* in_pObject, CStdStr<wchar_t>& out_path);
// The object itself when it owns a file; for a sound its active source on the platform (for the
// language when the sound is a voice, else for the sound-effects language); else null. Borrowed.
IManagedFile* GetManagedFile(const IZObject* in_pObject, const GUID& in_platform, std::uint32_t in_language);
// The original (converted) file of the object's managed file: whether it has one. Without a
// managed file the path is left untouched and the answer is false.
bool GetAssociatedWavFile(const IZObject* in_pObject, const GUID& in_platform, std::uint32_t in_language,
                          CStdStr<wchar_t>& out_path);
bool GetAssociatedZemFile(const IZObject* in_pObject, const GUID& in_platform, std::uint32_t in_language,
                          CStdStr<wchar_t>& out_path);
// The same on the project's current platform and language.
bool GetAssociatedWavFile(const IZObject* in_pObject, CStdStr<wchar_t>& out_path);
// An audio file source under the granular synthesis source plug-in (class id 0xB70002).
bool IsGranularSynthSource(const IZObject* in_pObject);
} // namespace ZObjectHelpers
