#pragma once
// The forward-only XML reader over libxml2's text reader. Documents are parsed with network
// access off and without loading DTDs or substituting external entities: files come from other
// people's machines. A document parsed ahead (ParsedXmlDocument) is read back with the same
// answers, parser positions and errors as reading the file live.
#include <cstddef>
#include <memory>
#include <string>

#include "base/data/IXmlReader.h"
#include "base/fs/Path.h"

struct _xmlTextReader;

namespace za
{
class ParsedXmlDocument;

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
    // Reads the document parsed ahead; null reads as a file that could not be opened.
    explicit XmlReader(std::unique_ptr<ParsedXmlDocument> in_pDocument);
    ~XmlReader() override;

    // Ends the reading and hands back the document parsed ahead that the reader read, so that
    // the caller chooses where its memory is freed; null for a reader of anything else, or none.
    static std::unique_ptr<ParsedXmlDocument> Finish(std::unique_ptr<XmlReader> in_pReader);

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
    bool HasReader() const { return m_pReader != nullptr || m_bReplaying; }
    // Reads the next node, passing over significant white space; false at the end.
    bool ReadNode();
    // One read of libxml2's reader (or the record of it): 1 a node, 0 the end, -1 an error.
    int RawRead();
    // Moves the replay to the next read, below LastRead, reporting its errors; what the read
    // returned, and the type of its node in out_type.
    int NextRecordedRead(int& out_type);
    // RawRead, and on a node (1) its type in out_type.
    int NextRead(int& out_type);
    // Leaves the record for a live reader over the document's bytes, at the same read.
    void GoLive();
    void MoveToElementIfAttribute();
    // Moves from an attribute back to its element (the node type is asked again afterwards).
    void MoveToElement();
    // The type of the node read last, asked of the parser or the record.
    int CurrentNodeType();
    bool FindAttribute(const char* in_szName, const char*& out_szValue);

    // A node type that is not known yet: asked of the parser on first use.
    static constexpr int kNodeTypeUnknown = -2;

    // A live reader made from it (GoLive) reads its bytes: freed after the reader.
    std::unique_ptr<ParsedXmlDocument> m_pParsed;
    _xmlTextReader* m_pReader = nullptr;
    OwnedText m_ownedText;
    // True while answers come from m_pParsed's record; m_uRead is the raw read it stands on.
    bool m_bReplaying = false;
    std::size_t m_uRead = 0;
    bool m_bEof = true;
    // The type of the node the reader stands on, kept because asking the parser for it walks up
    // the tree for white space; kNodeTypeUnknown after any move that did not learn it.
    int m_iNodeType = kNodeTypeUnknown;
};
} // namespace za
