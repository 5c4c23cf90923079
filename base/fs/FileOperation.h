#pragma once
// Operations on a file as a whole: open a C stream by name, create a file that
// must not exist yet, read a whole file, open a text stream with its encoding
// detected, compare two files, make a uniquely named temporary file, test
// whether a place can be written. Nothing here throws: failures give empty
// results, files without a stream, or false.
#include <cstdio>
#include <string>

#include "base/fs/File.h"
#include "base/fs/Path.h"
#include "base/fs/WideFileStream.h"
#include "base/strings/StdStr.h"

namespace za::FileOperation
{
// Opens a C stream on the file with the standard mode text ("rb", "w+b"...);
// null on failure (the last error tells why).
std::FILE* OpenFile(const CStdStr<wchar_t>& in_fileName, const CStdStr<wchar_t>& in_mode);
// False when io_ppFile is null; otherwise stores the stream of OpenFile and
// returns whether it is not null.
bool WithOpenFile(std::FILE** io_ppFile, const CStdStr<wchar_t>& in_fileName, const CStdStr<wchar_t>& in_mode);

// Creates the file only when nothing exists at the path (exclusively, so two
// creators never share one file) and opens it for reading and writing. The
// result holds no stream on failure (last error 80 when the file exists).
File CreateNew(const Path& in_path);

// The whole file decoded as UTF-8 up to its first zero byte; a leading
// byte-order mark stays as U+FEFF. Empty for an empty path, a missing or
// unreadable file, and a file of 4 GiB or more.
CStdStr<wchar_t> ReadTextFile(const Path& in_path);
// The whole file's bytes, without a leading UTF-8 byte-order mark; empty on
// the same failures.
std::string ReadUtf8FileRaw(const Path& in_path);
// ReadUtf8FileRaw decoded as UTF-8 up to its first zero byte.
CStdStr<wchar_t> ReadUtf8File(const Path& in_path);

// Opens the stream on a UTF-8 file (a byte-order mark is skipped) or, when
// that does not give a first character, on a UTF-16 file (little-endian when
// it starts with FF FE, else big-endian; the mark is skipped). True when the
// stream is ready to read; an empty file gives false.
bool OpenTextStream(WideIfstream& io_stream, const Path& in_path);
// "End-of-File reached", "Logical error on I/O", "Read error on I/O" or the
// empty text, by the stream's state (end of file first, then fail, then bad).
const CStdStr<wchar_t>& GetTextStreamErrorString(const WideIfstream& in_stream);

// True when both files exist and hold the same bytes; false when either is
// missing or cannot be read.
bool AreFilesIdentical(const Path& in_first, const Path& in_second);

// Creates a new file named by a new braced GUID with the extension ("tmp"
// when not given) in the folder and returns it open for reading and writing,
// with its path in out_path. No stream, and out_path unchanged, when the
// folder is not an existing folder or no name could be created.
File CreateNewTempFileName(const Path& in_folder, Path& out_path);
File CreateNewTempFileName(const Path& in_folder, const CStdStr<wchar_t>& in_extension, Path& out_path);

// Whether the file (created when missing, and then removed again) can be
// opened for writing, or a file can be created in the folder. Changes nothing
// that existed.
bool IsWritable(const Path& in_path);
} // namespace za::FileOperation
