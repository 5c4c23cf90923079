#include "core/objectmodel/ZObjectReferenceHelpers.h"

#include "core/objectmodel/IZObject.h"
#include "core/repository/IDataManager.h"

void ZObjectHelpers::ClearReferences(IZObject* in_pObject, const ROString& in_name)
{
    if (!in_pObject)
        return;
    const IZObject::ReferenceTable references = in_pObject->GetReferences();
    for (const auto& [key, ref] : references)
    {
        if (!in_name.empty() && !(key.name == in_name))
            continue;
        if (!(key.platform == GUID{}))
            in_pObject->SetReferenceLinked(key, true);
        in_pObject->SetReference(key, GUID{}, CStdStr<wchar_t>(), GUID{}, ROString(), 0, true);
    }
}

void ZObjectHelpers::CopyReferencesInto(const IZObject* in_pSource, IZObject* in_pTarget, const ROString& in_name)
{
    if (!in_pSource || !in_pTarget)
        return;
    const IZObject::ReferenceTable references = in_pSource->GetReferences();
    for (const auto& [key, ref] : references)
    {
        if (!in_name.empty() && !(key.name == in_name))
            continue;
        if (!(key.platform == GUID{}))
            in_pTarget->SetReferenceLinked(key, false);
        if (!ref)
        {
            in_pTarget->SetReference(key, GUID{}, CStdStr<wchar_t>(), GUID{}, ROString(), 0, true);
            continue;
        }
        CSmartPtr<IZObject> target;
        ref->GetTarget(target);
        IDataManager* pRepository = IDataManager::Get();
        if (target && !target->IsReferenceable() && pRepository)
        {
            const std::uint32_t flags = IZObject::Creation_Embedded |
                                        (in_pTarget->IsTemporary() ? IZObject::Creation_Temporary : 0u);
            CSmartPtr<IZObject> copy;
            copy.Attach(pRepository->CopyObject(target.Get(), flags, true, GUID{}, 0, 0, false));
            if (copy)
                in_pTarget->SetReference(key, copy->GetGuid(), copy->GetName(), GUID{}, ROString(), 0, true);
            continue;
        }
        in_pTarget->SetReference(key, ref->GetTargetGuid(), ref->GetTargetName(), ref->GetTargetWorkUnitGuid(),
                                 ref->GetPluginName(), ref->GetPluginClassId(), true);
    }
}
