#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace za
{
// Hashes owned and viewed UTF-8 texts alike, so that a map keyed by std::string is searched with
// a std::string_view (or a document's C text) without a copy.
struct Utf8NameHash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view in_text) const noexcept { return std::hash<std::string_view>()(in_text); }
};

// Names in UTF-8 (exact, case-sensitive) -> values, searched by views.
template <typename Value>
using Utf8NameMap = std::unordered_map<std::string, Value, Utf8NameHash, std::equal_to<>>;
} // namespace za
