#include "core/objectmodel/ZObjNotify.h"

#include "core/objectmodel/IZObject.h"
#include "core/repository/notify/INotifyMgr.h"

namespace
{
void Send(const NotifyData& in_payload)
{
    if (INotifyMgr* pMgr = INotifyMgr::m_pInstance)
        pMgr->Notify(ZObjNotify::Channel(), const_cast<NotifyData*>(&in_payload));
}
} // namespace

const ROString& ZObjNotify::Channel()
{
    static const ROString s_channel("ZorrinObject");
    return s_channel;
}

bool ZObjNotify::CanNotify(const IZObject* in_pObject)
{
    return in_pObject && !in_pObject->IsTemporary() &&
           (in_pObject->GetStateFlags() & IPropertySet::State_NotificationsOff) == 0 && INotifyMgr::m_pInstance;
}

void ZObjNotify::FireObjectNotification(const ROString& in_name, IZObject* in_pObject)
{
    if (CanNotify(in_pObject))
        Send(ZObjectNotifyParam(in_name, in_pObject));
}

void ZObjNotify::FireNameChanged(IZObject* in_pObject, const CStdStr<wchar_t>& in_previous)
{
    static const ROString s_name("NameChanged");
    if (CanNotify(in_pObject))
        Send(TextChangedParam(s_name, in_pObject, in_previous));
}

void ZObjNotify::FireCommentChanged(IZObject* in_pObject, const CStdStr<wchar_t>& in_previous)
{
    static const ROString s_name("CommentChanged");
    if (CanNotify(in_pObject))
        Send(TextChangedParam(s_name, in_pObject, in_previous));
}

void ZObjNotify::FireShortIDChanged(IZObject* in_pObject, std::uint32_t in_previous)
{
    if (CanNotify(in_pObject))
        Send(ShortIDChangedParam(in_pObject, in_previous));
}

void ZObjNotify::FireChildChanged(const ROString& in_name, IZObject* in_pParent, IZObject* in_pChild)
{
    if (CanNotify(in_pParent))
        Send(ChildChangedParam(in_name, in_pParent, in_pChild));
}
