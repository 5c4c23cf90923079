#pragma once
// Conversions between the system's JSON value (DvJsonBase) and RapidJSON documents, JSON
// text output, and reading and schema-validating JSON files. Only RapidJSON's declarations
// are included: a unit that builds or reads RapidJSON values includes <rapidjson/document.h>
// (and <rapidjson/schema.h> to validate) itself.
#include <string>

#include <rapidjson/fwd.h>

#include "base/data/DvError.h"
#include "base/data/DvJsonBase.h"

namespace za
{
class JsonHelpers
{
public:
    using Value = rapidjson::Value;
    using Document = rapidjson::Document;
    using Allocator = rapidjson::MemoryPoolAllocator<rapidjson::CrtAllocator>;
    using Validator = rapidjson::SchemaValidator;
    using Map = DvJsonBase::MapType;

    // Fills the target from a RapidJSON value. A map target keeps its entries and an array
    // target its elements (new ones are added). False when a scalar did not convert (JSON
    // null) or objects and arrays nest more than 512 deep; the target then holds what was
    // converted so far.
    static bool FromRapidJson(const Value& in_value, DvJsonBase& out_target);

    // Builds a RapidJSON value. False when a variant could not be converted (no type, an
    // unknown type code, a NaN or infinite real, or wide text with an unpaired surrogate);
    // the target then holds what was converted so far. Never throws.
    static bool ToRapidJson(const DvJsonBase& in_value, Value& out_target, Allocator& io_allocator);
    // The same into a document with its own allocator; the result is not reported.
    static void ToRapidJson(const DvJsonBase& in_value, Document& out_target);

    // Compact and four-space indented JSON text.
    static std::string ToString(const Value& in_value);
    static std::string ToPrettyString(const Value& in_value);
    static std::string ToString(const DvJsonBase& in_value);
    static std::string ToPrettyString(const DvJsonBase& in_value);
    // Compact text of the error's JSON form: {"uri", "message", "details"}. The pointer must
    // not be null.
    static std::string ToString(DvError*& in_pError);

    // A copy of a with every entry of b copied over it.
    static Map MergeMaps(const Map& in_a, const Map& in_b);
    // The value under the key, or the very default object given when the key is absent.
    static const DvJsonBase& MapOrDefault(const Map& in_map, const ROString& in_key, const DvJsonBase& in_default);

    // Parses the file into the document, which must be null on entry. When the file cannot
    // be opened or the document is null after the parse (empty text, syntax error, the
    // literal null, or objects and arrays nested more than 512 deep, which leave the
    // document null), io_pError receives a "dv.zorrin.file_error" record.
    static void ReadFile(const wchar_t* in_szPath, Document& io_document, DvError*& io_pError, bool in_bAllowComments);
    // Walks the document through the validator (new or reset by the caller); when it is
    // invalid, io_pError receives a "dv.zorrin.invalid_json" record naming the document
    // pointer, schema pointer and keyword.
    static void ValidateFile(Validator& io_validator, Document& in_document, DvError*& io_pError);
    // ReadFile, then ValidateFile when the read set no error.
    static void ReadAndValidateFile(const wchar_t* in_szPath, Validator& io_validator, Document& io_document,
                                    DvError*& io_pError, bool in_bAllowComments);
};
} // namespace za
