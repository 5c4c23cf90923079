#pragma once
// A plug-in inner object (type 50): a data-model object that a plug-in reads and writes through
// its property set; and the plug-in objects' side of an object store, told of insertions and
// removals.
#include <cstdint>

#include "base/strings/ROString.h"
#include "core/objectmodel/IZObject.h"
#include "pluginloader/IPluginHostPropertySet.h"

class IZPluginInnerObject : public IZObject, public IPluginHostPropertySet
{
public:
    // Sets a new inner object up with its class id and name, once, right after its creation.
    virtual void InitInnerObject(std::uint32_t in_classId, const CStdStr<wchar_t>& in_name) = 0;
};

class IInnerObjectOwner
{
public:
    // The plug-in's answer to the notice that the object was inserted at the index (or removed
    // from it).
    virtual bool OnInnerObjectChanged(IZObject* in_pObject, std::uint32_t in_uIndex, bool in_bRemoved) = 0;
    // Told by an inner object after one of its values changed on the platform; owners that do
    // not follow their objects' values ignore it.
    virtual void OnInnerObjectPropertyChanged(IZObject* /*in_pObject*/, const GUID& /*in_platform*/,
                                              const ROString& /*in_name*/)
    {
    }

protected:
    ~IInnerObjectOwner() = default;
};
