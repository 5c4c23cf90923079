#include "core/objectmodel/ZObjNotify.h"

#include "core/objectmodel/IZObject.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/services/IPresetManager.h"
#include "core/services/notifications/NotifyRecords.h"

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

void ZObjNotify::FireReferenceChanged(IZObject* in_pObject, const PropertyDescriptor& in_key, const GUID& in_old,
                                      const GUID& in_new)
{
    static const ROString s_name("ReferenceChanged");
    if (!CanNotify(in_pObject))
        return;
    ReferenceChangedParam param(s_name, in_pObject);
    param.m_descriptor = in_key;
    param.m_oldTarget = in_old;
    param.m_newTarget = in_new;
    Send(param);
}

void ZObjNotify::FireReferenceLinked(IZObject* in_pObject, const PropertyDescriptor& in_key, bool in_bLinked)
{
    static const ROString s_name("ReferenceLinked");
    if (!CanNotify(in_pObject))
        return;
    ReferenceLinkedParam param(s_name, in_pObject);
    param.m_descriptor = in_key;
    param.m_bLinked = in_bLinked;
    Send(param);
}

void ZObjNotify::FireEffectChanged(IZObject* in_pObject, const std::vector<GUID>& in_effects)
{
    static const ROString s_name("EffectChanged");
    if (!CanNotify(in_pObject))
        return;
    ZEffectUsageChangeParam param(s_name, in_pObject);
    param.m_guids = in_effects;
    Send(param);
}

void ZObjNotify::FireStateGroupAddedRemoved(IZObject* in_pObject, bool in_bAdded, IZObject* in_pStateGroup,
                                            std::uint32_t in_position, std::int32_t in_syncType)
{
    static const ROString s_added("StateGroupAdded");
    static const ROString s_removed("StateGroupRemoved");
    if (!CanNotify(in_pObject))
        return;
    StateGroupAddedRemovedParam param(in_bAdded ? s_added : s_removed, in_pObject);
    param.m_pStateGroup = in_pStateGroup;
    param.m_position = in_position;
    param.m_syncType = in_syncType;
    Send(param);
}

void ZObjNotify::FireCustomStateChanged(IZObject* in_pObject, const GUID& in_state, const GUID& in_old,
                                        const GUID& in_new)
{
    static const ROString s_name("CustomStateChanged");
    if (!CanNotify(in_pObject))
        return;
    CustomStateChangedParam param(s_name, in_pObject);
    param.m_state = in_state;
    param.m_oldCustomState = in_old;
    param.m_newCustomState = in_new;
    Send(param);
}

void ZObjNotify::FireStateGroupSyncTypeChanged(IZObject* in_pObject, const GUID& in_group, std::int32_t in_syncType)
{
    static const ROString s_name("StateGroupSyncTypeChanged");
    if (!CanNotify(in_pObject))
        return;
    StateGroupSyncTypeChangedParam param(s_name, in_pObject);
    param.m_group = in_group;
    param.m_syncType = in_syncType;
    Send(param);
}

void ZObjNotify::FireStatePropertiesChanged(IZObject* in_pObject)
{
    static const ROString s_name("StatePropertiesChanged");
    if (!CanNotify(in_pObject) ||
        (IPresetManager::m_pInstance && IPresetManager::m_pInstance->IsPresetObject(in_pObject)))
        return;
    Send(StateProperitesChangedParam(s_name, in_pObject));
}

namespace
{
void SendLanguage(const ROString& in_name, IZObject* in_pParent, const GUID& in_source, std::uint32_t in_previous,
                  std::uint32_t in_new)
{
    if (!ZObjNotify::CanNotify(in_pParent))
        return;
    ZObjNotify::ZLanguageChangedParam param(in_name, in_pParent);
    param.m_source = in_source;
    param.m_previousLanguage = in_previous;
    param.m_newLanguage = in_new;
    Send(param);
}
} // namespace

void ZObjNotify::FireSourceLanguageChanged(IZObject* in_pParent, const GUID& in_source, std::uint32_t in_previous,
                                           std::uint32_t in_new)
{
    static const ROString s_name("SourceLanguageChanged");
    SendLanguage(s_name, in_pParent, in_source, in_previous, in_new);
}

void ZObjNotify::FireSourceLanguageRenamed(IZObject* in_pParent, const GUID& in_source, std::uint32_t in_previous,
                                           std::uint32_t in_new)
{
    static const ROString s_name("SourceLanguageRenamed");
    SendLanguage(s_name, in_pParent, in_source, in_previous, in_new);
}

void ZObjNotify::FireActiveSourceChanged(IZObject* in_pSound, const GUID& in_source, std::uint32_t in_language)
{
    static const ROString s_name("ActiveSourceChanged");
    if (!CanNotify(in_pSound))
        return;
    ZActiveSourceChangedParam param(s_name, in_pSound);
    param.m_source = in_source;
    param.m_languageId = in_language;
    Send(param);
}

void ZObjNotify::FireActiveSourceUseLinkChanged(IZObject* in_pSound, std::uint32_t in_language)
{
    static const ROString s_name("ActiveSourceUseLinkChanged");
    if (!CanNotify(in_pSound))
        return;
    ZActiveSourceUseLinkChangedParam param(s_name, in_pSound);
    param.m_languageId = in_language;
    Send(param);
}

void ZObjNotify::FireRelationChanged(const ROString& in_name, IZObject* in_pObject, IZObject* in_pRelated)
{
    if (!in_pRelated || !CanNotify(in_pObject))
        return;
    ZObjRelationChanged param(in_name, in_pObject);
    param.m_pRelated = in_pRelated;
    Send(param);
}
