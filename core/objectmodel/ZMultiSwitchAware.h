#pragma once
// The multi-switch layer over the class built so far (T): the arguments, the entries and the
// reference table of a dialogue event or music switch container (see IMultiSwitchAware). While
// it lives it listens for the reference manager coming up, to repair what a loaded project
// names but does not hold. The final class may answer the three class hooks.
#include <typeinfo>

#include "core/objectmodel/IMultiSwitchAware.h"
#include "core/objectmodel/MultiSwitchCore.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/repository/undo/AutoComplexUndo.h"

template <class T>
class ZMultiSwitchAware : public T
{
public:
    ZMultiSwitchAware(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags)
        : T(in_pClassId, in_creationFlags), m_multiSwitch(*this, *this, *this)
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

    const IMultiSwitchAware::ArgumentList& GetArgumentList() const override { return m_multiSwitch.GetArgumentList(); }
    void GetArguments(std::vector<CSmartPtr<IZObject>>& out_groups) const override
    {
        m_multiSwitch.GetArguments(out_groups);
    }
    bool HasArgument(const GUID& in_group) const override { return m_multiSwitch.HasArgument(in_group); }
    void GetStoredReference(const GUID& in_guid, CSmartPtr<IObjectReference>& out_ref) const override
    {
        m_multiSwitch.GetStoredReference(in_guid, out_ref);
    }
    bool AddArgument(const GUID& in_group, const CStdStr<wchar_t>& in_name, std::uint16_t in_position) override
    {
        return m_multiSwitch.AddArgument(in_group, in_name, in_position);
    }
    void RemoveArgument(const GUID& in_group) override { m_multiSwitch.RemoveArgument(in_group); }
    void RemoveArgumentAt(std::uint16_t in_position) override { m_multiSwitch.RemoveArgumentAt(in_position); }
    void MoveArgument(std::uint16_t in_from, std::uint16_t in_to) override { m_multiSwitch.MoveArgument(in_from, in_to); }
    void RemoveEntriesWithValue(const GUID& in_value) override { m_multiSwitch.RemoveEntriesWithValue(in_value); }
    bool IsArgumentType(ZObjectType in_type) const override
    {
        return in_type == ZObjectType_SwitchGroup || in_type == ZObjectType_StateGroup;
    }
    bool IsArgumentValueType(ZObjectType in_type) const override
    {
        return in_type == ZObjectType_Switch || in_type == ZObjectType_State;
    }
    bool AllowsDuplicateArguments() const override { return false; }
    void FindEntriesMatching(const std::vector<std::vector<GUID>>& in_lists,
                             std::set<IMultiSwitchEntry*>& out_entries) const override
    {
        m_multiSwitch.FindEntriesMatching(in_lists, out_entries);
    }
    void GetEntriesUsing(const GUID& in_guid, std::vector<CSmartPtr<IMultiSwitchEntry>>& io_entries) const override
    {
        m_multiSwitch.GetEntriesUsing(in_guid, io_entries);
    }
    const IMultiSwitchAware::EntryList& GetEntryList() const override { return m_multiSwitch.GetEntryList(); }
    CSmartPtr<IMultiSwitchEntry> FindEntry(const IMultiSwitchAware::Path& in_path) const override
    {
        return m_multiSwitch.FindEntry(in_path);
    }
    void CreateEntry(CSmartPtr<IMultiSwitchEntry>& out_entry, const IMultiSwitchAware::Path& in_path) override
    {
        m_multiSwitch.CreateEntry(out_entry, in_path);
    }
    void DeleteEntry(CSmartPtr<IMultiSwitchEntry>& io_entry) override { m_multiSwitch.DeleteEntry(io_entry); }
    bool HasMissingTarget(const GUID& in_platform) const override { return m_multiSwitch.HasMissingTarget(in_platform); }
    void UnregisterEntryPath(IMultiSwitchEntry* in_pEntry, IMultiSwitchAware::Path in_path) override
    {
        m_multiSwitch.UnregisterEntryPath(in_pEntry, in_path);
    }
    void RegisterEntryPath(IMultiSwitchEntry* in_pEntry, const IMultiSwitchAware::Path& in_path) override
    {
        m_multiSwitch.RegisterEntryPath(in_pEntry, in_path);
    }
    void GetTargetRoot(CSmartPtr<IZObject>& out_root) const override { out_root = nullptr; }
    bool IsValidTarget(const GUID&) const override { return true; }

    // The arguments and entries go inside the object's delete group, before the object.
    bool Delete() override
    {
        const CSmartPtr<IZObject> hold(this);
        AutoZObjectDeleteComplexUndo group(this);
        m_multiSwitch.RemoveAll();
        return T::Delete();
    }
    // Only into the same class; the arguments and entries follow whatever the layers below gave.
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override
    {
        if (!in_pTarget || typeid(*in_pTarget) != typeid(*this))
            return false;
        const bool bResult = T::CopyTo(in_pTarget, in_bWithChildren);
        if (IMultiSwitchAware* pTarget = in_pTarget->GetMultiSwitchAware())
            m_multiSwitch.CopyTo(*pTarget);
        return bResult;
    }
    void CopyPlatformSettings(const GUID& in_from, const GUID& in_to) override
    {
        const CSmartPtr<IZObject> hold(this);
        T::CopyPlatformSettings(in_from, in_to);
        m_multiSwitch.CopyPlatformSettings(in_from, in_to);
    }
    // The entries' targets receive what the object base hands to the children.
    void ForwardToChildren(std::set<CStdStr<wchar_t>>& io_files) override { m_multiSwitch.ForwardToTargets(io_files); }
    bool AnyChildTrue() override { return m_multiSwitch.AnyTargetTrue(); }

    // The table's own references; any other goes to the layers below.
    void OnReferenceResolved(IObjectReference* in_pRef) override
    {
        if (m_multiSwitch.OwnsReference(in_pRef))
            m_multiSwitch.OnReferenceResolved(in_pRef);
        else
            T::OnReferenceResolved(in_pRef);
    }
    void OnReferenceTargetRemoved(IObjectReference* in_pRef) override
    {
        if (m_multiSwitch.OwnsReference(in_pRef))
            m_multiSwitch.OnReferenceTargetRemoved(in_pRef);
        else
            T::OnReferenceTargetRemoved(in_pRef);
    }
    void OnReferenceUnresolved(IObjectReference* in_pRef) override
    {
        if (!m_multiSwitch.OwnsReference(in_pRef))
            T::OnReferenceUnresolved(in_pRef);
    }

    const MultiSwitchCore::ReferenceTable& GetMultiSwitchReferences() const { return m_multiSwitch.GetReferenceTable(); }

protected:
    // The reference manager is up; nothing without a notification record.
    virtual void OnReferenceMgrUpAndRunning(CNotifyItemBase* in_pItem)
    {
        if (in_pItem)
            m_multiSwitch.OnReferenceManagerReady();
    }

    MultiSwitchCore m_multiSwitch;

private:
    static const ROString& Channel()
    {
        static const ROString s_channel("ObjectReferenceMgrUpAndRunning");
        return s_channel;
    }
    NotifyHandler Handler() { return NotifyHandler(this, &ZMultiSwitchAware::Dispatch); }
    void Dispatch(CNotifyItemBase* in_pItem) { OnReferenceMgrUpAndRunning(in_pItem); }
};
