#pragma once
// A plug-in media source (object type 52): one media file of a plug-in, a child of the plug-in
// object, registered with the media ids as the user of its file.
#include <cstdint>

#include "base/strings/StdStr.h"
#include "core/objectmodel/IManagedFile.h"
#include "core/objectmodel/IZObject.h"

class IZPluginMediaSource : public IZObject, public IManagedFile
{
public:
    // Kinds of file that GetFileKind answers.
    enum FileKind : std::int32_t
    {
        FileKind_Audio = 0,
        FileKind_Midi = 1,
        FileKind_PluginMedia = 2,
    };

    // The class id of the plug-in that owns the file: the folder of the file and the language
    // under which the media ids record it. Stored only: set it before the file name.
    virtual void SetParentPluginID(std::uint32_t in_classId) = 0;
    // The parent plug-in id; 0xFFFFFFFF until set.
    virtual std::uint32_t GetLanguageID() const = 0;
    // "DataFileName" for the null platform; empty without one.
    virtual CStdStr<wchar_t> GetFileName() const = 0;
    // Whether the file is registered with the media ids.
    virtual bool HasFileUsage() const = 0;
    // False when the file is not registered (loading registers it first).
    virtual bool SetMediaId(const GUID& in_platform, std::uint32_t in_mediaId) = 0;
    // 0 when the file is not registered.
    virtual std::uint32_t GetMediaId(const GUID& in_platform) const = 0;
    virtual std::int32_t GetFileKind() const = 0;

protected:
    ~IZPluginMediaSource() override = default;
};
