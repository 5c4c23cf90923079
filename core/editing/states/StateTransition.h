#pragma once
// A transition of a state group: its start and end states (references kept by GUID, so a state
// that is not loaded still names itself), its time and shared flag. Its setters record their
// undo events while the group records and announce on "StateTrans".
#include "core/objects/gamesyncs/IZState.h"

class StateTransition final : public IStateTransition
{
public:
    StateTransition(IZStateGroup* in_pGroup, const GUID& in_id);
    ~StateTransition() override;
    StateTransition(const StateTransition&) = delete;
    StateTransition& operator=(const StateTransition&) = delete;

    const GUID& GetID() const override { return m_id; }
    bool SetStart(const GUID& in_state, const CStdStr<wchar_t>& in_name) override;
    GUID GetStart() const override;
    CStdStr<wchar_t> GetStartName() const override;
    bool SetEnd(const GUID& in_state, const CStdStr<wchar_t>& in_name) override;
    GUID GetEnd() const override;
    CStdStr<wchar_t> GetEndName() const override;
    void SetTime(const double* in_pTime) override;
    double GetTime() const override { return m_time; }
    void SetShared(bool in_bShared) override;
    bool IsShared() const override { return m_bShared; }
    bool IsSameAs(const IStateTransition* in_pOther) const override;
    bool LessThan(const IStateTransition* in_pOther) const override;

    // Releases both references (the group does so before freeing the record).
    void ReleaseReferences();

    // IObjectReferenceOwner.
    void ValidateReference(IObjectReference*, std::set<IZObject*>&) override {}
    void OnReferenceTargetRenamed(IObjectReference* in_pRef) override;
    void OnReferenceResolved(IObjectReference*) override {}
    // The record keeps the GUID of a state that goes: the group takes the transitions of a
    // state it loses away itself (with their undo events), which it could no longer find if the
    // record forgot the state first.
    void OnReferenceTargetRemoved(IObjectReference*) override {}
    void OnReferenceUnresolved(IObjectReference*) override {}
    void OnReferenceTargetDetaching(IObjectReference*) override {}
    void OnReferenceTargetAttached(IObjectReference*) override {}
    IZObject* GetOwnerObject() override { return m_pGroup; }
    bool IsReferenceInEffect(IObjectReference*) override { return true; }

private:
    bool SetEndpoint(CSmartPtr<IObjectReference>& io_ref, bool in_bStart, const GUID& in_state,
                     const CStdStr<wchar_t>& in_name);
    void Announce(const ROString& in_event, const GUID& in_previous);

    GUID m_id;
    CSmartPtr<IObjectReference> m_start;
    CSmartPtr<IObjectReference> m_end;
    double m_time = 0.0;
    bool m_bShared = false;
    IZStateGroup* m_pGroup;
};
