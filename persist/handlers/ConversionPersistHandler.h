#pragma once
// "Conversion": a conversion settings object, with one conversion plug-in per platform in
// "ConversionPluginInfoList", each under the platform's name.
#include "persist/handlers/ObjectPersistHandler.h"

class ConversionPersistHandler final : public ObjectPersistHandler
{
public:
    const char* GetElementName() const override { return "Conversion"; }
    // "Comment", "PropertyList", "ConversionPluginInfoList".
    void GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names) override;
    // "ConversionPluginInfoList": each plug-in goes to the platform named ("Linked", an empty or
    // absent name: the plug-in for platforms without one of their own; a name the project lacks:
    // the platforms built on a base platform of that name, each logged and each with a plug-in
    // of its own, or logged and dropped). Consumed; InvalidObject for no conversion settings or a
    // child that is no conversion plug-in; UnknownElement for a child no handler reads; the
    // child's failure; XmlError when the document ends inside. Other names as the common object
    // form reads them.
    PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // "ConversionPluginInfoList", always (empty without plug-ins): the platforms' plug-ins in
    // GUID order, leaving out platforms the project no longer has. Consumed; InvalidObject;
    // UnknownElement for a plug-in no handler writes; the plug-in's failure. Other names as the
    // common object form writes them.
    PersistResult SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                   IZorrinDocumentWriter* in_pWriter) override;

private:
    ~ConversionPersistHandler() override = default;
};
