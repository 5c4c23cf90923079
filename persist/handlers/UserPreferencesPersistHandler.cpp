#include "persist/handlers/UserPreferencesPersistHandler.h"

#include "core/objects/project/ZUserPreferences.h"

void UserPreferencesPersistHandler::GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names)
{
    io_names.push_back(L"PropertyList");
}

PersistResult UserPreferencesPersistHandler::LoadAttributes(IPersistable* in_pObject,
                                                            IZorrinDocumentReader* in_pReader)
{
    if (auto* pPreferences = dynamic_cast<IZUserPreferences*>(in_pObject))
        pPreferences->PushStateFlags(IPropertySet::State_CreateOnDemand);
    return PluginPersistHandler::LoadAttributes(in_pObject, in_pReader);
}

PersistResult UserPreferencesPersistHandler::EndLoad(IPersistable* in_pObject)
{
    if (auto* pPreferences = dynamic_cast<IZUserPreferences*>(in_pObject))
        pPreferences->PopStateFlags(IPropertySet::State_CreateOnDemand);
    return PluginPersistHandler::EndLoad(in_pObject);
}
