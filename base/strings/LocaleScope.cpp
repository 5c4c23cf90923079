#include "base/strings/LocaleScope.h"

#include <stdexcept>

#include "base/strings/UserLocale.h"

namespace za::LocaleHelpers
{
// std::locale::global also sets the C library's locale when the locale has a name.
AutoLocaleChange::AutoLocaleChange(const std::locale& in_locale) : m_previous(std::locale::global(in_locale)) {}

AutoLocaleChange::~AutoLocaleChange()
{
    std::locale::global(m_previous);
}

std::unique_ptr<AutoLocaleChange> CreateAutoLocaleChange(const char* in_pszName)
{
    try
    {
        const std::locale locale(in_pszName ? in_pszName : "");
        if (!std::has_facet<std::ctype<wchar_t>>(locale))
            return nullptr;
        return std::make_unique<AutoLocaleChange>(locale);
    }
    catch (const std::runtime_error&)
    {
        return nullptr;
    }
}
} // namespace za::LocaleHelpers

namespace za::priv
{
const std::locale& GetUserLocale()
{
    // A function-local static: built once even when two threads ask at once.
    static const std::locale s_locale = [] {
        try
        {
            return std::locale("");
        }
        catch (const std::runtime_error&)
        {
            return std::locale();
        }
    }();
    return s_locale;
}

const std::ctype<wchar_t>& GetUserCType()
{
    static const std::ctype<wchar_t>& s_ctype = std::use_facet<std::ctype<wchar_t>>(GetUserLocale());
    return s_ctype;
}
} // namespace za::priv
