#pragma once
// A plug-in inner object (type 50): a data-model object that a plug-in reads and writes through
// its property set.
#include <cstdint>

#include "base/strings/ROString.h"
#include "core/objectmodel/IZObject.h"
#include "core/objects/plugins/IInnerObjectOwner.h"
#include "pluginloader/IPluginHostPropertySet.h"

class IZPluginInnerObject : public IZObject, public IPluginHostPropertySet
{
public:
    // Sets a new inner object up with its class id and name, once, right after its creation.
    virtual void InitInnerObject(std::uint32_t in_classId, const CStdStr<wchar_t>& in_name) = 0;
};
