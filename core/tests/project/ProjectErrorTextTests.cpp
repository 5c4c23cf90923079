// The texts of project results and the mapping of persistence results onto them.
#include <string>

#include <gtest/gtest.h>

#include "base/strings/Utf8.h"
#include "core/project/ProjectManager.h"

namespace
{
using PM = ProjectManager;

std::string ErrorTextUtf8(const CStdStr<wchar_t>& in_text)
{
    return za::WideToUtf8(in_text.c_str(), in_text.size());
}

TEST(ProjectErrorTexts, TextsOfSingleResults)
{
    PM::LoadErrorDetails details;
    details.filePath = L"Z:\\p\\{x}.zwu";
    details.errorMessage = L"unexpected element";
    details.line = 12;
    details.column = 7;
    PM::LoadErrorDetails noMessage;

    struct Case
    {
        PM::ProjectManagerResult result;
        const PM::LoadErrorDetails* pDetails;
        std::string text;
    };
    const Case cases[] = {
        {PM::FileNotFound, &details, "File not found: Z:\\p\\{x}.zwu"},
        {PM::FileNotFound, nullptr, "File not found."},
        {PM::InvalidFileFormat, &details,
         "The format of the file is invalid.\r\n\r\nError: unexpected element\r\nFile: Z:\\p\\{x}.zwu\r\nLine: "
         "12\r\nColumn: 7"},
        {PM::InvalidFileFormat, nullptr,
         "The format of the file is invalid.\r\n\r\nError: \r\nFile: \r\nLine: -1\r\nColumn: -1"},
        {PM::MigrationFailed, &details,
         "The following error occurred while updating your project to the current version of Zorrin : \"unexpected "
         "element\"."},
        {PM::MigrationFailed, &noMessage,
         "An error occurred while updating your project to the current version of Zorrin."},
        {PM::SchemaNotFound, &details, "Project's schema definition not found.\r\nunexpected element"},
        {PM::SchemaNotFound, nullptr, "Project's schema definition not found.\r\n"},
        {PM::Cancelled, &details, "The operation was cancelled."},
        {PM::PathTooLong, nullptr, "The specified path is too long."},
        {PM::Success, nullptr, "Unknown error."},
        {PM::Failed, &details, "Unknown error."},
        {PM::LoadDeclined, nullptr, "Unknown error."},
        {PM::MediaIdOperationFailed, nullptr, "Unknown error."},
        {static_cast<PM::ProjectManagerResult>(16), nullptr, "Unknown error."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorTextUtf8(PM::GetOperationErrorMsg(c.result, c.pDetails)), c.text) << c.result;
}

TEST(ProjectErrorTexts, OperationTextListsEveryFailedFileInPathOrder)
{
    EXPECT_EQ(ErrorTextUtf8(PM::GetOperationErrorMsg(PM::OperationSave, PM::PathTooLong, {})),
              "The specified path is too long.");

    const std::wstring longPath = L"Z:\\z\\" + std::wstring(1100, L'a') + L".zwu";
    const std::map<CStdStr<wchar_t>, PM::ProjectManagerResult> failures{
        {L"Z:\\p\\B.zwu", PM::WriteAccessDenied},
        {L"Z:\\p\\A.zwu", PM::Cancelled},
        {longPath, PM::Cancelled},
    };
    // The overall result plays no part once files are listed.
    EXPECT_EQ(ErrorTextUtf8(PM::GetOperationErrorMsg(PM::OperationSave, PM::Success, failures)),
              "The following error(s) occurred while saving the project:\r\n\r\n"
              "    - Z:\\p\\A.zwu: The operation was cancelled.\r\n"
              "    - Z:\\p\\B.zwu: An error occurred while saving this file. You do not have permission to access this "
              "file, or it may be read-only.\r\n"
              "    - " + za::WideToUtf8(longPath.c_str(), longPath.size()) + ": The operation was cancelled.\r\n");
    const std::string created =
        ErrorTextUtf8(PM::GetOperationErrorMsg(PM::OperationCreate, PM::Failed, {{L"x", PM::Cancelled}}));
    EXPECT_EQ(created, "The following error(s) occurred while creating the project:\r\n\r\n"
                       "    - x: The operation was cancelled.\r\n");
}

TEST(ProjectErrorTexts, PersistenceResultsMapOntoProjectResults)
{
    struct Case
    {
        std::int32_t persistResult;
        PM::ProjectManagerResult expected;
    };
    const Case cases[] = {
        {1, PM::Success},          {3, PM::Success},
        {2, PM::Failed},           {4, PM::Failed},
        {0, PM::Failed},           {-1, PM::Failed},
        {-3, PM::Failed},          {-4, PM::Failed},
        {-21, PM::Failed},         {-2, PM::FileNotFound},
        {-6, PM::WriteAccessDenied}, {-13, PM::DirectoryCreationFailed},
        {-14, PM::PathTooLong},    {-18, PM::SchemaNotFound},
        {-19, PM::SchemaCorrupted}, {-20, PM::SavedWithNewerVersion},
        {-5, PM::InvalidFileFormat}, {-7, PM::InvalidFileFormat},
        {-10, PM::InvalidFileFormat}, {-12, PM::InvalidFileFormat},
        {-15, PM::InvalidFileFormat}, {-17, PM::InvalidFileFormat},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PersistResultToProjectManagerResult(static_cast<PersistResult>(c.persistResult)), c.expected)
            << c.persistResult;
}
} // namespace
