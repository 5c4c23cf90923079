#pragma once
// The one place where a path in Windows form (what za::Path and every caller
// hold) meets the native UTF-8 path that a POSIX call takes, and back.
//
// Mapping (Windows form -> native):
//   'Z:\home\u\p'  -> '/home/u/p'      the virtual drive Z: is the POSIX root;
//   'Z:\' and 'Z:' -> '/'              'z:' is the same drive (drive letters
//                                      ignore case); 'Z:a' counts as 'Z:\a';
//   '\home\u'      -> '/home/u'        the root of the current drive, which is
//                                      always Z:;
//   'a\b', 'a/b'   -> 'a/b'            relative paths stay relative;
//   '\\?\Z:\x'     -> '/x'             the long-path prefix is dropped.
// Both '\' and '/' are separators; every separator becomes '/'. As on
// Windows, '.' and '..' are resolved on the text before the OS sees it
// ('Z:\a\missing\..\b' -> '/a/b', even through a link; '..' above the root
// stays at the root; leading '..' of a relative path stay). Other drive
// letters, network names ('\\server\share') and device paths ('\\.\x') have
// no mapping: the call fails with last error 3 (path not found). The empty
// text fails the same way.
//
// Wide text is UTF-16; the native text is UTF-8 (za::WideToUtf8 and
// za::Utf8ToWide). An unpaired surrogate becomes U+FFFD on the way out, and a
// native name that is not valid UTF-8 comes back with U+FFFD in place of the
// bad bytes, so such a name cannot be reached again through a wide path.
#include <string>

#include "base/data/FunctionRef.h"
#include "base/strings/StdStr.h"

namespace za::NativePath
{
// Converts a Windows-form path into the native path to hand to the OS, and
// looks on disk for a case-insensitive match: when the path does not exist
// with its exact case, each component, from the root down, that is missing
// but has exactly one directory entry matching it without regard to ASCII
// case is replaced by that entry (projects come from case-insensitive file
// systems). Components after the first one with no such match stay as given,
// so a path to be created keeps its new names; two or more entries matching
// without case and none exactly means no fallback for that component.
// in_bForCreate keeps the final component exactly as given even when another
// entry matches it without case (the destination of a rename that changes
// only case); opening or creating a file that may exist wants false, which
// finds the existing entry as Windows would.
// Returns false (out_native emptied, last error 3) for a null or empty text
// and for a path without mapping; the existence of the path is not checked
// beyond the fallback, and the last error is left alone on success.
bool ToNative(const wchar_t* in_szPath, std::string& out_native, bool in_bForCreate = false);

// The same mapping with no disk access and no case fallback: for showing a
// path to a person or handing it to another program.
bool ToNativeText(const wchar_t* in_szPath, std::string& out_native);

// For a call that only looks at what is already at a path (a status, opening
// a folder to list it): calls in_probe with io_native, a path as ToNativeText
// gives it, and only when the call fails with ENOENT or ENOTDIR applies the
// case-insensitive fallback of ToNative, calling in_probe again when that
// finds another path. The answer is that of calling in_probe on ToNative's
// path, with one disk lookup fewer when the path exists as given. io_native
// ends as the path last probed; errno is as the last call left it.
bool ProbeWithCaseFallback(std::string& io_native, FunctionRef<bool(const std::string&)> in_probe);

// Converts a native path that the OS returned (current folder, program
// folder, home, temp, a folder entry) into Windows form: an absolute path
// goes under Z: ('/' -> 'Z:\', '/a/b' -> 'Z:\a\b'); a relative path or a
// bare name keeps its text with '/' turned into '\'. The empty text gives
// the empty text.
CStdStr<wchar_t> FromNative(const std::string& in_native);
CStdStr<wchar_t> FromNative(const char* in_szNative);
} // namespace za::NativePath
