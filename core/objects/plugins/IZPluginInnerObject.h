#pragma once
// A plug-in inner object (type 50): a data-model object that a plug-in reads and writes through
// its property set.
#include <cstdint>

#include "base/strings/ROString.h"
#include "core/objectmodel/IZObject.h"
#include "core/objects/plugins/IInnerObjectOwner.h"
#include "core/objects/plugins/IPluginNameHolder.h"
#include "pluginloader/IPluginHostPropertySet.h"

class IZPluginInnerObject : public IZObject, public IPluginHostPropertySet, public IPluginNameHolder
{
public:
    // Types a new inner object, once: stores the class id and the name (the registry's name
    // replaces it when it knows the class). False, nothing changed, once a class id is set.
    virtual bool InitPlugin(const std::uint32_t& in_classId, const CStdStr<wchar_t>& in_name) = 0;
    // 0xFFFFFFFF until InitPlugin.
    virtual std::uint32_t GetClassID() const = 0;
};
