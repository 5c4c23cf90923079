#pragma once
// The per-user project settings file as the persistence service reads and writes it: a document
// of type 2 whose top-level items each hold a list of objects. The persistence service offers it
// beside IPersistService; the project manager finds it through the service registry.
#include <vector>

#include "core/project/IUserPreferencesDocument.h"

class IUserProjectSettingsDocument
{
public:
    using Item = IUserPreferencesDocument::Item;

    // Opens the document, then reads it, appending its top-level items. The result of opening
    // when that is not 1, else the result of reading (1 on success; the items read so far stay
    // in the list on failure).
    virtual int ReadUserProjectSettings(const CStdStr<wchar_t>& in_path, std::vector<Item>& io_items) = 0;
    // Writes the items as the whole document, replacing the file atomically; 1 on success, the
    // file then as it was on failure.
    virtual int WriteUserProjectSettings(const CStdStr<wchar_t>& in_path, const std::vector<Item>& in_items) = 0;

protected:
    virtual ~IUserProjectSettingsDocument() = default;
};
