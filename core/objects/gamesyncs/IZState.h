#pragma once
// The interfaces of states, state groups, their transitions and custom states.
#include <map>
#include <set>
#include <vector>

#include "core/objectmodel/IObjectReference.h"
#include "core/objectmodel/IZObject.h"

class IZStateGroup;

class IZState : public IZObject
{
public:
    // Names the state "None", which makes it the None state.
    virtual void SetAsNoneState() = 0;
    // True once the state was named exactly "None"; never cleared.
    virtual bool IsNoneState() const = 0;
};

// How long the change from one state of a group to another takes; a shared transition applies
// in both directions. It lives in its group and records its own undo events.
class IStateTransition : public IObjectReferenceOwner
{
public:
    virtual ~IStateTransition() = default;
    virtual const GUID& GetID() const = 0;
    // Always true; nothing happens for the current start.
    virtual bool SetStart(const GUID& in_state, const CStdStr<wchar_t>& in_name) = 0;
    // The null GUID without a start reference.
    virtual GUID GetStart() const = 0;
    // Empty without a start reference.
    virtual CStdStr<wchar_t> GetStartName() const = 0;
    virtual bool SetEnd(const GUID& in_state, const CStdStr<wchar_t>& in_name) = 0;
    virtual GUID GetEnd() const = 0;
    virtual CStdStr<wchar_t> GetEndName() const = 0;
    // NaN always counts as a change.
    virtual void SetTime(const double* in_pTime) = 0;
    virtual double GetTime() const = 0;
    virtual void SetShared(bool in_bShared) = 0;
    virtual bool IsShared() const = 0;
    // Same start and same end.
    virtual bool IsSameAs(const IStateTransition* in_pOther) const = 0;
    // This start's 16 bytes compare below the other's; ends take no part.
    virtual bool LessThan(const IStateTransition* in_pOther) const = 0;
};

class IZStateGroup : public IZObject
{
public:
    using TransitionList = std::vector<IStateTransition*>;
    using TransitionMap = std::map<GUID, std::vector<GUID>, GuidLess>;

    // False for from = to, or when another transition than the ignored one takes the direction
    // (a shared one takes both).
    virtual bool CanAddTransition(const GUID& in_from, const GUID& in_to, bool in_bShared,
                                  const IStateTransition* in_pIgnore) const = 0;
    // The first free ordered pair of states in child order; null when every pair is taken.
    virtual IStateTransition* AddFirstAvailableTransition() = 0;
    // The ordered pairs of states still without a transition.
    virtual int GetAvailableTransitionCount() const = 0;
    // A new record of this group with the id (a new one for null), not in the list.
    virtual IStateTransition* CreateTransitionObject(const GUID* in_pId) = 0;
    // Null when refused.
    virtual IStateTransition* AddTransition(const GUID& in_from, const GUID& in_to, bool in_bShared,
                                           const GUID* in_pId) = 0;
    // Appends an acceptable record, which the group then owns. A refused record is destroyed
    // (and logged) while the group loads, else stays the caller's.
    virtual bool InsertTransition(IStateTransition* in_pTransition) = 0;
    // False when absent.
    virtual bool RemoveTransitionByID(const GUID& in_id) = 0;
    virtual bool RemoveTransition(IStateTransition* in_pTransition) = 0;
    virtual IStateTransition* FindTransition(const GUID& in_id) const = 0;
    // Only a permutation of the current list is taken; otherwise false, nothing changed.
    virtual bool SetTransitionOrder(const TransitionList& in_order) = 0;
    virtual const TransitionList& GetTransitions() const = 0;
    virtual std::uint32_t GetTransitionCount() const = 0;
    // Appends to both maps (not cleared first).
    virtual void GetTransitionMaps(TransitionMap& io_outgoing, TransitionMap& io_incoming) const = 0;
    // The starts and ends the transition may be given without clashing with the others.
    virtual void GetTransitionEndpointChoices(const TransitionMap& in_outgoing, const TransitionMap& in_incoming,
                                              const IStateTransition* in_pTransition,
                                              std::vector<GUID>& io_starts, std::vector<GUID>& io_ends) const = 0;
    // The first child; the null GUID without children.
    virtual GUID GetNoneStateID() const = 0;
};

// The values one state-aware object takes while one state is active. It borrows the property
// declarations of its owner, with state semantics.
class IZCustomState : public IZObject
{
public:
    using Names = std::set<ROString, ROStringLess>;
    // Each name that supports states and has a value gets its neutral value. Nothing without owner.
    virtual void ResetStateProperties(const Names& in_names) = 0;
    // The values of the names are dropped (they read their neutral value again). Nothing without
    // owner.
    virtual void RemoveStateProperties(const Names& in_names) = 0;
    // Each name the owner declares gets the declared default. Nothing without owner.
    virtual void SetPropertiesToDefault(const Names& in_names) = 0;
    // Some state property differs from its neutral value; false without owner.
    virtual bool HasModifiedValues() const = 0;
};
