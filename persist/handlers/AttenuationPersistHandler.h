#pragma once
// "Attenuation": the common object form with its properties and "CurveUsageInfoList", which holds
// per curve type ("VolumeDryUsage" ... "FocusUsage", always all seven, in that order) one
// "CurveUsageInfo" per platform entry: "Platform", "CurveToUse" and the entry's curve, if any.
#include "persist/handlers/ObjectPersistHandler.h"

class AttenuationPersistHandler final : public ObjectPersistHandler
{
public:
    const char* GetElementName() const override { return "Attenuation"; }
    // "Comment", "PropertyList", "CurveUsageInfoList".
    void GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names) override;

    // "CurveUsageInfoList": sets each entry read on the attenuation (Consumed). UnknownElement
    // without a "Curve" handler, XmlError (reported) for an unknown curve-to-use text, Failed
    // when an entry holds no curve, a curve's own failure as it came. InvalidObject for an object
    // that is no attenuation. Other elements as the object handler reads them.
    PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // "CurveUsageInfoList": writes all seven curve types (Consumed; InvalidObject for no
    // attenuation; UnknownElement without a "Curve" handler; a curve's failure as it came).
    // Entries of platforms the project lacks are left out. Other names as the object handler.
    PersistResult SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                   IZorrinDocumentWriter* in_pWriter) override;

private:
    ~AttenuationPersistHandler() override = default;
};
