#pragma once
// "UserProjectSettings": one user's settings for one project, the root of the per-user settings
// document. After the property list come the default output bus, the work units the user does
// not load, the default conversion settings and the plug-in inner objects.
#include "persist/handlers/PluginPersistHandler.h"

class UserProjectSettingsPersistHandler : public PluginPersistHandler
{
public:
    const char* GetElementName() const override { return "UserProjectSettings"; }
    // "PropertyList", "DefaultOutputBus", "DefaultMotionBus", "DisabledWorkUnitList",
    // "DefaultConversion", "PluginInnerObjectList".
    void GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names) override;

    // Marks the settings as being made (state 0x40) when the object is user project settings,
    // then reads the common attributes; their result.
    PersistResult LoadAttributes(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // Leaves both states entered by LoadAttributes; Ok.
    PersistResult EndLoad(IPersistable* in_pObject) override;
    // The settings' own elements (Consumed; "DefaultMotionBus" is skipped; InvalidObject when the
    // object is no user project settings; a reference that cannot be read fails with its code);
    // any other name goes to the plug-in object form.
    PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // Writes the settings' own elements when they hold something (Consumed; "DefaultMotionBus"
    // never; InvalidObject as loading); any other name goes to the plug-in object form.
    PersistResult SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                   IZorrinDocumentWriter* in_pWriter) override;

protected:
    ~UserProjectSettingsPersistHandler() override = default;
};
