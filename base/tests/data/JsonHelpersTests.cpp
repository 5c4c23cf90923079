#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <memory>

#include <rapidjson/document.h>
#include <rapidjson/schema.h>

#include "base/data/JsonHelpers.h"
#include "base/fs/NativePath.h"
#include "common/TempDir.h"
#include "common/TestFiles.h"

using za::JsonHelpers;

using zatest::WriteAll;

namespace
{
DvJsonBase Parse(const char* in_szJson, bool* out_pOk = nullptr)
{
    rapidjson::Document document;
    document.Parse(in_szJson);
    EXPECT_FALSE(document.HasParseError()) << in_szJson;
    DvJsonBase value;
    bool ok = JsonHelpers::FromRapidJson(document, value);
    if (out_pOk)
        *out_pOk = ok;
    return value;
}

DvJsonBase Scalar(const DvVariant& in_variant)
{
    DvJsonBase value;
    value.AssignVariant(in_variant);
    return value;
}

std::wstring WidePath(const std::string& in_native)
{
    return za::NativePath::FromNative(in_native);
}

struct ErrorDeleter
{
    void operator()(DvError* p) const { delete p; }
};
using ErrorPtr = std::unique_ptr<DvError, ErrorDeleter>;
} // namespace

TEST(JsonHelpers, NumbersTakeTheSmallestTypeOfTheTable)
{
    struct Case
    {
        const char* json;
        int32_t type;
    };
    const Case cases[] = {
        {"2147483647", 7},           {"-2147483648", 7},          {"-1", 7},
        {"2147483648", 3},           {"4294967295", 3},           {"4294967296", 8},
        {"-2147483649", 8},          {"9223372036854775807", 8},  {"-9223372036854775808", 8},
        {"9223372036854775808", 4},  {"18446744073709551615", 4}, {"18446744073709551616", 10},
        {"1.0", 10},                 {"1e2", 10},                 {"true", 11},
        {"false", 11},               {"\"s\"", 12},
    };
    for (const Case& c : cases)
    {
        std::string json = std::string("[") + c.json + "]";
        DvJsonBase value = Parse(json.c_str());
        ASSERT_EQ(value.GetKind(), DvJsonBase::Array) << c.json;
        EXPECT_EQ(value.GetArray()[0].GetVariant().GetType(), c.type) << c.json;
    }
    DvJsonBase big = Parse("[4294967296, 18446744073709551615]");
    EXPECT_EQ(big.GetArray()[0].GetVariant().GetInt64(), 4294967296LL);
    EXPECT_EQ(big.GetArray()[1].GetVariant().GetUint64(), 18446744073709551615ULL);
}

TEST(JsonHelpers, DuplicateMembersKeepTheLastAndNullFails)
{
    DvJsonBase value = Parse("{\"a\": 1, \"a\": 2}");
    ASSERT_EQ(value.GetMap().size(), 1u);
    EXPECT_EQ(value[ROString("a")].GetVariant().GetType(), 7);
    EXPECT_EQ(value[ROString("a")].GetVariant().GetInt32(), 2);

    bool ok = true;
    DvJsonBase withNull = Parse("{\"n\": null}", &ok);
    EXPECT_FALSE(ok);
    ASSERT_EQ(withNull.GetMap().count(ROString("n")), 1u);
    EXPECT_EQ(withNull[ROString("n")].GetKind(), DvJsonBase::Variant);
    EXPECT_EQ(withNull[ROString("n")].GetVariant().GetType(), 0);
}

TEST(JsonHelpers, StringsUpToTheFirstNulAndBracedGuids)
{
    DvJsonBase value = Parse("[\"{0a1b2c3d-4E5F-6a7b-8C9d-0e1f2a3b4c5d}\", \"0a1b2c3d-4e5f-6a7b-8c9d-0e1f2a3b4c5d\","
                             " \"{0a1b2c3d-4e5f-6a7b-8c9d-0e1f2a3b4c5}\", \"{0a1b2c3d-4e5f-6a7b-8c9d-0e1f2a3b4c5g}\","
                             " \"ab\\u0000cd\"]");
    const auto& items = value.GetArray();
    ASSERT_EQ(items[0].GetVariant().GetType(), 14);
    const auto& guid = *items[0].GetVariant().GetGuid();
    EXPECT_EQ(guid.Data1, 0x0a1b2c3du);
    EXPECT_EQ(guid.Data2, 0x4e5f);
    EXPECT_EQ(guid.Data3, 0x6a7b);
    EXPECT_EQ(guid.Data4[0], 0x8c);
    EXPECT_EQ(guid.Data4[7], 0x5d);
    EXPECT_EQ(items[1].GetVariant().GetType(), 12);
    EXPECT_EQ(items[2].GetVariant().GetType(), 12);
    EXPECT_EQ(items[3].GetVariant().GetType(), 12);
    EXPECT_STREQ(items[4].GetVariant().GetString(), "ab");

    DvJsonBase first;
    first.AssignVariant(items[0].GetVariant());
    EXPECT_EQ(JsonHelpers::ToString(first), "\"{0A1B2C3D-4E5F-6A7B-8C9D-0E1F2A3B4C5D}\"");
}

TEST(JsonHelpers, ConvertingIntoAnArrayAppends)
{
    rapidjson::Document document;
    document.Parse("[3, 4]");
    DvJsonBase target;
    target.SetKind(DvJsonBase::Array);
    target.GetArray().push_back(Scalar(DvVariant(int32_t(1))));
    ASSERT_TRUE(JsonHelpers::FromRapidJson(document, target));
    ASSERT_EQ(target.GetArray().size(), 3u);
    EXPECT_EQ(target.GetArray()[2].GetVariant().GetInt32(), 4);
}

TEST(JsonHelpers, ScalarsWrittenAndReadBack)
{
    struct Case
    {
        DvVariant value;
        const char* text;
        int32_t typeBack;
    };
    DvVariant wide;
    wide.SetWString(L"w\u00e9");
    const Case cases[] = {
        {DvVariant(uint8_t(200)), "200", 7},
        {DvVariant(int8_t(-5)), "-5", 7},
        {DvVariant(int16_t(-300)), "-300", 7},
        {DvVariant(uint32_t(4000000000u)), "4000000000", 3},
        {DvVariant(int64_t(-5000000000LL)), "-5000000000", 8},
        {DvVariant(uint64_t(18446744073709551615ULL)), "18446744073709551615", 4},
        {DvVariant(0.1f), "0.10000000149011612", 10},
        {DvVariant(0.1), "0.1", 10},
        {DvVariant(false), "false", 11},
        {DvVariant("t\"x"), "\"t\\\"x\"", 12},
        {wide, "\"w\xc3\xa9\"", 12},
    };
    for (const Case& c : cases)
    {
        std::string text = JsonHelpers::ToString(Scalar(c.value));
        EXPECT_EQ(text, c.text);
        std::string array = "[" + text + "]";
        EXPECT_EQ(Parse(array.c_str()).GetArray()[0].GetVariant().GetType(), c.typeBack) << text;
    }
}

TEST(JsonHelpers, EmptyMapsArraysAndPrettyText)
{
    DvJsonBase empty;
    EXPECT_EQ(JsonHelpers::ToString(empty), "null");
    DvJsonBase map;
    map.SetKind(DvJsonBase::Map);
    EXPECT_EQ(JsonHelpers::ToString(map), "{}");
    DvJsonBase array;
    array.SetKind(DvJsonBase::Array);
    EXPECT_EQ(JsonHelpers::ToString(array), "[]");

    array.GetArray().push_back(Scalar(DvVariant(int32_t(1))));
    EXPECT_EQ(JsonHelpers::ToPrettyString(array), "[\n    1\n]");
    map.GetMap()[ROString("k")] = array;
    EXPECT_EQ(JsonHelpers::ToString(map), "{\"k\":[1]}");
}

TEST(JsonHelpers, ConversionFailuresAreResultsNeverExceptions)
{
    const wchar_t lone[] = {L'a', 0xDC00, 0};
    DvVariant wide;
    wide.SetWString(lone);
    DvJsonBase map;
    map.SetKind(DvJsonBase::Map);
    map.GetMap()[ROString("w")] = Scalar(wide);

    rapidjson::Document document;
    bool ok = true;
    EXPECT_NO_THROW(ok = JsonHelpers::ToRapidJson(map, document, document.GetAllocator()));
    EXPECT_FALSE(ok);
    EXPECT_TRUE(document.IsObject());
    std::string text;
    EXPECT_NO_THROW(text = JsonHelpers::ToString(map));
    EXPECT_EQ(text, "{}");

    DvJsonBase none = Scalar(DvVariant());
    rapidjson::Document nullDoc;
    EXPECT_TRUE(JsonHelpers::ToRapidJson(none, nullDoc, nullDoc.GetAllocator()));
    EXPECT_TRUE(nullDoc.IsNull());
}

TEST(JsonHelpers, ErrorFormHasUriMessageAndDetails)
{
    DvError* pError = new DvError();
    pError->uri = "dv.zorrin.file_error";
    pError->message = "m";
    pError->details.SetKind(DvJsonBase::Map);
    std::string text = JsonHelpers::ToString(pError);
    delete pError;

    rapidjson::Document document;
    document.Parse(text.c_str());
    ASSERT_TRUE(document.IsObject()) << text;
    EXPECT_EQ(document.MemberCount(), 3u);
    EXPECT_STREQ(document["uri"].GetString(), "dv.zorrin.file_error");
    EXPECT_STREQ(document["message"].GetString(), "m");
    EXPECT_TRUE(document["details"].IsObject());
}

TEST(JsonHelpers, MergeMapsAndMapOrDefault)
{
    DvJsonBase a = Parse("{\"x\": 1, \"y\": 2}");
    DvJsonBase b = Parse("{\"y\": 3}");
    DvJsonBase merged;
    merged.AssignMap(JsonHelpers::MergeMaps(a.GetMap(), b.GetMap()));
    EXPECT_EQ(merged[ROString("x")].GetVariant().GetInt32(), 1);
    EXPECT_EQ(merged[ROString("y")].GetVariant().GetInt32(), 3);
    EXPECT_EQ(a[ROString("y")].GetVariant().GetInt32(), 2);
    EXPECT_EQ(b.GetMap().size(), 1u);

    DvJsonBase fallback;
    EXPECT_EQ(&JsonHelpers::MapOrDefault(a.GetMap(), ROString("none"), fallback), &fallback);
    EXPECT_EQ(&JsonHelpers::MapOrDefault(a.GetMap(), ROString("x"), fallback), &a.GetMap().at(ROString("x")));
}

TEST(JsonHelpers, ReadFileFailuresGiveTheFileError)
{
    zatest::TempDir dir;
    WriteAll(dir.Sub("empty.json"), "");
    WriteAll(dir.Sub("syntax.json"), "{\"a\": }");
    WriteAll(dir.Sub("null.json"), "null");
    for (const char* name : {"missing.json", "empty.json", "syntax.json", "null.json"})
    {
        std::wstring path = WidePath(dir.Sub(name));
        JsonHelpers::Document document;
        DvError* pRaw = nullptr;
        JsonHelpers::ReadFile(path.c_str(), document, pRaw, false);
        ErrorPtr error(pRaw);
        ASSERT_NE(error, nullptr) << name;
        EXPECT_EQ(error->uri, "dv.zorrin.file_error");
        EXPECT_EQ(error->message, "Could not read json file " + za::WideToUtf8(path));
        EXPECT_EQ(error->details.GetKind(), DvJsonBase::Map);
        EXPECT_TRUE(error->details.GetMap().empty());
    }
}

TEST(JsonHelpers, CommentsOnlyWhenAllowedAndUnpairedSurrogateInPathGivesEmptyMessage)
{
    zatest::TempDir dir;
    WriteAll(dir.Sub("c.json"), "{\n// note\n\"a\": /* x */ 1}");
    std::wstring path = WidePath(dir.Sub("c.json"));
    {
        JsonHelpers::Document document;
        DvError* pRaw = nullptr;
        JsonHelpers::ReadFile(path.c_str(), document, pRaw, false);
        ErrorPtr error(pRaw);
        EXPECT_NE(error, nullptr);
    }
    {
        JsonHelpers::Document document;
        DvError* pRaw = nullptr;
        JsonHelpers::ReadFile(path.c_str(), document, pRaw, true);
        ErrorPtr error(pRaw);
        EXPECT_EQ(error, nullptr);
        EXPECT_EQ(document["a"].GetInt(), 1);
    }
    {
        std::wstring bad = path + wchar_t(0xD800);
        JsonHelpers::Document document;
        DvError* pRaw = nullptr;
        EXPECT_NO_THROW(JsonHelpers::ReadFile(bad.c_str(), document, pRaw, false));
        ErrorPtr error(pRaw);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->uri, "dv.zorrin.file_error");
        EXPECT_EQ(error->message, "");
    }
}

TEST(JsonHelpers, ValidationNamesDocumentPointerSchemaPointerAndKeyword)
{
    zatest::TempDir dir;
    rapidjson::Document schemaJson;
    schemaJson.Parse("{\"type\": \"object\", \"required\": [\"a\"],"
                     " \"properties\": {\"a\": {\"type\": \"integer\"}, \"b c\": {\"type\": \"string\"}}}");
    ASSERT_FALSE(schemaJson.HasParseError());
    rapidjson::SchemaDocument schema(schemaJson);

    struct Case
    {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {"{\"a\": \"x\"}", "Invalid JSON. Document:'#/a'. Schema:'#/properties/a'. Keyword:'type'."},
        {"{}", "Invalid JSON. Document:'#'. Schema:'#'. Keyword:'required'."},
        {"{\"a\": 1, \"b c\": 2}", "Invalid JSON. Document:'#/b%20c'. Schema:'#/properties/b%20c'. Keyword:'type'."},
    };
    int index = 0;
    for (const Case& c : cases)
    {
        std::string native = dir.Sub("doc" + std::to_string(index++) + ".json");
        WriteAll(native, c.json);
        std::wstring path = WidePath(native);
        JsonHelpers::Validator validator(schema);
        JsonHelpers::Document document;
        DvError* pRaw = nullptr;
        JsonHelpers::ReadAndValidateFile(path.c_str(), validator, document, pRaw, false);
        ErrorPtr error(pRaw);
        ASSERT_NE(error, nullptr) << c.json;
        EXPECT_EQ(error->uri, "dv.zorrin.invalid_json");
        EXPECT_EQ(error->message, c.message);
    }

    WriteAll(dir.Sub("ok.json"), "{\"a\": 1}");
    std::wstring okPath = WidePath(dir.Sub("ok.json"));
    JsonHelpers::Validator validator(schema);
    JsonHelpers::Document document;
    DvError* pRaw = nullptr;
    JsonHelpers::ReadAndValidateFile(okPath.c_str(), validator, document, pRaw, false);
    EXPECT_EQ(pRaw, nullptr);
    delete pRaw;

    // A read failure stops before validation.
    std::wstring missing = WidePath(dir.Sub("missing.json"));
    JsonHelpers::Validator validator2(schema);
    JsonHelpers::Document document2;
    JsonHelpers::ReadAndValidateFile(missing.c_str(), validator2, document2, pRaw, false);
    ErrorPtr error(pRaw);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->uri, "dv.zorrin.file_error");
}

// JSON has no form for NaN or infinity: such a real is a failed conversion, and the text
// written stays valid JSON instead of stopping in the middle of a member.
TEST(JsonHelpers, NonFiniteRealsAreRefusedAndTheTextStaysValid)
{
    for (double d : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
    {
        DvJsonBase map;
        map.SetKind(DvJsonBase::Map);
        map.GetMap()[ROString("r")] = Scalar(DvVariant(d));
        map.GetMap()[ROString("f")] = Scalar(DvVariant(static_cast<float>(d)));

        rapidjson::Document document;
        EXPECT_FALSE(JsonHelpers::ToRapidJson(map, document, document.GetAllocator()));
        for (const std::string& text : {JsonHelpers::ToString(map), JsonHelpers::ToPrettyString(map)})
        {
            rapidjson::Document reparsed;
            reparsed.Parse(text.c_str());
            EXPECT_FALSE(reparsed.HasParseError()) << text;
        }
    }
}

// Nesting is bounded: a hostile file of nested brackets neither exhausts the stack of the
// parser nor that of the conversion.
TEST(JsonHelpers, DeepNestingIsRefusedWithoutExhaustingTheStack)
{
    zatest::TempDir dir;
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    WriteAll(dir.Sub("deep.json"), deep);
    rapidjson::Document document;
    DvError* pError = nullptr;
    JsonHelpers::ReadFile(WidePath(dir.Sub("deep.json")).c_str(), document, pError, false);
    ErrorPtr error(pError);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->uri, "dv.zorrin.file_error");
    EXPECT_TRUE(document.IsNull());

    const std::string allowed = std::string(512, '[') + std::string(512, ']');
    bool ok = false;
    Parse(allowed.c_str(), &ok);
    EXPECT_TRUE(ok);
    const std::string tooDeep = std::string(513, '[') + std::string(513, ']');
    Parse(tooDeep.c_str(), &ok);
    EXPECT_FALSE(ok);
}
