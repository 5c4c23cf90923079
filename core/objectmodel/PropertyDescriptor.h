#pragma once
#include <cstdint>
#include <cstring>

#include "base/data/FNVHash.h"
#include "base/strings/DvGuid.h"
#include "base/strings/ROString.h"

using GUID = DV::ZorrinAuthoringAPI::DvGuid;

namespace GuidOrder
{
// The first (or last) eight bytes of the stored form (little-endian fields) read as a
// little-endian unsigned number.
inline std::uint64_t Half(const GUID& in_guid, int in_index)
{
    if (in_index == 0)
        return std::uint64_t(in_guid.Data1) | (std::uint64_t(in_guid.Data2) << 32) |
               (std::uint64_t(in_guid.Data3) << 48);
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = (value << 8) | in_guid.Data4[i];
    return value;
}
inline bool IsNull(const GUID& in_guid) { return in_guid == GUID{}; }
} // namespace GuidOrder

// Orders GUIDs as two unsigned 64-bit little-endian halves, first half first,
// so the null GUID comes first.
struct GuidLess
{
    bool operator()(const GUID& in_left, const GUID& in_right) const
    {
        const std::uint64_t l0 = GuidOrder::Half(in_left, 0), r0 = GuidOrder::Half(in_right, 0);
        if (l0 != r0)
            return l0 < r0;
        return GuidOrder::Half(in_left, 1) < GuidOrder::Half(in_right, 1);
    }
};

// Hash of a GUID for hash maps: 32-bit FNV-1 over the 16 bytes in memory order.
struct GuidHash
{
    std::size_t operator()(const GUID& in_guid) const
    {
        static_assert(sizeof(GUID) == 16);
        DV::FNVHash<DV::Hash32> hash;
        hash.Compute(&in_guid, sizeof(GUID));
        return hash.Get();
    }
};

// Names one value: the platform it is for (the null GUID: the value shared by
// every linked platform) and the property or reference name.
struct PropertyDescriptor
{
    GUID platform{};
    ROString name;

    PropertyDescriptor() = default;
    PropertyDescriptor(const GUID& in_platform, const ROString& in_name) : platform(in_platform), name(in_name) {}
    explicit PropertyDescriptor(const ROString& in_name) : name(in_name) {}

    friend bool operator==(const PropertyDescriptor& in_l, const PropertyDescriptor& in_r)
    {
        return in_l.platform == in_r.platform && in_l.name == in_r.name;
    }
};

// Order of the sink and reference tables: the 16 GUID bytes compared as bytes,
// then the name's identity.
struct PropertyDescriptorLess
{
    bool operator()(const PropertyDescriptor& in_l, const PropertyDescriptor& in_r) const
    {
        const int cmp = std::memcmp(&in_l.platform, &in_r.platform, sizeof(GUID));
        if (cmp != 0)
            return cmp < 0;
        return ROStringLess()(in_l.name, in_r.name);
    }
};
