#pragma once
// "Project": the project object with the project-wide lists no other object owns, in this
// order: "Platforms", "LanguageList", "PropertyList", "DefaultOutputBus" (read and dropped),
// "MiscSettings", "SharedValues", "EnvironmentalSettings", "DefaultMotionBus" (never written),
// "LogCentralIgnoreList", "LogCentralSeverityOverrideList", "DefaultConversion" and
// "PhysicalFolderList". Lists without content are not written, except "Platforms" and
// "EnvironmentalSettings".
#include "persist/handlers/ObjectPersistHandler.h"

class ProjectPersistHandler : public ObjectPersistHandler
{
public:
    const char* GetElementName() const override { return "Project"; }
    // The twelve names above, in that order.
    void GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names) override;
    // The project's lists: Consumed once read; InvalidObject for an object that is no project;
    // a list's failure as it came. Other names ("Comment", "PropertyList") as the object form
    // reads them.
    PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // The project's lists: Consumed (also when there is nothing to write); InvalidObject for an
    // object that is no project; a list's failure as it came.
    PersistResult SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                   IZorrinDocumentWriter* in_pWriter) override;

protected:
    ~ProjectPersistHandler() override = default;
};
