#include "base/audio/DvMidiFile.h"

#include <cstdlib>

#include "base/fs/Path.h"
#include "base/fs/RecursiveFileOps.h"
#include "base/fs/SafeFileWriter.h"

DvMidiFile::DvMidiFile() = default;

DvMidiFile::~DvMidiFile()
{
    if (m_file.IsOpen())
        m_file.Close();
    FreeBuffers();
}

void DvMidiFile::FreeBuffers()
{
    // The parser reads the file copy in place: it must let go of it first.
    m_parser.ForgetInput();
    std::free(m_pFileData);
    m_pFileData = nullptr;
    std::free(m_pOutput);
    m_pOutput = nullptr;
}

DVRESULT DvMidiFile::Open(const za::Path& in_path)
{
    if (m_file.IsOpen())
        m_file.Close();
    FreeBuffers();
    m_uFileSize = 0;
    m_bValidated = false;
    if (m_file.Open(in_path, DvOpenMode_Read, 0) != DV_Success)
        return DV_FileNotFound;
    const std::uint64_t uSize = m_file.GetFileSize();
    if (uSize == ~std::uint64_t(0))
    {
        m_file.Close();
        return DV_FileNotFound;
    }
    if (uSize > 0xFFFFFFFFull)
    {
        // Sizes are 32-bit throughout; reading the low half would parse a cut file.
        m_file.Close();
        return DV_InvalidFile;
    }
    m_uFileSize = static_cast<std::uint32_t>(uSize);
    return DV_Success;
}

void DvMidiFile::Close()
{
    if (m_file.IsOpen())
        m_file.Close();
}

void DvMidiFile::Release()
{
    FreeBuffers();
    m_uFileSize = 0;
    m_bValidated = false;
}

DVRESULT DvMidiFile::ReadWholeFile()
{
    m_parser.ForgetInput();
    std::free(m_pFileData);
    m_pFileData = nullptr;
    if (!m_file.IsOpen())
        return DV_FileNotFound;
    if (m_uFileSize == 0)
        return DV_Success;
    auto* pData = static_cast<std::uint8_t*>(std::malloc(m_uFileSize));
    if (!pData)
        return DV_InsufficientMemory;
    std::uint32_t uRead = 0;
    if (!m_file.ReadExact(pData, m_uFileSize, uRead))
    {
        std::free(pData);
        return DV_FileNotFound;
    }
    m_pFileData = pData;
    return DV_Success;
}

DVRESULT DvMidiFile::Validate()
{
    m_bValidated = false;
    m_uLastError = Error_Unreadable;
    if (!m_file.IsOpen())
        return DV_InvalidFile;
    if (ReadWholeFile() != DV_Success)
        return DV_InvalidFile;

    m_parser.ClearFlags(DvMidiParseAt::Flag_WellFormed | DvMidiParseAt::Flag_HeaderParsed);
    m_parser.SetInput(m_pFileData, m_uFileSize);
    m_parser.ParseHeader();
    constexpr std::uint32_t kParsed = DvMidiParseAt::Flag_WellFormed | DvMidiParseAt::Flag_HeaderParsed;
    if ((m_parser.GetFlags() & kParsed) != kParsed)
    {
        m_parser.ForgetInput();
        m_uLastError = Error_Invalid;
        return DV_InvalidFile;
    }
    if (m_parser.GetDivision() == 0)
    {
        m_uLastError = Error_ZeroDivision;
        return DV_InvalidFile;
    }

    // Walk every event in merge order: each delta time and event must be sound.
    if (!m_parser.Rewind())
    {
        m_uLastError = Error_Invalid;
        return DV_InvalidFile;
    }
    while (DvMidiTrackCursor* pCursor = m_parser.NextTrack())
    {
        m_parser.Step(*pCursor);
        if (!DvMidiParseAt::Advance(*pCursor))
        {
            m_uLastError = Error_Invalid;
            return DV_InvalidFile;
        }
    }

    m_uLastError = Error_None;
    m_info.bValid = false;
    if (!(m_parser.GetFlags() & DvMidiParseAt::Flag_StreamBuilt))
        m_parser.BuildStream();
    if (!(m_parser.GetFlags() & DvMidiParseAt::Flag_StreamBuilt))
        return DV_InvalidFile;

    m_info.bValid = true;
    m_info.dTempo = static_cast<double>(m_parser.GetTempo());
    m_info.uDivision = m_parser.GetDivision();
    m_info.uEventCount = m_parser.GetEventCount();
    m_info.uLength = m_parser.GetLengthInTicks();
    m_bValidated = true;
    return DV_Success;
}

bool DvMidiFile::GetMidiInfo(DvMidiInfo& out_info) const
{
    if (!m_bValidated)
        return false;
    out_info = m_info;
    return true;
}

DVRESULT DvMidiFile::GetEvents(std::vector<DvMidiFileEvent>& out_events)
{
    if (!m_bValidated || !(m_parser.GetFlags() & DvMidiParseAt::Flag_WellFormed))
        return DV_Fail;
    if (!(m_parser.GetFlags() & DvMidiParseAt::Flag_StreamBuilt) && !m_parser.BuildStream())
        return DV_Fail;

    m_parser.RewindStream();
    out_events.clear();
    if (m_parser.GetEventCount() == 0)
        return DV_Success;
    out_events.reserve(m_parser.GetEventCount());

    constexpr std::uint32_t kAll =
        DvMidiParseAt::Flag_WellFormed | DvMidiParseAt::Flag_HeaderParsed | DvMidiParseAt::Flag_StreamBuilt;
    DvMidiTrackCursor& cursor = m_parser.GetStreamCursor();
    while ((m_parser.GetFlags() & kAll) == kAll && cursor.pPosition)
    {
        const std::uint8_t* window = cursor.window;
        const std::uint8_t uStatus = window[0];
        DvMidiFileEvent event{};
        if (uStatus >= 0x80 && uStatus <= 0xEF)
        {
            event.uType = uStatus & 0xF0;
            if (event.uType == 0x90 && window[2] == 0)
                event.uType = 0x80;
            event.uData2 = DvMidiParseAt::EventSize(window) >= 3 ? window[2] : 0;
        }
        else
        {
            event.uType = uStatus;
            event.uData2 = window[2];
        }
        event.uChannel = uStatus & 0x0F;
        event.uData1 = window[1];
        event.uDelta = cursor.uPending;
        out_events.push_back(event);
        // The stream's closing marker has no length byte, so this fails there.
        DvMidiParseAt::Advance(cursor);
    }
    return DV_Success;
}

DVRESULT DvMidiFile::Convert(const za::Path& in_target)
{
    if (m_uFileSize == 0)
        return DV_Fail;
    if (!m_pFileData)
    {
        if (ReadWholeFile() != DV_Success || !m_pFileData)
            return DV_Fail;
        m_parser.ClearFlags(DvMidiParseAt::Flag_WellFormed | DvMidiParseAt::Flag_HeaderParsed);
        m_parser.SetInput(m_pFileData, m_uFileSize);
        m_parser.ParseHeader();
    }

    std::free(m_pOutput);
    m_pOutput = nullptr;
    const std::uint64_t uCapacity = std::uint64_t(m_uFileSize) * 2 + 1024;
    if (uCapacity > 0xFFFFFFFFu)
        return DV_Fail;
    m_pOutput = static_cast<std::uint8_t*>(std::malloc(static_cast<std::size_t>(uCapacity)));
    if (!m_pOutput)
        return DV_Fail;
    std::uint32_t uLength = static_cast<std::uint32_t>(uCapacity);
    if (!m_parser.WriteStream(m_pOutput, uLength))
        return DV_Fail;

    if (in_target.IsEmpty())
        return DV_Fail;
    za::EnsureDirectoryExists(in_target.GetParent());
    za::SafeFileWriter writer;
    if (!writer.Open(in_target))
        return DV_Fail;
    if (!writer.Write(m_pOutput, uLength) || !writer.Commit())
        return DV_Fail;
    return DV_Success;
}
