#pragma once
// Runs an action from inside the notification manager, the first time a named object
// notification of one object is delivered: a handler that reacts by changing the data model.
#include <functional>
#include <string>
#include <utility>

#include "core/objectmodel/ZObjNotify.h"
#include "core/repository/notify/INotifyMgr.h"

namespace ktest
{
class NotificationAction
{
public:
    NotificationAction(INotifyMgr* in_pNotify, std::string in_name, const IZObject* in_pObject,
                       std::function<void()> in_action)
        : m_pNotify(in_pNotify), m_name(std::move(in_name)), m_pObject(in_pObject), m_action(std::move(in_action))
    {
        m_pNotify->Register(ZObjNotify::Channel(), NotifyHandler(this, &NotificationAction::OnNotification));
    }
    ~NotificationAction()
    {
        m_pNotify->Unregister(ZObjNotify::Channel(), NotifyHandler(this, &NotificationAction::OnNotification));
    }
    NotificationAction(const NotificationAction&) = delete;
    NotificationAction& operator=(const NotificationAction&) = delete;

    bool Ran() const { return m_bRan; }

private:
    void OnNotification(CNotifyItemBase* in_pItem)
    {
        const auto* pParam = dynamic_cast<const ZObjNotify::ZObjectNotifyParam*>(in_pItem->GetPayload());
        // Compared by address only: the object may be gone by the time a later one arrives.
        const char* pszName = in_pItem->GetName().c_str();
        if (m_bRan || !pParam || pParam->m_pObject != m_pObject || !pszName || m_name != pszName)
            return;
        m_bRan = true;
        m_action();
    }

    INotifyMgr* m_pNotify;
    std::string m_name;
    const IZObject* m_pObject;
    std::function<void()> m_action;
    bool m_bRan = false;
};
} // namespace ktest
