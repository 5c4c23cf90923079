#pragma once
// The identity of a plug-in as plug-in elements store it: one unsigned 32-bit value made of the
// plug-in id (bits 16-31), the company id (bits 4-15) and the plug-in type (bits 0-3), written
// as the decimal attributes "PluginID", "CompanyID" and, for some kinds, "PluginType", beside
// the plug-in's name in "PluginName".
#include <cstdint>
#include <optional>

#include "base/strings/StdStr.h"
#include "core/services/PersistResult.h"

namespace za
{
class IXmlWriter;
class XmlReader;
} // namespace za
class IZorrinDocumentReader;

namespace PluginIdentity
{
// The value that stands for "no plug-in".
inline constexpr std::uint32_t kNone = 0xFFFFFFFFu;

// How an element gives the type bits.
struct TypeRule
{
    // Read from "PluginType" (absent or unreadable: 3) and written back; else fixed and unwritten.
    bool bFromAttribute = false;
    std::uint32_t uFixedType = 0;
};

// The leading run of decimal digits (what follows is ignored); nullopt for a null text, no
// leading digit (a sign or a blank included) or a value above 4294967295.
std::optional<std::uint32_t> ParseStrictUInt32(const char* in_szUtf8);

// (plug-in id << 16) + (company id << 4) + type, wrapping at 2^32: nothing is masked, so values
// out of their field's range run into the next field, as documents have always been read.
std::uint32_t Compose(std::uint32_t in_pluginId, std::uint32_t in_companyId, std::uint32_t in_type);

// What the reader's current element says.
struct Read
{
    std::uint32_t identity = kNone;
    CStdStr<wchar_t> pluginName;
};

// Reads "CompanyID", then "PluginID", the type and "PluginName". When an id cannot be read:
// with in_bLenient the identity is kNone and reading goes on (Ok); otherwise the failure is
// reported with the plug-in name as the message and XmlError returned ("PluginID" is not read
// once "CompanyID" failed).
PersistResult ReadAttributes(IZorrinDocumentReader* in_pReader, const TypeRule& in_rule, bool in_bLenient,
                             Read& out_read);

// Writes "PluginName", "CompanyID", "PluginID" and, when the rule reads it, "PluginType".
void WriteAttributes(za::IXmlWriter& io_writer, std::uint32_t in_identity, const CStdStr<wchar_t>& in_pluginName,
                     const TypeRule& in_rule);
} // namespace PluginIdentity
