#pragma once
// The object that stands for several selected objects edited together (object type 70): it
// mirrors what they agree on and forwards every write to them in one undo step.
#include <cstdint>
#include <map>
#include <vector>

#include "core/objectmodel/IParamControlAware.h"
#include "core/objectmodel/IStateAware.h"
#include "core/objectmodel/IZObject.h"

class IZMultiObject : public IZObject, public IParamControlAware, public IStateAware
{
public:
    using PropertyUnion = std::map<ROString, const PluginProperty*, ROStringLess>;

    // Replaces the selection (null entries are dropped) and rebuilds the mirror.
    virtual void SetObjects(const std::vector<CSmartPtr<IZObject>>& in_objects) = 0;
    virtual std::size_t GetObjectCount() const = 0;
    // The selection itself, each entry counted.
    virtual const std::vector<CSmartPtr<IZObject>>& GetSelection() const = 0;
    // The property-set type key (class id) of the first selected object declaring the name;
    // 0x4A0010 when none does.
    virtual std::uint32_t GetPropertySetTypeOf(const ROString& in_name) const = 0;
    // Replaces the content by every property any selected object declares.
    virtual void GetPropertyUnion(PropertyUnion& out_union) const = 0;
    // The selected objects, borrowed, in their order.
    virtual std::vector<IZObject*> GetObjects() const = 0;
};
