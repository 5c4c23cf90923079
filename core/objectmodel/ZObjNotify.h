#pragma once
// The object notifications that the object base and the repository announce on the
// "ZorrinObject" channel, and their payloads. Nothing is sent for a temporary object or while
// its notifications are off.
#include <cstdint>
#include <vector>

#include "base/strings/ROString.h"
#include "base/strings/StdStr.h"
#include "core/objectmodel/PropertyDescriptor.h"
#include "core/repository/notify/NotifyData.h"

class IZObject;

namespace ZObjNotify
{
// The channel of object notifications.
const ROString& Channel();

// A notification about one object.
class ZObjectNotifyParam : public NotifyData
{
public:
    ZObjectNotifyParam(const ROString& in_name, IZObject* in_pObject) : NotifyData(in_name), m_pObject(in_pObject) {}
    IZObject* m_pObject;
};

// "NameChanged" and "CommentChanged": the previous text.
class TextChangedParam : public ZObjectNotifyParam
{
public:
    TextChangedParam(const ROString& in_name, IZObject* in_pObject, const CStdStr<wchar_t>& in_previous)
        : ZObjectNotifyParam(in_name, in_pObject), m_previous(in_previous)
    {
    }
    CStdStr<wchar_t> m_previous;
};

// "ShortIDChanged": the previous short id.
class ShortIDChangedParam : public ZObjectNotifyParam
{
public:
    ShortIDChangedParam(IZObject* in_pObject, std::uint32_t in_previous)
        : ZObjectNotifyParam(ROString("ShortIDChanged"), in_pObject), m_previousId(in_previous)
    {
    }
    std::uint32_t m_previousId;
};

// "ChildAdded", "PreChildRemoved", "ChildRemoved": the parent is the object.
class ChildChangedParam : public ZObjectNotifyParam
{
public:
    ChildChangedParam(const ROString& in_name, IZObject* in_pParent, IZObject* in_pChild)
        : ZObjectNotifyParam(in_name, in_pParent), m_pChild(in_pChild)
    {
    }
    IZObject* m_pChild;
};

// Whether a notification of the object may be sent now.
bool CanNotify(const IZObject* in_pObject);
// Delivers the payload at once on the object channel when CanNotify allows it.
void FireObjectNotification(const ROString& in_name, IZObject* in_pObject);
void FireNameChanged(IZObject* in_pObject, const CStdStr<wchar_t>& in_previous);
void FireCommentChanged(IZObject* in_pObject, const CStdStr<wchar_t>& in_previous);
void FireShortIDChanged(IZObject* in_pObject, std::uint32_t in_previous);
void FireChildChanged(const ROString& in_name, IZObject* in_pParent, IZObject* in_pChild);
// "ReferenceChanged": the key's target before and after.
void FireReferenceChanged(IZObject* in_pObject, const PropertyDescriptor& in_key, const GUID& in_old,
                          const GUID& in_new);
// "ReferenceLinked": the key's new link state.
void FireReferenceLinked(IZObject* in_pObject, const PropertyDescriptor& in_key, bool in_bLinked);
// "EffectChanged" with a copy of the list.
void FireEffectChanged(IZObject* in_pObject, const std::vector<GUID>& in_effects);
// "StateGroupAdded" or "StateGroupRemoved" (in_bAdded false) with the group, its position and
// its sync type.
void FireStateGroupAddedRemoved(IZObject* in_pObject, bool in_bAdded, IZObject* in_pStateGroup,
                                std::uint32_t in_position, std::int32_t in_syncType);
// "CustomStateChanged": the state's custom state before and after (null GUID for none).
void FireCustomStateChanged(IZObject* in_pObject, const GUID& in_state, const GUID& in_old, const GUID& in_new);
// "StateGroupSyncTypeChanged" with the group and its new sync type.
void FireStateGroupSyncTypeChanged(IZObject* in_pObject, const GUID& in_group, std::int32_t in_syncType);
// "StatePropertiesChanged"; nothing for a preset object either.
void FireStatePropertiesChanged(IZObject* in_pObject);
// "SourceLanguageChanged" and "SourceLanguageRenamed", announced on the source's parent.
void FireSourceLanguageChanged(IZObject* in_pParent, const GUID& in_source, std::uint32_t in_previous,
                               std::uint32_t in_new);
void FireSourceLanguageRenamed(IZObject* in_pParent, const GUID& in_source, std::uint32_t in_previous,
                               std::uint32_t in_new);
// "ActiveSourceChanged" on a sound: the source concerned and its language.
void FireActiveSourceChanged(IZObject* in_pSound, const GUID& in_source, std::uint32_t in_language);
// "ActiveSourceUseLinkChanged" on a sound: the language whose link changed.
void FireActiveSourceUseLinkChanged(IZObject* in_pSound, std::uint32_t in_language);
// "RelationAdded" or "RelationRemoved": the object now uses (no longer uses) the related object.
// Nothing when either is null.
void FireRelationChanged(const ROString& in_name, IZObject* in_pObject, IZObject* in_pRelated);
} // namespace ZObjNotify
