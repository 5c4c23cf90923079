#pragma once
// XML reading and writing and bank data writing as old-interface plug-ins see
// them.
#include <cstdint>

#include "pluginloader/bridges/OldPluginPlatform.h"

namespace DV
{
class IXmlTextReader
{
public:
    virtual ~IXmlTextReader() = default;
    virtual CString GetName() = 0;
    virtual std::int32_t GetNodeType() = 0;
    virtual bool IsEmptyElement() = 0;
    virtual CString GetValue() = 0;
    virtual bool IsEOF() = 0;
    virtual std::int32_t CurrentLine() = 0;
    virtual std::int32_t CurrentColumn() = 0;
    virtual std::int32_t SkipToContent() = 0;
    virtual bool Read() = 0;
    virtual CString ReadElementText() = 0;
    virtual void ReadInnerXml(CString& out_text) = 0;
    virtual void ReadOuterXml(CString& out_text) = 0;
    virtual std::int32_t Skip() = 0;
    // out_value is set only when the attribute is present.
    virtual bool AttributeValue(const CString& in_name, CString& out_value) = 0;
    // "" when the attribute is absent.
    virtual CString AttributeValue(const CString& in_name) = 0;
};

class IXmlTextWriter
{
public:
    virtual ~IXmlTextWriter() = default;
    virtual bool IsReady() = 0;
    virtual std::int32_t GetReadyState() = 0;
    virtual bool Append(IXmlTextWriter* in_pOther) = 0;
    virtual std::int32_t GetWriteState() = 0;
    virtual void WriteStartDocument() = 0;
    virtual void WriteEndDocument() = 0;
    virtual void WriteStartElement(const CString& in_name, std::int32_t in_eElementType) = 0;
    virtual void WriteEndElement() = 0;
    virtual void WriteAttributeString(const CString& in_name, const CString& in_value) = 0;
    virtual void WriteString(const CString& in_text) = 0;
    virtual void WriteCData(const CString& in_text) = 0;
    virtual void WriteRaw(const CString& in_text) = 0;
};

namespace Zorrin
{
class IWriteData
{
public:
    virtual bool WriteBytes(const void* in_pData, std::uint32_t in_uSize, std::uint32_t& out_uWritten) = 0;
    // Not offered by the host: answers false and writes nothing.
    virtual bool WriteReserved(const void* in_pData, std::uint32_t in_uSize) = 0;
    virtual bool WriteString(const char16_t* in_pszText) = 0;
    virtual bool WriteNarrowString(const char* in_pszText) = 0;
    virtual bool WriteBool(bool in_bValue) = 0;
    virtual bool WriteByte(std::int8_t in_value) = 0;
    virtual bool WriteInt16(std::int16_t in_value) = 0;
    virtual bool WriteInt32(std::int32_t in_value) = 0;
    virtual bool WriteInt64(std::int64_t in_value) = 0;
    virtual bool WriteReal32(float in_value) = 0;
    virtual bool WriteReal64(double in_value) = 0;

protected:
    ~IWriteData() = default;
};
} // namespace Zorrin
} // namespace DV
