#pragma once
// Value setting down a stack of layers with one hold on the object. A handler run while a value
// is set may release the object, so each layer's SetValue holds it and runs its SetValueHeld; a
// layer that already holds the object calls the next layer's SetValueHeld instead, which spares
// one pair of atomic count changes per layer for every value set (a load sets many).
#include <type_traits>

#include "core/objectmodel/IZObject.h"

namespace HeldValueSet
{
// Whether T's SetValue is the one of the layer that declares T's SetValueHeld (that layer names
// itself HeldValueSetLayer). False when a class above that layer overrides SetValue: its override
// must then run, with its own hold.
template <class T>
concept HasHeldBody = requires
{
    typename T::HeldValueSetLayer;
}
&&std::is_same_v<decltype(&T::SetValue), bool (T::HeldValueSetLayer::*)(const PropertyDescriptor&, const za::Variant&)>;

// T's part of SetValue on io_self, for a caller that holds io_self for the whole call.
template <class T> bool SetBelow(T& io_self, const PropertyDescriptor& in_desc, const za::Variant& in_value)
{
    if constexpr (HasHeldBody<T>)
        return io_self.T::SetValueHeld(in_desc, in_value);
    else
        return io_self.T::SetValue(in_desc, in_value);
}
} // namespace HeldValueSet
