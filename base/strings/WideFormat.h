#pragma once
// Wide text from a {fmt} format ("{0}", "{1:d}", ...). {fmt} builds its whole
// formatting engine for wide text in every unit that formats wide text; here
// it is built once, in the base library, and callers only pack their arguments.
#include <string>
#include <type_traits>

#include <fmt/core.h>

namespace za
{
using WideFormatArgs = fmt::basic_format_args<fmt::buffer_context<wchar_t>>;

// out_text becomes the format with the arguments in place. False when the
// format does not fit the arguments (a field names a missing argument or a
// specifier its type does not take, or a brace is unmatched); out_text is then
// empty.
bool VFormatWide(fmt::basic_string_view<wchar_t> in_format, WideFormatArgs in_args, std::wstring& out_text);

// The same with arguments packed in place, e.g.
// VFormatWide(format, MakeWideFormatArgs(a, b), text). The arguments must
// outlive the call.
template <typename... Args>
auto MakeWideFormatArgs(const Args&... in_args)
{
    return fmt::make_format_args<fmt::buffer_context<wchar_t>>(in_args...);
}

// The format, checked against the arguments when compiled, with the arguments
// in place.
template <typename... Args>
std::wstring FormatWide(fmt::basic_format_string<wchar_t, std::type_identity_t<Args>...> in_format,
                        const Args&... in_args)
{
    std::wstring text;
    VFormatWide(in_format, MakeWideFormatArgs(in_args...), text);
    return text;
}
} // namespace za
