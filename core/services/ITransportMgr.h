#pragma once
// The transport service (service 108) as the data model uses it: the current states and switches
// that auditioning plays with. Reached through its own static pointer; null while it does not
// exist, and callers then skip it.
#include <cstdint>

#include "base/strings/DvGuid.h"

class ITransportMgr
{
public:
    virtual ~ITransportMgr() = default;
    virtual void SetState(const GUID& in_stateGroup, const GUID& in_state) = 0;
    // False, out untouched, when the group has no current state.
    virtual bool GetState(const GUID& in_stateGroup, GUID& out_state) = 0;
    virtual void SetCurrentSwitch(const GUID& in_switchGroup, const GUID& in_switch, std::int64_t in_gameObject) = 0;
    virtual bool GetCurrentSwitch(const GUID& in_switchGroup, GUID& out_switch, std::int64_t in_gameObject) = 0;

    // The game object that auditioning sessions set and read switches on.
    static constexpr std::int64_t kAuditioningGameObject = -2;

    static inline ITransportMgr* m_pInstance = nullptr;
};
