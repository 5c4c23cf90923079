#pragma once
#include <cstdint>

// How a file is opened: the open mode shared with the sound engine's file
// interfaces. Values are stored and compared as numbers; keep them.
enum DvOpenMode : std::uint32_t
{
    DvOpenMode_Read = 0,           // an existing file, read only
    DvOpenMode_Write = 1,          // write only, created when missing, every write appends
    DvOpenMode_WriteOverwrite = 2, // read and write, created or emptied
    DvOpenMode_ReadWrite = 3,      // read and write, created when missing, every write appends
};
