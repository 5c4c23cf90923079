#pragma once
// The one interface for writing structured documents element by element; XML text, JSON
// text and in-memory JSON values are written through it.
#include <cstdint>

#include "base/strings/StdStr.h"

namespace za
{
// How the children of an element are shaped. The XML writer ignores it; the JSON writers
// use it.
enum XmlElementType : int32_t
{
    XmlElementType_Members = 0,     // children are named members (a JSON object)
    XmlElementType_List = 1,        // children form a list (a JSON array)
    XmlElementType_KeyedList = 2,   // a list of single-member objects
};

enum XmlWriteReady : int32_t
{
    XmlWriteReady_Ready = 0,
    XmlWriteReady_NoOutput = 3,     // the output file could not be opened
};

enum XmlWriteState : int32_t
{
    XmlWriteState_Writing = 5,      // the only state the writers of the base library report
};

class IXmlWriter
{
public:
    virtual ~IXmlWriter() = default;

    virtual bool IsReady() const = 0;
    virtual XmlWriteReady GetReadyState() const = 0;
    virtual bool Append(IXmlWriter* in_pOther) = 0;
    virtual XmlWriteState GetWriteState() const = 0;
    virtual void WriteStartDocument() = 0;
    virtual void WriteEndDocument() = 0;
    virtual void WriteStartElement(const char* in_szName, XmlElementType in_eType) = 0;
    virtual void WriteStartElement(const CStdStr<wchar_t>& in_name, XmlElementType in_eType) = 0;
    virtual void WriteEndElement() = 0;
    virtual void WriteAttributeString(const char* in_szName, const CStdStr<wchar_t>& in_value) = 0;
    virtual void WriteAttributeString(const CStdStr<wchar_t>& in_name, const CStdStr<wchar_t>& in_value) = 0;
    virtual void WriteString(const CStdStr<wchar_t>& in_text) = 0;
    virtual void WriteCData(const CStdStr<wchar_t>& in_text) = 0;
    virtual void WriteRaw(const CStdStr<wchar_t>& in_text) = 0;
};
} // namespace za
