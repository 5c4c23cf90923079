#pragma once
// A state group (type 14): mutually exclusive states of which the game sets one, always with
// the state "None" first, and the transitions between its states. While state groups exist,
// one handler drops transitions to states that are gone once a loaded project's references are
// resolved, and one tells state-aware objects of states added to or removed from their groups.
#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/gamesyncs/IZState.h"

class CNotifyItemBase;

// The two handlers that live while state groups exist.
struct ZStateGroupHandlers
{
    // Drops, in every state group, the transitions to states that are gone (logged per group).
    static void OnReferenceMgrUp(CNotifyItemBase* in_pItem);
    // A state added to or removed from a group reaches the state-aware objects that use it.
    static void OnObjectNotification(CNotifyItemBase* in_pItem);
};

class ZStateGroup final : public ZObjectBase<IZStateGroup, 0>
{
    using Base = ZObjectBase<IZStateGroup, 0>;

public:
    explicit ZStateGroup(std::uint32_t in_creationFlags);
    // Frees the transitions without undo events or notifications.
    ~ZStateGroup() override;

    ZObjectType GetType() const override { return ZObjectType_StateGroup; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_NameInType; }
    CStdStr<wchar_t> GetTypeName() const override { return L"StateGroup"; }
    void SetName(const CStdStr<wchar_t>& in_name) override;
    // "Created", then the new group gets its state "None".
    void FireCreated() override;
    // Unless undo or redo replays, the transitions touching the state go first.
    bool RemoveChild(IZObject* in_pChild) override;

    bool CanAddTransition(const GUID& in_from, const GUID& in_to, bool in_bShared,
                          const IStateTransition* in_pIgnore) const override;
    IStateTransition* AddFirstAvailableTransition() override;
    int GetAvailableTransitionCount() const override;
    IStateTransition* CreateTransitionObject(const GUID* in_pId) override;
    IStateTransition* AddTransition(const GUID& in_from, const GUID& in_to, bool in_bShared,
                                   const GUID* in_pId) override;
    bool InsertTransition(IStateTransition* in_pTransition) override;
    bool RemoveTransitionByID(const GUID& in_id) override;
    bool RemoveTransition(IStateTransition* in_pTransition) override;
    IStateTransition* FindTransition(const GUID& in_id) const override;
    bool SetTransitionOrder(const TransitionList& in_order) override;
    const TransitionList& GetTransitions() const override { return m_transitions; }
    std::uint32_t GetTransitionCount() const override { return static_cast<std::uint32_t>(m_transitions.size()); }
    void GetTransitionMaps(TransitionMap& io_outgoing, TransitionMap& io_incoming) const override;
    void GetTransitionEndpointChoices(const TransitionMap& in_outgoing, const TransitionMap& in_incoming,
                                      const IStateTransition* in_pTransition, std::vector<GUID>& io_starts,
                                      std::vector<GUID>& io_ends) const override;
    GUID GetNoneStateID() const override;

protected:
    // Repairs the None state (missing, not first, duplicated), then "Loaded".
    void OnLoaded() override;

private:
    // A new None state through the repository, appended; null when it could not be made.
    CSmartPtr<IZObject> CreateNoneState();
    void EraseTransition(std::size_t in_index);
    // Erases the transitions whose start or end names no existing state; true when any went.
    bool EraseInvalidTransitions();

    friend struct ZStateGroupHandlers;

    TransitionList m_transitions;
    static inline int s_liveCount = 0;
};
