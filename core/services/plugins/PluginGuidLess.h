#pragma once
// Orders platform ids by their 16 bytes as stored (little-endian fields), as the description
// tables key them.
#include <cstring>

#include "base/strings/DvGuid.h"

struct PluginGuidLess
{
    static void Bytes(const DV::ZorrinAuthoringAPI::DvGuid& in_id, unsigned char (&out_bytes)[16])
    {
        const std::uint32_t d1 = in_id.Data1;
        for (int i = 0; i < 4; ++i)
            out_bytes[i] = static_cast<unsigned char>(d1 >> (8 * i));
        for (int i = 0; i < 2; ++i)
        {
            out_bytes[4 + i] = static_cast<unsigned char>(in_id.Data2 >> (8 * i));
            out_bytes[6 + i] = static_cast<unsigned char>(in_id.Data3 >> (8 * i));
        }
        std::memcpy(out_bytes + 8, in_id.Data4, 8);
    }
    bool operator()(const DV::ZorrinAuthoringAPI::DvGuid& in_a, const DV::ZorrinAuthoringAPI::DvGuid& in_b) const
    {
        unsigned char a[16], b[16];
        Bytes(in_a, a);
        Bytes(in_b, b);
        return std::memcmp(a, b, 16) < 0;
    }
};
