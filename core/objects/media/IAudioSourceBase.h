#pragma once
// The audio sources (audio file, MIDI file, external source, source plug-in): their language.
#include <cstdint>

#include "core/objectmodel/IZObject.h"

class IAudioSourceBase : public IZObject
{
public:
    // The short id of the source's language and its name.
    virtual std::uint32_t GetLanguageId() const = 0;
    virtual CStdStr<wchar_t> GetLanguageName() const = 0;
    // The source's language was renamed: takes the new id and announces "SourceLanguageRenamed"
    // to its parent; false when refused.
    virtual bool RenameLanguage(std::uint32_t in_languageId, const CStdStr<wchar_t>& in_languageName) = 0;
};
