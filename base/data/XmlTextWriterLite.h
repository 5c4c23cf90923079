#pragma once
// Writes XML text through the writer interface: UTF-8, a TAB per nesting level, LF line ends.
// The text is kept in memory and, when a file is attached, written to it in large blocks; the
// file replaces its target only after a complete, flushed write, at Commit or when the writer is
// destroyed.
#include <string>
#include <vector>

#include "base/data/TextWriterBase.h"

class XmlTextWriterLite : public za::TextWriterBase
{
public:
    // An in-memory writer with a 256 KiB buffer.
    XmlTextWriterLite();
    // An empty path gives an in-memory writer; otherwise the file is attached and the buffer
    // created only when that succeeds (IsReady tells).
    explicit XmlTextWriterLite(const za::Path& in_path);
    ~XmlTextWriterLite() override;

    // Copies the other XML writer's pending text here; false when the other writer is not an
    // XmlTextWriterLite.
    bool Append(za::IXmlWriter* in_pOther) override;
    void WriteStartDocument() override;
    void WriteEndDocument() override;
    void WriteStartElement(const char* in_szName, za::XmlElementType in_eType) override;
    void WriteStartElement(const CStdStr<wchar_t>& in_name, za::XmlElementType in_eType) override;
    void WriteEndElement() override;
    void WriteAttributeString(const char* in_szName, const CStdStr<wchar_t>& in_value) override;
    void WriteAttributeString(const CStdStr<wchar_t>& in_name, const CStdStr<wchar_t>& in_value) override;
    // Characters that XML 1.0 cannot hold (controls other than TAB, CR and LF, U+FFFE and
    // U+FFFF) are written as U+FFFD in text, attribute values and CDATA.
    void WriteString(const CStdStr<wchar_t>& in_text) override;
    // "]]>" inside the text is split over two CDATA sections.
    void WriteCData(const CStdStr<wchar_t>& in_text) override;
    void WriteRaw(const CStdStr<wchar_t>& in_text) override;

private:
    enum State
    {
        State_Nothing = 0,
        State_LineDone = 1,
        State_StartTagOpen = 2,
        State_Content = 3,
    };

    void StartElement(const std::string& in_utf8Name);
    void WriteAttribute(const std::string& in_utf8Name, const CStdStr<wchar_t>& in_value);
    void CloseStartTag();

    State m_state = State_Nothing;
    std::vector<std::string> m_openElements;
};
