#pragma once
// "SwitchContainer": the common form of the audio hierarchy, then "GroupingInfo": each child's
// own settings in the container ("GroupingBehaviorList") and the children assigned to each
// switch ("GroupingList").
#include "persist/handlers/AudioNodePersistHandler.h"

class SwitchContainerPersistHandler final : public AudioNodePersistHandler
{
public:
    SwitchContainerPersistHandler() : AudioNodePersistHandler("SwitchContainer", "GroupingInfo") {}

    // "GroupingInfo": either list may be missing and an empty one adds nothing. A behaviour's
    // property list is loaded into the child's settings object, or skipped (logged by the
    // container) when the child has none; each "ItemRef" of a grouping is assigned to its switch
    // by the container, which logs the children it refuses. Elements the lists do not take are
    // logged and dropped. Consumed; NotSupported when no "PropertyList" handler is registered
    // and behaviours are read; a property list's failure as it came; XmlError when the document
    // ends inside; InvalidObject for no switch container. Other elements as the object handler.
    PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // "GroupingInfo", always (without content when the container has nothing): the behaviours
    // of existing children and the groupings of existing switches that hold a child, each in the
    // order of the GUID's stored bytes. Consumed; NotSupported without a "PropertyList" handler;
    // a failed property-list save as it came; InvalidObject for no switch container. Other names
    // as the object handler.
    PersistResult SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                   IZorrinDocumentWriter* in_pWriter) override;

private:
    ~SwitchContainerPersistHandler() override = default;
};
