#include "core/objects/project/ZQuery.h"

#include "base/strings/DisplayText.h"
#include "core/objectmodel/Platforms.h"
#include "core/objectmodel/ZObjectFactory.h"
#include "core/objects/project/IZSearchCriteria.h"
#include "core/project/IProjectManager.h"
#include "core/query/ISearchServices.h"
#include "core/repository/IDataManager.h"
#include "core/repository/helpers/ZObjectHierarchy.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/repository/undo/AutoComplexUndo.h"
#include "core/services/IPresetManager.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
const std::uint32_t kQueryClassId = 0x200010u;

// The category that candidates of the object-type code must belong to; None for no condition.
ZObjectCategories::Category QueryCategoryCondition(std::int32_t in_code)
{
    if (in_code == 200)
        return ZObjectCategories::ActorMixerHierarchy;
    if (in_code == 620 || in_code == 621)
        return ZObjectCategories::InteractiveMusicHierarchy;
    return ZObjectCategories::None;
}
} // namespace

ZQuery::ZQuery(std::uint32_t in_creationFlags) : Base(&kQueryClassId, in_creationFlags) {}

void ZQuery::MarkModified()
{
    Base::MarkModified();
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
    {
        ZQueryNotify::ZQueryParam payload(ROString("QueryDirty"), this);
        pNotify->Notify(ROString("QueryNotif"), &payload);
    }
}

std::int32_t ZQuery::ReadInt(const char* in_szName) const
{
    za::Variant value;
    if (!GetValue(PropertyDescriptor(GUID{}, ROString(in_szName)), value) || !za::VariantChangeType(value, za::VT_I4))
        return 0;
    return value.m_value.i4;
}

void ZQuery::ClearQuery()
{
    const CSmartPtr<IZObject> hold(this);
    AutoComplexUndo group(StringHelp::Localize(L"Clear Query").c_str(), true);
    group.Open(nullptr);
    ResetToDefaults({});
    while (GetChildCount() != 0)
    {
        const CSmartPtr<IZObject> last(GetChildList().back());
        if (!last->Delete())
            break;
    }
}

std::vector<GUID> ZQuery::QueryPlatforms() const
{
    if (!m_platforms.empty())
        return m_platforms;
    switch (ReadInt("Platform"))
    {
    case 0:
        return Platforms::GetPlatformList();
    case 1:
        if (const IProjectManager* pProjects = IProjectManager::m_pInstance)
            return {pProjects->CurrentPlatformGUID()};
        return {};
    default:
        return {};
    }
}

bool ZQuery::RunQuery(std::vector<QueryResultEntry>& io_results)
{
    const std::int32_t code = ReadInt("ObjectType");
    std::vector<CSmartPtr<IZObject>> candidates;
    if (IDataManager* pRepository = IDataManager::Get())
        for (ZObjectType type : SearchServices::Get().GetQueryObjectTypes(code))
        {
            std::vector<IZObject*> objects;
            pRepository->GetObjects(objects, false, type, false, true, nullptr);
            for (IZObject* pObject : objects)
            {
                CSmartPtr<IZObject> held;
                held.Attach(pObject);
                candidates.push_back(std::move(held));
            }
        }

    GUID start{};
    CSmartPtr<IObjectReference> startRef;
    GetReference(startRef, PropertyDescriptor(GUID{}, ROString("StartObject")));
    if (startRef)
        start = startRef->GetTargetGuid();
    const ZObjectCategories::Category category = QueryCategoryCondition(code);
    std::erase_if(candidates, [&](const CSmartPtr<IZObject>& in_candidate) {
        const GUID guid = in_candidate->GetGuid();
        const bool bBelowStart =
            start == GUID{} || guid == start || ZObjectHelpers::IsAnAncestor(guid, start);
        const bool bInCategory = category == ZObjectCategories::None ||
                                 ZObjectCategories::GetZObjectCategory(in_candidate.Get()) == category;
        return !(bBelowStart && bInCategory);
    });

    const std::vector<GUID> platforms = QueryPlatforms();
    const std::int32_t logicalOperator = ReadInt("LogicalOperator");
    std::vector<CSmartPtr<IZSearchCriteria>> criteria;
    for (IZObject* pChild : GetChildList())
        if (auto* pCriterion = dynamic_cast<IZSearchCriteria*>(pChild))
            criteria.emplace_back(pCriterion);

    for (const auto& criterion : criteria)
        criterion->BeginSearch();
    const IPresetManager* pPresets = IPresetManager::m_pInstance;
    for (const GUID& platform : platforms)
        for (const CSmartPtr<IZObject>& candidate : candidates)
        {
            if (pPresets && pPresets->IsPresetObject(candidate.Get()))
                continue;
            bool bMatch = true;
            for (const auto& criterion : criteria)
            {
                bMatch = criterion->Evaluate(candidate.Get(), platform);
                if ((logicalOperator == 0 && !bMatch) || (logicalOperator == 1 && bMatch))
                    break;
            }
            if (bMatch)
                io_results.push_back({candidate, platform});
        }
    for (const auto& criterion : criteria)
        criterion->EndSearch();
    return !io_results.empty();
}

void ZQuery::SetPlatforms(const std::vector<GUID>& in_platforms)
{
    if (&in_platforms != &m_platforms)
        m_platforms = in_platforms;
}
