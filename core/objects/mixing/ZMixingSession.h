#pragma once
// The mixing session (type 51). Insertions and removals are undoable ("Add Object", "Remove
// Object") and announced on "MixingSession".
#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/mixing/IZMixingSession.h"

class ZMixingSession final : public ZObjectBase<IZMixingSession, 0>
{
    using Base = ZObjectBase<IZMixingSession, 0>;

public:
    explicit ZMixingSession(std::uint32_t in_creationFlags);
    ~ZMixingSession() override;

    ZObjectType GetType() const override { return ZObjectType_MixingSession; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_None; }
    CStdStr<wchar_t> GetTypeName() const override { return L"MixingSession"; }

    void InsertObject(std::uint32_t in_index, const GUID& in_objectId, const CStdStr<wchar_t>& in_objectName,
                      const GUID& in_workUnitId) override;
    bool RemoveObject(std::uint32_t in_index) override;
    const Entries& GetObjects() const override { return m_entries; }

    // Removes the entries last to first (each recorded and announced), then the generic deletion,
    // all in the deletion's undo step.
    bool Delete() override;
    // The generic copy; a deep copy then inserts this session's entries into the target, in order.
    // False when the generic copy fails (the target is not a mixing session).
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override;

    void OnReferenceResolved(IObjectReference* in_pRef) override;
    void OnReferenceTargetRemoved(IObjectReference* in_pRef) override;
    void OnReferenceUnresolved(IObjectReference* in_pRef) override;

private:
    // The index of the entry that is this very record; false when none is.
    bool FindEntry(const IObjectReference* in_pRef, std::uint32_t& out_index) const;
    void NotifyEntry(const ROString& in_event, IObjectReference* in_pEntry, std::uint32_t in_index);

    Entries m_entries;
};
