#pragma once
// An audio file source that serves as the media of a plug-in object: the plug-in object attaches
// it to itself and gives it the file the plug-in chose. The audio file source class implements
// it; callers reach it with dynamic_cast.
#include "base/strings/StdStr.h"

class IZObject;

class IPluginMediaFile
{
public:
    // The plug-in object the source belongs to.
    virtual void AttachToPlugin(IZObject* in_pPlugin) = 0;
    // The absolute path of the original file; empty for none.
    virtual void SetMediaFile(const CStdStr<wchar_t>& in_path) = 0;

protected:
    ~IPluginMediaFile() = default;
};
