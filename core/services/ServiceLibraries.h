#pragma once
#include "base/fs/Path.h"
#include "core/services/IServiceBase.h"
#include "core/services/LibraryFunctionLoader.h"

// The signature of a service library's creation export: a new service, or null
// when the library cannot create it. The registry then owns the object.
extern "C" using CreateServiceFunction = IServiceBase*();

// The service libraries that the core loads by file name from the program's
// folder.
namespace ServiceLibraries
{
const za::Path& Persist();
const za::Path& UiHost();
const za::Path& AudiolibZAL();
const za::Path& MonitoringHub();
const za::Path& LumbraMgr();
const za::Path& ZaapiMgr();
const za::Path& SoundBanksBuilder();
const za::Path& DawLinkService();
// "ProfilerStatistics" in the folder "Views".
const za::Path& ProfilerStatistics();

// Creates a service through the loader's export. Null when the library or the
// export is missing or the export answers null; a missing library or export is
// reported on the standard error stream unless the service is optional.
IServiceBase* CreateFromLibrary(LibraryFunctionLoaderT<CreateServiceFunction>& io_loader, const za::Path& in_library,
                                const char* in_szExport, bool in_bOptional = false);
} // namespace ServiceLibraries
