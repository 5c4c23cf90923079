#pragma once
// The help documentation's preferences: its language, its source (online or local files) and
// its server, all in the root section of the user preferences.
#include <cstdint>
#include <vector>

#include "base/strings/StdStr.h"

namespace DocumentationHelpers
{
struct LanguageInfo
{
    CStdStr<wchar_t> code;
    CStdStr<wchar_t> name;
};

// Where the help is taken from; any value other than Local opens the web documentation.
enum DocumentationSource : std::uint32_t
{
    Local = 0,
    Online = 1,
};

// "en", "ja", "zh" and "ko" with their display names, in that order.
const std::vector<LanguageInfo>& GetSupportedLanguages();
// "en".
CStdStr<wchar_t> GetFallbackLanguageCode();
// The stored "Language" (returned as it is, supported or not); without one, the language of the
// user's locale when supported, else that of the system's locale, else "en".
CStdStr<wchar_t> GetUserLanguageCode();
// The same with the two locale names given ("fr_FR.UTF-8", "ja", ...; empty for none).
CStdStr<wchar_t> GetUserLanguageCode(const CStdStr<wchar_t>& in_userLocale, const CStdStr<wchar_t>& in_systemLocale);
// Stores any text; nothing without the user preferences.
void SetUserLanguageCode(const CStdStr<wchar_t>& in_code);
// Online when nothing is stored.
DocumentationSource GetDocumentationSource();
void SetDocumentationSource(DocumentationSource in_source);
// "v", the program's version and "_" with the build number.
CStdStr<wchar_t> GetDocumentationVersion();
// The stored server, else the maker's documentation site.
CStdStr<wchar_t> GetDocumentationServer();
} // namespace DocumentationHelpers
