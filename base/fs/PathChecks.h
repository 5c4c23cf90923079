#pragma once
#include "base/strings/StdStr.h"

namespace za
{
// True when the whole text is one '\' or one '/'.
bool IsPathSeparator(const CStdStr<wchar_t>& in_text);
// True when a file or a folder exists at the path.
bool PathFileExistsW(const CStdStr<wchar_t>& in_path);
// True when something that is not a folder exists at the path (links followed).
bool FileExists(const CStdStr<wchar_t>& in_path);
// True when the name holds one of  : < > * ? " \ / |
bool FileNameHasInvalidCharacters(const CStdStr<wchar_t>& in_name);
// True when the path holds one of  < > * ? " |
bool FilePathHasInvalidCharacters(const CStdStr<wchar_t>& in_path);

// True when the whole path matches the regular expression (ECMAScript grammar,
// case-sensitive). An expression that does not compile throws
// std::regex_error.
bool RegexPathFilter(const CStdStr<wchar_t>& in_path, const CStdStr<wchar_t>& in_expression);

namespace PathFilter
{
// False for trivial paths (only dots and separators, as '..', '\', './', '/./')
// and for drive roots ('C:', 'c:\'); true otherwise.
bool Basic(const CStdStr<wchar_t>& in_path);
} // namespace PathFilter
} // namespace za
