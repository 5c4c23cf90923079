#include "core/repository/services/ZorrinLibApiLockCheck.h"

#include "core/repository/services/LumbraLock.h"

bool ZorrinLibApiHelpers::TryLock(std::vector<CStdStr<wchar_t>>& out_reasons)
{
    LumbraLock* pLock = LumbraLock::Get();
    if (!pLock || !pLock->IsLocked())
        return true;
    for (CStdStr<wchar_t>& reason : pLock->GetReasons())
        out_reasons.push_back(std::move(reason));
    return false;
}

DvError* ZorrinLibApiHelpers::CreateLockedError(const std::vector<CStdStr<wchar_t>>& in_reasons)
{
    using Json = decltype(DvError::details);
    auto* pError = new DvError();
    pError->uri = "dv.zorrin.locked";
    pError->message = "Cannot execute call because Zorrin has an exclusive lock. Please try again later.";
    Json reasons;
    reasons.SetKind(Json::Array);
    for (const CStdStr<wchar_t>& reason : in_reasons)
    {
        Json item;
        item.AssignVariant(DvVariant(reason.c_str()));
        reasons.GetArray().push_back(std::move(item));
    }
    pError->details.SetKind(Json::Map);
    pError->details.GetMap()[ROString("reasons")] = std::move(reasons);
    return pError;
}
