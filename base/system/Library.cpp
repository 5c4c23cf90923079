#include "base/system/Library.h"

#include "base/fs/NativePath.h"
#include "base/system/LastError.h"
#include "base/system/SystemFolders.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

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
    case kErrorBadExeFormat: return L"The file is not a valid library for this machine.";
    default: return nullptr;
    }
}
// The ELF header of this library: its class, byte order and machine are what a library
// loaded into this process must have.
extern "C" const ElfW(Ehdr) __ehdr_start __attribute__((weak, visibility("hidden")));

bool ReadAt(int in_fd, void* out_pData, std::size_t in_uSize, std::uint64_t in_uOffset)
{
    auto* p = static_cast<char*>(out_pData);
    while (in_uSize > 0)
    {
        const ssize_t n = ::pread(in_fd, p, in_uSize, static_cast<off_t>(in_uOffset));
        if (n <= 0)
            return false;
        p += n;
        in_uSize -= static_cast<std::size_t>(n);
        in_uOffset += static_cast<std::uint64_t>(n);
    }
    return true;
}

bool FitsIn(std::uint64_t in_uOffset, std::uint64_t in_uSize, std::uint64_t in_uFileSize)
{
    return in_uOffset <= in_uFileSize && in_uSize <= in_uFileSize - in_uOffset;
}

const char* ElfProblem(int in_fd, std::uint64_t in_uFileSize)
{
    ElfW(Ehdr) header{};
    if (!ReadAt(in_fd, &header, sizeof header, 0) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return "not an ELF file, or cut short";
    const ElfW(Ehdr)* pOwn = &__ehdr_start;
    if (pOwn != nullptr && (header.e_ident[EI_CLASS] != pOwn->e_ident[EI_CLASS] ||
                            header.e_ident[EI_DATA] != pOwn->e_ident[EI_DATA] || header.e_machine != pOwn->e_machine))
        return "built for another machine";
    if (header.e_type != ET_DYN)
        return "not a shared object";
    if (header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phnum == 0 || header.e_phnum == PN_XNUM ||
        !FitsIn(header.e_phoff, std::uint64_t{header.e_phnum} * sizeof(ElfW(Phdr)), in_uFileSize))
        return "cut short: no whole program header table";
    std::vector<ElfW(Phdr)> segments(header.e_phnum);
    if (!ReadAt(in_fd, segments.data(), segments.size() * sizeof(ElfW(Phdr)), header.e_phoff))
        return "cut short: no whole program header table";
    for (const ElfW(Phdr)& segment : segments)
        if (segment.p_type == PT_LOAD && segment.p_filesz != 0 &&
            !FitsIn(segment.p_offset, segment.p_filesz, in_uFileSize))
            return "cut short: a loadable segment ends past the end of the file";
    return nullptr;
}

// The system loader maps a library's segments without checking them against the file's
// length, and touching a page past the end of a file cut short (an interrupted copy) kills
// the process. Empty when the regular file at the path is a whole shared object of this
// machine, else why not. A file that cannot be opened, or is not a regular file, is left
// to the loader, which says why in its own words.
std::string WhyNotLoadable(const std::string& in_native)
{
    const int fd = ::open(in_native.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat st{};
    const char* szProblem = nullptr;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        szProblem = ElfProblem(fd, static_cast<std::uint64_t>(st.st_size));
    ::close(fd);
    return szProblem != nullptr ? in_native + ": " + szProblem : std::string();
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
    const std::string whyNot = WhyNotLoadable(native);
    if (!whyNot.empty())
    {
        RecordFailure(kErrorBadExeFormat, whyNot.c_str());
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
