#pragma once
// The forward-only XML reader over libxml2's text reader. Documents are parsed with network
// access off and without loading DTDs or substituting external entities: files come from other
// people's machines.
#include <memory>
#include <string>

#include "base/data/IXmlReader.h"
#include "base/fs/Path.h"

struct _xmlTextReader;

namespace za
{
class XmlReader : public IXmlReader
{
public:
    enum XmlSource : int
    {
        XmlSource_File = 0,   // the text is a file path
        XmlSource_Text = 1,   // any other value: the text is the document
    };

    // A NUL-terminated UTF-8 document with the function that releases it.
    using OwnedText = std::unique_ptr<const char, void (*)(const char*)>;

    // A file name as XmlFileNameFromPath gives it, read without translating it again.
    struct NativeFileName
    {
        std::string name;
    };

    XmlReader(const CStdStr<wchar_t>& in_text, XmlSource in_eSource);
    XmlReader(const char* in_szUtf8, XmlSource in_eSource);
    explicit XmlReader(const Path& in_path);
    explicit XmlReader(OwnedText in_text);
    explicit XmlReader(const NativeFileName& in_file);
    ~XmlReader() override;

    XmlReader(const XmlReader&) = delete;
    XmlReader& operator=(const XmlReader&) = delete;

    int GetNodeType() override;
    bool IsEmptyElement() override;
    bool IsEof() override;
    int GetLineNumber() override;
    int GetColumnNumber() override;
    int MoveToContent() override;
    bool Read() override;
    int Skip() override;
    const char* GetLocalNameUtf8() override;
    const char* GetValueUtf8() override;
    bool GetAttributeUtf8(const char* in_szName, const char*& out_szValue) override;
    XmlOwnedText ReadInnerXmlUtf8() override;
    XmlOwnedText ReadOuterXmlUtf8() override;
    std::optional<const char*> ReadElementTextUtf8() override;
    void EndElementText(const char* in_szText) override;

    CStdStr<wchar_t> GetLocalName() override;
    CStdStr<wchar_t> GetValue() override;
    CStdStr<wchar_t> ReadElementString() override;
    int ReadInnerXml(CStdStr<wchar_t>& out_text) override;
    int ReadOuterXml(CStdStr<wchar_t>& out_text) override;
    bool GetAttribute(const CStdStr<wchar_t>& in_name, CStdStr<wchar_t>& out_value) override;
    CStdStr<wchar_t> GetAttribute(const CStdStr<wchar_t>& in_name) override;

private:
    void OpenFile(const wchar_t* in_szPath);
    void OpenNativeFile(const std::string& in_fileName);
    void OpenMemory();
    // Reads the next node, passing over significant white space; false at the end.
    bool ReadNode();
    void MoveToElementIfAttribute();
    // Moves from an attribute back to its element (the node type is asked again afterwards).
    void MoveToElement();
    bool FindAttribute(const char* in_szName, const char*& out_szValue);

    // A node type that is not known yet: asked of the parser on first use.
    static constexpr int kNodeTypeUnknown = -2;

    _xmlTextReader* m_pReader = nullptr;
    OwnedText m_ownedText;
    bool m_bEof = true;
    // The type of the node the reader stands on, kept because asking the parser for it walks up
    // the tree for white space; kNodeTypeUnknown after any move that did not learn it.
    int m_iNodeType = kNodeTypeUnknown;
};
} // namespace za
