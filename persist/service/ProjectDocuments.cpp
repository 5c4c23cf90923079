#include "persist/service/ProjectDocuments.h"

#include <algorithm>
#include <climits>
#include <string_view>

#include "base/data/XmlReader.h"
#include "base/fs/FileNameConstants.h"
#include "base/fs/FolderSearch.h"
#include "base/fs/Path.h"
#include "base/strings/AsciiCase.h"
#include "base/strings/NumberText.h"
#include "core/project/PerUserFiles.h"

namespace ProjectDocuments
{
namespace
{
constexpr const wchar_t* kCategoryFolders[] = {
    L"Actor-Mixer Hierarchy",
    L"Arguments",
    L"Attenuations",
    L"Conversion Settings",
    L"Dynamic Dialogue",
    L"Effects",
    L"Events",
    L"Game Parameters",
    L"Control Surface Sessions",
    L"Interactive Music Hierarchy",
    L"Master-Mixer Hierarchy",
    L"Mixing Sessions",
    L"Presets",
    L"Queries",
    L"SoundBanks",
    L"Playbench Sessions",
    L"States",
    L"Switches",
    L"Triggers",
    L"Modulators",
    L"Audio Devices",
    L"Virtual Acoustics",
};

bool IsWorkUnitFileName(const CStdStr<wchar_t>& in_name)
{
    static const CStdStr<wchar_t> s_extension = DVFileExtensions::DottedExt(DVFileExtensions::k_csWorkUnit);
    const CStdStr<wchar_t> extension = za::Path(in_name).GetFileExtension();
    return za::EqualsNoAsciiCase(std::wstring_view(extension), std::wstring_view(s_extension));
}

void AppendWhenExists(const za::Path& in_path, std::vector<CStdStr<wchar_t>>& io_documents)
{
    if (in_path.Exists())
        io_documents.push_back(in_path.GetFullPath());
}

// The root's "SchemaVersion" as a number; false when the file or the number cannot be read.
bool ReadSchemaVersion(const CStdStr<wchar_t>& in_document, int& out_version)
{
    za::XmlReader reader{za::Path(in_document)};
    reader.MoveToContent();
    if (reader.IsEof())
        return false;
    CStdStr<wchar_t> text;
    std::uint32_t version = 0;
    if (!reader.GetAttribute(L"SchemaVersion", text) || !StringHelp::StringToUInt32(text, version))
        return false;
    out_version = static_cast<int>(version);
    return true;
}
} // namespace

bool IsCategoryFolderName(const CStdStr<wchar_t>& in_name)
{
    return std::any_of(std::begin(kCategoryFolders), std::end(kCategoryFolders),
                       [&](const wchar_t* in_szFolder) { return in_name == in_szFolder; });
}

void CollectWorkUnitFiles(const CStdStr<wchar_t>& in_folder, std::vector<CStdStr<wchar_t>>& io_documents, int in_depth)
{
    za::FindData entry;
    const CStdStr<wchar_t> pattern = za::Path::Join({in_folder, L"*"}).GetFullPath();
    std::unique_ptr<za::FolderSearch> pSearch = za::FolderSearch::Start(pattern.c_str(), entry, za::FindDetail::Kind);
    if (!pSearch)
        return;
    do
    {
        if (entry.name == L"." || entry.name == L"..")
            continue;
        const CStdStr<wchar_t> path = za::Path::Join({in_folder, entry.name}).GetFullPath();
        if (entry.uAttributes & za::kFileAttributeDirectory)
        {
            // A link may lead out of the project or back into it.
            if (entry.uAttributes & za::kFileAttributeReparsePoint)
                continue;
            if (in_depth > 0 || IsCategoryFolderName(entry.name))
                CollectWorkUnitFiles(path, io_documents, in_depth + 1);
        }
        // Work units live in the category folders, never beside the project file.
        else if (in_depth > 0 && IsWorkUnitFileName(entry.name))
            io_documents.push_back(path);
    } while (pSearch->Next(entry));
}

void Collect(const CStdStr<wchar_t>& in_projectFile, std::vector<CStdStr<wchar_t>>& out_all,
             std::vector<CStdStr<wchar_t>>& io_toMigrate, int& out_minVersion)
{
    const za::Path project(in_projectFile);
    std::vector<CStdStr<wchar_t>> documents{in_projectFile};
    AppendWhenExists(PerUserFiles::GetPerUserFilePath(project, DVFileExtensions::k_csSettings), documents);
    CollectWorkUnitFiles(project.GetParent(), documents, 0);
    za::Path mediaIds(project);
    mediaIds.ReplaceExtension(DVFileExtensions::k_csMediaIDFile);
    AppendWhenExists(mediaIds, documents);
    out_all = documents;

    int minimum = INT_MAX;
    for (const CStdStr<wchar_t>& document : documents)
    {
        int version = 0;
        if (!ReadSchemaVersion(document, version))
            continue;
        minimum = std::min(minimum, version);
        if (version <= 96)
            io_toMigrate.push_back(document);
    }
    out_minVersion = minimum;
}
} // namespace ProjectDocuments
