#pragma once
// The content of one sound bank for one platform, as bank generation computes it: the objects
// the bank takes in, in three maps keyed by object. Made by the bank generation service
// (service 127); reference-counted.
#include <cstdint>

class IZObject;

class ISoundBankExtractor
{
public:
    // The maps of the content: events (with dialogue events) first, then the two other object
    // maps.
    enum ObjectMap : std::uint32_t
    {
        ObjectMap_Events = 0,
        ObjectMap_Second = 1,
        ObjectMap_Third = 2,
    };
    static constexpr std::uint32_t k_objectMapCount = 3;

    virtual void AddRef() = 0;
    virtual void Release() = 0;
    // Computes the content under the filter flags (the others are 0); false when it cannot,
    // which leaves the maps empty.
    virtual bool Extract(std::uint32_t in_filterFlags, std::uint32_t in_reserved1, std::uint32_t in_reserved2) = 0;
    // Whether the map holds the object; out_value then holds the 32-bit value its entry begins
    // with. False for null or a map outside the three.
    virtual bool FindObject(ObjectMap in_map, const IZObject* in_pObject, std::uint32_t& out_value) const = 0;

protected:
    virtual ~ISoundBankExtractor() = default;
};
