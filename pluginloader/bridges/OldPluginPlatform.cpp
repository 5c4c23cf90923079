#include "pluginloader/bridges/OldPluginPlatform.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace DV
{
BSTR SysAllocString(const char16_t* in_pszText)
{
    if (in_pszText == nullptr)
        return nullptr;
    std::size_t units = 0;
    while (in_pszText[units] != 0)
        ++units;
    const std::size_t bytes = units * sizeof(char16_t);
    if (bytes > UINT32_MAX)
        return nullptr;
    auto* pBlock = static_cast<char*>(std::malloc(sizeof(std::uint32_t) + bytes + sizeof(char16_t)));
    if (pBlock == nullptr)
        return nullptr;
    const auto length = static_cast<std::uint32_t>(bytes);
    std::memcpy(pBlock, &length, sizeof(length));
    auto* pText = reinterpret_cast<char16_t*>(pBlock + sizeof(std::uint32_t));
    std::memcpy(pText, in_pszText, bytes);
    pText[units] = 0;
    return pText;
}

void SysFreeString(BSTR in_bstr)
{
    if (in_bstr != nullptr)
        std::free(reinterpret_cast<char*>(in_bstr) - sizeof(std::uint32_t));
}

void VariantInit(VARIANT* in_pValue)
{
    in_pValue->vt = VT_EMPTY;
    in_pValue->wReserved1 = in_pValue->wReserved2 = in_pValue->wReserved3 = 0;
    in_pValue->record[0] = in_pValue->record[1] = nullptr;
}

std::int32_t VariantClear(VARIANT* in_pValue)
{
    if (in_pValue->vt == VT_BSTR)
        SysFreeString(in_pValue->bstrVal);
    VariantInit(in_pValue);
    return 0;
}
} // namespace DV
