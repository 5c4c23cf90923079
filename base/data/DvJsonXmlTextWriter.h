#pragma once
// Builds a DvJsonBase from writer calls instead of writing text: object elements become maps,
// list elements arrays, text a UTF-8 text value. Completed outermost elements go into the
// caller's target, which must outlive the writer.
#include <deque>
#include <string>

#include "base/data/DvJsonBase.h"
#include "base/data/IXmlWriter.h"

class DvJsonXmlTextWriter : public za::IXmlWriter
{
public:
    explicit DvJsonXmlTextWriter(DvJsonBase& io_target);
    // Same target; deep copy of the open elements.
    DvJsonXmlTextWriter(const DvJsonXmlTextWriter& in_other);
    // Same target; takes over the other's open elements.
    DvJsonXmlTextWriter(DvJsonXmlTextWriter&& io_other) noexcept;
    // Elements still open are discarded; the target keeps what was attached.
    ~DvJsonXmlTextWriter() override;

    bool IsReady() const override;
    za::XmlWriteReady GetReadyState() const override;
    // Copies nothing: always false.
    bool Append(za::IXmlWriter* in_pOther) override;
    za::XmlWriteState GetWriteState() const override;
    void WriteStartDocument() override;
    void WriteEndDocument() override;
    void WriteStartElement(const char* in_szName, za::XmlElementType in_eType) override;
    void WriteStartElement(const CStdStr<wchar_t>& in_name, za::XmlElementType in_eType) override;
    // Attaches the innermost element to its parent (or the target): appended to an array,
    // inserted into a map unless the key is taken, discarded otherwise.
    void WriteEndElement() override;
    void WriteAttributeString(const char* in_szName, const CStdStr<wchar_t>& in_value) override;
    void WriteAttributeString(const CStdStr<wchar_t>& in_name, const CStdStr<wchar_t>& in_value) override;
    // The innermost element becomes this text (type 12); ignored with no open element. An
    // unpaired surrogate becomes U+FFFD rather than failing the call.
    void WriteString(const CStdStr<wchar_t>& in_text) override;
    void WriteCData(const CStdStr<wchar_t>& in_text) override;
    void WriteRaw(const CStdStr<wchar_t>& in_text) override;

private:
    struct OpenElement
    {
        std::wstring name;
        DvJsonBase value;
    };

    DvJsonBase& m_target;
    std::deque<OpenElement> m_openElements;
};
