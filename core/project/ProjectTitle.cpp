// The window title of the open project and whether it has changes to save.
#include "base/fs/Path.h"
#include "core/api/AutomationMode.h"
#include "core/api/ZorrinConfig.h"
#include "core/objectmodel/IZWorkUnit.h"
#include "core/project/ProjectManager.h"
#include "core/project/WorkUnitHelpers.h"
#include "core/repository/IDataManager.h"

#ifndef ZORRIN_VERSION_TEXT
#define ZORRIN_VERSION_TEXT ""
#endif

namespace
{
// A work unit whose document exists on disk and has changes to write.
bool IsModifiedSavedWorkUnit(IZObject* in_pObject)
{
    const auto* pWorkUnit = dynamic_cast<const IZWorkUnit*>(in_pObject);
    if (!pWorkUnit || pWorkUnit->IsPhysicalFolder() || !pWorkUnit->IsLoaded() || !pWorkUnit->IsDirty())
        return false;
    CStdStr<wchar_t> path;
    return WorkUnitHelpers::GetWorkUnitFilePath(in_pObject, path, false) && za::Path(path).FileExists();
}
} // namespace

bool ProjectManager::GetDirty() const
{
    IZProject* pProject = GetProject();
    if (!pProject)
        return false;
    if (pProject->IsDirty())
        return true;
    IDataManager* pData = IDataManager::Get();
    bool bDirty = false;
    if (pData)
        pData->ForEachObjectOfType(ZObjectType_WorkUnit,
                                   [&bDirty](IZObject* in_pObject) { bDirty = bDirty || IsModifiedSavedWorkUnit(in_pObject); });
    return bDirty;
}

CStdStr<wchar_t> ProjectManager::GetProjectDisplayTitle() const
{
    CStdStr<wchar_t> title;
    if (Dv_IsAutomationMode())
        title = L"AUTOMATION MODE - ";
    if (m_project)
    {
        title += m_project->GetName();
        if (!m_sourceControlStatus.empty())
            title += L".zproj";
        if (GetDirty())
            title += L"*";
        if (!m_sourceControlStatus.empty())
            title += L" - " + m_sourceControlStatus;
        title += L" - ";
    }
    title += ZorrinConfig::GetAppName() + L" " + CStdStr<wchar_t>(L"" ZORRIN_VERSION_TEXT) + L" ";
    if (!m_customTitleBarText.empty())
        title += L" " + m_customTitleBarText;
    return title;
}
