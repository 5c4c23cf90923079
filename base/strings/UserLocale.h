#pragma once
#include <locale>

// The user's own locale for letter classes and case mapping of names (word
// splitting, case-insensitive search). For this library's own use.
namespace za::priv
{
// The locale of the user's settings (the empty name), or a copy of the global
// locale in force when that cannot be built. Created once on first use, from
// any thread, and never replaced.
const std::locale& GetUserLocale();

// The wide classification of GetUserLocale(), taken once.
const std::ctype<wchar_t>& GetUserCType();
} // namespace za::priv
