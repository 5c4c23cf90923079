#include "base/system/LastError.h"

#include <cerrno>

namespace za
{
namespace
{
thread_local std::uint32_t t_uLastError = kErrorSuccess;
}

std::uint32_t GetLastError()
{
    return t_uLastError;
}

void SetLastError(std::uint32_t in_uError)
{
    t_uLastError = in_uError;
}

std::uint32_t ErrorFromErrno(int in_iErrno)
{
    switch (in_iErrno)
    {
    case 0: return kErrorSuccess;
    case ENOENT: return kErrorFileNotFound;
    case ENOTDIR: return kErrorPathNotFound;
    case EMFILE:
    case ENFILE: return kErrorTooManyOpenFiles;
    case EACCES:
    case EPERM: return kErrorAccessDenied;
    case EBADF: return kErrorInvalidHandle;
    case ENOMEM: return kErrorNotEnoughMemory;
    case EXDEV: return kErrorNotSameDevice;
    case EROFS: return kErrorWriteProtect;
    case ETXTBSY: return kErrorSharingViolation;
    case ENOTSUP: return kErrorNotSupported;
    case EEXIST: return kErrorFileExists;
    case EINVAL: return kErrorInvalidParameter;
    case EPIPE: return kErrorBrokenPipe;
    case ENOSPC:
    case EDQUOT: return kErrorDiskFull;
    case ERANGE: return kErrorInsufficientBuffer;
    case EILSEQ: return kErrorInvalidName;
    case ENOTEMPTY: return kErrorDirNotEmpty;
    case EBUSY: return kErrorBusy;
    case ENAMETOOLONG: return kErrorFilenameExcedRange;
    case ETIMEDOUT: return kErrorWaitTimeout;
    case EISDIR: return kErrorAccessDenied; // what Windows answers when a folder is opened as a file
    case EIO: return kErrorIoDevice;
    case ELOOP: return kErrorCantResolveFilename;
    default: return kErrorInvalidFunction;
    }
}

std::uint32_t SetLastErrorFromErrno()
{
    const std::uint32_t uError = ErrorFromErrno(errno);
    t_uLastError = uError;
    return uError;
}
} // namespace za
