#include "core/objects/gamesyncs/ZLanguage.h"

#include "core/objectmodel/ObjectLoading.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/project/IProjectManager.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
const std::uint32_t& LanguageClassId()
{
    static const std::uint32_t s_classId = GetZObjectTypeInfo(ZObjectType_Language)->ClassId();
    return s_classId;
}
} // namespace

ZLanguage::ZLanguage(std::uint32_t in_creationFlags) : Base(&LanguageClassId(), in_creationFlags) {}

void ZLanguage::SetName(const CStdStr<wchar_t>& in_name)
{
    Base::SetName(in_name);
    UpdateShortId(false);
}

void ZLanguage::GetParentOrOwner(CSmartPtr<IZObject>& out_object) const
{
    IProjectManager* pManager = IProjectManager::m_pInstance;
    out_object = pManager ? static_cast<IZObject*>(pManager->GetProject()) : nullptr;
}

bool ZLanguage::SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value)
{
    static const ROString s_volumeOffset("VolumeOffset");
    const bool bResult = Base::SetValue(in_desc, in_value);
    if (!bResult || IsObjectLoading(*this) || !(in_desc.name == s_volumeOffset))
        return bResult;
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
    {
        NotifyHelper::LanguageParam param(NotifyHelper::rosLanguageVolumeOffsetChanged);
        param.m_firstLanguageId = GetShortId(true);
        pNotify->Notify(NotifyHelper::rosProjectSettings, &param);
    }
    return bResult;
}
