#pragma once
#include <cstdint>
#include <cstring>

#include "base/data/FNVHash.h"
#include "base/strings/DvGuid.h"
#include "base/strings/GuidLess.h"
#include "base/strings/ROString.h"

using GUID = DV::ZorrinAuthoringAPI::DvGuid;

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
