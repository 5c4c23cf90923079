#pragma once
#include <cstdint>

#include "base/strings/DvGuid.h"

// The order of GUID-keyed sets and maps: the first 8 bytes of the stored
// (little-endian) form read as an unsigned little-endian 64-bit number, then
// the last 8 bytes read the same way.
struct GUIDLess
{
    bool operator()(const DV::ZorrinAuthoringAPI::DvGuid& in_left, const DV::ZorrinAuthoringAPI::DvGuid& in_right) const
    {
        const std::uint64_t leftHigh = High(in_left);
        const std::uint64_t rightHigh = High(in_right);
        if (leftHigh != rightHigh)
            return leftHigh < rightHigh;
        return Low(in_left) < Low(in_right);
    }

private:
    static std::uint64_t High(const DV::ZorrinAuthoringAPI::DvGuid& in_id)
    {
        return std::uint64_t(in_id.Data1) | (std::uint64_t(in_id.Data2) << 32) | (std::uint64_t(in_id.Data3) << 48);
    }
    static std::uint64_t Low(const DV::ZorrinAuthoringAPI::DvGuid& in_id)
    {
        std::uint64_t value = 0;
        for (int i = 7; i >= 0; --i)
            value = (value << 8) | in_id.Data4[i];
        return value;
    }
};
