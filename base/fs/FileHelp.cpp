#include "base/fs/FileHelp.h"

#include "base/fs/FileOperation.h"
#include "base/fs/PathChecks.h"

namespace FileHelp
{
namespace
{
za::Path PathOf(const wchar_t* in_szPath)
{
    return za::Path(in_szPath ? in_szPath : L"");
}
} // namespace

TemporaryFile::TemporaryFile(const za::Path& in_folder)
{
    m_file = za::FileOperation::CreateNewTempFileName(in_folder, m_path);
}

TemporaryFile::TemporaryFile(const za::Path& in_folder, const CStdStr<wchar_t>& in_extension)
{
    m_file = za::FileOperation::CreateNewTempFileName(in_folder, in_extension, m_path);
}

TemporaryFile::~TemporaryFile()
{
    Close();
}

void TemporaryFile::Close()
{
    // A failed close still forgets the stream: it is never closed twice.
    if (m_file.IsOpen())
        m_file.Close();
}

bool TemporaryFile::DeleteFileW()
{
    Close();
    if (m_path.IsEmpty() || !m_path.IsFile())
        return false;
    return m_path.Remove(false);
}

CStdStr<wchar_t> ReadTextFile(const wchar_t* in_szPath)
{
    return za::FileOperation::ReadTextFile(PathOf(in_szPath));
}

bool OpenTextStream(za::WideIfstream& io_stream, const wchar_t* in_szPath)
{
    return za::FileOperation::OpenTextStream(io_stream, PathOf(in_szPath));
}

bool EnsureDirectoryExists(const wchar_t* in_szPath)
{
    return za::EnsureDirectoryExists(CStdStr<wchar_t>(in_szPath));
}

bool ListDirectoryRecursive(const wchar_t* in_szFolder, std::vector<CStdStr<wchar_t>>& io_files)
{
    std::vector<CStdStr<wchar_t>> found;
    const bool bResult = za::ListDirectoryRecursive(CStdStr<wchar_t>(in_szFolder), found);
    io_files.insert(io_files.end(), found.begin(), found.end());
    return bResult;
}

bool RemoveDirectoryRecursive(const wchar_t* in_szFolder)
{
    return PathOf(in_szFolder).Remove(true);
}

bool FolderAddBackslash(CStdStr<wchar_t>& io_text)
{
    CStdStr<wchar_t> result = PathAddTrailingSeparator(io_text);
    if (result == io_text)
        return false;
    io_text = std::move(result);
    return true;
}

void FolderRemoveBackslash(CStdStr<wchar_t>& io_text)
{
    io_text = PathRemoveTrailingSeparator(io_text);
}

CStdStr<wchar_t> PathCombineW(const CStdStr<wchar_t>& in_first, const CStdStr<wchar_t>& in_second)
{
    return za::Path::Combine({in_first, in_second}).GetFullPath();
}

CStdStr<wchar_t> PathCanonicalizeW(const CStdStr<wchar_t>& in_path)
{
    return za::Path(in_path).Canonicalize().GetFullPath();
}

CStdStr<wchar_t> PathRemoveTrailingSeparator(const CStdStr<wchar_t>& in_path)
{
    CStdStr<wchar_t> result = in_path;
    if (!result.empty() && (result.back() == L'\\' || result.back() == L'/'))
        result.pop_back();
    return result;
}

CStdStr<wchar_t> PathRemoveBackslashW(const CStdStr<wchar_t>& in_path)
{
    return PathRemoveTrailingSeparator(in_path);
}

CStdStr<wchar_t> PathAddTrailingSeparator(const CStdStr<wchar_t>& in_path)
{
    return za::Path(in_path).AddTrailingSeparator().GetFullPath();
}

CStdStr<wchar_t> PathAddBackslashW(CStdStr<wchar_t>& io_path)
{
    if (!io_path.empty() && io_path.back() != L'\\')
        io_path += L'\\';
    return io_path;
}

void MakePathRelative(CStdStr<wchar_t>& io_path, const CStdStr<wchar_t>& in_base)
{
    za::Path path(io_path);
    path.MakePathRelative(za::Path(in_base));
    io_path = path.GetFullPath();
}

CStdStr<wchar_t> GetFileName(const CStdStr<wchar_t>& in_path)
{
    return za::Path(in_path).GetFileName();
}

CStdStr<wchar_t> GetFileExtension(const CStdStr<wchar_t>& in_path)
{
    return za::Path(in_path).GetFileExtension();
}

za::BasicStringView<wchar_t> GetFileExtension(za::BasicStringView<wchar_t> in_path)
{
    for (std::size_t i = in_path.size(); i > 1; --i)
    {
        if (in_path[i - 1] == L'.')
            return za::BasicStringView<wchar_t>(in_path.begin() + (i - 1), in_path.end());
    }
    return za::BasicStringView<wchar_t>(in_path.end(), in_path.end());
}

CStdStr<wchar_t> GetFileNameNoExtension(const CStdStr<wchar_t>& in_path)
{
    return za::Path(in_path).GetStem();
}

CStdStr<wchar_t> PathGetDirectory(const CStdStr<wchar_t>& in_path)
{
    return za::Path(in_path).GetParent();
}

CStdStr<wchar_t> PathReplaceExtension(const CStdStr<wchar_t>& in_path, const CStdStr<wchar_t>& in_extension)
{
    return za::Path(in_path).ReplaceExtension(in_extension).GetFullPath();
}

bool FilePathHasInvalidCharacters(const CStdStr<wchar_t>& in_path)
{
    return za::FilePathHasInvalidCharacters(in_path);
}

bool FileNameHasInvalidCharacters(const CStdStr<wchar_t>& in_name)
{
    return za::FileNameHasInvalidCharacters(in_name);
}

bool NormalizeFilePath(CStdStr<wchar_t>& io_path)
{
    CStdStr<wchar_t> normal = za::Path(io_path).NormalizeFilePath().GetFullPath();
    if (normal == io_path)
        return false;
    io_path = std::move(normal);
    return true;
}

void RemoveReadOnlyFlag(const CStdStr<wchar_t>& in_path)
{
    za::Path path(in_path);
    if (path.Exists())
        path.RemoveReadOnlyStatus();
}

void RemoveReadOnlyFlagRecursive(const CStdStr<wchar_t>& in_folder)
{
    std::vector<CStdStr<wchar_t>> files;
    za::ListDirectoryRecursive(in_folder, files);
    for (const auto& file : files)
        RemoveReadOnlyFlag(file);
}

std::int64_t GetFileSize(const CStdStr<wchar_t>& in_path)
{
    return static_cast<std::int64_t>(za::Path(in_path).GetFileSize());
}

bool AreFileIdentical(const CStdStr<wchar_t>& in_first, const CStdStr<wchar_t>& in_second)
{
    return za::FileOperation::AreFilesIdentical(za::Path(in_first), za::Path(in_second));
}

bool IsReadOnly(const CStdStr<wchar_t>& in_path)
{
    const za::Path path(in_path);
    if (!path.Exists())
        return false;
    return !za::FileOperation::IsWritable(path);
}

bool IsHidden(const CStdStr<wchar_t>& in_path)
{
    if (in_path.empty())
        return false;
    return za::Path(in_path).IsHidden();
}

bool CopyFilesRecursively(const CStdStr<wchar_t>& in_source, const CStdStr<wchar_t>& in_destination,
                          const za::PathTextFilter& in_filter, bool in_bIncludeHidden)
{
    return za::CopyFilesRecursive(in_source, in_destination, in_filter, in_bIncludeHidden);
}

void GetFilesRecursive(const CStdStr<wchar_t>& in_folder, std::set<CStdStr<wchar_t>, za::NoCaseStringComp>& io_paths,
                       const CStdStr<wchar_t>& in_pattern)
{
    std::set<CStdStr<wchar_t>> found;
    za::GetFilesRecursive(in_folder, found, in_pattern, false);
    io_paths.insert(found.begin(), found.end());
    io_paths.insert(in_folder);
}
} // namespace FileHelp
