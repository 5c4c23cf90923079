#pragma once
#include <cstdint>
#include <vector>

#include "base/strings/DvGuid.h"
#include "base/strings/StdStr.h"
#include "core/objectmodel/SmartPtr.h"
#include "core/objectmodel/ZObjectType.h"
#include "core/project/IZProject.h"

class IDefaultValuesManager;
class IPropertySet;
class IZObject;

// The project service (service 101), as the core's services use it.
class IProjectManager
{
public:
    virtual ~IProjectManager() = default;
    // The open project; null when none is open.
    virtual IZProject* GetProject() const = 0;
    // The name of the project's platform with that GUID; empty for the null
    // GUID or an unknown platform.
    virtual CStdStr<wchar_t> GetPlatformName(const DV::ZorrinAuthoringAPI::DvGuid& in_platform) const = 0;

    // The top work unit (a physical folder) registered for the category, counted; false, the
    // output untouched, when there is none.
    virtual bool GetTopWorkUnit(ZObjectCategories::Category, CSmartPtr<IZObject>&) const { return false; }
    // Attaches the object to the project's default work unit for its kind; nothing without a
    // project.
    virtual void AddToDefaultWorkUnit(IZObject*) {}
    // The current platform (null GUID without a project) and language (0 without one).
    virtual DV::ZorrinAuthoringAPI::DvGuid CurrentPlatformGUID() const { return {}; }
    virtual std::uint32_t CurrentLanguageID() const { return 0; }
    // Makes the platform current (notifying the change); nothing without a project.
    virtual void SetCurrentPlatformGUID(const DV::ZorrinAuthoringAPI::DvGuid&) {}
    // The program's fixed list of base platforms and the one auditioning plays on.
    virtual const std::vector<Platforms::PlatformInfo>& GetBasePlatformList() const
    {
        static const std::vector<Platforms::PlatformInfo> s_none;
        return s_none;
    }
    virtual Platforms::BasePlatformID GetDefaultNativeAuthoringPlaybackPlatform() const { return {}; }
    // Gives the object's sound-bank settings their defaults; whether it changed something.
    virtual bool EnsureHasDefaultSoundBankSettings(bool /*reset*/, IZObject*) { return false; }
    // Applies the user project settings' defaults of new objects (the default sound volume).
    virtual void OverrideDefaultsWithUserProjectSettings() {}
    // Null without a project manager's defaults.
    virtual IDefaultValuesManager* GetDefaultValuesManager() const { return nullptr; }
    // The open project's project object and user project settings; null without a project.
    virtual IPropertySet* GetProjectObject() const { return nullptr; }
    virtual IPropertySet* GetUserProjectSettings() const { return nullptr; }
    // The full path of the project document and the folder that holds it (Windows form); empty
    // without a project.
    virtual CStdStr<wchar_t> GetProjectFilePath() const { return {}; }
    virtual CStdStr<wchar_t> GetProjectFolder() const { return {}; }
    // The category of the work units being read; 0 when none is.
    virtual ZObjectCategories::Category CurrentlyLoadingCategory() const { return ZObjectCategories::None; }
    // The project whose document is being read becomes the open one once its platforms are
    // known, so that platform names of the rest of the document resolve; the previous one is
    // released. Nothing for a manager that does not open projects.
    virtual void SetLoadedProject(IZProject*) {}

    // The program's project service; null when none exists.
    static inline IProjectManager* m_pInstance = nullptr;
};
