#pragma once
#include <utility>

#include "base/fs/Path.h"

// One export of one library, loaded on first use. The path and the export name
// are not owned: they must outlive the loader (static constants, literals).
// Loading and resolving take no lock; callers serialise them.
class LibraryFunctionLoader
{
public:
    // Loads the library on first call and resolves the export once; true when
    // the export is there. A failed load is tried again on the next call; once
    // loaded the export is never resolved again. Never throws.
    bool EnsureLoaded(bool in_bUnused = false);
    // Whether the library is loaded (the export may still be missing).
    bool IsLibraryLoaded() const { return m_hModule != nullptr; }

protected:
    LibraryFunctionLoader(const za::Path& in_library, const char* in_szExport);
    // Frees the library if it is loaded.
    virtual ~LibraryFunctionLoader();

    LibraryFunctionLoader(const LibraryFunctionLoader&) = delete;
    LibraryFunctionLoader& operator=(const LibraryFunctionLoader&) = delete;

    // Frees the library; the stored export is overwritten by the next load.
    void Unload();

    void* m_pFunction = nullptr;
    const za::Path& m_library;
    const char* m_szExport;
    void* m_hModule = nullptr;
};

// The loader of an export of the given function type.
template <class FunctionT>
class LibraryFunctionLoaderT : public LibraryFunctionLoader
{
public:
    LibraryFunctionLoaderT(const za::Path& in_library, const char* in_szExport)
        : LibraryFunctionLoader(in_library, in_szExport)
    {
    }
    ~LibraryFunctionLoaderT() override = default;

    // The resolved export; null before a successful EnsureLoaded.
    FunctionT* Get() const { return reinterpret_cast<FunctionT*>(m_pFunction); }

    // Calls the export; only after EnsureLoaded answered true.
    template <class... ArgsT>
    decltype(auto) operator()(ArgsT&&... in_args) const
    {
        return Get()(std::forward<ArgsT>(in_args)...);
    }
};
