#pragma once
// The base part of every object class: the property set of the class interface I with storage
// flavour F (0 one value for all platforms, 1 values per platform), its reference count and
// the object base. The layers of a class stand on it.
#include "core/objectmodel/PropertySetImpl.h"
#include "core/objectmodel/RefCountBase.h"
#include "core/objectmodel/ZObject.h"

template <class I, int F>
using ZObjectBase = ZObject<RefCountBase<PropertySetImpl<I, F>>>;
