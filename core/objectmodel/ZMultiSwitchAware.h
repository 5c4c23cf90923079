#pragma once
// The multi-switch layer: the arguments and entries of a dialogue event or music switch
// container (their behaviour comes with the multi-switch operations). While it lives it listens
// for the reference manager coming up, to check its entries then. Stands on the class built so
// far (T); the class interface declares IMultiSwitchAware.
#include <cstdint>

#include "core/objectmodel/IMultiSwitchAware.h"
#include "core/repository/notify/INotifyMgr.h"

template <class T>
class ZMultiSwitchAware : public T
{
public:
    ZMultiSwitchAware(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags)
        : T(in_pClassId, in_creationFlags)
    {
        if (INotifyMgr* pMgr = INotifyMgr::m_pInstance)
            pMgr->Register(Channel(), Handler());
    }
    ~ZMultiSwitchAware() override
    {
        if (INotifyMgr* pMgr = INotifyMgr::m_pInstance)
            pMgr->Unregister(Channel(), Handler());
    }

    IMultiSwitchAware* GetMultiSwitchAware() override { return this; }

protected:
    // The reference manager is up: the entries are examined again.
    virtual void OnReferenceMgrUpAndRunning(CNotifyItemBase*) {}

private:
    static const ROString& Channel()
    {
        static const ROString s_channel("ObjectReferenceMgrUpAndRunning");
        return s_channel;
    }
    NotifyHandler Handler() { return NotifyHandler(this, &ZMultiSwitchAware::Dispatch); }
    void Dispatch(CNotifyItemBase* in_pItem) { OnReferenceMgrUpAndRunning(in_pItem); }
};
