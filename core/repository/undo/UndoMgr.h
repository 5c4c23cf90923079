#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <set>

#include "base/strings/GuidLess.h"
#include "core/repository/undo/IUndoMgr.h"
#include "core/repository/undo/Navigator.h"
#include "core/services/IServiceBase.h"

class CNotifyItemBase;

// The undo manager service. Value changes arriving within 300 ms of each
// other join one step; while the editing manager reports playback, steps go
// to a second history appended to the main one when playback ends.
class UndoMgr : public IUndoMgr, public IServiceBase
{
public:
    // What the manager asks of the rest of the program; each has a default
    // that reaches the program's own services (see UndoMgrHooks.cpp).
    struct Hooks
    {
        // Milliseconds, wrapping at 2^32.
        std::function<std::uint32_t()> tickCount;
        // The GUID of the work unit holding the object (the object itself when
        // it is one); false when the object is unknown or has none.
        std::function<bool(const DV::ZorrinAuthoringAPI::DvGuid& in_object,
                           DV::ZorrinAuthoringAPI::DvGuid& out_workUnit)>
            findWorkUnit;
        // The object's GUID (never called with null).
        std::function<DV::ZorrinAuthoringAPI::DvGuid(const IZObject* in_pObject)> objectGuid;
        // Adds the delta to the "LockUIUpdate" nesting counter.
        std::function<void(int in_iDelta)> adjustUiUpdateLock;
        // Shows an error box with the (already localised) texts.
        std::function<void(const CStdStr<wchar_t>& in_message, const CStdStr<wchar_t>& in_caption)> showError;
        // Whether the project is in playback mode.
        std::function<bool()> isInPlayback;
        // Registers / unregisters the manager's two notification handlers.
        std::function<void(UndoMgr& io_mgr)> registerHandlers;
        std::function<void(UndoMgr& io_mgr)> unregisterHandlers;
    };

    struct UndoItem
    {
        std::shared_ptr<IUndoEvent> event;
        std::set<DV::ZorrinAuthoringAPI::DvGuid, GuidLess> workUnits;
        std::uint32_t time = 0;
    };

    static constexpr std::uint32_t kHistoryCapacity = 200;
    static constexpr std::uint32_t kMergeWindowMs = 300;

    // Hooks left empty take their defaults. Publishes the instance.
    explicit UndoMgr(Hooks in_hooks = {});
    ~UndoMgr() override;
    UndoMgr(const UndoMgr&) = delete;
    UndoMgr& operator=(const UndoMgr&) = delete;

    // The registry's factory.
    static UndoMgr* Create();

    bool Init() override;
    bool Term() override;
    void Destroy() override;

    bool AddEvent(IUndoEvent* in_pEvent) override;
    bool OpenGroup(za::host::IComplexUndoEvent* in_pGroup) override;
    bool CloseGroup(const CStdStr<wchar_t>& in_name, bool in_bKeepAsGroup) override;
    bool CancelGroup() override;
    bool IsRecording() override;
    bool IsBusy() override;
    bool Undo(std::uint32_t in_uCount) override;
    bool Redo(std::uint32_t in_uCount) override;
    bool GetUndoNames(std::vector<CStdStr<wchar_t>>& out_names) override;
    bool GetRedoNames(std::vector<CStdStr<wchar_t>>& out_names) override;
    bool GetUndoName(CStdStr<wchar_t>& out_name) override;
    bool GetRedoName(CStdStr<wchar_t>& out_name) override;
    IUndoEvent* GetLastUndoEventFor(const IZObject* in_pObject) override;
    bool CanUndo() override;
    bool CanRedo() override;
    bool Clear() override;
    std::uint32_t GetState() override;
    std::uint32_t SuspendRecording(bool in_bResume) override;
    std::uint32_t LockUndoRedo(bool in_bUnlock) override;

    // The marker lookup by GUID (the null GUID: steps that touched no work unit).
    IUndoEvent* GetLastUndoEventFor(const DV::ZorrinAuthoringAPI::DvGuid& in_key);

    // Notification handlers: "Pre_Close", "Created" and "Loaded" on "Project"
    // clear the histories; anything on "EditingManager" re-reads playback.
    void OnProjectNotification(const char* in_pszEvent);
    void OnEditingNotification();
    // The same, as handlers of the notification manager.
    void OnProjectChannel(CNotifyItemBase* in_pItem);
    void OnEditingChannel(CNotifyItemBase* in_pItem);

private:
    using History = Navigator<UndoItem, 1>;

    bool IsBusyState() const { return (m_uState & (State_Undoing | State_Redoing | State_Adding)) != 0; }
    bool Record(IUndoEvent* in_pEvent, bool in_bWhileSuspended);
    void CollectWorkUnits(IUndoEvent* in_pEvent, UndoItem& io_item);
    bool Replay(bool in_bUndo, std::uint32_t in_uCount);
    bool CanReplay(bool in_bUndo);

    History m_mainHistory;
    History m_playbackHistory;
    History* m_pCurrentHistory;
    std::deque<za::host::IComplexUndoEvent*> m_openGroups;
    std::uint32_t m_uState = 0;
    std::uint32_t m_uSuspendCount = 0;
    std::uint32_t m_uLockCount = 0;
    Hooks m_hooks;
};
