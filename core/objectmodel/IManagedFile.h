#pragma once
// What an object that owns an audio file (audio and MIDI file sources, plug-in media sources)
// tells about it. The source classes implement it beside IZObject; callers reach it with
// dynamic_cast.
#include <cstdint>

#include "base/strings/StdStr.h"
#include "core/objectmodel/PropertyDescriptor.h"

class IZObject;
struct MediaIdAudioFileRecord;
struct MediaIdAudioFileUser;

class IManagedFile
{
public:
    // Which part of a converted file's path is asked for.
    enum ConvertedFilePathType : std::uint32_t
    {
        ConvertedFilePath_Full = 0,
        ConvertedFilePath_FromCacheRoot = 1, // platform folder and language part
        ConvertedFilePath_FromPlatform = 2,  // language part only
    };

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
    // The path of the converted media file for the platform; in_fileType is an
    // AudioFilesFinder::AudioFileType, in_pathType a ConvertedFilePathType. Empty when none.
    virtual CStdStr<wchar_t> GetConvertedFilePath(const GUID& in_platform, std::uint32_t in_fileType,
                                                  std::uint32_t in_pathType) const = 0;
    // The language id of the source (393239870 for sound effects).
    virtual std::uint32_t GetLanguage() const = 0;

    // The object that owns the file (its effects may be rendered into the media); null when the
    // implementer does not say.
    virtual IZObject* GetOwner() const { return nullptr; }
    // The original's file name as stored, relative to its language folder, with its extension.
    virtual CStdStr<wchar_t> GetStoredPath() const { return {}; }
    // The class id of the conversion plug-in used on the platform; 0 for none.
    virtual std::uint32_t GetConversionPluginId(const GUID& /*in_platform*/) const { return 0; }
    // Puts the hash of the effective conversion settings on the platform into io_hash; leaves it
    // untouched when there are none.
    virtual void GetConversionHash(const GUID& /*in_platform*/, std::uint32_t& /*io_hash*/) const {}
    // The original file changed: forgets what was read from it.
    virtual void OnFileChanged() {}
    // Where the media id manager keeps this object's usage of its file; an empty usage (no media
    // ids) for an implementer that registers none.
    virtual const CachedFileUsage& GetFileUsage() const
    {
        static const CachedFileUsage s_none;
        return s_none;
    }
    // Sets the media id of the platform (the null GUID: the common id). False when the object
    // keeps no media ids or the media id manager refuses it (0, no registration).
    virtual bool SetMediaId(const GUID& /*in_platform*/, std::uint32_t /*in_mediaId*/) { return false; }

protected:
    ~IManagedFile() = default;
};
