#pragma once
#include <locale>
#include <memory>

namespace za::LocaleHelpers
{
// Switches the process-wide global locale for the life of the object (and the
// C library's locale with it when the locale has a name) and switches back
// when it ends. The switch affects every thread, so keep guards around short
// formatting steps. Nested guards restore correctly when destroyed in reverse
// order. A copy keeps the same locale to restore; both restore it.
class AutoLocaleChange
{
public:
    explicit AutoLocaleChange(const std::locale& in_locale);
    AutoLocaleChange(const AutoLocaleChange& in_other) = default;
    AutoLocaleChange& operator=(const AutoLocaleChange& in_other) = default;
    ~AutoLocaleChange();

private:
    std::locale m_previous;
};

// A guard that makes the named locale global ("" or null: the user's default
// locale). Null, with nothing changed, when no locale of that name can be
// built or it lacks wide character classification.
std::unique_ptr<AutoLocaleChange> CreateAutoLocaleChange(const char* in_pszName);
} // namespace za::LocaleHelpers
