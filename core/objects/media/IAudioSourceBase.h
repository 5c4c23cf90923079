#pragma once
// The audio sources (audio file, MIDI file, external source, source plug-in): their language.
#include <cstdint>

#include "core/objectmodel/IZObject.h"

class IAudioSourceBase : public IZObject
{
public:
    // Sets the language by its project name. True when taken or already held; false, with
    // nothing changed, for a name the project lacks (while loading, such a safe name is added to
    // the project's languages instead).
    virtual bool SetLanguage(const CStdStr<wchar_t>& in_name) = 0;
    // Sets the language by id; the parent announces "SourceLanguageChanged". Always true.
    virtual bool SetLanguageID(std::uint32_t in_languageId) = 0;
    // The same change for a language that was renamed or merged; announces
    // "SourceLanguageRenamed". Always true.
    virtual bool RenameLanguageID(std::uint32_t in_languageId) = 0;
    // The short id of the source's language and its name.
    virtual std::uint32_t GetLanguageID() const = 0;
    virtual const CStdStr<wchar_t>& GetLanguageName() const = 0;
    // The shortest and longest duration in the class's unit; false when unbounded or unknown.
    virtual bool GetDurationRange(double& out_min, double& out_max) = 0;
};
