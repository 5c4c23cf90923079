#include "persist/document/ValidationCache.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "base/data/XmlReader.h"
#include "base/data/XmlTextWriterLite.h"
#include "base/fs/NativePath.h"
#include "base/strings/AsciiCase.h"
#include "base/strings/NumberText.h"
#include "core/services/ServiceLibraries.h"

namespace
{
constexpr const char* kCacheVersion = "1";
constexpr const char* kValidatedSchemaVersion = "97";

// Leading decimal digits up to the first other character; 0 without a digit or above 32 bits.
std::uint32_t LeadingUInt32(const char* in_szText)
{
    std::uint64_t value = 0;
    const char* p = in_szText;
    for (; *p >= '0' && *p <= '9'; ++p)
    {
        value = value * 10 + static_cast<std::uint64_t>(*p - '0');
        if (value > 0xFFFFFFFFu)
            return 0;
    }
    return p == in_szText ? 0 : static_cast<std::uint32_t>(value);
}

// Whether the text is the one a save writes for the value.
bool IsNumberText(const std::string& in_text, std::uint32_t in_uValue)
{
    return std::to_string(in_uValue) == in_text;
}

const char* Attribute(za::XmlReader& in_reader, const char* in_szName)
{
    const char* szValue = nullptr;
    return in_reader.GetAttributeUtf8(in_szName, szValue) && szValue ? szValue : "";
}

CStdStr<wchar_t> UInt32Text(std::uint32_t in_uValue)
{
    CStdStr<wchar_t> text;
    StringHelp::UInt32ToString(in_uValue, text);
    return text;
}

void ReportSaveFailure(const za::Path& in_file)
{
    std::string native;
    za::NativePath::ToNativeText(in_file.c_str(), native);
    std::fprintf(stderr, "validation cache: %s could not be written\n", native.c_str());
}
} // namespace

bool ValidationCache::PathOrder::operator()(const za::Path& in_left, const za::Path& in_right) const
{
    const wchar_t* pLeft = in_left.c_str();
    const wchar_t* pRight = in_right.c_str();
    for (;; ++pLeft, ++pRight)
    {
        const std::uint32_t left = static_cast<std::uint16_t>(za::AsciiLower(*pLeft));
        const std::uint32_t right = static_cast<std::uint16_t>(za::AsciiLower(*pRight));
        if (left != right)
            return left > right;
        if (left == 0)
            return false;
    }
}

void ValidationCache::Destroy()
{
    delete this;
}

bool ValidationCache::IsValidated(const za::Path& in_document)
{
    auto found = m_entries.find(in_document);
    return found != m_entries.end() && found->second == in_document.GetLastWriteTime();
}

void ValidationCache::SetValidated(const za::Path& in_document)
{
    const std::int64_t time = in_document.GetLastWriteTime();
    const auto [it, bAdded] = m_entries.emplace(in_document, time);
    if (!bAdded && it->second == time)
        return;
    it->second = time;
    m_bChanged = true;
}

void ValidationCache::Load(const za::Path& in_cacheFile)
{
    m_entries.clear();
    m_cacheFile = in_cacheFile;
    // Until the file has been read whole, a save writes it as today.
    m_bChanged = true;
    if (!in_cacheFile.Exists())
        return;
    za::XmlReader reader(in_cacheFile);
    if (reader.MoveToContent() != za::XmlNode_Element ||
        std::strcmp(reader.GetLocalNameUtf8(), "ValidationCache") != 0 ||
        std::strcmp(Attribute(reader, "Version"), kCacheVersion) != 0 ||
        std::strcmp(Attribute(reader, "SchemaVersion"), kValidatedSchemaVersion) != 0)
        return;
    if (reader.IsEmptyElement())
    {
        m_bChanged = false;
        return;
    }
    if (!reader.Read())
        return;
    // Whether every item read back exactly as a save writes it.
    bool bAsWritten = true;
    while (reader.GetNodeType() == za::XmlNode_Element)
    {
        if (std::strcmp(reader.GetLocalNameUtf8(), "ValidationCacheItem") != 0)
        {
            bAsWritten = false;
            break;
        }
        const std::string file = Attribute(reader, "File");
        if (!file.empty())
        {
            const std::string lowText = Attribute(reader, "DateLow");
            const std::string highText = Attribute(reader, "DateHigh");
            const std::uint32_t low = LeadingUInt32(lowText.c_str());
            const std::uint32_t high = LeadingUInt32(highText.c_str());
            // An earlier item for the same path stays.
            const bool bAdded =
                m_entries
                    .emplace(za::Path(CStdStr<wchar_t>(file)),
                             static_cast<std::int64_t>(static_cast<std::uint64_t>(high) << 32 | low))
                    .second;
            bAsWritten = bAsWritten && bAdded && IsNumberText(lowText, low) && IsNumberText(highText, high);
        }
        else
        {
            bAsWritten = false;
        }
        if (!reader.Read())
        {
            bAsWritten = false;
            break;
        }
    }
    m_bChanged = !bAsWritten || reader.GetNodeType() != za::XmlNode_EndElement;
}

void ValidationCache::Save()
{
    if (m_cacheFile.IsEmpty() || !m_bChanged)
        return;
    XmlTextWriterLite writer(m_cacheFile);
    if (!writer.IsReady())
    {
        ReportSaveFailure(m_cacheFile);
        return;
    }
    writer.WriteStartDocument();
    writer.WriteStartElement("ValidationCache", za::XmlElementType_Members);
    writer.WriteAttributeString("Version", L"1");
    writer.WriteAttributeString("SchemaVersion", L"97");
    for (const auto& [path, time] : m_entries)
    {
        const std::uint64_t bits = static_cast<std::uint64_t>(time);
        writer.WriteStartElement("ValidationCacheItem", za::XmlElementType_Members);
        writer.WriteAttributeString("File", path.GetFullPath());
        writer.WriteAttributeString("DateLow", UInt32Text(static_cast<std::uint32_t>(bits)));
        writer.WriteAttributeString("DateHigh", UInt32Text(static_cast<std::uint32_t>(bits >> 32)));
        writer.WriteEndElement();
    }
    writer.WriteEndElement();
    writer.WriteEndDocument();
    if (writer.Commit())
        m_bChanged = false;
    else
        ReportSaveFailure(m_cacheFile);
}

// The export the service registry calls for service 137.
extern "C" CreateServiceFunction CreateValidationCache;

extern "C" IServiceBase* CreateValidationCache()
{
    return new (std::nothrow) ValidationCache();
}
