#pragma once
// "BlendTrack": a blend track of a blend container, a full object element whose notes are not
// written, then "BlendTrackAssocList", its associations with the container's children, each with
// its crossfading information.
#include "persist/handlers/ObjectPersistHandler.h"

class LayerPersistHandler final : public ObjectPersistHandler
{
public:
    const char* GetElementName() const override { return "BlendTrack"; }
    // "PropertyList", "ReferenceList", "BlendTrackAssocList".
    void GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names) override;
    // "BlendTrackAssocList": each element in it is an association (its reference first, whatever
    // the element names); the track refuses (and logs) those past its limit, whose crossfading
    // information is then skipped. Values are taken by position, the segment shapes and fading
    // positions by name (a missing shape is SCurve). Consumed; Failed for a number that is no
    // number or an empty edge mode; XmlError when the document ends inside; InvalidObject for no
    // blend track. Other elements as the object handler.
    PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // "BlendTrackAssocList": only when the track has an association; "CrossfadingInfo" only for
    // an association that has crossfading information. Consumed; Failed for a null association;
    // InvalidObject for no blend track. Other names as the object handler.
    PersistResult SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                   IZorrinDocumentWriter* in_pWriter) override;

private:
    ~LayerPersistHandler() override = default;
};
