#pragma once
// A cue of a music segment (object type 57): the entry cue, the exit cue or a custom cue at a
// time in the segment, owned by the segment. Its time and name changes are announced in the
// segment's name.
#include <cstdint>

#include "core/objects/music/IZMusicCue.h"
#include "core/objectmodel/ZObjectBase.h"

class ZMusicCue final : public ZObjectBase<IZMusicCue, 1>
{
    using Base = ZObjectBase<IZMusicCue, 1>;

public:
    explicit ZMusicCue(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_MusicCue; }
    IZObject::ShortIdMode GetShortIdMode() const override;
    CStdStr<wchar_t> GetTypeName() const override { return L"MusicCue"; }

    void SetCueType(std::int16_t in_type) override;
    void SetTime(double in_ms) override;
    std::int16_t GetCueType() const override;
    double GetTime() const override;
    void SetSegment(IZMusicSegment* in_pSegment) override { m_pSegment = in_pSegment; }
    IZMusicSegment* GetSegment() const override { return m_pSegment; }

    // A "TimeMs" change of a cue in a segment posts "CueTimeChanged".
    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override;
    // Renames as every object does (nothing for the same name); then, in a segment,
    // "CueNameChanged" in any case. A cue's short id is made from its name, so it follows.
    void SetName(const CStdStr<wchar_t>& in_name) override;
    // Leaves the segment and is deleted, as one undo step.
    bool Delete() override;
    // "Loaded"; then an unnamed entry or exit cue gets its default name.
    void OnLoaded() override;
    // The segment (null without one).
    IZObject* GetOwner() const override;
    // "Custom Cue" for a custom cue (type 2 or above, unsigned), empty for entry and exit cues.
    CStdStr<wchar_t> GetNameQualifier() const override;
    // The segment, so that name paths list a cue under it; null without one.
    IZObject* GetNamingOwner() const override { return GetOwner(); }

private:
    IZMusicSegment* m_pSegment = nullptr;
};
