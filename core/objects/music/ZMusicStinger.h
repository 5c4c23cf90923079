#pragma once
// A stinger (object type 39): the music segment played over the music of the stinger-aware node
// that owns it when the trigger is posted. It has no parent; the owner pointer alone ties it to
// the node that lists it.
#include <cstdint>

#include "core/objectmodel/ObjectReference.h"
#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/gamesyncs/IZSwitch.h"
#include "core/objects/music/IZMusicSegment.h"
#include "core/objects/music/IZMusicStinger.h"

class ZMusicStinger final : public ZObjectBase<IZMusicStinger, 1>
{
    using Base = ZObjectBase<IZMusicStinger, 1>;

public:
    // The kinds of the two references.
    static constexpr std::int32_t kTriggerReferenceKind = 7;
    static constexpr std::int32_t kSegmentReferenceKind = 8;

    explicit ZMusicStinger(std::uint32_t in_creationFlags);
    // The segment reference goes first, then the trigger reference.
    ~ZMusicStinger() override;

    ZObjectType GetType() const override { return ZObjectType_MusicStinger; }
    IZObject::ShortIdMode GetShortIdMode() const override;
    CStdStr<wchar_t> GetTypeName() const override { return L"MusicStinger"; }

    // Each change records its undo event and announces "StingerTriggerChanged" or
    // "StingerSegmentChanged"; a segment change also tells the owner's listeners that the owner
    // uses the new segment ("RelationAdded") or, when cleared, no longer uses the former one
    // ("RelationRemoved").
    void SetTrigger(const GUID& in_trigger, const CStdStr<wchar_t>& in_name, const GUID& in_workUnit) override;
    void SetSegment(const GUID& in_segment, const CStdStr<wchar_t>& in_name, const GUID& in_workUnit) override;
    void GetTriggerReference(CSmartPtr<IObjectReference>& out_ref) const override { out_ref = m_trigger.Get(); }
    void GetSegmentReference(CSmartPtr<IObjectReference>& out_ref) const override { out_ref = m_segment.Get(); }

    // "StingerPropertyChanged" after a change.
    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override;
    // Clears both references and leaves the owner's list inside one deletion step.
    bool Delete() override;
    // The target points at the same trigger and segment.
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override;
    // "Stinger : <trigger>,<segment>" with "No Trigger" / "No Segment" for a missing one.
    CStdStr<wchar_t> GetNameQualifier() const override;

    // The declared references "Trigger" and "Segment" are these two; other names go to the
    // object base.
    bool SetReference(const PropertyDescriptor& in_key, const GUID& in_target, const CStdStr<wchar_t>& in_targetName,
                      const GUID& in_targetWorkUnit, const ROString& in_pluginName, std::uint32_t in_pluginClassId,
                      bool in_bDeleteOldEmbedded) override;
    void GetReference(CSmartPtr<IObjectReference>& out_ref, const PropertyDescriptor& in_key) const override;

    void OnReferenceTargetRenamed(IObjectReference* in_pRef) override;
    void OnReferenceResolved(IObjectReference* in_pRef) override;
    void OnReferenceTargetRemoved(IObjectReference* in_pRef) override;
    // A trigger or segment missing after a load is logged ("MusicStingerReference") and cleared.
    void OnReferenceUnresolved(IObjectReference* in_pRef) override;

private:
    bool IsOwnReference(const IObjectReference* in_pRef) const;
    // Clears the trigger or segment reference it is.
    void ClearOwnReference(IObjectReference* in_pRef);

    CSmartPtr<ObjectReference<IZTrigger>> m_trigger;
    CSmartPtr<ObjectReference<IZMusicSegment>> m_segment;
};
