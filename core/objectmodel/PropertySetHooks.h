#pragma once
// The overridable operations of the property-set layer that are reached only through the
// concrete class. The object base overrides them and then calls the layer below.
#include <cstdint>

#include "base/data/Variant.h"
#include "core/objectmodel/IPropertySetGetter.h"
#include "core/objectmodel/PropertyDescriptor.h"
#include "core/objectmodel/SmartPtr.h"

class PropertySetHooks
{
public:
    // Writing while loading: no undo, no modification, no notification.
    virtual bool RawSetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) = 0;
    virtual void FirePropertyChanged(const PropertyDescriptor& in_desc, const za::Variant& in_old,
                                     const za::Variant& in_new, std::int32_t in_reason) = 0;
    // Called by the per-platform SetValue after a value was stored and notified: a change made
    // through one linked platform reaches the sinks of every other linked platform.
    virtual void OnValueStored(const PropertyDescriptor& in_desc, const za::Variant& in_old,
                               const za::Variant& in_new) = 0;
    // Null for a set that cannot be found again.
    virtual void GetPropertySetGetter(CSmartPtr<IPropertySetGetter>& out_getter) = 0;
    // The bits whose counter went from 0 to 1 (entered) or from 1 to 0 (left).
    virtual void OnStateFlagsEntered(std::uint32_t in_bits) = 0;
    virtual void OnStateFlagsLeft(std::uint32_t in_bits) = 0;
    // Kind 0: a second value for a name and platform (discarded); kind 1: a platform value for
    // a set without platform values.
    virtual void LogPropertyLoadIssue(int in_kind, const PropertyDescriptor& in_desc, const za::Variant& in_value) = 0;

protected:
    ~PropertySetHooks() = default;
};
