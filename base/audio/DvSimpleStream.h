#pragma once
// A minimal byte stream for the CAF reader, and its implementation over a C
// run-time FILE stream.
#include <cstdint>
#include <cstdio>

#include "base/DvResult.h"

class IDvSimpleStream
{
public:
    // Reads in_uCount bytes into a buffer owned by the stream (valid until the
    // next Read): DV_AllDataRead when all arrived, DV_Fail otherwise (out_uRead
    // tells how many did).
    virtual DVRESULT Read(std::uint32_t in_uCount, const std::uint8_t*& out_pData, std::uint32_t& out_uRead) = 0;
    // The current position; -1 when unknown.
    virtual std::int64_t GetPosition() = 0;
    // Moves to the position from the start: DV_Success, DV_Fail when the seek fails.
    virtual DVRESULT SetPosition(std::int64_t in_iPosition) = 0;
    // The stream's size in bytes: DV_Success, DV_Fail when it cannot be taken.
    virtual DVRESULT GetSize(std::uint64_t& out_uSize) = 0;

protected:
    ~IDvSimpleStream() = default;
};

class DvSimpleStreamStdio : public IDvSimpleStream
{
public:
    DvSimpleStreamStdio() = default;
    ~DvSimpleStreamStdio();
    DvSimpleStreamStdio(const DvSimpleStreamStdio&) = delete;
    DvSimpleStreamStdio& operator=(const DvSimpleStreamStdio&) = delete;

    // Takes ownership of the stream (closing one held before).
    void Attach(std::FILE* in_pFile);
    // Closes the stream and releases the read buffer.
    void Close();
    bool IsOpen() const { return m_pFile != nullptr; }

    DVRESULT Read(std::uint32_t in_uCount, const std::uint8_t*& out_pData, std::uint32_t& out_uRead) override;
    std::int64_t GetPosition() override;
    DVRESULT SetPosition(std::int64_t in_iPosition) override;
    DVRESULT GetSize(std::uint64_t& out_uSize) override;

private:
    std::FILE* m_pFile = nullptr;
    std::uint8_t* m_pBuffer = nullptr; // C heap
    std::uint32_t m_uCapacity = 0;
};
