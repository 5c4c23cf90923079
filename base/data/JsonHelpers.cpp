#include "base/data/JsonHelpers.h"
#include "base/strings/Utf8.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/filereadstream.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/schema.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "base/fs/NativePath.h"
#include "base/strings/GuidText.h"
#include "base/strings/WideFormat.h"

namespace za
{
namespace
{
using DV::ZorrinAuthoringAPI::DvGuid;

void SetScalar(const JsonHelpers::Value& in_value, DvVariant& out_variant)
{
    if (in_value.IsBool())
        out_variant = DvVariant(in_value.GetBool());
    else if (in_value.IsInt())
        out_variant = DvVariant(static_cast<int32_t>(in_value.GetInt()));
    else if (in_value.IsUint())
        out_variant = DvVariant(static_cast<uint32_t>(in_value.GetUint()));
    else if (in_value.IsInt64())
        out_variant = DvVariant(static_cast<int64_t>(in_value.GetInt64()));
    else if (in_value.IsUint64())
        out_variant = DvVariant(static_cast<uint64_t>(in_value.GetUint64()));
    else if (in_value.IsNumber())
        out_variant = DvVariant(in_value.GetDouble());
    else if (in_value.IsString())
    {
        const char* text = in_value.GetString();
        DvGuid guid;
        if (za::priv::ParseGuidText(text, guid))
            out_variant.SetGuid(guid);
        else
            out_variant.SetString(text);
    }
    else
        out_variant.Clear();
}

// The message as wide text, stored as UTF-8 by the strict conversion; a text with an unpaired
// surrogate becomes empty rather than failing.
DvError* MakeError(const char* in_szUri, const std::wstring& in_message)
{
    auto* pError = new DvError();
    pError->uri = in_szUri;
    if (!WideToUtf8Strict(in_message, pError->message))
        pError->message.clear();
    pError->details.SetKind(DvJsonBase::Map);
    return pError;
}

std::wstring PointerText(const rapidjson::Pointer& in_pointer)
{
    rapidjson::StringBuffer buffer;
    in_pointer.StringifyUriFragment(buffer);
    return Utf8ToWide(std::string_view(buffer.GetString(), buffer.GetSize()));
}

template <typename Writer>
std::string WriteValue(const JsonHelpers::Value& in_value, Writer& io_writer, rapidjson::StringBuffer& io_buffer)
{
    in_value.Accept(io_writer);
    return std::string(io_buffer.GetString(), io_buffer.GetSize());
}
// Deeper nesting than any document of the system holds; a value nested deeper would exhaust
// the stack in the recursive conversion, copy and destruction of DvJsonBase.
constexpr int kMaxNesting = 512;

bool FromRapidJsonAt(const JsonHelpers::Value& in_value, DvJsonBase& out_target, int in_iDepth);

// Whether objects and arrays nest more than kMaxNesting deep, found without recursion.
bool NestsTooDeep(const JsonHelpers::Value& in_value)
{
    std::vector<std::pair<const JsonHelpers::Value*, int>> pending{{&in_value, 0}};
    while (!pending.empty())
    {
        const auto [pValue, iDepth] = pending.back();
        pending.pop_back();
        if (!pValue->IsObject() && !pValue->IsArray())
            continue;
        if (iDepth >= kMaxNesting)
            return true;
        if (pValue->IsObject())
        {
            for (auto it = pValue->MemberBegin(); it != pValue->MemberEnd(); ++it)
                pending.emplace_back(&it->value, iDepth + 1);
        }
        else
        {
            for (auto it = pValue->Begin(); it != pValue->End(); ++it)
                pending.emplace_back(&*it, iDepth + 1);
        }
    }
    return false;
}
} // namespace

bool JsonHelpers::FromRapidJson(const Value& in_value, DvJsonBase& out_target)
{
    return FromRapidJsonAt(in_value, out_target, 0);
}

namespace
{
bool FromRapidJsonAt(const JsonHelpers::Value& in_value, DvJsonBase& out_target, int in_iDepth)
{
    using Map = JsonHelpers::Map;
    if ((in_value.IsObject() || in_value.IsArray()) && in_iDepth >= kMaxNesting)
        return false;
    if (in_value.IsObject())
    {
        if (out_target.GetKind() != DvJsonBase::Map)
            out_target.SetKind(DvJsonBase::Map);
        Map& map = out_target.GetMap();
        for (auto it = in_value.MemberBegin(); it != in_value.MemberEnd(); ++it)
        {
            DvJsonBase& entry = map[ROString(it->name.GetString())];
            entry.Clear();
            if (!FromRapidJsonAt(it->value, entry, in_iDepth + 1))
                return false;
        }
        return true;
    }
    if (in_value.IsArray())
    {
        if (out_target.GetKind() != DvJsonBase::Array)
            out_target.SetKind(DvJsonBase::Array);
        DvJsonBase::ArrayType& array = out_target.GetArray();
        for (auto it = in_value.Begin(); it != in_value.End(); ++it)
        {
            array.emplace_back();
            if (!FromRapidJsonAt(*it, array.back(), in_iDepth + 1))
                return false;
        }
        return true;
    }
    out_target.SetKind(DvJsonBase::Variant);
    DvVariant& variant = out_target.GetVariant();
    SetScalar(in_value, variant);
    return variant.GetType() != DvVariant::TypeNone;
}
} // namespace

bool JsonHelpers::ToRapidJson(const DvJsonBase& in_value, Value& out_target, Allocator& io_allocator)
{
    switch (in_value.GetKind())
    {
    case DvJsonBase::Map:
        out_target.SetObject();
        for (const auto& entry : in_value.GetMap())
        {
            Value member;
            if (!ToRapidJson(entry.second, member, io_allocator))
                return false;
            Value name(entry.first.c_str(), io_allocator);
            out_target.AddMember(name, member, io_allocator);
        }
        return true;
    case DvJsonBase::Array:
        out_target.SetArray();
        for (const DvJsonBase& element : in_value.GetArray())
        {
            Value item;
            if (!ToRapidJson(element, item, io_allocator))
                return false;
            out_target.PushBack(item, io_allocator);
        }
        return true;
    case DvJsonBase::Variant:
        break;
    default:
        out_target.SetNull();
        return true;
    }

    const DvVariant& v = in_value.GetVariant();
    switch (v.GetType())
    {
    case DvVariant::TypeNone:
        out_target.SetNull();
        return true;
    case DvVariant::TypeUint8:
        out_target.SetUint(v.GetUint8());
        return true;
    case DvVariant::TypeUint16:
        out_target.SetUint(v.GetUint16());
        return true;
    case DvVariant::TypeUint32:
        out_target.SetUint(v.GetUint32());
        return true;
    case DvVariant::TypeUint64:
        out_target.SetUint64(v.GetUint64());
        return true;
    case DvVariant::TypeInt8:
        out_target.SetInt(v.GetInt8());
        return true;
    case DvVariant::TypeInt16:
        out_target.SetInt(v.GetInt16());
        return true;
    case DvVariant::TypeInt32:
        out_target.SetInt(v.GetInt32());
        return true;
    case DvVariant::TypeInt64:
        out_target.SetInt64(v.GetInt64());
        return true;
    // JSON has no NaN or infinity: the writer would stop in the middle of the text.
    case DvVariant::TypeReal32:
        if (!std::isfinite(v.GetReal32()))
            return false;
        out_target.SetDouble(static_cast<double>(v.GetReal32()));
        return true;
    case DvVariant::TypeReal64:
        if (!std::isfinite(v.GetReal64()))
            return false;
        out_target.SetDouble(v.GetReal64());
        return true;
    case DvVariant::TypeBool:
        out_target.SetBool(v.GetBool());
        return true;
    case DvVariant::TypeString:
        out_target.SetString(v.GetString(), static_cast<rapidjson::SizeType>(std::strlen(v.GetString())),
                             io_allocator);
        return true;
    case DvVariant::TypeWString:
    {
        // Unpaired surrogates would make the standard converter throw; report them as a
        // failed conversion instead.
        std::string utf8;
        if (v.GetWString() == nullptr || !WideToUtf8Strict(*v.GetWString(), utf8))
            return false;
        out_target.SetString(utf8.data(), static_cast<rapidjson::SizeType>(utf8.size()), io_allocator);
        return true;
    }
    case DvVariant::TypeGuid:
    {
        const std::string text = WideToUtf8(StringHelp::ConvertDvGuidToString(*v.GetGuid()));
        out_target.SetString(text.data(), static_cast<rapidjson::SizeType>(text.size()), io_allocator);
        return true;
    }
    default:
        return false;
    }
}

void JsonHelpers::ToRapidJson(const DvJsonBase& in_value, Document& out_target)
{
    ToRapidJson(in_value, out_target, out_target.GetAllocator());
}

std::string JsonHelpers::ToString(const Value& in_value)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    return WriteValue(in_value, writer, buffer);
}

std::string JsonHelpers::ToPrettyString(const Value& in_value)
{
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.SetIndent(' ', 4);
    return WriteValue(in_value, writer, buffer);
}

std::string JsonHelpers::ToString(const DvJsonBase& in_value)
{
    Document document;
    ToRapidJson(in_value, document);
    return ToString(static_cast<const Value&>(document));
}

std::string JsonHelpers::ToPrettyString(const DvJsonBase& in_value)
{
    Document document;
    ToRapidJson(in_value, document);
    return ToPrettyString(static_cast<const Value&>(document));
}

std::string JsonHelpers::ToString(DvError*& in_pError)
{
    DvJsonBase form;
    form.SetKind(DvJsonBase::Map);
    Map& map = form.GetMap();
    static const ROString s_uri("uri");
    static const ROString s_message("message");
    static const ROString s_details("details");
    map[s_uri].AssignVariant(DvVariant(in_pError->uri.c_str()));
    map[s_message].AssignVariant(DvVariant(in_pError->message.c_str()));
    map[s_details] = in_pError->details;
    return ToString(form);
}

JsonHelpers::Map JsonHelpers::MergeMaps(const Map& in_a, const Map& in_b)
{
    Map result(in_a);
    for (const auto& entry : in_b)
        result[entry.first] = entry.second;
    return result;
}

const DvJsonBase& JsonHelpers::MapOrDefault(const Map& in_map, const ROString& in_key, const DvJsonBase& in_default)
{
    auto it = in_map.find(in_key);
    return it != in_map.end() ? it->second : in_default;
}

void JsonHelpers::ReadFile(const wchar_t* in_szPath, Document& io_document, DvError*& io_pError, bool in_bAllowComments)
{
    auto fail = [&]() {
        const wchar_t* szShown = in_szPath ? in_szPath : L"";
        io_pError = MakeError("dv.zorrin.file_error", FormatWide(L"Could not read json file {0}", szShown));
    };

    std::string native;
    FILE* pFile = nullptr;
    if (in_szPath != nullptr && NativePath::ToNative(in_szPath, native))
        pFile = std::fopen(native.c_str(), "rbe"); // not inherited by child processes
    if (pFile == nullptr)
    {
        fail();
        return;
    }

    std::unique_ptr<char[]> readBuffer(new char[64 * 1024]);
    rapidjson::FileReadStream stream(pFile, readBuffer.get(), 64 * 1024);
    // The same grammar parsed without recursion: deeply nested text cannot exhaust the stack.
    if (in_bAllowComments)
        io_document.ParseStream<rapidjson::kParseCommentsFlag | rapidjson::kParseIterativeFlag>(stream);
    else
        io_document.ParseStream<rapidjson::kParseIterativeFlag>(stream);
    std::fclose(pFile);

    // Writing or validating a document walks it recursively: one nested deeper than any
    // document of the system is refused as unreadable.
    if (!io_document.HasParseError() && NestsTooDeep(io_document))
        io_document.SetNull();
    if (io_document.IsNull())
        fail();
}

void JsonHelpers::ValidateFile(Validator& io_validator, Document& in_document, DvError*& io_pError)
{
    in_document.Accept(io_validator);
    if (io_validator.IsValid())
        return;

    std::wstring documentPointer = PointerText(io_validator.GetInvalidDocumentPointer());
    // Without a failing schema the validator has neither a schema pointer nor a keyword.
    const char* szKeyword = io_validator.GetInvalidSchemaKeyword();
    std::wstring schemaPointer;
    std::wstring keyword;
    if (szKeyword != nullptr)
    {
        schemaPointer = PointerText(io_validator.GetInvalidSchemaPointer());
        keyword = Utf8ToWide(szKeyword);
    }
    io_pError = MakeError("dv.zorrin.invalid_json",
                          L"Invalid JSON. Document:'" + documentPointer + L"'. Schema:'" + schemaPointer +
                              L"'. Keyword:'" + keyword + L"'.");
}

void JsonHelpers::ReadAndValidateFile(const wchar_t* in_szPath, Validator& io_validator, Document& io_document,
                                      DvError*& io_pError, bool in_bAllowComments)
{
    DvError* pReadError = nullptr;
    ReadFile(in_szPath, io_document, pReadError, in_bAllowComments);
    if (pReadError != nullptr)
    {
        io_pError = pReadError;
        return;
    }
    ValidateFile(io_validator, io_document, io_pError);
}
} // namespace za
