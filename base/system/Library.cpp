#include "base/system/Library.h"

#include "base/fs/NativePath.h"
#include "base/system/LastError.h"
#include "base/system/SystemFolders.h"

#include <dlfcn.h>

#include <string>

namespace za
{
namespace
{
// The loader's message, kept with the error number it was recorded for so
// that a later, unrelated error does not show it.
struct LibraryFailure
{
    std::uint32_t uError = 0;
    std::string message;
};

thread_local LibraryFailure t_lastFailure;

void RecordFailure(std::uint32_t in_uError, const char* in_szMessage)
{
    SetLastError(in_uError);
    t_lastFailure.uError = in_uError;
    t_lastFailure.message = in_szMessage ? in_szMessage : "";
}

const wchar_t* MessageOf(std::uint32_t in_uError)
{
    switch (in_uError)
    {
    case kErrorFileNotFound: return L"The system cannot find the file specified.";
    case kErrorPathNotFound: return L"The system cannot find the path specified.";
    case kErrorAccessDenied: return L"Access is denied.";
    case kErrorInvalidHandle: return L"The handle is invalid.";
    case kErrorNotEnoughMemory: return L"Not enough memory resources are available to process this command.";
    case kErrorInvalidParameter: return L"The parameter is incorrect.";
    case kErrorModNotFound: return L"The specified module could not be found.";
    case kErrorProcNotFound: return L"The specified procedure could not be found.";
    default: return nullptr;
    }
}
} // namespace

void* LoadLibraryW(const Path& in_path)
{
    if (in_path.IsEmpty())
    {
        RecordFailure(kErrorInvalidParameter, nullptr);
        return nullptr;
    }
    Path full = in_path;
    if (in_path.IsRelative() && in_path.GetRootName().empty())
        full = Path::Join({GetExecutablePath().GetParent(), in_path.GetFullPath()});
    std::string native;
    if (!NativePath::ToNative(full.c_str(), native))
    {
        RecordFailure(GetLastError(), nullptr);
        return nullptr;
    }
    ::dlerror();
    void* hModule = ::dlopen(native.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (hModule == nullptr)
        RecordFailure(kErrorModNotFound, ::dlerror());
    return hModule;
}

void* LoadPluginLibrary(const Path& in_path)
{
    return LoadLibraryW(in_path);
}

bool FreeLibrary(void* in_hModule)
{
    if (in_hModule == nullptr)
        return false;
    ::dlerror();
    if (::dlclose(in_hModule) != 0)
    {
        RecordFailure(kErrorInvalidHandle, ::dlerror());
        return false;
    }
    return true;
}

CStdStr<wchar_t> GetLastLibraryError()
{
    const std::uint32_t uError = GetLastError();
    CStdStr<wchar_t> text;
    if (uError != 0 && t_lastFailure.uError == uError && !t_lastFailure.message.empty())
        text.AssignUtf8(t_lastFailure.message);
    else if (const wchar_t* szMessage = MessageOf(uError))
        text = szMessage;
    if (!text.empty())
        text += L"\r\n";
    return text;
}

CStdStr<wchar_t> GetLibraryName(const CStdStr<wchar_t>& in_baseName)
{
    return in_baseName + L".so";
}

namespace priv
{
void* GetProcAddress(void* in_hModule, const char* in_szName)
{
    if (in_hModule == nullptr || in_szName == nullptr)
        return nullptr;
    ::dlerror();
    void* pEntry = ::dlsym(in_hModule, in_szName);
    if (pEntry == nullptr)
        RecordFailure(kErrorProcNotFound, ::dlerror());
    return pEntry;
}
} // namespace priv
} // namespace za
