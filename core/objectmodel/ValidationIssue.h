#pragma once
// One problem that a validity test found: the property it concerns (always under the null
// platform; the empty name for a problem of the object as a whole), its kind and the localised
// text shown to the user.
#include <cstdint>

#include "base/strings/StdStr.h"
#include "core/objectmodel/PropertyDescriptor.h"

struct ValidationIssue
{
    // Kinds: an event without actions, an event holding an invalid action, an invalid property
    // of an action.
    enum Kind : std::int32_t
    {
        Kind_EventEmpty = 0,
        Kind_EventHasInvalidAction = 1,
        Kind_InvalidProperty = 2,
    };

    PropertyDescriptor key;
    std::int32_t kind = Kind_InvalidProperty;
    CStdStr<wchar_t> message;
};
