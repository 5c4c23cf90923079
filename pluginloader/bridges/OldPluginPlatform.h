#pragma once
// The platform types the old plug-in interface is built on: the tagged value
// of property reads and writes (VARIANT, with its allocated wide strings), the
// text type of its outputs, and window and module handles.
#include <cstdint>
#include <string>

namespace DV
{
// Text outputs of old-interface plug-ins: UTF-16 units.
using CString = std::u16string;

using ModuleHandle = void*;
using WindowHandle = void*;

// A system-allocated wide string: UTF-16 units, zero-terminated, with its
// byte length stored in the four bytes before the first unit.
using BSTR = char16_t*;

// Type codes as numbered by the platform.
enum : std::uint16_t
{
    VT_EMPTY = 0,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R4 = 4,
    VT_R8 = 5,
    VT_BSTR = 8,
    VT_BOOL = 11,
    VT_I1 = 16,
    VT_UI1 = 17,
    VT_UI2 = 18,
    VT_UI4 = 19,
    VT_I8 = 20,
    VT_UI8 = 21,
    VT_INT = 22,
    VT_UINT = 23,
};

struct VARIANT
{
    std::uint16_t vt;
    std::uint16_t wReserved1;
    std::uint16_t wReserved2;
    std::uint16_t wReserved3;
    union
    {
        std::int64_t llVal;
        std::uint64_t ullVal;
        std::int32_t lVal;
        std::uint32_t ulVal;
        std::int32_t intVal;
        std::uint32_t uintVal;
        std::int16_t iVal;
        std::uint16_t uiVal;
        std::int8_t cVal;
        std::uint8_t bVal;
        float fltVal;
        double dblVal;
        std::int16_t boolVal;   // -1 true, 0 false
        BSTR bstrVal;
        void* record[2];
    };
};
static_assert(sizeof(VARIANT) == 24);

// A new string holding a copy of the text; null for a null text or when no
// memory is left.
BSTR SysAllocString(const char16_t* in_pszText);
// Null does nothing.
void SysFreeString(BSTR in_bstr);
// Makes the value empty without releasing anything.
void VariantInit(VARIANT* in_pValue);
// Releases an owned string and makes the value empty; 0.
std::int32_t VariantClear(VARIANT* in_pValue);
} // namespace DV
