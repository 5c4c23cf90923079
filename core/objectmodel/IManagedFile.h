#pragma once
// What an object that owns an audio file (audio and MIDI file sources) tells about it. The
// source classes implement it beside IZObject; callers reach it with dynamic_cast.
#include <cstdint>

#include "base/strings/StdStr.h"
#include "core/objectmodel/PropertyDescriptor.h"

class IManagedFile
{
public:
    // The absolute path of the original file; empty when the source has none.
    virtual CStdStr<wchar_t> GetOriginalFilePath() const = 0;
    // The absolute path of the converted media file for the platform; empty when none.
    virtual CStdStr<wchar_t> GetConvertedFilePath(const GUID& in_platform, std::uint32_t in_flags,
                                                  std::uint32_t in_reserved) const = 0;
    // The language id of the source (393239870 for sound effects).
    virtual std::uint32_t GetLanguage() const = 0;

protected:
    ~IManagedFile() = default;
};
