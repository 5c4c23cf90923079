#include "core/objects/music/MusicPlaylistDuration.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "base/data/Variant.h"
#include "core/objects/music/IZMusicPlaylistItem.h"
#include "core/objects/music/IZMusicSegment.h"

namespace
{
constexpr float kInfiniteSeconds = std::numeric_limits<float>::max();
constexpr std::int32_t kKindInfinite = 2;
constexpr std::int32_t kKindMixed = 3;

std::int32_t PlaylistIntOf(const IZObject& in_item, const GUID& in_platform, const char* in_szName)
{
    za::Variant value;
    if (!in_item.GetValue(PropertyDescriptor(in_platform, ROString(in_szName)), value) ||
        !za::VariantChangeType(value, za::VT_I4))
        return 0;
    return value.m_value.i4;
}

// A loop count of thousands on a long segment must stay a finite duration.
float LoopedSeconds(double in_seconds, std::int32_t in_loops)
{
    return static_cast<float>(std::min(in_seconds * in_loops, static_cast<double>(kInfiniteSeconds)));
}

struct PlaylistMeasure
{
    float min = 0.0f;
    float max = 0.0f;
    std::int32_t kind = 0;
    bool measured = false;
};

// A segment item: its included segment's length times its loops; nothing without one.
PlaylistMeasure MeasureSegmentItem(const IZMusicPlaylistItem& in_item, const GUID& in_platform, std::int32_t in_kind)
{
    PlaylistMeasure result;
    result.kind = in_kind;
    const CSmartPtr<IZMusicSegment> segment = in_item.GetSegment();
    if (!segment || !segment->IsIncluded(in_platform, false))
        return result;
    result.measured = true;
    const std::int32_t loops = PlaylistIntOf(in_item, in_platform, "LoopCount");
    if (loops == 0)
    {
        result.min = result.max = kInfiniteSeconds;
        result.kind = kKindInfinite;
        return result;
    }
    const float ms = static_cast<float>(segment->GetContentEnd());
    result.min = result.max = LoopedSeconds(static_cast<double>(ms) / 1000.0, loops);
    return result;
}

// A group being measured: its children in order, then its own loops.
struct GroupFrame
{
    const IZMusicPlaylistItem* pGroup = nullptr;
    bool bStep = false;
    std::vector<IZMusicPlaylistItem*> children;
    std::size_t next = 0;
    bool bStopped = false;
    PlaylistMeasure result;
};

GroupFrame OpenGroup(const IZMusicPlaylistItem& in_group, const GUID& in_platform, std::int32_t in_kind)
{
    GroupFrame frame;
    frame.pGroup = &in_group;
    const auto mode = static_cast<std::int16_t>(PlaylistIntOf(in_group, in_platform, "PlayMode") & 0xFFFF);
    frame.bStep = mode == 1 || mode == 3;
    frame.result.kind = in_kind;
    if (frame.bStep)
        frame.result.min = kInfiniteSeconds;
    for (IZObject* pChild : in_group.GetChildList())
        if (auto* pItem = dynamic_cast<IZMusicPlaylistItem*>(pChild))
            frame.children.push_back(pItem);
    return frame;
}

void AddChildMeasure(GroupFrame& io_frame, const PlaylistMeasure& in_child)
{
    PlaylistMeasure& group = io_frame.result;
    group.measured = group.measured || in_child.measured;
    if (io_frame.bStep)
    {
        if (io_frame.next == 1)
            group.kind = in_child.kind;
        else if (in_child.kind != group.kind)
            group.kind = kKindMixed;
        group.max = std::max(in_child.max, group.max);
        group.min = std::min(in_child.min, group.min);
        return;
    }
    if (in_child.kind == kKindInfinite)
    {
        group.kind = kKindInfinite;
        group.min = group.max = kInfiniteSeconds;
        io_frame.bStopped = true;
        return;
    }
    group.max = std::min(group.max + in_child.max, kInfiniteSeconds);
    group.min = std::min(group.min + in_child.min, kInfiniteSeconds);
}

PlaylistMeasure CloseGroup(GroupFrame& io_frame, const GUID& in_platform)
{
    PlaylistMeasure& group = io_frame.result;
    if (!io_frame.bStopped && group.measured)
    {
        const std::int32_t loops = PlaylistIntOf(*io_frame.pGroup, in_platform, "LoopCount");
        if (loops == 0)
        {
            group.min = group.max = kInfiniteSeconds;
            group.kind = kKindInfinite;
        }
        else
        {
            if (group.min < kInfiniteSeconds)
                group.min = LoopedSeconds(group.min, loops);
            if (group.max < kInfiniteSeconds)
                group.max = LoopedSeconds(group.max, loops);
        }
    }
    group.min = std::min(group.min, group.max);
    return group;
}
} // namespace

void MusicPlaylistDuration::Measure(const IZMusicPlaylistItem* in_pRoot, const GUID& in_platform, std::int32_t& io_kind,
                                    float& out_min, float& out_max)
{
    if (!in_pRoot)
        return;
    PlaylistMeasure result;
    if (in_pRoot->GetPlaylistItemType() != 0)
        result = MeasureSegmentItem(*in_pRoot, in_platform, io_kind);
    else
    {
        // An explicit stack of open groups: the tree comes from documents and may nest deeply.
        std::vector<GroupFrame> open;
        open.push_back(OpenGroup(*in_pRoot, in_platform, io_kind));
        while (!open.empty())
        {
            GroupFrame& top = open.back();
            if (top.bStopped || top.next >= top.children.size())
            {
                const PlaylistMeasure closed = CloseGroup(top, in_platform);
                open.pop_back();
                if (open.empty())
                    result = closed;
                else
                    AddChildMeasure(open.back(), closed);
                continue;
            }
            const IZMusicPlaylistItem* pChild = top.children[top.next++];
            if (pChild->GetPlaylistItemType() != 0)
                AddChildMeasure(top, MeasureSegmentItem(*pChild, in_platform, 0));
            else
                open.push_back(OpenGroup(*pChild, in_platform, 0));
        }
    }
    io_kind = result.kind;
    out_min = result.min;
    out_max = result.max;
}
