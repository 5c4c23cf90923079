#pragma once
// The program-wide editing values (service 105): a manager without property set whose root
// holds "CurrentPlatform" (a GUID block), "CurrentLanguageID", "LockUIUpdate" and
// "ZorrinRunningMode", and whatever other components add.
#include "core/repository/IGlobalPropMgr.h"
#include "core/repository/props/CPropMgr.h"
#include "core/services/IServiceBase.h"

class GlobalPropMgr : public CPropMgr, public IServiceBase, public IGlobalPropMgr
{
public:
    // The service; null when none exists.
    static inline GlobalPropMgr* m_pInstance = nullptr;

    // Publishes the instance (also as IGlobalPropMgr's).
    GlobalPropMgr();
    // The registry's factory.
    static GlobalPropMgr* Create() { return new GlobalPropMgr(); }

    bool Init() override { return true; }
    bool Term() override { return true; }
    // Releases the registry's reference.
    void Destroy() override { Release(); }

    bool GetInt32(const ROString& in_name, std::int32_t& out_value) const override;
    bool SetInt32(const ROString& in_name, std::int32_t in_value) override;

protected:
    ~GlobalPropMgr() override;
};
