#pragma once
// The state and algorithms of the state layer, compiled once. ZStateAware forwards to it with
// the object itself and the way to tell its property sinks.
#include <functional>
#include <map>
#include <memory>

#include "core/objectmodel/IStateAware.h"
#include "core/objectmodel/IZObject.h"

class StateAwareCore
{
public:
    using Names = IStateAware::StatePropertySet;
    // Tells the property sinks of every platform about a name (with a change reason).
    using NotifyByName = std::function<void(const ROString&, std::int32_t)>;
    // The class's default state properties.
    using DefaultNames = std::function<Names()>;

    StateAwareCore(IZObject& io_self, NotifyByName in_notify, DefaultNames in_defaults)
        : m_self(io_self), m_notify(std::move(in_notify)), m_defaults(std::move(in_defaults))
    {
    }
    StateAwareCore(const StateAwareCore&) = delete;
    StateAwareCore& operator=(const StateAwareCore&) = delete;

    void AddStateGroup(const GUID& in_group, const CStdStr<wchar_t>& in_name, std::uint32_t in_position,
                       IStateAware::SyncType in_syncType);
    void RemoveStateGroup(const GUID& in_group);
    const IStateAware::StateGroupList& GetStateGroups() const { return m_groups; }
    void OnStateAddedOrRemoved(IZObject* in_pGroup, IZObject* in_pState, std::int32_t in_removed);
    void SetStateGroupSyncType(const GUID& in_group, IStateAware::SyncType in_syncType);
    IStateAware::SyncType GetStateGroupSyncType(const GUID& in_group) const;
    void SetCustomState(const GUID& in_state, const CStdStr<wchar_t>& in_stateName, IZObject* in_pCustomState);
    void GetCustomStates(std::vector<IStateAware::CustomStateInfo>& io_states) const;
    void GetCustomState(const GUID& in_state, CSmartPtr<IZObject>& out_customState) const;
    void GetStateOfCustomState(IZObject* in_pCustomState, CSmartPtr<IZObject>& out_state) const;
    Names GetStateProperties() const;
    void SetStateProperties(const Names& in_names);
    bool IsStateProperty(const ROString& in_name) const;

    // After loading: drops undeclared state properties (logged) and makes missing custom states.
    void OnLoaded();
    // The custom states of the group's states that lack one, except the group's first ("None").
    void CreateMissingCustomStates(const GUID& in_group);
    // Clears every custom state, then removes the groups from the last.
    void ClearStates();
    // Gives the target this object's state properties, groups and per-state values.
    void CopyTo(IZObject* in_pTarget) const;

    // Clears the states of any object that has them.
    static void ClearStatesOf(IZObject* in_pObject);

private:
    struct CustomStateRecord
    {
        CStdStr<wchar_t> stateName;
        CSmartPtr<IZObject> customState;
    };

    std::size_t FindGroup(const GUID& in_group) const;
    void CreateCustomState(IZObject* in_pState);
    void NotifyStateProperties(std::int32_t in_reason);

    IZObject& m_self;
    NotifyByName m_notify;
    DefaultNames m_defaults;
    IStateAware::StateGroupList m_groups;
    std::unique_ptr<Names> m_pOwnNames;
    std::map<GUID, CustomStateRecord, GuidLess> m_customStates;
};
