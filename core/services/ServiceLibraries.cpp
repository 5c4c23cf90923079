#include "core/services/ServiceLibraries.h"

#include <cstdio>

#include "base/strings/Utf8.h"
#include "base/system/Library.h"

namespace ServiceLibraries
{
namespace
{
za::Path LibraryPath(const wchar_t* in_szStem)
{
    return za::Path(za::GetLibraryName(in_szStem));
}
} // namespace

// Function-local statics: the paths exist before any factory runs, whatever
// the order of static construction.
const za::Path& Persist()
{
    static const za::Path s_path = LibraryPath(L"Persist");
    return s_path;
}
const za::Path& UiHost()
{
    static const za::Path s_path = LibraryPath(L"UiHost");
    return s_path;
}
const za::Path& AudiolibZAL()
{
    static const za::Path s_path = LibraryPath(L"AudiolibZAL");
    return s_path;
}
const za::Path& MonitoringHub()
{
    static const za::Path s_path = LibraryPath(L"MonitoringHub");
    return s_path;
}
const za::Path& LumbraMgr()
{
    static const za::Path s_path = LibraryPath(L"LumbraMgr");
    return s_path;
}
const za::Path& ZaapiMgr()
{
    static const za::Path s_path = LibraryPath(L"ZaapiMgr");
    return s_path;
}
const za::Path& SoundBanksBuilder()
{
    static const za::Path s_path = LibraryPath(L"SoundBanksBuilder");
    return s_path;
}
const za::Path& DawLinkService()
{
    static const za::Path s_path = LibraryPath(L"DawLinkService");
    return s_path;
}
const za::Path& ProfilerStatistics()
{
    static const za::Path s_path = za::Path::Join({L"Views", za::GetLibraryName(L"ProfilerStatistics")});
    return s_path;
}

IServiceBase* CreateFromLibrary(LibraryFunctionLoaderT<CreateServiceFunction>& io_loader, const za::Path& in_library,
                                const char* in_szExport, bool in_bOptional)
{
    if (!io_loader.EnsureLoaded(false))
    {
        if (!in_bOptional)
        {
            const std::string library = za::WideToUtf8(in_library.c_str());
            if (io_loader.IsLibraryLoaded())
                std::fprintf(stderr, "Zorrin: service library %s has no export %s.\n", library.c_str(), in_szExport);
            else
            {
                std::string reason = za::WideToUtf8(za::GetLastLibraryError().c_str());
                while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r'))
                    reason.pop_back();
                std::fprintf(stderr, "Zorrin: service library %s could not be loaded: %s\n", library.c_str(),
                             reason.c_str());
            }
        }
        return nullptr;
    }
    return io_loader();
}
} // namespace ServiceLibraries
