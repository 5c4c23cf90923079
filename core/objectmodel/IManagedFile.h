#pragma once
// What an object that owns an audio file (audio and MIDI file sources) tells about it. The
// source classes implement it beside IZObject; callers reach it with dynamic_cast.
#include <cstdint>

#include "base/strings/StdStr.h"
#include "core/objectmodel/PropertyDescriptor.h"

struct MediaIdAudioFileRecord;
struct MediaIdAudioFileUser;

class IManagedFile
{
public:
    // Where the media id manager keeps the object's usage of its file: the file's record and the
    // object's user record in it. Valid until the manager erases them; both null when unused.
    struct CachedFileUsage
    {
        MediaIdAudioFileRecord* m_pRecord = nullptr;
        MediaIdAudioFileUser* m_pUser = nullptr;
        // Gives the target platform the source platform's id; nothing without a record.
        void CopyMediaId(const GUID& in_sourcePlatform, const GUID& in_targetPlatform) const;
    };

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
