// The categories of objects, beyond those of types (ZObjectFactory.cpp).
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/IZVirtualFolder.h"
#include "core/objectmodel/IZWorkUnit.h"
#include "core/objectmodel/ZObjectFactory.h"
#include "core/services/IPresetManager.h"

ZObjectCategories::Category ZObjectCategories::GetZObjectCategory(const IZObject* in_pObject)
{
    // A file source lives wherever its parent does; presets are asked at each step.
    for (const IZObject* pObject = in_pObject; pObject; pObject = pObject->GetParent())
    {
        if (IPresetManager::m_pInstance && IPresetManager::m_pInstance->IsPresetObject(pObject))
            return Presets;
        switch (pObject->GetType())
        {
        case ZObjectType_WorkUnit:
        {
            const auto* pWorkUnit = dynamic_cast<const IZWorkUnit*>(pObject);
            return pWorkUnit ? pWorkUnit->GetCategory() : None;
        }
        case ZObjectType_Folder:
        {
            const auto* pFolder = dynamic_cast<const IZVirtualFolder*>(pObject);
            return pFolder ? pFolder->GetCategory() : None;
        }
        case ZObjectType_AudioFileSource:
            continue;
        default:
            return GetZObjectCategory(pObject->GetType());
        }
    }
    return None;
}

const std::vector<ZObjectCategories::Category>& ZObjectCategories::GetActiveCategories()
{
    static const std::vector<Category> s_categories = []
    {
        std::vector<Category> categories;
        for (std::int32_t value = MasterMixerHierarchy; value <= VirtualAcoustics; ++value)
            categories.push_back(static_cast<Category>(value));
        return categories;
    }();
    return s_categories;
}
