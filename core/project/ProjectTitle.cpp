// The window title of the open project.
#include "core/api/AutomationMode.h"
#include "core/api/ZorrinConfig.h"
#include "core/project/ProjectManager.h"

#ifndef ZORRIN_VERSION_TEXT
#define ZORRIN_VERSION_TEXT ""
#endif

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
