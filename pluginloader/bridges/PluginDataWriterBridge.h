#pragma once
// The core's bank data writer as an old-interface plug-in writes to it, for
// one call.
#include "pluginloader/bridges/OldPluginXml.h"

namespace za::host
{
class IBankWriter;
}

class PluginDataWriterBridge : public DV::Zorrin::IWriteData
{
public:
    explicit PluginDataWriterBridge(za::host::IBankWriter& in_writer) : m_writer(in_writer) {}
    virtual ~PluginDataWriterBridge() = default;

    bool WriteBytes(const void* in_pData, std::uint32_t in_uSize, std::uint32_t& out_uWritten) override;
    // Refused: false, nothing written.
    bool WriteReserved(const void* in_pData, std::uint32_t in_uSize) override;
    bool WriteString(const char16_t* in_pszText) override;
    bool WriteNarrowString(const char* in_pszText) override;
    bool WriteBool(bool in_bValue) override;
    bool WriteByte(std::int8_t in_value) override;
    bool WriteInt16(std::int16_t in_value) override;
    bool WriteInt32(std::int32_t in_value) override;
    bool WriteInt64(std::int64_t in_value) override;
    bool WriteReal32(float in_value) override;
    bool WriteReal64(double in_value) override;

private:
    za::host::IBankWriter& m_writer;
};
