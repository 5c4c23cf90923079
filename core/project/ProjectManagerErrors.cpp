// The texts the user reads after a failed open, create or save, and the mapping of persistence
// results onto project results.
#include <string_view>

#include <fmt/format.h>
#include <fmt/xchar.h>

#include "base/strings/DisplayText.h"
#include "core/project/ProjectManager.h"

namespace
{
CStdStr<wchar_t> ErrorTextFor(const wchar_t* in_pszPattern, const std::wstring& in_text)
{
    // The patterns are fixed; the text is only ever an argument, so braces in a path or message
    // are printed as they are.
    return CStdStr<wchar_t>(fmt::format(fmt::runtime(std::wstring_view(in_pszPattern)), in_text));
}
} // namespace

CStdStr<wchar_t> ProjectManager::GetOperationErrorMsg(ProjectManagerResult in_result, const LoadErrorDetails* in_pDetails)
{
    switch (in_result)
    {
    case FileNotFound:
        if (in_pDetails)
            return ErrorTextFor(L"File not found: {0}", in_pDetails->filePath);
        return StringHelp::Localize(L"File not found.");
    case DirectoryCreationFailed:
        return StringHelp::Localize(L"An error occurred while creating a directory.  This might be caused by a permission "
                            L"issue.  Ensure you have the rights to write in the project folder.  If you are opening "
                            L"a project in the Program Files folder, try running Zorrin as an administrator.");
    case WriteAccessDenied:
        return StringHelp::Localize(L"An error occurred while saving this file. You do not have permission to access this "
                            L"file, or it may be read-only.");
    case FolderNameConflict:
        return StringHelp::Localize(L"The destination folder contains a sub-folder with a name conflicting with the one the "
                            L"application needs to create.\nSelect another destination folder to resolve the "
                            L"conflict.");
    case Cancelled:
        return StringHelp::Localize(L"The operation was cancelled.");
    case InvalidFileFormat:
    {
        const LoadErrorDetails none;
        const LoadErrorDetails& details = in_pDetails ? *in_pDetails : none;
        return CStdStr<wchar_t>(
            fmt::format(L"The format of the file is invalid.\r\n\r\nError: {0}\r\nFile: {1}\r\nLine: {2:d}\r\nColumn: {3:d}",
                        std::wstring(details.errorMessage), std::wstring(details.filePath), details.line,
                        details.column));
    }
    case PathTooLong:
        return StringHelp::Localize(L"The specified path is too long.");
    case MigrationFailed:
        if (in_pDetails && !in_pDetails->errorMessage.empty())
            return ErrorTextFor(L"The following error occurred while updating your project to the current version of "
                                L"Zorrin : \"{0}\".",
                                in_pDetails->errorMessage);
        return StringHelp::Localize(L"An error occurred while updating your project to the current version of Zorrin.");
    case ProjectNotWritable:
        return StringHelp::Localize(L"The project cannot be updated to the current version.\nMake sure you have access to all "
                            L"the project files and that they are not read-only before trying to open the project "
                            L"again.\nIf the project is under source control (e.g. Perforce), you can check out the "
                            L"complete project's directory.");
    case SchemaNotFound:
    {
        CStdStr<wchar_t> text;
        text.Format(L"Project's schema definition not found.\r\n%s",
                    in_pDetails ? in_pDetails->errorMessage.c_str() : L"");
        return text;
    }
    case SchemaCorrupted:
        return StringHelp::Localize(L"Project's schema definition file is corrupted.  Fatal error.");
    case CacheNotDeletable:
        return StringHelp::Localize(L"The project cache was generated with an older version of Zorrin but cannot be "
                            L"deleted.\r\n\r\nDelete the .cache folder that resides under the project's main folder "
                            L"then retry opening the project in Zorrin.");
    case SavedWithNewerVersion:
        return StringHelp::Localize(L"The project or one of the work units has been saved with a more recent version of "
                            L"Zorrin, and can't be opened.");
    default:
        return StringHelp::Localize(L"Unknown error.");
    }
}

CStdStr<wchar_t> ProjectManager::GetOperationErrorMsg(Operation in_operation, ProjectManagerResult in_result,
                                                      const std::map<CStdStr<wchar_t>, ProjectManagerResult>& in_results)
{
    if (in_results.empty())
        return GetOperationErrorMsg(in_result, nullptr);
    CStdStr<wchar_t> text = StringHelp::Localize(in_operation == OperationCreate
                                             ? L"The following error(s) occurred while creating the project:\r\n\r\n"
                                             : L"The following error(s) occurred while saving the project:\r\n\r\n");
    for (const auto& [path, result] : in_results)
    {
        // Appended whole however long the path: a long line is never dropped.
        CStdStr<wchar_t> line;
        line.Format(L"    - %s: %s\r\n", path.c_str(), GetOperationErrorMsg(result, nullptr).c_str());
        text += line;
    }
    return text;
}

ProjectManager::ProjectManagerResult PersistResultToProjectManagerResult(PersistResult in_result)
{
    switch (static_cast<std::int32_t>(in_result))
    {
    case 1:
    case 3:
        return ProjectManager::Success;
    case -2:
        return ProjectManager::FileNotFound;
    case -6:
        return ProjectManager::WriteAccessDenied;
    case -13:
        return ProjectManager::DirectoryCreationFailed;
    case -14:
        return ProjectManager::PathTooLong;
    case -18:
        return ProjectManager::SchemaNotFound;
    case -19:
        return ProjectManager::SchemaCorrupted;
    case -20:
        return ProjectManager::SavedWithNewerVersion;
    case -5:
    case -7:
    case -8:
    case -9:
    case -10:
    case -11:
    case -12:
    case -15:
    case -16:
    case -17:
        return ProjectManager::InvalidFileFormat;
    default:
        return ProjectManager::Failed;
    }
}
