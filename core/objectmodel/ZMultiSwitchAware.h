#pragma once
// The multi-switch layer: the arguments (switch and state groups) and the path values of the
// entries of a dialogue event or music switch container. While it lives it listens for the
// reference manager coming up, to check its entries then. Stands on the class built so far (T);
// the class interface declares IMultiSwitchAware. The entry tree belongs to the final class,
// which answers the tree hooks.
#include <cstdint>

#include "core/objectmodel/IMultiSwitchAware.h"
#include "core/objectmodel/MusicAwareCore.h"
#include "core/repository/notify/INotifyMgr.h"

template <class T>
class ZMultiSwitchAware : public T, protected MultiSwitchArguments::ITreeHooks
{
public:
    ZMultiSwitchAware(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags)
        : T(in_pClassId, in_creationFlags), m_arguments(*this, *this)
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

    std::vector<GUID> GetArguments() const override { return m_arguments.GetArguments(); }
    void GetArgumentObjects(std::vector<CSmartPtr<IZObject>>& out_groups) const override
    {
        m_arguments.GetArgumentObjects(out_groups);
    }
    bool HasArgument(const GUID& in_group) const override { return m_arguments.HasArgument(in_group); }
    bool AddArgument(const GUID& in_group, const std::vector<GUID>& in_extra, std::uint32_t in_position) override
    {
        return m_arguments.AddArgument(in_group, in_extra, in_position);
    }
    void RemoveArgument(const GUID& in_group) override { m_arguments.RemoveArgument(in_group); }
    void RemoveArgumentAt(std::uint32_t in_position) override { m_arguments.RemoveArgumentAt(in_position); }
    void MoveArgument(std::uint32_t in_from, std::uint32_t in_to) override { m_arguments.MoveArgument(in_from, in_to); }
    bool IsGroupType(ZObjectType in_type) const override
    {
        return in_type == ZObjectType_SwitchGroup || in_type == ZObjectType_StateGroup;
    }
    bool IsGroupValueType(ZObjectType in_type) const override
    {
        return in_type == ZObjectType_Switch || in_type == ZObjectType_State;
    }
    bool AllowsDuplicateArguments() const override { return false; }
    IZObject* GetEntryRoot() const override { return nullptr; }

protected:
    // The reference manager is up: unresolved path values are repaired and logged.
    virtual void OnReferenceMgrUpAndRunning(CNotifyItemBase*) { m_arguments.CheckPathValues(); }

    MultiSwitchArguments m_arguments;

private:
    static const ROString& Channel()
    {
        static const ROString s_channel("ObjectReferenceMgrUpAndRunning");
        return s_channel;
    }
    NotifyHandler Handler() { return NotifyHandler(this, &ZMultiSwitchAware::Dispatch); }
    void Dispatch(CNotifyItemBase* in_pItem) { OnReferenceMgrUpAndRunning(in_pItem); }
};
