#pragma once
#include <cstdint>

// The calling thread's last error, in Windows error numbers: stored projects,
// logs and callers compare against these values, so the numbers are kept on
// Linux and every OS failure is mapped from errno right where it happens.
namespace za
{
enum : std::uint32_t
{
    kErrorSuccess = 0,
    kErrorInvalidFunction = 1,
    kErrorFileNotFound = 2,
    kErrorPathNotFound = 3,
    kErrorTooManyOpenFiles = 4,
    kErrorAccessDenied = 5,
    kErrorInvalidHandle = 6,
    kErrorNotEnoughMemory = 8,
    kErrorNotSameDevice = 17,
    kErrorWriteProtect = 19,
    kErrorSharingViolation = 32,
    kErrorHandleEof = 38,
    kErrorNotSupported = 50,
    kErrorFileExists = 80,
    kErrorInvalidParameter = 87,
    kErrorBrokenPipe = 109,
    kErrorDiskFull = 112,
    kErrorInsufficientBuffer = 122,
    kErrorInvalidName = 123,
    kErrorModNotFound = 126,
    kErrorProcNotFound = 127,
    kErrorDirNotEmpty = 145,
    kErrorBusy = 170,
    kErrorBadExeFormat = 193,
    kErrorAlreadyExists = 183,
    kErrorFilenameExcedRange = 206,
    kErrorWaitTimeout = 258,
    kErrorDirectory = 267,
    kErrorIoDevice = 1117,
    kErrorCantResolveFilename = 1921,
    kErrorNotFound = 1168,
};

// Returns the calling thread's last error (0 when the last call succeeded or
// nothing was recorded yet).
std::uint32_t GetLastError();

// Sets the calling thread's last error; 0 clears it.
void SetLastError(std::uint32_t in_uError);

// Maps an errno value to the Windows error number of the same meaning;
// 0 gives 0 and an errno without a counterpart gives kErrorInvalidFunction.
std::uint32_t ErrorFromErrno(int in_iErrno);

// Records ErrorFromErrno(errno) as the thread's last error and returns it.
std::uint32_t SetLastErrorFromErrno();
} // namespace za
