#include "core/project/DocumentationHelpers.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include "base/strings/Utf8.h"
#include "core/project/IUserPreferences.h"
#include "core/services/globals/GlobalNames.h"

#ifndef ZORRIN_BUILD_NUMBER
#define ZORRIN_BUILD_NUMBER 0
#endif
#define ZORRIN_DOC_STRINGIFY2(x) #x
#define ZORRIN_DOC_STRINGIFY(x) ZORRIN_DOC_STRINGIFY2(x)

namespace
{
// The language part of a locale name: "fr" of "fr_FR.UTF-8@euro"; of the first entry of a
// "LANGUAGE" list.
CStdStr<wchar_t> DocLanguageOfLocale(const CStdStr<wchar_t>& in_locale)
{
    const std::size_t end = in_locale.find_first_of(L"_.@:");
    return in_locale.substr(0, end);
}

CStdStr<wchar_t> DocEnvironmentText(const char* in_szName)
{
    const char* szValue = std::getenv(in_szName);
    return szValue ? CStdStr<wchar_t>(za::Utf8ToWide(szValue)) : CStdStr<wchar_t>();
}

// "LANGUAGE", then "LC_ALL", "LC_MESSAGES", then "LANG": the first one set.
CStdStr<wchar_t> DocUserLocale()
{
    for (const char* szName : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const CStdStr<wchar_t> value = DocEnvironmentText(szName);
        if (!value.empty())
            return value;
    }
    return {};
}

// The system's default locale: "LANG" of /etc/default/locale.
CStdStr<wchar_t> DocSystemLocale()
{
    std::ifstream file("/etc/default/locale");
    std::string line;
    while (std::getline(file, line))
        if (line.rfind("LANG=", 0) == 0)
        {
            std::string value = line.substr(5);
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            return CStdStr<wchar_t>(za::Utf8ToWide(value));
        }
    return {};
}
} // namespace

const std::vector<DocumentationHelpers::LanguageInfo>& DocumentationHelpers::GetSupportedLanguages()
{
    static const std::vector<LanguageInfo> s_languages = [] {
        std::vector<LanguageInfo> languages;
        for (const auto& [code, name] : DocumentationNames::GetSupportedLanguages())
            languages.push_back({code, name});
        return languages;
    }();
    return s_languages;
}

CStdStr<wchar_t> DocumentationHelpers::GetFallbackLanguageCode()
{
    return DocumentationNames::k_szFallbackLanguage;
}

CStdStr<wchar_t> DocumentationHelpers::GetUserLanguageCode()
{
    return GetUserLanguageCode(DocUserLocale(), DocSystemLocale());
}

CStdStr<wchar_t> DocumentationHelpers::GetUserLanguageCode(const CStdStr<wchar_t>& in_userLocale,
                                                           const CStdStr<wchar_t>& in_systemLocale)
{
    const CStdStr<wchar_t> fallback =
        DocumentationNames::ChooseDefaultLanguage(DocLanguageOfLocale(in_userLocale), DocLanguageOfLocale(in_systemLocale));
    const IUserPreferences* pPrefs = IUserPreferences::Get();
    return pPrefs ? pPrefs->GetString(L"", UserPrefNames::k_szLanguage, fallback) : fallback;
}

void DocumentationHelpers::SetUserLanguageCode(const CStdStr<wchar_t>& in_code)
{
    if (IUserPreferences* pPrefs = IUserPreferences::Get())
        pPrefs->SetString(L"", UserPrefNames::k_szLanguage, in_code);
}

DocumentationHelpers::DocumentationSource DocumentationHelpers::GetDocumentationSource()
{
    const IUserPreferences* pPrefs = IUserPreferences::Get();
    const std::uint32_t source = pPrefs ? pPrefs->GetDword(L"", UserPrefNames::k_szDocumentationSource,
                                                           UserPrefNames::k_uDefaultDocumentationSource)
                                        : UserPrefNames::k_uDefaultDocumentationSource;
    return static_cast<DocumentationSource>(source);
}

void DocumentationHelpers::SetDocumentationSource(DocumentationSource in_source)
{
    if (IUserPreferences* pPrefs = IUserPreferences::Get())
        pPrefs->SetDword(L"", UserPrefNames::k_szDocumentationSource, in_source);
}

CStdStr<wchar_t> DocumentationHelpers::GetDocumentationVersion()
{
    static const CStdStr<wchar_t> s_version =
        za::Utf8ToWide(ZORRIN_VERSION_TEXT "_" ZORRIN_DOC_STRINGIFY(ZORRIN_BUILD_NUMBER));
    return s_version;
}

CStdStr<wchar_t> DocumentationHelpers::GetDocumentationServer()
{
    const IUserPreferences* pPrefs = IUserPreferences::Get();
    return pPrefs ? pPrefs->GetString(L"", UserPrefNames::k_szDocumentationServer,
                                      UserPrefNames::k_szDefaultDocumentationServer)
                  : CStdStr<wchar_t>(UserPrefNames::k_szDefaultDocumentationServer);
}
