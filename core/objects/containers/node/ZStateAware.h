#pragma once
// The state layer: the state groups the object follows, a custom state per state with the
// object's per-state values, and the properties that states may change. Stands on the class
// built so far (T); the class interface declares IStateAware.
#include <cstdint>

#include "core/editing/states/StateHelpers.h"
#include "core/objectmodel/IStateAware.h"
#include "core/objects/containers/node/StateAwareCore.h"
#include "core/repository/undo/AutoComplexUndo.h"

template <class T>
class ZStateAware : public T
{
public:
    ZStateAware(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags)
        : T(in_pClassId, in_creationFlags),
          m_states(
              *this,
              [](IZObject& io_self, const ROString& in_name, std::int32_t in_reason) {
                  static_cast<ZStateAware&>(io_self).NotifyPropertyChangedByName(in_name, in_reason);
              },
              [](const IZObject& in_self) { return static_cast<const ZStateAware&>(in_self).GetDefaultStateProperties(); })
    {
    }

    void AddStateGroup(const GUID& in_group, const CStdStr<wchar_t>& in_name, std::uint32_t in_position,
                       IStateAware::SyncType in_syncType) override
    {
        m_states.AddStateGroup(in_group, in_name, in_position, in_syncType);
    }
    void RemoveStateGroup(const GUID& in_group) override { m_states.RemoveStateGroup(in_group); }
    const IStateAware::StateGroupList& GetStateGroups() const override { return m_states.GetStateGroups(); }
    void OnStateAddedOrRemoved(IZObject* in_pGroup, IZObject* in_pState, std::int32_t in_removed) override
    {
        m_states.OnStateAddedOrRemoved(in_pGroup, in_pState, in_removed);
    }
    void SetStateGroupSyncType(const GUID& in_group, IStateAware::SyncType in_syncType) override
    {
        m_states.SetStateGroupSyncType(in_group, in_syncType);
    }
    IStateAware::SyncType GetStateGroupSyncType(const GUID& in_group) const override
    {
        return m_states.GetStateGroupSyncType(in_group);
    }
    void SetCustomState(const GUID& in_state, const CStdStr<wchar_t>& in_stateName, IZObject* in_pCustomState) override
    {
        m_states.SetCustomState(in_state, in_stateName, in_pCustomState);
    }
    void GetCustomStates(std::vector<IStateAware::CustomStateInfo>& io_states) const override
    {
        m_states.GetCustomStates(io_states);
    }
    void GetCustomState(const GUID& in_state, CSmartPtr<IZObject>& out_customState) const override
    {
        m_states.GetCustomState(in_state, out_customState);
    }
    void GetStateOfCustomState(IZObject* in_pCustomState, CSmartPtr<IZObject>& out_state) const override
    {
        m_states.GetStateOfCustomState(in_pCustomState, out_state);
    }
    IStateAware::StatePropertySet GetStateProperties() const override { return m_states.GetStateProperties(); }
    void SetStateProperties(const IStateAware::StatePropertySet& in_names) override
    {
        m_states.SetStateProperties(in_names);
    }
    bool IsStateProperty(const ROString& in_name) const override { return m_states.IsStateProperty(in_name); }
    bool IsStateMixed(const ROString&) const override { return false; }

    IStateAware* GetStateAware() override { return this; }
    const IStateAware* GetStateAware() const override { return this; }

    bool Delete() override
    {
        if (this->IsDeleted())
            return true;
        const CSmartPtr<IZObject> hold(this);
        AutoZObjectDeleteComplexUndo group(this);
        ClearStates();
        return T::Delete();
    }
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override
    {
        if (!T::CopyTo(in_pTarget, in_bWithChildren))
            return false;
        CopyStatePropertiesTo(in_pTarget);
        return true;
    }
    bool CopyPropertiesTo(IZObject* in_pTarget) override
    {
        if (!T::CopyPropertiesTo(in_pTarget))
            return false;
        StateAwareCore::ClearStatesOf(in_pTarget);
        CopyStatePropertiesTo(in_pTarget);
        return true;
    }
    // The state steps first, then the layers beneath, so that every node still announces
    // "Loaded" and has its routing repaired.
    void FireLoaded() override
    {
        m_states.OnLoaded();
        T::FireLoaded();
    }

    // The layer's own records (followed groups, states with custom states); any other goes to
    // the layers below.
    void OnReferenceResolved(IObjectReference* in_pRef) override
    {
        if (m_states.OwnsReference(in_pRef))
            m_states.OnReferenceResolved(in_pRef);
        T::OnReferenceResolved(in_pRef);
    }
    void OnReferenceTargetRemoved(IObjectReference* in_pRef) override
    {
        if (m_states.OwnsReference(in_pRef))
            m_states.OnReferenceTargetRemoved(in_pRef);
        else
            T::OnReferenceTargetRemoved(in_pRef);
    }
    void OnReferenceUnresolved(IObjectReference* in_pRef) override
    {
        if (m_states.OwnsReference(in_pRef))
            m_states.OnReferenceUnresolved(in_pRef);
        else
            T::OnReferenceUnresolved(in_pRef);
    }

    // Clears every custom state, then removes every group.
    void ClearStates() { m_states.ClearStates(); }
    // Gives the target this object's state properties, groups and per-state values.
    void CopyStatePropertiesTo(IZObject* in_pTarget) const { m_states.CopyTo(in_pTarget); }
    void CreateMissingCustomStates(const GUID& in_group) { m_states.CreateMissingCustomStates(in_group); }

protected:
    // The state properties of the class when the object has no list of its own: the project's
    // default list for the object's type.
    virtual IStateAware::StatePropertySet GetDefaultStateProperties() const
    {
        return StateHelpers::GetDefaultStateProperties(*this);
    }

private:
    StateAwareCore m_states;
};
