#include "core/services/loadlog/ProjectLoadLogSubItems.h"

#include "core/project/ProjectPlatforms.h"
#include "core/repository/helpers/ZObjectTypeNames.h"

CStdStr<wchar_t> ProjectLoadLogSubItems::ZObjectLogSubItem::GetString() const
{
    if (!m_pObject)
        return L"<UNKNOWN OBJECT>";
    // "\Top Work Unit\...\Name": every ancestor below the project, then the object.
    CStdStr<wchar_t> path;
    for (const IZObject* pObject = m_pObject.Get(); pObject && pObject->GetType() != ZObjectType_Project;
         pObject = pObject->GetParent())
        path = CStdStr<wchar_t>(L"\\") + pObject->GetName() + path;
    return path;
}

CStdStr<wchar_t> ProjectLoadLogSubItems::ZObjectTypeLogSubItem::GetString() const
{
    CStdStr<wchar_t> name;
    if (!ZObjectHelpers::GetObjectTypeName(m_type, false, name))
        name.clear();
    return name;
}

CStdStr<wchar_t> ProjectLoadLogSubItems::PlatformLogSubItem::GetString() const
{
    if (m_platform == GUID{})
        return L"Linked";
    return Platforms::GetPlatformName(m_platform);
}

IProjectLoadLogger::ILogSubItem* IProjectLoadLogger::CreateStringSubItem(const CStdStr<wchar_t>& in_text)
{
    return new ProjectLoadLogSubItems::StringLogSubItem(in_text);
}
