#pragma once
// The conversion plug-in object (type 44): the encoder chosen for one platform of a conversion
// settings object, with that encoder's settings as its property values. Its owner is the
// conversion settings object that holds it.
#include <cstdint>
#include <vector>

#include "base/strings/ROString.h"
#include "base/strings/StdStr.h"
#include "core/objectmodel/IZObject.h"
#include "core/objects/plugins/IPluginNameHolder.h"

class IZConversionPlugin : public IZObject, public IPluginNameHolder
{
public:
    // The plug-in's class id; -1 until InitPlugin sets it.
    virtual std::int32_t GetPluginID() const = 0;
    virtual void SetPluginName(const CStdStr<wchar_t>& in_name) = 0;
    // Sets the class id and name once: false when the object already has an id, or when no
    // conversion plug-in of that id is installed (the id and the given name stay). Otherwise
    // takes the description's name and declarations, and its defaults unless loading.
    virtual bool InitPlugin(const std::int32_t* in_pId, const CStdStr<wchar_t>& in_name) = 0;
    // The property names in text order (the order the settings hash reads them); false, with
    // the list empty, when there are none.
    virtual bool GetSortedPropertyNames(std::vector<ROString>& out_names) const = 0;
};
