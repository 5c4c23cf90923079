#pragma once
// "Language": a language of the project's "LanguageList", with its notes and properties.
#include "persist/handlers/ObjectPersistHandler.h"

class LanguagePersistHandler : public ObjectPersistHandler
{
public:
    const char* GetElementName() const override { return "Language"; }
    // "Comment", "PropertyList".
    void GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names) override
    {
        io_names.emplace_back(L"Comment");
        io_names.emplace_back(L"PropertyList");
    }

protected:
    ~LanguagePersistHandler() override = default;
};
