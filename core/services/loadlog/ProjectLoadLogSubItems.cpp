#include "core/services/loadlog/ProjectLoadLogSubItems.h"

#include "core/objectmodel/ZObjectFactory.h"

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
    ZObjectFactory::ObjectTypeToString(m_type, name);
    return name;
}

bool IProjectLoadLogger::Log(const ROString&, const SubItems&)
{
    return false;
}

IProjectLoadLogger::ILogSubItem* IProjectLoadLogger::CreateStringSubItem(const CStdStr<wchar_t>& in_text)
{
    return new ProjectLoadLogSubItems::StringLogSubItem(in_text);
}
