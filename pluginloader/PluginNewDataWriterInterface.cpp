#include "pluginloader/PluginNewDataWriterInterface.h"

#include "pluginloader/IBankWriter.h"

namespace
{
za::host::IBankWriter* BankWriterOf(void* in_pWriter)
{
    return static_cast<za::host::IBankWriter*>(in_pWriter);
}

bool WriteBytes(void* w, const void* in_pData, std::uint32_t in_uSize, std::uint32_t* out_puWritten)
{
    return BankWriterOf(w)->WriteBytes(in_pData, in_uSize, out_puWritten);
}
bool WriteUtf16String(void* w, const char16_t* in_pszText) { return BankWriterOf(w)->WriteUtf16String(in_pszText); }
bool WriteUtf8String(void* w, const char* in_pszText) { return BankWriterOf(w)->WriteUtf8String(in_pszText); }
bool WriteBool(void* w, bool in_bValue) { return BankWriterOf(w)->WriteBool(in_bValue); }
bool WriteInt8(void* w, std::int8_t in_value) { return BankWriterOf(w)->WriteInt8(in_value); }
bool WriteInt16(void* w, std::int16_t in_value) { return BankWriterOf(w)->WriteInt16(in_value); }
bool WriteInt32(void* w, std::int32_t in_value) { return BankWriterOf(w)->WriteInt32(in_value); }
bool WriteInt64(void* w, std::int64_t in_value) { return BankWriterOf(w)->WriteInt64(in_value); }
bool WriteReal32(void* w, float in_value) { return BankWriterOf(w)->WriteReal32(in_value); }
bool WriteReal64(void* w, double in_value) { return BankWriterOf(w)->WriteReal64(in_value); }

const dv_zorrin_plugin_data_writer_v1 s_dataWriterTable = {
    {DvPluginKind_DataWriter, 1}, &WriteBytes, &WriteUtf16String, &WriteUtf8String, &WriteBool, &WriteInt8,
    &WriteInt16, &WriteInt32, &WriteInt64, &WriteReal32, &WriteReal64};
} // namespace

const dv_zorrin_plugin_data_writer_v1* PluginNewDataWriterInterface::Get()
{
    return &s_dataWriterTable;
}

const dv_zorrin_plugin_data_writer_v1* PluginNewDataWriterInterface::GetCInterface(std::uint32_t in_uVersion)
{
    return in_uVersion == 1 ? &s_dataWriterTable : nullptr;
}
