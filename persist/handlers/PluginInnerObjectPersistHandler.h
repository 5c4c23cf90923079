#pragma once
// "PluginInnerObject": an object a plug-in keeps in one of its named lists, of plug-in type 0,
// its plug-in named by "CompanyID" and "PluginID".
#include "persist/handlers/ObjectPersistHandler.h"

class PluginInnerObjectPersistHandler final : public ObjectPersistHandler
{
public:
    const char* GetElementName() const override { return "PluginInnerObject"; }
    // "Comment", "PropertyList", "ReferenceList".
    void GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names) override;
    // The common attributes, then the identity, which types the object (and declares its
    // properties) before the property list is read. Continue; InvalidObject for another object;
    // XmlError, reported with the plug-in name, for an unreadable "CompanyID" or "PluginID".
    PersistResult LoadAttributes(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // The common attributes, then "PluginName", "CompanyID", "PluginID". The base's result;
    // InvalidObject for another object.
    PersistResult SaveAttributes(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter) override;

private:
    ~PluginInnerObjectPersistHandler() override = default;
};
