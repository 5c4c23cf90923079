#pragma once
// A node of a music playlist container's playlist: a group of items (kind 0) or an item that
// plays one of the container's segments (any other kind).
#include <cstdint>

#include "base/strings/StdStr.h"
#include "core/objectmodel/IModifierAware.h"
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/SmartPtr.h"

class IZMusicSegment;

class IZMusicPlaylistItem : public IZObject, public IModifierAware
{
public:
    // Makes the item play the music segment with that GUID, with one "Set Segment" undo event.
    // The null GUID clears the segment; the current segment's GUID, or a GUID that names no
    // music segment, changes and records nothing. The name is the caller's (unused).
    virtual void SetSegment(const GUID& in_segment, const CStdStr<wchar_t>& in_name) = 0;
    // Null when the item plays no segment.
    virtual CSmartPtr<IZMusicSegment> GetSegment() const = 0;
    // "PlaylistItemType" without platform: 0 a group, anything else a segment item; 0 when unset.
    virtual std::int32_t GetPlaylistItemType() const = 0;
    // The container whose playlist holds the item (the owner of the tree's root); null when the
    // item hangs under no container's root. Not counted.
    virtual IZObject* GetOwnerContainer() const = 0;
    // The check after loading, on the item and the groups below it: a segment item without a
    // segment, or whose segment is not a child of the container, is deleted with a project-load
    // warning (never the root, which the container repairs); a group drops any segment reference.
    virtual void ValidateSegmentReferences() = 0;
};
