#pragma once
// "UserPreferences": the user's preferences, the root of their own document. Only the property
// list is written; an inner-object list met while loading is still read.
#include "persist/handlers/PluginPersistHandler.h"

class UserPreferencesPersistHandler : public PluginPersistHandler
{
public:
    const char* GetElementName() const override { return "UserPreferences"; }
    // "PropertyList".
    void GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names) override;
    // Marks the preferences as being made (state 0x40) when the object is user preferences, then
    // reads the common attributes; their result.
    PersistResult LoadAttributes(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // Leaves both states entered by LoadAttributes; Ok.
    PersistResult EndLoad(IPersistable* in_pObject) override;

protected:
    ~UserPreferencesPersistHandler() override = default;
};
