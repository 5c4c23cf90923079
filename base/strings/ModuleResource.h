#pragma once
#include <cstddef>

namespace za
{
// One resource that a library or program carries with it. A module offers its
// resources by exporting, with C linkage, an array of these named
// "ZaModuleResources" whose last entry has a null type. Names and types are
// UTF-8 and compared without regard to ASCII case; a numeric resource id n is
// named "#n".
struct ModuleResource
{
    const char* m_szType;
    const char* m_szName;
    const void* m_pData;
    std::size_t m_uSize;
};
} // namespace za

#define ZA_MODULE_RESOURCES_SYMBOL "ZaModuleResources"
