#include "core/services/log/LogZObjectParameter.h"

#include "core/objectmodel/ObjectReference.h"

LogZObjectParameter::LogZObjectParameter(IZObject* in_pObject)
{
    // The central log is no reference owner: the entry only reads the name when shown.
    if (in_pObject)
        m_reference.Attach(new ObjectReference<IZObject>(nullptr, in_pObject->GetGuid(), in_pObject->GetName(), GUID{},
                                                         ReferenceKind::LogParameter, ROString(), GUID{}, ROString(),
                                                         0));
}

void LogZObjectParameter::Release()
{
    if (m_refCount.fetch_sub(1) == 1)
        delete this;
}

CStdStr<wchar_t> LogZObjectParameter::GetString() const
{
    if (!m_reference)
        return CStdStr<wchar_t>();
    return m_reference->GetTargetName();
}
