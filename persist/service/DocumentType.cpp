#include "persist/service/DocumentType.h"

#include <cstring>

namespace Persist
{
namespace
{
// Indexed by the type's value.
constexpr const char* kTypeTexts[] = {
    "", "Project", "UserProjectSettings", "UserPreferences", "WorkUnit", "Preset", "Package", "MediaIDs"};
constexpr std::uint32_t kTypeCount = sizeof(kTypeTexts) / sizeof(kTypeTexts[0]);
} // namespace

DocumentType DocumentTypeFromText(const char* in_szUtf8)
{
    if (in_szUtf8 == nullptr)
        return DocumentType_Unknown;
    for (std::uint32_t type = 1; type < kTypeCount; ++type)
        if (std::strcmp(in_szUtf8, kTypeTexts[type]) == 0)
            return static_cast<DocumentType>(type);
    return DocumentType_Unknown;
}

CStdStr<wchar_t> DocumentTypeToText(DocumentType in_type)
{
    if (in_type >= kTypeCount)
        return CStdStr<wchar_t>();
    return CStdStr<wchar_t>(std::string(kTypeTexts[in_type]));
}
} // namespace Persist
