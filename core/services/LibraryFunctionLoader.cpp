#include "core/services/LibraryFunctionLoader.h"

#include "base/system/Library.h"

LibraryFunctionLoader::LibraryFunctionLoader(const za::Path& in_library, const char* in_szExport)
    : m_library(in_library), m_szExport(in_szExport)
{
}

LibraryFunctionLoader::~LibraryFunctionLoader()
{
    if (m_hModule)
        Unload();
}

bool LibraryFunctionLoader::EnsureLoaded(bool)
{
    if (m_hModule == nullptr)
    {
        m_hModule = za::LoadLibraryW(m_library);
        if (m_hModule == nullptr)
            return false;
        m_pFunction = za::priv::GetProcAddress(m_hModule, m_szExport);
    }
    return m_pFunction != nullptr;
}

void LibraryFunctionLoader::Unload()
{
    za::FreeLibrary(m_hModule);
    m_hModule = nullptr;
}
