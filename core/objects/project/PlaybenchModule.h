#pragma once
// A module of an auditioning session: one playable object on the session's grid.
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "core/objectmodel/IObjectReference.h"

struct ModulePosition
{
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

// The grid's order: the eight bytes of X then Y, each little-endian, compared as unsigned bytes.
// Numeric for 0 to 255 only (X = 256 comes before X = 1); stored documents keep this order.
struct ModulePositionLess
{
    bool operator()(const ModulePosition& in_left, const ModulePosition& in_right) const
    {
        for (const auto& [left, right] : {std::pair{in_left.X, in_right.X}, std::pair{in_left.Y, in_right.Y}})
            for (int shift = 0; shift < 32; shift += 8)
            {
                const auto l = static_cast<std::uint8_t>(static_cast<std::uint32_t>(left) >> shift);
                const auto r = static_cast<std::uint8_t>(static_cast<std::uint32_t>(right) >> shift);
                if (l != r)
                    return l < r;
            }
        return false;
    }
};

struct PlaybenchModule
{
    // Counted from 1 within one session object's life; not stored.
    std::int32_t moduleId = 0;
    CSmartPtr<IObjectReference> reference;
};
