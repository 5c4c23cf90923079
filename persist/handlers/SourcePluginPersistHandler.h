#pragma once
// "SourcePlugin": a source plug-in object, of plug-in type 2 ("PluginType" is neither read nor
// written), with its language in "Language".
#include "persist/handlers/PluginObjectPersistHandler.h"

class SourcePluginPersistHandler final : public PluginObjectPersistHandler
{
public:
    SourcePluginPersistHandler();
    // "Language" as the sources read it (Consumed; an empty text sets nothing); other elements as
    // the plug-in object form reads them.
    PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // "Language" unless the source has no language name (Consumed); other names as the plug-in
    // object form writes them.
    PersistResult SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                   IZorrinDocumentWriter* in_pWriter) override;

protected:
    IPlugin* PluginOf(IPersistable* in_pObject) const override;

private:
    ~SourcePluginPersistHandler() override = default;
};
