#pragma once
// The state groups an object follows, each with a synchronisation type; a custom state per
// state that holds the object's per-state values; and the properties that states may change.
#include <cstdint>
#include <set>
#include <vector>

#include "base/strings/StdStr.h"
#include "core/objectmodel/IRefCount.h"
#include "core/objectmodel/PropertyDescriptor.h"
#include "core/objectmodel/SmartPtr.h"

class IZObject;

class IStateAware : public virtual IRefCount
{
public:
    // When a change of state takes effect in music.
    enum SyncType : std::int32_t
    {
        SyncType_Immediate = 0,
        SyncType_NextGrid = 1,
        SyncType_NextBar = 2,
        SyncType_NextBeat = 3,
        SyncType_NextCue = 4,
        SyncType_CustomCue = 5,
        SyncType_EntryCue = 6,
        SyncType_ExitCue = 7,
        SyncType_Never = 8,
        SyncType_LastExitPosition = 9,
    };

    // A followed state group, named by GUID (it may not be loaded yet) with its last known name.
    struct StateGroupEntry
    {
        GUID group{};
        CStdStr<wchar_t> groupName;
        SyncType syncType = SyncType_Immediate;
    };
    using StateGroupList = std::vector<StateGroupEntry>;

    struct CustomStateInfo
    {
        GUID state{};
        CStdStr<wchar_t> stateName;
        CSmartPtr<IZObject> customState;
    };
    using StatePropertySet = std::set<ROString, ROStringLess>;

    // Inserts the group at min(position, count); nothing for the null GUID.
    virtual void AddStateGroup(const GUID& in_group, const CStdStr<wchar_t>& in_name, std::uint32_t in_position,
                               SyncType in_syncType) = 0;
    // Nothing when the object does not follow the group.
    virtual void RemoveStateGroup(const GUID& in_group) = 0;
    virtual const StateGroupList& GetStateGroups() const = 0;
    // A state was added to (0) or removed from (1) a group: its custom state is made or dropped.
    virtual void OnStateAddedOrRemoved(IZObject* in_pGroup, IZObject* in_pState, std::int32_t in_removed) = 0;
    virtual void SetStateGroupSyncType(const GUID& in_group, SyncType in_syncType) = 0;
    // 0 (immediate) when the object does not follow the group.
    virtual SyncType GetStateGroupSyncType(const GUID& in_group) const = 0;
    // Sets, replaces or (with null) clears the custom state of the state.
    virtual void SetCustomState(const GUID& in_state, const CStdStr<wchar_t>& in_stateName,
                                IZObject* in_pCustomState) = 0;
    // Appends one record per custom state.
    virtual void GetCustomStates(std::vector<CustomStateInfo>& io_states) const = 0;
    // Counted; null when the state has no custom state.
    virtual void GetCustomState(const GUID& in_state, CSmartPtr<IZObject>& out_customState) const = 0;
    // The state whose custom state it is, counted; null when none or not loaded.
    virtual void GetStateOfCustomState(IZObject* in_pCustomState, CSmartPtr<IZObject>& out_state) const = 0;
    // The object's own list, else the default list of its class.
    virtual StatePropertySet GetStateProperties() const = 0;
    virtual void SetStateProperties(const StatePropertySet& in_names) = 0;
    // The object follows a state group and the name is a state property.
    virtual bool IsStateProperty(const ROString& in_name) const = 0;
    // False in a single object; a multi-selection tells whether its members differ.
    virtual bool IsStateMixed(const ROString& in_name) const = 0;
};
