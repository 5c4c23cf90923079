#include "core/objectmodel/ZObjectPropertySetGetter.h"

#include <cstring>
#include <functional>

#include "core/objectmodel/IZObject.h"
#include "core/repository/IDataManager.h"

bool ZObjectPropertySetGetter::GetPropertySet(CSmartPtr<IPropertySet>& out_set)
{
    IDataManager* pRepository = IDataManager::Get();
    IZObject* pObject = pRepository ? pRepository->GetObject(m_guid) : nullptr;
    out_set.Attach(pObject);
    return pObject != nullptr;
}

int ZObjectPropertySetGetter::Compare(IPropertySetGetter* in_pOther)
{
    if (!in_pOther)
        return 1;
    if (auto* pOther = dynamic_cast<ZObjectPropertySetGetter*>(in_pOther))
        return std::memcmp(&m_guid, &pOther->m_guid, sizeof(GUID));
    CSmartPtr<IPropertySet> mine, theirs;
    GetPropertySet(mine);
    in_pOther->GetPropertySet(theirs);
    if (mine.Get() == theirs.Get())
        return 0;
    return std::less<IPropertySet*>()(mine.Get(), theirs.Get()) ? -1 : 1;
}
