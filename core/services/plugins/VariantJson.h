#pragma once
#include "base/data/DvJsonBase.h"
#include "base/data/Variant.h"

// Property values in the automation API's JSON form.
class VariantJson
{
public:
    // A scalar of the same kind for the integer, real, boolean and text types (text as UTF-8);
    // an empty JSON value for every other type.
    static DvJsonBase FromVariant(const za::Variant& in_value);
    // A scalar JSON value holding the text as UTF-8.
    static DvJsonBase FromText(const wchar_t* in_szText);
    // A scalar JSON value holding the UTF-8 text.
    static DvJsonBase FromUtf8(const char* in_szText);
};
