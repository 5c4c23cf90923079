#pragma once
// The auditioning session (object type 24): a grid of modules, each standing for one playable
// object, and a snapshot of game-sync values (game-parameter values, selected states and
// switches) that can be pushed into the transport and captured from it. Main thread only.
#include <map>
#include <vector>

#include "core/objectmodel/IZObject.h"
#include "core/objects/project/PlaybenchModule.h"

class IZPlaybenchSession : public IZObject
{
public:
    using ModuleMap = std::map<ModulePosition, PlaybenchModule, ModulePositionLess>;

    struct GameParameterValueEntry
    {
        GUID gameParameterId{};
        CStdStr<wchar_t> name;
        double value = 0.0;
    };
    // A selected state or switch (not its group).
    struct GameSyncSelectionEntry
    {
        GUID id{};
        CStdStr<wchar_t> name;
    };

    virtual const ModuleMap& GetModules() const = 0;
    // Null when the position is free.
    virtual const PlaybenchModule* GetModule(const ModulePosition& in_position) const = 0;
    // Null, changing nothing, when the position is taken. A module whose object is not found
    // stays on the grid unresolved.
    virtual const PlaybenchModule* AddModule(const ModulePosition& in_position, const GUID& in_object,
                                             const CStdStr<wchar_t>& in_name, const GUID& in_workUnit) = 0;
    // Null for a null object.
    virtual const PlaybenchModule* AddModule(const ModulePosition& in_position, IZObject* in_pObject) = 0;
    // False when the position is free.
    virtual bool RemoveModule(const ModulePosition& in_position) = 0;
    // One undo step.
    virtual void RemoveAllModules() = 0;
    // Pushes the modules from the destination down one row to make room; false, changing nothing,
    // when the source is free or the column has no room below.
    virtual bool MoveModule(const ModulePosition& in_from, const ModulePosition& in_to) = 0;

    // A null GUID is ignored; an equal value changes nothing.
    virtual void SetGameParameterValue(const GUID& in_gameParameter, const CStdStr<wchar_t>& in_name,
                                       double in_value) = 0;
    // Selects the state under its parent group; a state that does not exist is logged while the
    // session loads and ignored otherwise.
    virtual void SelectStateByID(const GUID& in_state, const CStdStr<wchar_t>& in_name) = 0;
    // Null GUIDs are ignored.
    virtual void SelectState(const GUID& in_group, const GUID& in_state) = 0;
    virtual void SelectSwitchByID(const GUID& in_switch, const CStdStr<wchar_t>& in_name) = 0;
    virtual void SelectSwitch(const GUID& in_group, const GUID& in_switch) = 0;
    // Append the entries whose objects exist, in GUID order.
    virtual void GetGameParameterValues(std::vector<GameParameterValueEntry>& io_list) const = 0;
    virtual void GetSelectedStates(std::vector<GameSyncSelectionEntry>& io_list) const = 0;
    virtual void GetSelectedSwitches(std::vector<GameSyncSelectionEntry>& io_list) const = 0;
    // Nothing without a transport for the states and switches.
    virtual void ApplyToTransport() = 0;
    virtual void CaptureFromTransport() = 0;
    // Pushes the module at the position and those below it down one row; false, changing
    // nothing, when the column has no room below.
    virtual bool MakeRoomAt(const ModulePosition& in_position) = 0;
};
