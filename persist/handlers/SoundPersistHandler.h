#pragma once
// "Sound": the common object form, its sources as children, positioning and states, then which
// source is active on which platform ("ActiveSourceList") and the languages the sound leaves
// out per platform ("ExclusionList").
#include "persist/handlers/ObjectPersistHandler.h"

class SoundPersistHandler final : public ObjectPersistHandler
{
public:
    const char* GetElementName() const override { return "Sound"; }
    // "Comment", "PropertyList", "ReferenceList", "ChildrenList", "PositioningInfo", "StateInfo",
    // "ActiveSourceList", "ExclusionList".
    void GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names) override;
    // "ActiveSourceList": every element in it is an active source (Consumed; XmlError when the
    // document ends inside a reference). "ExclusionList": its "Exclusion" elements; an
    // "Exclusion" whose platform names nothing is logged and skipped, unknown language names are
    // dropped (Consumed). Platform names the project lacks spread over the platforms built on a
    // base platform of that name. InvalidObject for no sound. Other elements as the object
    // handler reads them.
    PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // Each of the two lists only when it holds something; entries of a platform the project no
    // longer has are left out (Consumed; InvalidObject for no sound). Other names as the object
    // handler writes them.
    PersistResult SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                   IZorrinDocumentWriter* in_pWriter) override;

private:
    ~SoundPersistHandler() override = default;
};
