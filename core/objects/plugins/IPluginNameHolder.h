#pragma once
// The name of the plug-in behind a plug-in object, as the object holds it. Every plug-in object
// class answers it: effects, audio devices, source plug-ins, inner objects and conversion
// plug-ins.
#include "base/strings/StdStr.h"

class IPluginNameHolder
{
public:
    // Empty while the object holds no name.
    virtual CStdStr<wchar_t> GetPluginName() const = 0;

protected:
    ~IPluginNameHolder() = default;
};
