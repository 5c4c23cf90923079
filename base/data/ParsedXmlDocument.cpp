#include "base/data/ParsedXmlDocument.h"

#include <algorithm>
#include <cstring>
#include <sys/stat.h>
#include <unordered_map>

#include <libxml/globals.h>
#include <libxml/parser.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlreader.h>

#include "base/data/XmlReaderOptions.h"

namespace za
{
namespace
{
constexpr std::size_t kArenaBlock = 32 * 1024;
// Bytes of a document per attribute at most, in practice: the record is sized once from the
// file instead of growing (and copying) as the parse goes.
constexpr std::size_t kBytesPerAttribute = 48;
const char kNoText[] = "";

// The kept bytes handed to a text reader the way a plain file gives them: as much as asked
// while there is some, so that the reader pushes the same chunks to the parser.
struct ByteCursor
{
    const char* pNext;
    std::size_t uLeft;
};

int ReadCursor(void* in_pContext, char* out_pBuffer, int in_iLength)
{
    auto* pCursor = static_cast<ByteCursor*>(in_pContext);
    const std::size_t uCount = std::min(static_cast<std::size_t>(std::max(in_iLength, 0)), pCursor->uLeft);
    std::memcpy(out_pBuffer, pCursor->pNext, uCount);
    pCursor->pNext += uCount;
    pCursor->uLeft -= uCount;
    return static_cast<int>(uCount);
}

int CloseCursor(void* in_pContext)
{
    delete static_cast<ByteCursor*>(in_pContext);
    return 0;
}

xmlTextReaderPtr ReaderOverBytes(const char* in_pBytes, std::size_t in_uSize, const std::string& in_fileName)
{
    // libxml2 owns the cursor from here: it closes it even when it makes no reader.
    auto* pCursor = new ByteCursor{in_pBytes, in_uSize};
    return xmlReaderForIO(&ReadCursor, &CloseCursor, pCursor, in_fileName.c_str(), nullptr, kXmlReaderOptions);
}

// Keeps this thread's structured error handler aside while another one is installed.
class ErrorHandlerSwap
{
public:
    ErrorHandlerSwap(void* in_pContext, xmlStructuredErrorFunc in_handler)
        : m_savedHandler(xmlStructuredError), m_pSavedContext(xmlStructuredErrorContext)
    {
        xmlSetStructuredErrorFunc(in_pContext, in_handler);
    }
    ~ErrorHandlerSwap() { xmlSetStructuredErrorFunc(m_pSavedContext, m_savedHandler); }
    ErrorHandlerSwap(const ErrorHandlerSwap&) = delete;
    ErrorHandlerSwap& operator=(const ErrorHandlerSwap&) = delete;

private:
    xmlStructuredErrorFunc m_savedHandler;
    void* m_pSavedContext;
};

void IgnoreError(void*, xmlErrorPtr) {}

void StampFromStatus(const struct stat& status, std::uint64_t (&out_stamp)[5])
{
    out_stamp[0] = static_cast<std::uint64_t>(status.st_dev);
    out_stamp[1] = static_cast<std::uint64_t>(status.st_ino);
    out_stamp[2] = static_cast<std::uint64_t>(status.st_size);
    out_stamp[3] = static_cast<std::uint64_t>(status.st_mtim.tv_sec);
    out_stamp[4] = static_cast<std::uint64_t>(status.st_mtim.tv_nsec);
}

bool ReadStamp(const std::string& in_fileName, std::uint64_t (&out_stamp)[5])
{
    struct stat status;
    if (::stat(in_fileName.c_str(), &status) != 0)
        return false;
    StampFromStatus(status, out_stamp);
    return true;
}

// Gives the buffer room for that many bytes at least, keeping those it holds.
void GrowBuffer(FileBytes& io_buffer, std::size_t in_uCapacity)
{
    if (in_uCapacity <= io_buffer.capacity)
        return;
    // Left uninitialised: the read writes every byte that is kept.
    std::unique_ptr<char[]> pData(new char[in_uCapacity]);
    if (io_buffer.size != 0)
        std::memcpy(pData.get(), io_buffer.pData.get(), io_buffer.size);
    io_buffer.pData = std::move(pData);
    io_buffer.capacity = in_uCapacity;
}

// The file's bytes as libxml2's own input layer gives them to a reader of that name (a
// compressed file comes out expanded), in a buffer sized for the file; false when it cannot
// open or read it through.
bool ReadThroughLibxml(const std::string& in_fileName, std::size_t in_uFileSize, FileBytes& out_bytes)
{
    out_bytes.size = 0;
    xmlParserInputBufferPtr pInput = xmlParserInputBufferCreateFilename(in_fileName.c_str(), XML_CHAR_ENCODING_NONE);
    if (pInput == nullptr)
        return false;
    bool bOk = pInput->readcallback != nullptr;
    // One byte more than the file, so that the read that finds the end needs no larger buffer.
    GrowBuffer(out_bytes, in_uFileSize + 1);
    while (bOk)
    {
        if (out_bytes.size == out_bytes.capacity)
            GrowBuffer(out_bytes, out_bytes.capacity * 2);
        const int iWanted = static_cast<int>(std::min<std::size_t>(out_bytes.capacity - out_bytes.size, 1 << 30));
        const int iRead = pInput->readcallback(pInput->context, out_bytes.pData.get() + out_bytes.size, iWanted);
        bOk = iRead >= 0;
        if (iRead <= 0)
            break;
        out_bytes.size += static_cast<std::size_t>(iRead);
    }
    xmlFreeParserInputBuffer(pInput);
    return bOk;
}

bool SameText(const char* in_a, const char* in_b)
{
    return in_a == in_b || std::strcmp(in_a, in_b) == 0;
}
} // namespace

// Texts copied into large blocks that never move: one allocation per block, not per text.
class ParsedXmlDocument::Arena
{
public:
    const char* Copy(const char* in_szText)
    {
        const std::size_t uSize = std::strlen(in_szText) + 1;
        if (uSize > m_uLeft)
            NextBlock(uSize);
        char* pCopy = m_pFree;
        std::memcpy(pCopy, in_szText, uSize);
        m_pFree += uSize;
        m_uLeft -= uSize;
        return pCopy;
    }

    // Starts again at the first block: the texts copied before are no longer read.
    void Reuse()
    {
        m_uNext = 0;
        m_pFree = nullptr;
        m_uLeft = 0;
    }

    std::size_t Size() const { return m_uCapacity; }

private:
    struct Block
    {
        std::unique_ptr<char[]> pBytes;
        std::size_t uSize;
    };

    void NextBlock(std::size_t in_uSize)
    {
        // Blocks kept from an earlier document are used in turn; one too small is passed over.
        while (m_uNext < m_blocks.size() && m_blocks[m_uNext].uSize < in_uSize)
            ++m_uNext;
        if (m_uNext == m_blocks.size())
        {
            const std::size_t uBlock = std::max(in_uSize, kArenaBlock);
            // Left uninitialised: every byte handed out is written first.
            m_blocks.push_back(Block{std::unique_ptr<char[]>(new char[uBlock]), uBlock});
            m_uCapacity += uBlock;
        }
        Block& block = m_blocks[m_uNext++];
        m_pFree = block.pBytes.get();
        m_uLeft = block.uSize;
    }

    std::vector<Block> m_blocks;
    // The block after the one texts are copied into.
    std::size_t m_uNext = 0;
    char* m_pFree = nullptr;
    std::size_t m_uLeft = 0;
    std::size_t m_uCapacity = 0;
};

struct ParsedXmlDocument::Error
{
    std::size_t read;
    int domain;
    int code;
    int level;
    int line;
    int int1;
    int int2;
    // Null texts stay null: a handler may tell them from empty ones.
    const char* message;
    const char* file;
    const char* str1;
    const char* str2;
    const char* str3;
};

// Runs the text reader over the bytes and fills the document, one raw read at a time.
class ParsedXmlDocument::Recorder
{
public:
    explicit Recorder(ParsedXmlDocument& io_document) : m_document(io_document) {}

    static void OnError(void* in_pContext, xmlErrorPtr in_pError)
    {
        if (in_pContext == nullptr || in_pError == nullptr)
            return;
        auto* pRecorder = static_cast<Recorder*>(in_pContext);
        pRecorder->m_document.m_errors.push_back(Error{pRecorder->m_uRead, in_pError->domain, in_pError->code,
                                                       static_cast<int>(in_pError->level), in_pError->line,
                                                       in_pError->int1, in_pError->int2, pRecorder->Text(in_pError->message),
                                                       pRecorder->Text(in_pError->file), pRecorder->Text(in_pError->str1),
                                                       pRecorder->Text(in_pError->str2), pRecorder->Text(in_pError->str3)});
    }

    void SetRead(std::size_t in_uRead) { m_uRead = in_uRead; }

    void Record(xmlTextReaderPtr in_pReader, int in_iResult)
    {
        ParsedXmlDocument& document = m_document;
        Node node;
        node.readResult = static_cast<std::int8_t>(in_iResult);
        node.type = static_cast<std::int8_t>(xmlTextReaderNodeType(in_pReader));
        node.bEmpty = xmlTextReaderIsEmptyElement(in_pReader) == 1;
        node.bErrors = false;
        node.localName = Name(xmlTextReaderConstLocalName(in_pReader));
        node.value = Text(xmlTextReaderConstValue(in_pReader));
        if (node.value == nullptr)
            node.value = kNoText;
        node.line = xmlTextReaderGetParserLineNumber(in_pReader);
        node.column = xmlTextReaderGetParserColumnNumber(in_pReader);
        // An end element stands on the element node its start stood on: it has the same
        // attributes, recorded once.
        if (node.type == XML_READER_TYPE_END_ELEMENT && !m_openElements.empty() &&
            m_openElements.back().pNode == xmlTextReaderCurrentNode(in_pReader) &&
            m_openElements.back().szName == node.localName)
        {
            node.firstAttribute = m_openElements.back().firstAttribute;
            node.attributeCount = m_openElements.back().attributeCount;
            m_openElements.pop_back();
            document.m_nodes.push_back(node);
            return;
        }
        node.firstAttribute = static_cast<std::uint32_t>(document.m_attributes.size());
        // Only what an unprefixed name finds: an attribute outside any namespace or in one
        // without prefix. Namespace declarations and prefixed names are asked of a live reader.
        bool bMoved = false;
        while (xmlTextReaderMoveToNextAttribute(in_pReader) == 1)
        {
            bMoved = true;
            const xmlNodePtr pCurrent = xmlTextReaderCurrentNode(in_pReader);
            if (pCurrent == nullptr || pCurrent->type != XML_ATTRIBUTE_NODE)
                continue;
            const auto* pAttribute = reinterpret_cast<const xmlAttr*>(pCurrent);
            if (pAttribute->ns != nullptr && pAttribute->ns->prefix != nullptr)
                continue;
            const char* szValue = Text(xmlTextReaderConstValue(in_pReader));
            const char* szName = Name(pAttribute->name);
            document.m_attributes.push_back(
                Attribute{szName, szValue ? szValue : kNoText, KeyOf(szName, std::strlen(szName))});
        }
        if (bMoved)
            xmlTextReaderMoveToElement(in_pReader);
        node.attributeCount = static_cast<std::uint32_t>(document.m_attributes.size()) - node.firstAttribute;
        if (node.type == XML_READER_TYPE_ELEMENT && !node.bEmpty)
            m_openElements.push_back(
                OpenElement{xmlTextReaderCurrentNode(in_pReader), node.localName, node.firstAttribute, node.attributeCount});
        document.m_nodes.push_back(node);
    }

private:
    const char* Text(const char* in_szText) { return in_szText ? m_document.m_pArena->Copy(in_szText) : nullptr; }
    const char* Text(const xmlChar* in_pText) { return Text(reinterpret_cast<const char*>(in_pText)); }

    // Names come from the reader's dictionary, one address per distinct name: each is copied
    // once.
    const char* Name(const xmlChar* in_pName)
    {
        if (in_pName == nullptr)
            return kNoText;
        auto [it, bNew] = m_names.try_emplace(in_pName, nullptr);
        if (bNew)
            it->second = Text(in_pName);
        return it->second;
    }

    struct OpenElement
    {
        const void* pNode;
        const char* szName;
        std::uint32_t firstAttribute;
        std::uint32_t attributeCount;
    };

    ParsedXmlDocument& m_document;
    std::size_t m_uRead = 0;
    std::unordered_map<const xmlChar*, const char*> m_names;
    // The elements started and not ended, innermost last.
    std::vector<OpenElement> m_openElements;
};

ParsedXmlDocument::ParsedXmlDocument() : m_pArena(std::make_unique<Arena>()) {}

ParsedXmlDocument::~ParsedXmlDocument() = default;

std::unique_ptr<ParsedXmlDocument> ParsedXmlDocument::FromFile(const std::string& in_fileName,
                                                               std::unique_ptr<ParsedXmlDocument> in_pSpent)
{
    if (in_fileName.empty())
        return nullptr;
    std::unique_ptr<ParsedXmlDocument> pDocument = std::move(in_pSpent);
    if (pDocument)
        pDocument->Forget();
    else
        pDocument.reset(new ParsedXmlDocument());
    ParsedXmlDocument& document = *pDocument;
    document.m_fileName = in_fileName;
    Recorder recorder(document);
    const ErrorHandlerSwap errors(&recorder, &Recorder::OnError);
    if (!ReadStamp(in_fileName, document.m_stamp) ||
        !ReadThroughLibxml(in_fileName, static_cast<std::size_t>(document.m_stamp[2]), document.m_bytes))
        return nullptr;
    // Each markup starts with '<' and is a node, with at most one text node before it; the
    // reads past the end add two.
    const char* const pBytes = document.m_bytes.pData.get();
    const std::size_t uSize = document.m_bytes.size;
    const auto markups = static_cast<std::size_t>(std::count(pBytes, pBytes + uSize, '<'));
    document.m_nodes.reserve(2 * markups + 4);
    document.m_attributes.reserve(uSize / kBytesPerAttribute + 4);
    xmlTextReaderPtr pReader = ReaderOverBytes(pBytes, uSize, in_fileName);
    if (pReader == nullptr)
        return nullptr;
    recorder.Record(pReader, 1);
    for (;;)
    {
        recorder.SetRead(document.m_nodes.size());
        const int iResult = xmlTextReaderRead(pReader);
        recorder.Record(pReader, iResult);
        if (iResult != 1)
            break;
    }
    // One read past the end shows whether more reads would change anything.
    const std::size_t uErrors = document.m_errors.size();
    recorder.SetRead(document.m_nodes.size());
    recorder.Record(pReader, xmlTextReaderRead(pReader));
    xmlFreeTextReader(pReader);
    for (const Error& error : document.m_errors)
        if (error.read < document.m_nodes.size())
            document.m_nodes[error.read].bErrors = true;

    const Node& last = document.m_nodes.back();
    const Node& before = document.m_nodes[document.m_nodes.size() - 2];
    bool bSteady = document.m_errors.size() == uErrors && last.readResult == before.readResult &&
                   last.type == before.type && last.bEmpty == before.bEmpty && last.line == before.line &&
                   last.column == before.column && SameText(last.localName, before.localName) &&
                   SameText(last.value, before.value) && last.attributeCount == before.attributeCount;
    for (std::uint32_t i = 0; bSteady && i < last.attributeCount; ++i)
    {
        const Attribute& a = document.m_attributes[last.firstAttribute + i];
        const Attribute& b = document.m_attributes[before.firstAttribute + i];
        bSteady = SameText(a.name, b.name) && SameText(a.value, b.value);
    }
    document.m_bSteadyEnd = bSteady;
    return pDocument;
}

void ParsedXmlDocument::Forget()
{
    m_fileName.clear();
    m_bytes.size = 0;
    m_nodes.clear();
    m_attributes.clear();
    m_errors.clear();
    m_pArena->Reuse();
    m_bSteadyEnd = false;
    std::fill(std::begin(m_stamp), std::end(m_stamp), 0);
}

std::size_t ParsedXmlDocument::MemoryUse() const
{
    return sizeof(*this) + m_bytes.capacity + m_nodes.capacity() * sizeof(Node) +
           m_attributes.capacity() * sizeof(Attribute) + m_errors.capacity() * sizeof(Error) + m_pArena->Size();
}

void ParsedXmlDocument::PrepareThreads()
{
    xmlInitParser();
}

bool ParsedXmlDocument::IsUnchangedOnDisk() const
{
    std::uint64_t stamp[5] = {};
    return ReadStamp(m_fileName, stamp) && std::equal(std::begin(stamp), std::end(stamp), std::begin(m_stamp));
}

bool ParsedXmlDocument::IsUnchangedSince(const struct stat& in_status) const
{
    std::uint64_t stamp[5] = {};
    StampFromStatus(in_status, stamp);
    return std::equal(std::begin(stamp), std::end(stamp), std::begin(m_stamp));
}

void ParsedXmlDocument::ReportErrors(std::size_t in_read) const
{
    auto it = std::lower_bound(m_errors.begin(), m_errors.end(), in_read,
                               [](const Error& in_error, std::size_t in_uRead) { return in_error.read < in_uRead; });
    for (; it != m_errors.end() && it->read == in_read; ++it)
    {
        // The parser context and node of the original are gone: the copy names neither.
        xmlError error{};
        error.domain = it->domain;
        error.code = it->code;
        error.message = const_cast<char*>(it->message);
        error.level = static_cast<xmlErrorLevel>(it->level);
        error.file = const_cast<char*>(it->file);
        error.line = it->line;
        error.str1 = const_cast<char*>(it->str1);
        error.str2 = const_cast<char*>(it->str2);
        error.str3 = const_cast<char*>(it->str3);
        error.int1 = it->int1;
        error.int2 = it->int2;
        xmlCopyError(&error, &xmlLastError);
        if (xmlStructuredErrorFunc handler = xmlStructuredError)
            handler(xmlStructuredErrorContext, &error);
    }
}

bool ParsedXmlDocument::NeedsLiveErrorReports() const
{
    return !m_errors.empty() && xmlStructuredError == nullptr;
}

_xmlTextReader* ParsedXmlDocument::OpenLiveReader(std::size_t in_reads) const
{
    const ErrorHandlerSwap quiet(nullptr, &IgnoreError);
    xmlTextReaderPtr pReader = ReaderOverBytes(m_bytes.pData.get(), m_bytes.size, m_fileName);
    for (std::size_t i = 0; pReader && i < in_reads; ++i)
        xmlTextReaderRead(pReader);
    return pReader;
}
} // namespace za
