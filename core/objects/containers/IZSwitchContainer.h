#pragma once
// The switch container's interface: an audio node that plays, for the current switch or state
// of its switch source, the children assigned to it. Each switch or state with assignments has
// a grouping: the ordered list of the associations that assign children to it. Each child has
// one more association that carries its own settings in the container.
#include <cstdint>
#include <map>
#include <vector>

#include "base/strings/GuidLess.h"
#include "core/objectmodel/ISwitchAware.h"
#include "core/objects/media/IZBaseMediaNode.h"

class IZSwitchContainer : public IZAudioNode, public ISwitchAware
{
public:
    // Why CanAssignChild refuses.
    enum AssignRefusal : std::uint32_t
    {
        Assign_Allowed = 0,
        Assign_NotAChild = 1,     // "Provided object is not a child."
        Assign_AlreadyExists = 2, // "The assignment already exists."
    };
    // The name of a switch with assignments and the child each of its associations names, in
    // order (empty when the child does not resolve).
    struct Assignment
    {
        CStdStr<wchar_t> switchName;
        std::vector<CSmartPtr<IZObject>> children;
    };

    // Inserts the association into the switch's list at the index; an index at or past the
    // list's end, or negative, appends. False (nothing changes) when the GUID names no
    // association or the association is already listed for the switch.
    virtual bool AddAssociation(const GUID& in_switch, const GUID& in_assoc, std::int32_t in_index) = 0;
    // The position it had; -1 when the switch has no grouping or does not list it. The last
    // association's removal drops the grouping.
    virtual std::int32_t RemoveAssociation(const GUID& in_switch, const GUID& in_assoc) = 0;
    // -1 when the switch has no grouping or does not list it.
    virtual std::int32_t GetAssociationIndex(const GUID& in_switch, const GUID& in_assoc) const = 0;
    // Empty when the switch has no grouping.
    virtual void GetAssociationIDs(const GUID& in_switch, std::vector<GUID>& out_ids) const = 0;
    // False (nothing changes) when the switch has no grouping or the order is not a permutation
    // of its list; true and nothing recorded for the current order.
    virtual bool ReorderAssociations(const GUID& in_switch, const std::vector<GUID>& in_order) = 0;
    // The first switch, in GUID order, that lists the association; the null GUID for none.
    virtual GUID GetSwitchOfAssociation(const GUID& in_assoc) const = 0;
    // Takes each association out of the switch's list and deletes it.
    virtual void DeleteAssociationsOfSwitch(const GUID& in_switch) = 0;
    // Appends a new association of the child to the switch. A GUID that is not a child is
    // discarded; while loading, the load log names it.
    virtual void AssignChild(const GUID& in_switch, const CStdStr<wchar_t>& in_switchName, const GUID& in_child,
                             const CStdStr<wchar_t>& in_childName) = 0;
    // The switches that resolve, with their children; false when there are none.
    virtual bool GetAssignments(std::map<GUID, Assignment, GUIDLess>& out_assignments) const = 0;
    // False with a refusal when the child is not this container's or already assigned to the
    // switch.
    virtual bool CanAssignChild(std::uint32_t& out_reason, const GUID& in_switch, const GUID& in_child) const = 0;
    // The switch lists at least one association.
    virtual bool HasAssociations(const GUID& in_switch) const = 0;

    // Makes the association the child's, replacing the former one. False (nothing changes) when
    // the GUID names no association.
    virtual bool SetChildAssoc(const GUID& in_child, const GUID& in_assoc) = 0;
    // Nothing happens for a child without one.
    virtual void RemoveChildAssoc(const GUID& in_child) = 0;
    // The null GUID when the child has none.
    virtual GUID GetChildAssocID(const GUID& in_child) const = 0;
    // Empty when the child has none; while loading, the load log names the child.
    virtual CSmartPtr<IZObject> GetChildAssoc(const GUID& in_child, const CStdStr<wchar_t>& in_childName) = 0;
    // Each child that resolves, in GUID order, with its association; false when there are none.
    virtual bool GetChildAssocs(std::map<GUID, CSmartPtr<IZObject>, GUIDLess>& out_assocs) const = 0;

protected:
    ~IZSwitchContainer() override = default;
};
