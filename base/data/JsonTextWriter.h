#pragma once
// Writes JSON text through the XML writer interface, so one sequence of writer calls can give
// either format: elements become members or list items, attributes and text become string
// members. Output, block writing, hashing and the safe file rewrite are those of the XML writer.
#include <vector>

#include "base/data/TextWriterBase.h"

namespace za
{
class JsonTextWriter : public TextWriterBase
{
public:
    JsonTextWriter();
    // As XmlTextWriterLite: an empty path gives an in-memory writer; a file that cannot be
    // created leaves the writer not ready.
    explicit JsonTextWriter(const Path& in_path);
    ~JsonTextWriter() override;

    // Copies the pending text of another JsonTextWriter or XmlTextWriterLite; false for any
    // other writer.
    bool Append(IXmlWriter* in_pOther) override;
    void WriteStartDocument() override;
    void WriteEndDocument() override;
    void WriteStartElement(const char* in_szName, XmlElementType in_eType) override;
    void WriteStartElement(const CStdStr<wchar_t>& in_name, XmlElementType in_eType) override;
    void WriteEndElement() override;
    void WriteAttributeString(const char* in_szName, const CStdStr<wchar_t>& in_value) override;
    void WriteAttributeString(const CStdStr<wchar_t>& in_name, const CStdStr<wchar_t>& in_value) override;
    // Written as a JSON string; every control character and quote is escaped, so the output
    // stays valid JSON whatever the text holds.
    void WriteString(const CStdStr<wchar_t>& in_text) override;
    void WriteCData(const CStdStr<wchar_t>& in_text) override;
    // Written as given, without quotes or escaping.
    void WriteRaw(const CStdStr<wchar_t>& in_text) override;

private:
    enum State
    {
        State_Nothing = 0,
        State_DocumentStarted = 1,
        State_ElementStarted = 2,
        State_ValueDone = 3,
    };

    struct OpenElement
    {
        XmlElementType type;
        bool opened;
    };

    void Indent();

    State m_state = State_Nothing;
    int32_t m_indent = 0;
    std::vector<OpenElement> m_openElements;
};
} // namespace za
