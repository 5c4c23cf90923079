#pragma once
// "PluginMediaSource": one media file of a plug-in, a child of the plug-in object: the id of
// its parent plug-in, its properties (the file name among them) and, while the project keeps
// them in the work units, its media ids. It has no "Comment".
#include "persist/handlers/ObjectPersistHandler.h"

class PluginMediaSourcePersistHandler final : public ObjectPersistHandler
{
public:
    const char* GetElementName() const override { return "PluginMediaSource"; }
    // "ParentPluginID", "PropertyList", "MediaIDList".
    void GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names) override;
    // "ParentPluginID": the leading decimal digits (Consumed); Failed for an empty text, one
    // that does not start with a digit or a value above 4294967295. "MediaIDList" as the sources
    // read it. Both InvalidObject for another object. Other names as the common object form
    // reads them.
    PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // "ParentPluginID" always, "MediaIDList" as the sources write it (Consumed; InvalidObject for
    // another object); other names as the common object form writes them.
    PersistResult SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                   IZorrinDocumentWriter* in_pWriter) override;

private:
    ~PluginMediaSourcePersistHandler() override = default;
};
