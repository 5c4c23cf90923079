#pragma once
// "ConversionPlugin": the conversion (encoder) plug-in of one platform of a conversion settings
// object, of plug-in type 1, its plug-in named by "CompanyID" and "PluginID".
#include "persist/handlers/ObjectPersistHandler.h"

class ConversionPluginPersistHandler final : public ObjectPersistHandler
{
public:
    const char* GetElementName() const override { return "ConversionPlugin"; }
    // "PropertyList".
    void GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names) override;
    // The common attributes, then the identity, which the object takes (with the plug-in's
    // properties when it is installed) before the property list is read. An unreadable
    // "CompanyID" or "PluginID" leaves the object without plug-in and is no failure. Continue;
    // InvalidObject for another object.
    PersistResult LoadAttributes(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // The common attributes, then "PluginName", "CompanyID" and "PluginID"; an object without
    // plug-in writes no ids, which reads back as no plug-in. The base's result; InvalidObject for
    // another object.
    PersistResult SaveAttributes(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter) override;

private:
    ~ConversionPluginPersistHandler() override = default;
};
