#pragma once
// What a property-bound control calls when the user edits: a value (written as given or added
// to the current one) or the platform link state.
#include "base/data/Variant.h"

class IUIPropHandler
{
public:
    enum Mode
    {
        Absolute = 0,
        Relative = 1,
    };

    virtual void SetValueFromUI(const za::Variant& in_value, Mode in_mode) = 0;
    virtual void SetLinkedFromUI(bool in_bLinked) = 0;

protected:
    ~IUIPropHandler() = default;
};
