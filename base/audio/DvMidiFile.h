#pragma once
// A Standard MIDI File (format 0 or 1) read whole into memory, validated, and
// turned into the merged "zmid" event stream of MIDI media. One object serves
// one file: construct, Open, then Validate (and GetMidiInfo, GetEvents) or
// Convert, then destroy.
#include <cstdint>
#include <vector>

#include "base/DvResult.h"
#include "base/audio/DvMidiParseAt.h"
#include "base/fs/File.h"

namespace za
{
class Path;
}

// What validation learnt of a file. A duration in milliseconds is
// uLength / uDivision / dTempo * 60000.
struct DvMidiInfo
{
    bool bValid = false;
    double dTempo = 0.0;           // beats per minute, the stream's tempo
    std::uint32_t uDivision = 0;   // ticks per quarter note
    std::uint32_t uEventCount = 0; // events in the merged stream
    std::uint64_t uLength = 0;     // ticks at the stream's tempo
};

class DvMidiFile
{
public:
    // Values of GetLastError.
    enum : unsigned long
    {
        Error_None = 0,
        Error_Unreadable = 1,    // not open, or the file could not be read
        Error_Invalid = 2,       // header, chunk layout, a delta time or an event
        Error_ZeroDivision = 4,
    };

    // One event of the merged stream.
    struct DvMidiFileEvent
    {
        std::uint8_t uType;    // status with the channel cleared; 0xF0-0xFF whole; Note On at velocity 0 as 0x80
        std::uint8_t uChannel; // low four bits of the status
        std::uint8_t uData1;   // meta events: their type
        std::uint8_t uData2;   // meta events: the byte after the type; 0 when the event has no second data byte
        std::uint32_t uDelta;  // ticks since the previous event
    };
    static_assert(sizeof(DvMidiFileEvent) == 8);

    DvMidiFile();
    virtual ~DvMidiFile();
    DvMidiFile(const DvMidiFile&) = delete;
    DvMidiFile& operator=(const DvMidiFile&) = delete;

    // Closes any open file and releases the buffers, then opens the file for
    // reading. DV_FileNotFound when it cannot be opened or its size read;
    // DV_InvalidFile for a file of 4 GiB or more; DV_Success otherwise.
    DVRESULT Open(const za::Path& in_path);
    // Closes the file; buffers stay.
    void Close();
    // Frees the file copy and the output buffer; not validated afterwards. The
    // file stays open.
    void Release();

    // Reads the file from its current position and checks it whole, building
    // the merged stream. DV_Success, or DV_InvalidFile with GetLastError
    // telling why. A second call after the same Open finds nothing left to
    // read and fails as unreadable.
    DVRESULT Validate();
    bool IsValidateOk() const { return m_bValidated; }
    unsigned long GetLastError() const { return m_uLastError; }
    // False (nothing copied) unless validated.
    bool GetMidiInfo(DvMidiInfo& out_info) const;
    // The events of the merged stream in order, ending with the stream's own
    // end marker where it has one. DV_Fail unless validated.
    DVRESULT GetEvents(std::vector<DvMidiFileEvent>& out_events);
    // Writes the merged stream to the target, creating its folder. The target
    // is replaced only once every byte is written and synced; on failure an
    // existing target is left as it was. DV_Success or DV_Fail.
    DVRESULT Convert(const za::Path& in_target);

private:
    void FreeBuffers();
    // Reads the whole file from its current position into a new copy.
    // DV_Success, DV_InsufficientMemory or DV_FileNotFound.
    DVRESULT ReadWholeFile();

    za::File m_file;
    std::uint8_t* m_pFileData = nullptr;
    std::uint8_t* m_pOutput = nullptr;
    std::uint32_t m_uFileSize = 0;
    bool m_bValidated = false;
    DvMidiInfo m_info;
    DvMidiParseAt m_parser;
    unsigned long m_uLastError = Error_None;
};
