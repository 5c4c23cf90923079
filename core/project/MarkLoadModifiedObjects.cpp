#include "core/project/MarkLoadModifiedObjects.h"

#include "core/services/IServiceProvider.h"
#include "core/services/ServiceIds.h"
#include "core/services/loadlog/ProjectLoadLogSubItems.h"

void MarkLoadModifiedObjects()
{
    if (!za::g_serviceProviderInstance)
        return;
    auto* pLogger = dynamic_cast<IProjectLoadLogger*>(za::g_serviceProviderInstance->GetService(ServiceId::ProjectLoadLogger));
    if (!pLogger)
        return;
    for (const IProjectLoadLogger::LoggedItem& item : pLogger->GetLoggedItems())
        for (const auto& pSubItem : item.subItems)
        {
            auto* pObjectItem = dynamic_cast<const ProjectLoadLogSubItems::ZObjectLogSubItem*>(pSubItem.Get());
            if (pObjectItem && pObjectItem->WasModified && pObjectItem->m_pObject)
            {
                CSmartPtr<IZObject> pObject = pObjectItem->m_pObject;
                pObject->MarkModified();
            }
        }
}
