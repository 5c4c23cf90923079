#pragma once
// The Windows path grammar that za::Path parses on every platform: both '\'
// and '/' separate, roots come from the characters themselves. Internal to
// the path code of this library.
#include <cstddef>
#include <string>
#include <string_view>

namespace za::PathGrammar
{
inline bool IsSep(wchar_t in_ch)
{
    return in_ch == L'\\' || in_ch == L'/';
}

// Length of the root name: 'C:' (a drive, whatever follows), '\\server',
// '\\?' or '\\.' (device prefixes when a separator follows); 0 for none.
std::size_t RootNameLength(std::wstring_view in_text);

// End of the run of separators right after the root name.
std::size_t RootDirectoryEnd(std::wstring_view in_text);

// A drive root name counts only with a separator after it ('C:\' but not
// 'C:a'); any other root name makes a path absolute.
bool IsAbsolute(std::wstring_view in_text);

// Where the file name starts; the text's length when the file name is empty
// (nothing after the root, or a trailing separator).
std::size_t FileNameStart(std::wstring_view in_text);
std::wstring_view FileName(std::wstring_view in_text);

// Length of the stem within a file name: the name up to its first ':' without
// its extension ('a.b.c' -> 3, 'x.' -> 1, '.cache' -> 6, '..' -> 2).
std::size_t StemLength(std::wstring_view in_name);

// The text without its file name and the separators before it, never cutting
// into the root name or root directory.
std::wstring_view ParentPath(std::wstring_view in_text);

// True when the lexical normal form is the text itself with '\\' for every separator: no '.'
// or '..' name and no run of separators after the root. False for the empty text.
bool IsNormalButSeparators(std::wstring_view in_text);

// The lexical normal form: '.' names dropped, 'name\..' pairs folded, '..'
// right after a root directory dropped, separators written as '\'; an empty
// result is '.'.
std::wstring LexicallyNormal(std::wstring_view in_text);
} // namespace za::PathGrammar
