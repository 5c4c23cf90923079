#pragma once
// The base of the items on a sub-track (audio clips, MIDI clips, event cues) of interface I: the
// time placement and the rules that tie "PlayAt" and the trims together, the back pointer to the
// owning sub-track, the source named by GUID and the change notifications.
#include <cstdint>

#include "base/strings/DisplayText.h"
#include "core/editing/music/SequenceSourceUndo.h"
#include "core/objectmodel/MediaNotifications.h"
#include "core/objectmodel/MixinUndo.h"
#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/containers/node/PositionAwareCore.h"
#include "core/objects/media/IAudioSourceBase.h"
#include "core/objects/music/IZMusicTrack.h"
#include "core/objects/music/IZMusicTrackSequence.h"
#include "core/objects/music/MusicClipValues.h"
#include "core/repository/IDataManager.h"
#include "core/repository/undo/AutoComplexUndo.h"
#include "core/repository/undo/ComplexUndoEvent.h"
#include "core/repository/undo/UndoReplay.h"
#include "core/services/loadlog/LoadLogEntries.h"
#include "core/services/notifications/NotifyChannels.h"

template <class I>
class ZMusicClipBase : public ZObjectBase<I, 1>
{
    using Base = ZObjectBase<I, 1>;

public:
    ZMusicClipBase(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags) : Base(in_pClassId, in_creationFlags)
    {
    }

    double GetPlayAt() const override { return ReadTime(MusicClipValues::PlayAtName()); }
    double GetBeginTrimOffset() const override { return ReadTime(MusicClipValues::BeginTrimName()); }
    double GetEndTrimOffset() const override { return ReadTime(MusicClipValues::EndTrimName()); }
    void SetPlayAt(double in_ms) override { WriteTime(MusicClipValues::PlayAtName(), in_ms); }
    void SetBeginTrimOffset(double in_ms) override { WriteTime(MusicClipValues::BeginTrimName(), in_ms); }
    void SetEndTrimOffset(double in_ms) override { WriteTime(MusicClipValues::EndTrimName(), in_ms); }

    bool IsSourceLooped() override
    {
        return MusicClipValues::IsSpanLooped(GetBeginTrimOffset(), GetEndTrimOffset(), this->GetSourceDuration());
    }
    // Event cues have no source.
    double GetSourceDuration() override { return 0.0; }

    IZMusicTrackSequence* GetOwnerSequence() const override { return m_pOwnerSequence; }
    void SetOwnerSequence(IZMusicTrackSequence* in_pSequence) override { m_pOwnerSequence = in_pSequence; }

    CSmartPtr<IAudioSourceBase> GetSource() const override
    {
        CSmartPtr<IAudioSourceBase> source;
        const CSmartPtr<IZObject> object = FindObject(m_sourceGuid);
        if (auto* pSource = dynamic_cast<IAudioSourceBase*>(object.Get()))
            source = pSource;
        return source;
    }
    GUID GetSourceID() const override { return m_sourceGuid; }

    void SetSourceID(const GUID& in_source) override
    {
        const CSmartPtr<IZObject> hold(this);
        // Named for what the user did, not after the rename that comes first.
        const CStdStr<wchar_t> stepName = StringHelp::Localize(L"Set Source");
        AutoComplexUndo group(stepName.c_str());
        group.Open(nullptr);
        // While an undo or redo replays, the name comes back through its own event.
        if (!UndoReplay::IsUndoingOrRedoing())
        {
            const CSmartPtr<IZObject> source = FindObject(in_source);
            this->SetName(source ? source->GetName() : CStdStr<wchar_t>());
        }
        StoreSourceID(in_source);
    }

    // The owner sub-track (null when none).
    IZObject* GetOwner() const override { return m_pOwnerSequence; }
    // The track of the owner sub-track, so that name paths list the item under its track; null
    // without sub-track.
    IZObject* GetNamingOwner() const override
    {
        return m_pOwnerSequence ? m_pOwnerSequence->GetOwnerTrack() : nullptr;
    }

    // Takes the item off its sub-track, deletes it and lets the track delete the sources no
    // clip plays any more, as one undo step.
    bool Delete() override
    {
        if (this->IsDeleted())
            return true;
        const CSmartPtr<IZObject> hold(this);
        AutoComplexUndo group;
        group.Open(new ComplexUndoWithFirstEventName());
        const CSmartPtr<IZMusicTrackSequence> sequence(m_pOwnerSequence);
        if (sequence)
            sequence->RemoveItem(this);
        OnDeleting();
        const bool bResult = Base::Delete();
        if (sequence && this->IsUndoEnabled())
            if (IZMusicTrack* pTrack = sequence->GetOwnerTrack())
                pTrack->DeleteUnusedSources();
        return bResult;
    }

    // The generic copy, then the target of the same kind plays the same source. The owner
    // sub-track is not copied.
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override
    {
        if (!Base::CopyTo(in_pTarget, in_bWithChildren))
            return false;
        if (auto* pTarget = dynamic_cast<ZMusicClipBase*>(in_pTarget))
            pTarget->SetSourceID(m_sourceGuid);
        return true;
    }

protected:
    // Run by Delete before the object is deleted; nothing in the base.
    virtual void OnDeleting() {}

    // Stores the source GUID: one "Set Source" undo event, and "SequenceItemSourceChanged" for
    // an item on a sub-track. Nothing for the stored GUID.
    void StoreSourceID(const GUID& in_source)
    {
        if (in_source == m_sourceGuid)
            return;
        if (this->IsUndoEnabled())
            MixinUndo::Record(new SequenceSourceUndo(this, m_sourceGuid));
        m_sourceGuid = in_source;
        this->MarkModified();
        if (m_pOwnerSequence)
            MusicNotify::FireSequenceItemChanged(MusicNotify::rosSequenceItemSourceChanged, CSmartPtr<IZObject>(this),
                                                 CSmartPtr<IZObject>(m_pOwnerSequence),
                                                 m_pOwnerSequence->GetOwnerTrack());
    }

    // The load repair of a clip without duration: its end 1 s after its begin, with the
    // "MusicClipDurationIsZero" warning naming it.
    void RepairZeroDuration()
    {
        this->SetEndTrimOffset(GetBeginTrimOffset() + MusicClipValues::kRepairedLengthMs);
        LoadLogEntries::Add("MusicClipDurationIsZero",
                            {LoadLogEntries::Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(this, true)});
    }

    // The repository's object with the GUID; null for the null GUID or none.
    static CSmartPtr<IZObject> FindObject(const GUID& in_guid)
    {
        CSmartPtr<IZObject> object;
        if (IDataManager* pRepository = IDataManager::Get(); pRepository && !(in_guid == GUID{}))
            object.Attach(pRepository->GetObject(in_guid));
        return object;
    }

    // Posts the change notification of the property on "InteractiveMusic"; nothing for a property
    // without one or while the item's notifications are off.
    virtual void NotifyItemChanged(const PropertyDescriptor& in_key)
    {
        if (const ROString* pName = MusicClipValues::TimeNotificationOf(in_key.name))
            MusicNotify::FireInteractiveMusic(*pName, this);
    }

    // Sets a value keeping the time rules (the item never sounds before track time 0; the end lies
    // after the begin); flags the trims it moved. Undo replay stores values unchanged. True when
    // the value given for in_key changed what is stored.
    bool SetTimingProperty(const PropertyDescriptor& in_key, const za::Variant& in_value, bool& io_bBeginChanged,
                           bool& io_bEndChanged)
    {
        const ROString& name = in_key.name;
        const bool bPlayAt = name == MusicClipValues::PlayAtName();
        const bool bBegin = name == MusicClipValues::BeginTrimName();
        const bool bEnd = name == MusicClipValues::EndTrimName();
        if (!(bPlayAt || bBegin || bEnd) || UndoReplay::IsUndoingOrRedoing())
            return Base::SetValue(in_key, in_value);
        za::Variant number(in_value);
        if (!za::VariantChangeType(number, za::VT_R8))
            return Base::SetValue(in_key, in_value);
        double v = number.m_value.r8;
        const PropertyDescriptor beginKey(in_key.platform, MusicClipValues::BeginTrimName());
        const PropertyDescriptor endKey(in_key.platform, MusicClipValues::EndTrimName());
        if (bPlayAt)
        {
            const bool bResult = Base::SetValue(in_key, in_value);
            const double m = -GetPlayAt();
            double b = GetBeginTrimOffset();
            if (b < m)
            {
                this->SetValue(beginKey, za::Variant(m));
                io_bBeginChanged = true;
                b = m;
            }
            if (b >= GetEndTrimOffset())
            {
                this->SetValue(endKey, za::Variant(b + MusicClipValues::kMinimumGapMs));
                io_bEndChanged = true;
            }
            return bResult;
        }
        if (bBegin)
        {
            const double e = GetEndTrimOffset();
            const double m = -GetPlayAt();
            if (v < m)
                v = m;
            const bool bResult = Base::SetValue(in_key, za::Variant(v));
            io_bBeginChanged = true;
            if (v >= e)
            {
                this->SetValue(endKey, za::Variant(v + MusicClipValues::kMinimumGapMs));
                io_bEndChanged = true;
            }
            return bResult;
        }
        if (GetBeginTrimOffset() >= v)
            v = GetBeginTrimOffset() + MusicClipValues::kMinimumGapMs;
        const bool bResult = Base::SetValue(in_key, za::Variant(v));
        io_bEndChanged = true;
        return bResult;
    }

    // The stored value equals in_value (compared in the stored value's type).
    bool HoldsValue(const PropertyDescriptor& in_key, const za::Variant& in_value) const
    {
        za::Variant current;
        if (!this->GetValue(in_key, current))
            return false;
        za::Variant given(in_value);
        return za::VariantChangeType(given, current.m_vt) && given == current;
    }

    // The generic set: no time rules, no notification.
    bool PlainSet(const PropertyDescriptor& in_key, const za::Variant& in_value) { return Base::SetValue(in_key, in_value); }

    bool IsLoading() const { return (this->GetStateFlags() & IPropertySet::State_Loading) != 0; }

    GUID m_sourceGuid{};

private:
    double ReadTime(const ROString& in_name) const
    {
        za::Variant value;
        if (!this->HasProperty(in_name) ||
            !this->GetValue(PropertyDescriptor(PositionAwareCore::CurrentPlatform(), in_name), value) ||
            !za::VariantChangeType(value, za::VT_R8))
            return 0.0;
        return value.m_value.r8;
    }
    void WriteTime(const ROString& in_name, double in_ms)
    {
        if (this->HasProperty(in_name))
            this->SetValue(PropertyDescriptor(PositionAwareCore::CurrentPlatform(), in_name), za::Variant(in_ms));
    }

    IZMusicTrackSequence* m_pOwnerSequence = nullptr;
};
