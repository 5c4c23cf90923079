#pragma once
// The forward-only XML reader interfaces: UTF-8 views into the reader (IConstXmlReader) and
// the same texts as wide strings (IXmlReader).
#include <memory>
#include <optional>

#include "base/strings/StdStr.h"

namespace za
{
// Releases markup that the reader allocated (libxml2's free function).
struct XmlTextFree
{
    void operator()(char* in_pText) const;
};
using XmlOwnedText = std::unique_ptr<char, XmlTextFree>;

// Node types as published by libxml2's text reader; -1 when there is no valid reader.
enum XmlNodeType : int
{
    XmlNode_None = 0,
    XmlNode_Element = 1,
    XmlNode_Attribute = 2,
    XmlNode_Text = 3,
    XmlNode_CData = 4,
    XmlNode_EntityReference = 5,
    XmlNode_Whitespace = 13,
    XmlNode_SignificantWhitespace = 14,
    XmlNode_EndElement = 15,
    XmlNode_EndEntity = 16,
};

class IConstXmlReader
{
public:
    virtual ~IConstXmlReader() = default;

    virtual int GetNodeType() = 0;
    virtual bool IsEmptyElement() = 0;
    // True before the first read and once a read reached the end or failed.
    virtual bool IsEof() = 0;
    virtual int GetLineNumber() = 0;
    virtual int GetColumnNumber() = 0;
    // Moves to the next content node (element, text, CDATA, entity reference, end element,
    // end entity) and returns its type; at the end, the type last examined.
    virtual int MoveToContent() = 0;
    // False when the end was reached (or the document is broken).
    virtual bool Read() = 0;
    // Moves past the current element with all its children; returns the type reached.
    virtual int Skip() = 0;
    // Views valid until the reader moves; "" when there is none.
    virtual const char* GetLocalNameUtf8() = 0;
    virtual const char* GetValueUtf8() = 0;
    // False (value untouched) when the current element has no such attribute.
    virtual bool GetAttributeUtf8(const char* in_szName, const char*& out_szValue) = 0;
    // The markup inside or around the current node, then skips it; may be null.
    virtual XmlOwnedText ReadInnerXmlUtf8() = 0;
    virtual XmlOwnedText ReadOuterXmlUtf8() = 0;
    // Empty when not on an element; holding null when the element has no text; else its text.
    virtual std::optional<const char*> ReadElementTextUtf8() = 0;
    // Call with the text ReadElementTextUtf8 gave: moves past it when not null.
    virtual void EndElementText(const char* in_szText) = 0;
};

class IXmlReader : public IConstXmlReader
{
public:
    virtual CStdStr<wchar_t> GetLocalName() = 0;
    virtual CStdStr<wchar_t> GetValue() = 0;
    // The text of the current element, moving past its end; "" (without moving past) when the
    // element holds child elements.
    virtual CStdStr<wchar_t> ReadElementString() = 0;
    virtual int ReadInnerXml(CStdStr<wchar_t>& out_text) = 0;
    // Returns 1 when moved to the next sibling, 0 at the end, -1 on error.
    virtual int ReadOuterXml(CStdStr<wchar_t>& out_text) = 0;
    virtual bool GetAttribute(const CStdStr<wchar_t>& in_name, CStdStr<wchar_t>& out_value) = 0;
    // "" when the attribute is absent.
    virtual CStdStr<wchar_t> GetAttribute(const CStdStr<wchar_t>& in_name) = 0;
};
} // namespace za
