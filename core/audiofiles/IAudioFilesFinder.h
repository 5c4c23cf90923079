#pragma once
// The language folders among the original audio files, kept by the audio files service
// (service 115). Callers pass only names that are safe as one folder name.
#include <cstdint>

#include "base/strings/StdStr.h"

class IAudioFilesFinder
{
public:
    // True at once for the internal languages; false when the folder cannot be made.
    virtual bool AddLanguageFolder(const CStdStr<wchar_t>& in_name) = 0;
    // False for 0 and the internal languages. The project renames and removes a language's
    // folder after the language itself has changed, so it also gives the folder's current name.
    virtual bool RemoveLanguageFolder(std::uint32_t in_languageId, const CStdStr<wchar_t>& in_name) = 0;
    virtual bool RenameLanguageFolder(std::uint32_t in_languageId, const CStdStr<wchar_t>& in_oldName,
                                      const CStdStr<wchar_t>& in_newName) = 0;

protected:
    ~IAudioFilesFinder() = default;
};
