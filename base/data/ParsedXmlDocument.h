#pragma once
// A document parsed before it is read: libxml2's text reader runs over the file once, on any
// thread, and what each of its raw reads left behind is kept (the node, the parser's line and
// column, how the stream ended, the errors raised) so that XmlReader can give the same answers
// later without parsing again. The file's bytes are kept too: the rare questions the record
// cannot answer are put to a text reader run over them again.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

struct _xmlTextReader;
struct stat;

namespace za
{
// A file's bytes, in a buffer that a read fills without its being cleared first.
struct FileBytes
{
    std::unique_ptr<char[]> pData;
    std::size_t size = 0;
    std::size_t capacity = 0;
};

class ParsedXmlDocument
{
public:
    // What the reader stood on after one raw read; entry 0 is the state before the first read.
    struct Node
    {
        const char* localName;   // never null
        const char* value;       // never null
        std::int32_t line;
        std::int32_t column;
        std::uint32_t firstAttribute;
        std::uint32_t attributeCount;
        std::int8_t readResult;  // what the read returned: 1 a node, 0 the end, -1 an error
        std::int8_t type;
        bool bEmpty;
        bool bErrors;            // the read raised errors, for ReportErrors
    };

    // An attribute name as the record looks it up: its length and its first eight bytes.
    struct AttributeKey
    {
        std::size_t length;
        std::uint64_t prefix;
    };

    ~ParsedXmlDocument();
    ParsedXmlDocument(const ParsedXmlDocument&) = delete;
    ParsedXmlDocument& operator=(const ParsedXmlDocument&) = delete;

    // Reads the file (a name as XmlFileNameFromPath gives it, opened the way XmlReader opens
    // it) and parses it. Null when the file cannot be opened or read through, or libxml2 makes
    // no reader: the caller reads it live and meets the same failure there. Errors the parse
    // raises are kept for ReportErrors, never reported on this thread. A spent document, no
    // longer read by anyone, lends its memory to the new one (which may be that same object):
    // memory already touched costs no page faults.
    static std::unique_ptr<ParsedXmlDocument> FromFile(const std::string& in_fileName,
                                                       std::unique_ptr<ParsedXmlDocument> in_pSpent = nullptr);

    // The bytes the document holds, about.
    std::size_t MemoryUse() const;
    // The name the file was read by.
    const std::string& FileName() const { return m_fileName; }
    // Makes libxml2 ready for parses on several threads: call it on the main thread before
    // FromFile runs on others.
    static void PrepareThreads();

    // True while the file has the identity, size and modification time it had when it was
    // read; false when it cannot be looked at.
    bool IsUnchangedOnDisk() const;
    // The same against a status the caller has just read (by stat, or by lstat of a name that
    // is no link).
    bool IsUnchangedSince(const struct stat& in_status) const;

    // The last entry that Node may be asked for.
    std::size_t LastRead() const { return m_nodes.size() - 1; }
    const Node& NodeAt(std::size_t in_read) const { return m_nodes[in_read]; }
    // True when a read past LastRead would leave the reader as LastRead did.
    bool EndsSteady() const { return m_bSteadyEnd; }

    // The value of the node's attribute of that name (its key from MakeAttributeKey), as
    // xmlTextReaderMoveToAttribute finds a name without prefix; null when the node has none.
    const char* FindAttribute(const Node& in_node, const char* in_szName, const AttributeKey& in_key) const
    {
        const Attribute* pBegin = m_attributes.data() + in_node.firstAttribute;
        for (const Attribute* p = pBegin; p != pBegin + in_node.attributeCount; ++p)
            if (p->key.prefix == in_key.prefix && p->key.length == in_key.length &&
                (in_key.length <= sizeof(in_key.prefix) ||
                 std::memcmp(p->name + sizeof(in_key.prefix), in_szName + sizeof(in_key.prefix),
                             in_key.length - sizeof(in_key.prefix)) == 0))
                return p->value;
        return nullptr;
    }
    // The key of a name; false for null and for names libxml2 looks up through namespaces
    // ("p:name", "xmlns"), which the record does not keep.
    static bool MakeAttributeKey(const char* in_szName, AttributeKey& out_key)
    {
        if (in_szName == nullptr)
            return false;
        // libxml2 splits a name at its first colon unless the name starts with one.
        const char* p = in_szName;
        if (*p == ':')
            p += std::strlen(p);
        for (; *p != '\0'; ++p)
            if (*p == ':')
                return false;
        out_key = KeyOf(in_szName, static_cast<std::size_t>(p - in_szName));
        return !(out_key.length == 5 && std::memcmp(in_szName, "xmlns", 5) == 0);
    }

    // Hands the errors that raw read raised (0: the opening) to this thread's structured error
    // handler, as the live reader would have; only called for a read whose Node has bErrors.
    void ReportErrors(std::size_t in_read) const;
    // True when the parse raised errors and this thread has no structured error handler to
    // hand them to (libxml2 would then have printed them itself).
    bool NeedsLiveErrorReports() const;

    // A text reader over the kept bytes after in_reads raw reads, the errors on the way not
    // reported again; null when libxml2 makes none. The caller frees it before this document.
    _xmlTextReader* OpenLiveReader(std::size_t in_reads) const;

private:
    struct Attribute
    {
        const char* name;
        const char* value;
        AttributeKey key;
    };

    static AttributeKey KeyOf(const char* in_szName, std::size_t in_length)
    {
        // Shifted in rather than copied: a short name costs no call to memcpy.
        AttributeKey key{in_length, 0};
        const std::size_t count = in_length < sizeof(key.prefix) ? in_length : sizeof(key.prefix);
        for (std::size_t i = 0; i < count; ++i)
            key.prefix |= static_cast<std::uint64_t>(static_cast<unsigned char>(in_szName[i])) << (8 * i);
        return key;
    }
    struct Error;
    class Arena;
    class Recorder;

    ParsedXmlDocument();
    // Drops what was recorded, keeping the memory for the next record.
    void Forget();

    std::string m_fileName;
    FileBytes m_bytes;
    std::vector<Node> m_nodes;
    std::vector<Attribute> m_attributes;
    std::vector<Error> m_errors;
    std::unique_ptr<Arena> m_pArena;
    bool m_bSteadyEnd = false;
    // The file as it was read: device, inode, size, modification seconds and nanoseconds.
    std::uint64_t m_stamp[5] = {};
};
} // namespace za
