#pragma once
#include <cstdint>

// The system's 32-bit result code. Only the values the base library returns are
// named here; other libraries add theirs beside them.
using DVRESULT = std::uint32_t;

enum : DVRESULT
{
    DV_Success = 1,
    DV_Fail = 2,
    DV_InvalidFile = 7,
    DV_InvalidParameter = 31,
    DV_AllDataRead = 45,        // a stream read delivered every byte asked for
    DV_InsufficientMemory = 52,
    DV_FileNotFound = 66,       // not found, or cannot be opened or read
};
