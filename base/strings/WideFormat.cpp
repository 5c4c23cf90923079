#include "base/strings/WideFormat.h"

#include <fmt/format.h>
#include <fmt/xchar.h>

namespace za
{
bool VFormatWide(fmt::basic_string_view<wchar_t> in_format, WideFormatArgs in_args, std::wstring& out_text)
{
    try
    {
        out_text = fmt::vformat(in_format, in_args);
        return true;
    }
    catch (const fmt::format_error&)
    {
        out_text.clear();
        return false;
    }
}
} // namespace za
