#pragma once
// Routines the element handlers share: XML errors with their position, object references,
// number texts and the text forms of the reader.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "base/strings/DvGuid.h"
#include "base/strings/ROString.h"
#include "base/strings/StdStr.h"
#include "core/objectmodel/IPropertySet.h"
#include "core/services/PersistResult.h"

namespace za
{
class IXmlWriter;
class XmlReader;
} // namespace za
class IPersistHandler;
class IZorrinDocumentReader;
template <class T> class CSmartPtr;

namespace PersistXml
{
// The object behind what a handler is given; null for null and for anything that is not an
// object. Handlers call it once per element: a cross-cast costs a walk of the class tree.
inline IZObject* ObjectOf(IPersistable* in_pObject)
{
    return in_pObject ? in_pObject->AsObject() : nullptr;
}

// Extra attributes of an object reference: attribute name -> value, both UTF-8, written in byte
// order of the names.
using ReferenceAttributes = std::map<std::string, std::string>;

// A text of the reader (UTF-8) as wide text; null gives the empty text and every ill-formed
// sequence one U+FFFD.
CStdStr<wchar_t> WideFromXml(const char* in_szUtf8);

// The attribute's value as wide text; empty when absent.
CStdStr<wchar_t> WideAttribute(za::XmlReader& in_reader, const char* in_szName);

// The attribute's value as a name: the same name as ROString(WideAttribute(...).c_str()) gives,
// taken straight from the UTF-8 text when it is plain ASCII; the empty name's text when absent.
ROString NameAttribute(za::XmlReader& in_reader, const char* in_szName);

// Keeps {XmlError, current line, current column, message} as the document's load error and
// returns XmlError.
PersistResult ReportXmlError(const CStdStr<wchar_t>& in_message, IZorrinDocumentReader* in_pReader);

// Reads "Name", "ID" (the null GUID when missing or unparsable), "WorkUnitID" (only when present
// and not empty; otherwise io_workUnit keeps its value) and each attribute named by a key of
// io_pExtra (empty when missing) from the current element, then reads once, past a reference
// written as an empty element. XmlError when that read fails, else Ok.
PersistResult ReadObjectReference(CStdStr<wchar_t>& out_name, DV::ZorrinAuthoringAPI::DvGuid& out_guid,
                                  DV::ZorrinAuthoringAPI::DvGuid& io_workUnit, ReferenceAttributes* io_pExtra,
                                  za::XmlReader& in_reader);

// Writes "Name", "ID", "WorkUnitID" (only when not null) and the extra attributes, inside an
// empty element of that name, or on the element the caller started when the name is empty. Ok.
PersistResult WriteObjectReference(const CStdStr<wchar_t>& in_elementName, const CStdStr<wchar_t>& in_name,
                                   const DV::ZorrinAuthoringAPI::DvGuid& in_guid,
                                   const DV::ZorrinAuthoringAPI::DvGuid& in_workUnit,
                                   const ReferenceAttributes* in_pExtra, za::IXmlWriter& in_writer);

// The stored text of a number: "%.15G" with "." whatever the locale (-6, 0.5, 1E-05).
CStdStr<wchar_t> NumberToText(double in_value);

// The number at the start of the text, in the general floating-point notation (an optional "-",
// digits with an optional decimal point and exponent, or inf, infinity, nan, nan(...) in any
// case), whatever the locale; what follows it is ignored. Failed for null, empty text, text that
// starts otherwise (blanks and "+" included) or a value beyond the range of a double.
PersistResult NumberFromText(const char* in_szUtf8, double& out_value);

// Writes an ordinary element holding the text (escaped).
void WriteTextElement(za::IXmlWriter& io_writer, const char* in_szName, const CStdStr<wchar_t>& in_text);

// The text of the element the reader stands on (text and CDATA joined; child elements skipped;
// empty for an empty element); the reader ends past the element. Nullopt when the document
// ends first.
std::optional<std::string> ReadElementText(za::XmlReader& in_reader);

// The handler registered under the name (an element name, UTF-8, or an object's type name);
// null when none or while no registry is published.
IPersistHandler* FindHandler(const char* in_szUtf8Name);
IPersistHandler* FindHandler(const CStdStr<wchar_t>& in_typeName);

// Lets the handler create the object of the element the reader stands on (with the creation
// flags) and load it. The first failure, with out null; else the load's result.
PersistResult CreateAndLoad(IPersistHandler& in_handler, IZorrinDocumentReader* in_pReader, std::uint32_t in_uFlags,
                            CSmartPtr<IPersistable>& out_object);

// Lets the handler registered under the name of the element the reader stands on create and
// load its object, as CreateAndLoad; UnknownElement, with out null, when no handler has the name.
PersistResult LoadElementObject(IZorrinDocumentReader* in_pReader, std::uint32_t in_uFlags,
                                CSmartPtr<IPersistable>& out_object);

// Tells that an object could not be written into the list element (no handler for its type),
// on the error output; the save goes on without it.
void ReportNotSaved(const char* in_szListName, const IPersistable* in_pObject);

// Whether the reader stands on the start of an element of that name (compared exactly).
bool IsElementNamed(za::XmlReader& in_reader, const char* in_szName);

// Reads past the start tag of the list element the reader stands on. False for an empty element
// (start and end tag in one, or no content to read): the reader is then past it and the list is
// done; true with the reader on the list's first content node.
bool EnterList(za::XmlReader& in_reader);
// At the node that ended a list's content (normally its end tag): reads past it. Consumed;
// XmlError, kept as the document's load error, when the document ends first.
PersistResult LeaveList(IZorrinDocumentReader* in_pReader);

// The leading decimal digits as an unsigned 32-bit number; 0 without a digit or beyond
// 4294967295. The rest of the text is ignored.
std::uint32_t LeadingUInt32(const char* in_szUtf8);
} // namespace PersistXml
