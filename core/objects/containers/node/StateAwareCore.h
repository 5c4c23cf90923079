#pragma once
// The state and algorithms of the state layer, compiled once. ZStateAware forwards to it with
// the object itself and the way to tell its property sinks. The object owns a reference record
// per followed group and per custom state's state, so it hears when they appear, go or cannot
// be found.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "base/strings/GuidLess.h"
#include "core/objectmodel/IObjectReference.h"
#include "core/objectmodel/IStateAware.h"
#include "core/objectmodel/IZObject.h"

class StateAwareCore
{
public:
    using Names = IStateAware::StatePropertySet;
    // Tells the property sinks of every platform of the object about a name (with a change
    // reason). Plain functions of the object, so that no object pays for two std::function.
    using NotifyByName = void (*)(IZObject& io_self, const ROString& in_name, std::int32_t in_reason);
    // The object's class's default state properties.
    using DefaultNames = Names (*)(const IZObject& in_self);

    StateAwareCore(IZObject& io_self, NotifyByName in_notify, DefaultNames in_defaults)
        : m_self(io_self), m_notify(in_notify), m_defaults(in_defaults)
    {
    }
    StateAwareCore(const StateAwareCore&) = delete;
    StateAwareCore& operator=(const StateAwareCore&) = delete;
    // Releases the custom states and the records; deletes nothing from the project.
    ~StateAwareCore();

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

    // Whether the record is one of this layer's (a group's or a custom state's state).
    bool OwnsReference(const IObjectReference* in_pRef) const;
    // A group found: its states get their custom states.
    void OnReferenceResolved(IObjectReference* in_pRef);
    // A group or state deleted (with a project open): the group is no longer followed, the
    // state's custom state is cleared.
    void OnReferenceTargetRemoved(IObjectReference* in_pRef);
    // A group or state missing after loading: logged, then dropped as above.
    void OnReferenceUnresolved(IObjectReference* in_pRef);

    // Clears the states of any object that has them.
    static void ClearStatesOf(IZObject* in_pObject);

private:
    struct CustomStateRecord
    {
        CSmartPtr<IObjectReference> state;
        CSmartPtr<IZObject> customState;
    };

    std::size_t FindGroup(const GUID& in_group) const;
    std::size_t FindGroupRecord(const IObjectReference* in_pRef) const;
    void CreateCustomState(IZObject* in_pState);
    void NotifyStateProperties(const Names& in_names, std::int32_t in_reason);

    IZObject& m_self;
    NotifyByName m_notify;
    DefaultNames m_defaults;
    IStateAware::StateGroupList m_groups;
    // The record of each group of m_groups, at the same position.
    std::vector<CSmartPtr<IObjectReference>> m_groupRecords;
    std::unique_ptr<Names> m_pOwnNames;
    std::map<GUID, CustomStateRecord, GuidLess> m_customStates;
};
