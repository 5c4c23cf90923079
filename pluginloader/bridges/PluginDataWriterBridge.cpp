#include "pluginloader/bridges/PluginDataWriterBridge.h"

#include "pluginloader/IBankWriter.h"

bool PluginDataWriterBridge::WriteBytes(const void* in_pData, std::uint32_t in_uSize, std::uint32_t& out_uWritten)
{
    return m_writer.WriteBytes(in_pData, in_uSize, &out_uWritten);
}

bool PluginDataWriterBridge::WriteReserved(const void*, std::uint32_t)
{
    return false;
}

bool PluginDataWriterBridge::WriteString(const char16_t* in_pszText)
{
    return m_writer.WriteUtf16String(in_pszText);
}

bool PluginDataWriterBridge::WriteNarrowString(const char* in_pszText)
{
    return m_writer.WriteUtf8String(in_pszText);
}

bool PluginDataWriterBridge::WriteBool(bool in_bValue)
{
    return m_writer.WriteBool(in_bValue);
}

bool PluginDataWriterBridge::WriteByte(std::int8_t in_value)
{
    return m_writer.WriteInt8(in_value);
}

bool PluginDataWriterBridge::WriteInt16(std::int16_t in_value)
{
    return m_writer.WriteInt16(in_value);
}

bool PluginDataWriterBridge::WriteInt32(std::int32_t in_value)
{
    return m_writer.WriteInt32(in_value);
}

bool PluginDataWriterBridge::WriteInt64(std::int64_t in_value)
{
    return m_writer.WriteInt64(in_value);
}

bool PluginDataWriterBridge::WriteReal32(float in_value)
{
    return m_writer.WriteReal32(in_value);
}

bool PluginDataWriterBridge::WriteReal64(double in_value)
{
    return m_writer.WriteReal64(in_value);
}
