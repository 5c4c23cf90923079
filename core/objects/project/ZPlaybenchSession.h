#pragma once
// The auditioning session object (type 24): its module grid with undo and notifications on
// "PlaybenchSession", and its game-sync snapshot (no undo, no notification).
#include <map>

#include "base/strings/GuidLess.h"
#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/project/IZPlaybenchSession.h"
#include "core/repository/undo/TypedObjectUndo.h"

class ZPlaybenchSession final : public ZObjectBase<IZPlaybenchSession, 0>
{
    using Base = ZObjectBase<IZPlaybenchSession, 0>;

public:
    explicit ZPlaybenchSession(std::uint32_t in_creationFlags);
    ~ZPlaybenchSession() override;

    ZObjectType GetType() const override { return ZObjectType_PlaybenchSession; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_None; }
    CStdStr<wchar_t> GetTypeName() const override { return L"PlaybenchSession"; }
    // The modules and the snapshot go over (each module add recorded on the target), then the
    // object base's copy.
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override;

    void OnReferenceResolved(IObjectReference* in_pRef) override;
    void OnReferenceTargetRemoved(IObjectReference* in_pRef) override;
    void OnReferenceUnresolved(IObjectReference* in_pRef) override;

    const ModuleMap& GetModules() const override { return m_modules; }
    const PlaybenchModule* GetModule(const ModulePosition& in_position) const override;
    const PlaybenchModule* AddModule(const ModulePosition& in_position, const GUID& in_object,
                                     const CStdStr<wchar_t>& in_name, const GUID& in_workUnit) override;
    const PlaybenchModule* AddModule(const ModulePosition& in_position, IZObject* in_pObject) override;
    bool RemoveModule(const ModulePosition& in_position) override { return RemoveModule(in_position, true); }
    void RemoveAllModules() override;
    bool MoveModule(const ModulePosition& in_from, const ModulePosition& in_to) override;
    bool MakeRoomAt(const ModulePosition& in_position) override;
    // Takes a move back: the module at the destination returns to the source and the modules the
    // move pushed down rise one row again. False, changing nothing, without a module there.
    bool RevertMove(const ModulePosition& in_from, const ModulePosition& in_to, std::int32_t in_shifted);

    void SetGameParameterValue(const GUID& in_gameParameter, const CStdStr<wchar_t>& in_name,
                               double in_value) override;
    void SelectStateByID(const GUID& in_state, const CStdStr<wchar_t>& in_name) override;
    void SelectState(const GUID& in_group, const GUID& in_state) override;
    void SelectSwitchByID(const GUID& in_switch, const CStdStr<wchar_t>& in_name) override;
    void SelectSwitch(const GUID& in_group, const GUID& in_switch) override;
    void GetGameParameterValues(std::vector<GameParameterValueEntry>& io_list) const override;
    void GetSelectedStates(std::vector<GameSyncSelectionEntry>& io_list) const override;
    void GetSelectedSwitches(std::vector<GameSyncSelectionEntry>& io_list) const override;
    void ApplyToTransport() override;
    void CaptureFromTransport() override;

private:
    struct GameParameterEntry
    {
        CSmartPtr<IObjectReference> reference;
        double value = 0.0;
    };
    using SelectionMap = std::map<GUID, CSmartPtr<IObjectReference>, GuidLess>;

    bool RemoveModule(const ModulePosition& in_position, bool in_bRecordAndNotify);
    // Pushes the run of modules from the position down one row; out the number of modules moved.
    // False, changing nothing, when the run reaches the last row.
    bool MakeRoom(const ModulePosition& in_position, std::int32_t& out_shifted);
    void NotifyModule(const char* in_szEvent, const ModulePosition& in_position, const PlaybenchModule& in_module);
    void Select(SelectionMap& io_map, const GUID& in_group, const GUID& in_selected);
    void SelectByID(bool in_bState, const GUID& in_selected, const CStdStr<wchar_t>& in_name);
    // The position of the module holding this very reference; false when none does.
    bool FindModule(const IObjectReference* in_pRef, ModulePosition& out_position) const;
    void LogMissing(const CStdStr<wchar_t>& in_name, const wchar_t* in_pszKind);

    ModuleMap m_modules;
    std::map<GUID, GameParameterEntry, GuidLess> m_gameParameters;
    SelectionMap m_selectedStates;
    SelectionMap m_selectedSwitches;
    std::int32_t m_moduleCounter = 0;
};

// A module added (undone by removing it) or removed (undone by adding it back).
class PlaybenchSessionUndo_AddRemoveModule : public TypedObjectUndo<IZPlaybenchSession>
{
public:
    PlaybenchSessionUndo_AddRemoveModule(const IZPlaybenchSession* in_pSession, const ModulePosition& in_position,
                                         const GUID& in_object, const CStdStr<wchar_t>& in_name,
                                         const GUID& in_workUnit, bool in_bRemoval);
    // False when the session is gone.
    bool Undo() override { return Apply(!m_bRemoval); }
    bool Redo() override { return Apply(m_bRemoval); }
    bool GetName(CStdStr<wchar_t>& out_name) override;

private:
    bool Apply(bool in_bRemove);

    ModulePosition m_position;
    GUID m_objectId;
    CStdStr<wchar_t> m_objectName;
    GUID m_workUnitId;
    bool m_bRemoval;
};

// A module moved: undo moves it back and lifts the modules the move had pushed down.
class PlaybenchSessionUndo_MoveModule : public TypedObjectUndo<ZPlaybenchSession>
{
public:
    PlaybenchSessionUndo_MoveModule(const ZPlaybenchSession* in_pSession, const ModulePosition& in_from,
                                    const ModulePosition& in_to, std::int32_t in_shifted);
    // False when the session is gone or the module is no longer where the move left it.
    bool Undo() override;
    bool Redo() override;
    bool GetName(CStdStr<wchar_t>& out_name) override;

private:
    ModulePosition m_from;
    ModulePosition m_to;
    std::int32_t m_shifted;
};
