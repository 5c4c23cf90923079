#pragma once
// The switch container (object type 6): an audio node whose switch source (a switch group or a
// state group) chooses which of its children play. It keeps the assignments (per switch, the
// ordered associations naming children) and one settings association per child, consistent as
// children come and go, as the container is copied and as the switch source changes, with undo
// and announcements, and repairs what a loaded project lacks. Everything else comes from the
// switch-aware MIDI-node chain. Main thread only.
#include <cstdint>
#include <map>
#include <vector>

#include "core/objectmodel/ObjectReference.h"
#include "core/objectmodel/ZSwitchAware.h"
#include "core/objects/associations/ZObjectSettingAssoc.h"
#include "core/objects/containers/IZSwitchContainer.h"
#include "core/objects/media/ZMidiNode.h"
#include "core/repository/notify/INotifyMgr.h"

class ZSwitchContainer final : public ZSwitchAware<ZMidiNode<IZSwitchContainer>>
{
    using Base = ZSwitchAware<ZMidiNode<IZSwitchContainer>>;

public:
    explicit ZSwitchContainer(std::uint32_t in_creationFlags);
    // The associations left lose their owner.
    ~ZSwitchContainer() override;

    ZObjectType GetType() const override { return ZObjectType_SwitchContainer; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_Generated; }
    CStdStr<wchar_t> GetTypeName() const override { return L"SwitchContainer"; }
    bool GetNodeFlag() const override { return true; }

    bool AddAssociation(const GUID& in_switch, const GUID& in_assoc, std::int32_t in_index) override;
    std::int32_t RemoveAssociation(const GUID& in_switch, const GUID& in_assoc) override;
    std::int32_t GetAssociationIndex(const GUID& in_switch, const GUID& in_assoc) const override;
    void GetAssociationIDs(const GUID& in_switch, std::vector<GUID>& out_ids) const override;
    bool ReorderAssociations(const GUID& in_switch, const std::vector<GUID>& in_order) override;
    GUID GetSwitchOfAssociation(const GUID& in_assoc) const override;
    void DeleteAssociationsOfSwitch(const GUID& in_switch) override;
    void AssignChild(const GUID& in_switch, const CStdStr<wchar_t>& in_switchName, const GUID& in_child,
                     const CStdStr<wchar_t>& in_childName) override;
    bool GetAssignments(std::map<GUID, Assignment, GUIDLess>& out_assignments) const override;
    bool CanAssignChild(std::uint32_t& out_reason, const GUID& in_switch, const GUID& in_child) const override;
    bool HasAssociations(const GUID& in_switch) const override;
    bool SetChildAssoc(const GUID& in_child, const GUID& in_assoc) override;
    void RemoveChildAssoc(const GUID& in_child) override;
    GUID GetChildAssocID(const GUID& in_child) const override;
    CSmartPtr<IZObject> GetChildAssoc(const GUID& in_child, const CStdStr<wchar_t>& in_childName) override;
    bool GetChildAssocs(std::map<GUID, CSmartPtr<IZObject>, GUIDLess>& out_assocs) const override;

    // A child plays when some switch has an association naming it.
    bool IsChildInUse(const GUID& in_child) const override;

    // Gives the new child its settings association, in one undo step named after its first
    // event. Undo and redo bring the association back through their own events.
    bool AddChild(IZObject* in_pChild) override;
    // The child's assignments and settings association leave with it, in one undo step named
    // after its last event.
    bool RemoveChild(IZObject* in_pChild) override;
    // False for a target that is not a switch container. The chain gives the target the switch
    // source and default, positioning, the object with its children, game-parameter controls,
    // modifiers and states; with children, the target then gets a copy of each assignment whose
    // child has a copy (naming that copy, appended to the same switch) and each copied child's
    // settings.
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override;
    // The chain's properties, then "SwitchBehavior"; false when either is refused.
    bool CopyPropertiesTo(IZObject* in_pTarget) override;
    // "SwitchBehavior" 1 (continuous): kind 2 and the largest float. Otherwise the chain's
    // estimate over the assigned children.
    void GetDuration(const GUID& in_platform, std::int32_t in_mode, std::int32_t& out_kind, float& out_min,
                     float& out_max) override;

    // A missing switch of an assignment (after a load): logged when the switch source exists,
    // and the switch's assignments are deleted. Other references go down the chain.
    void OnReferenceUnresolved(IObjectReference* in_pRef) override;
    // A missing switch source is logged and kept until the reference manager runs, which resets
    // it; other references go down the chain.
    void OnReferenceNotFound(IObjectReference* in_pRef) override;

protected:
    // A new switch source drops every assignment.
    void ClearSwitchAssignments() override { DeleteAllAssociations(); }

private:
    struct Grouping
    {
        CSmartPtr<ObjectReference<IZObject>> switchRef;
        std::vector<CSmartPtr<IZSettingAssoc>> assocs;
    };
    // Hears "ObjectReferenceMgrUpAndRunning" while switch containers exist.
    class RefMgrListener
    {
    public:
        void OnUp(CNotifyItemBase* in_pItem);
    };

    static NotifyHandler RefMgrHandler();
    // Every switch container whose switch source did not resolve gets none.
    static void ResetMissingSwitchSources();
    // The switch's grouping, made with a reference to the switch (storing the name) when new.
    Grouping& GroupingOf(const GUID& in_switch, const CStdStr<wchar_t>& in_switchName);
    void DeleteAllAssociations();
    // Takes the association out of its list (with undo), then deletes it.
    void DeleteListedAssociation(const GUID& in_switch, const CSmartPtr<IZSettingAssoc>& in_assoc);
    bool IsOwnChild(const GUID& in_child) const;
    void FireGrouping(const ROString& in_event, const GUID& in_switch, const GUID& in_assoc);
    void FireChildAssoc(const ROString& in_event, const GUID& in_child, const GUID& in_assoc);

    std::map<GUID, Grouping, GUIDLess> m_groupings;
    std::map<GUID, CSmartPtr<IZSettingAssoc>, GUIDLess> m_childAssocs;

    // Live switch containers: the first registers the handler, the last removes it.
    static inline int s_liveCount = 0;
};
