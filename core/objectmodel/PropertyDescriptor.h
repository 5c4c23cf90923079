#pragma once
#include <bit>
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
        static_assert(sizeof(GUID) == 16);
        // Eight bytes at a time, each run read with its first byte most significant, which orders
        // as the bytes do without a library call: every reference look-up compares this way.
        const auto* pLeft = reinterpret_cast<const unsigned char*>(&in_l.platform);
        const auto* pRight = reinterpret_cast<const unsigned char*>(&in_r.platform);
        for (std::size_t offset = 0; offset < 16; offset += 8)
        {
            const std::uint64_t left = BytesInOrder(pLeft + offset);
            const std::uint64_t right = BytesInOrder(pRight + offset);
            if (left != right)
                return left < right;
        }
        return ROStringLess()(in_l.name, in_r.name);
    }

private:
    static std::uint64_t BytesInOrder(const unsigned char* in_pBytes)
    {
        std::uint64_t value = 0;
        std::memcpy(&value, in_pBytes, sizeof(value));
        if constexpr (std::endian::native == std::endian::little)
            value = __builtin_bswap64(value);
        return value;
    }
};
