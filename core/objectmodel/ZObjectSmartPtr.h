#pragma once
// Counted pointers to data-model objects: untyped (ordered by address in sets) and typed to
// one of the object's interfaces.
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/SmartPtr.h"
#include "core/repository/IDataManager.h"

using ZObjectSmartPtr = CSmartPtr<IZObject>;

template <class T>
class TypedZObjectSmartPtr : public CSmartPtr<T>
{
public:
    using CSmartPtr<T>::CSmartPtr;

    // Takes over a counted object when it implements T (previous released; true); otherwise
    // releases it and keeps the previous value (false). Null gives false.
    bool Assign(IZObject* in_pCounted) { return this->AssignDynamicCast(in_pCounted); }
    // The repository's object of that GUID, through Assign; false (unchanged) for an unknown
    // GUID or an object of another kind.
    bool SetFromGuid(const GUID& in_guid)
    {
        IDataManager* pRepository = IDataManager::Get();
        return pRepository && Assign(pRepository->GetObject(in_guid));
    }
};
