#pragma once
// The JSON value exchanged by the automation API: a map, an array, a scalar or empty.
// Header-only: every library compiles it alike.
#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "base/data/DvVariant.h"
#include "base/strings/ROString.h"

namespace DV::ZorrinAuthoringAPI
{
template <class VariantT, class KeyT, class LessT>
class DvJsonBase
{
public:
    enum Type : int32_t
    {
        Map = 0,
        Array = 1,
        Variant = 2,
        Empty = 3,
    };

    using MapType = std::map<KeyT, DvJsonBase, LessT>;
    using ArrayType = std::vector<DvJsonBase>;

    DvJsonBase() = default;
    DvJsonBase(const DvJsonBase& other) { other.CopyTo(*this); }
    DvJsonBase(DvJsonBase&& other) noexcept : m_kind(other.m_kind), m_payload(other.m_payload)
    {
        other.m_kind = Empty;
        other.m_payload = nullptr;
    }
    DvJsonBase& operator=(const DvJsonBase& other)
    {
        if (this != &other)
            other.CopyTo(*this);
        return *this;
    }
    DvJsonBase& operator=(DvJsonBase&& other) noexcept
    {
        std::swap(m_kind, other.m_kind);
        std::swap(m_payload, other.m_payload);
        return *this;
    }
    virtual ~DvJsonBase() { Clear(); }

    // Frees the payload with everything in it; the value becomes Empty.
    void Clear()
    {
        switch (m_kind)
        {
        case Map:
            delete static_cast<MapType*>(m_payload);
            break;
        case Array:
            delete static_cast<ArrayType*>(m_payload);
            break;
        case Variant:
            delete static_cast<VariantT*>(m_payload);
            break;
        default:
            break;
        }
        m_payload = nullptr;
        m_kind = Empty;
    }

    // The same kind keeps the content; another kind gets a fresh empty payload; a code
    // outside 0 to 2 leaves the value Empty.
    void SetKind(int32_t kind)
    {
        if (kind == m_kind)
            return;
        Clear();
        switch (kind)
        {
        case Map:
            m_payload = new MapType();
            m_kind = Map;
            break;
        case Array:
            m_payload = new ArrayType();
            m_kind = Array;
            break;
        case Variant:
            m_payload = new VariantT();
            m_kind = Variant;
            break;
        default:
            break;
        }
    }

    // Deep copy of this value into the target (an Empty value clears the target).
    void CopyTo(DvJsonBase& target) const
    {
        if (&target == this)
            return;
        switch (m_kind)
        {
        case Map:
            target.AssignMap(GetMap());
            break;
        case Array:
            target.AssignArray(GetArray());
            break;
        case Variant:
            target.AssignVariant(GetVariant());
            break;
        default:
            target.Clear();
            break;
        }
    }

    // The Assign operations copy the source whole before the target changes: the source may
    // lie inside the target (a value assigned one of its own members).
    void AssignMap(const MapType& source)
    {
        if (&source == m_payload)
            return;
        MapType copy(source);
        if (m_kind != Map)
            SetKind(Map);
        GetMap().swap(copy);
    }

    void AssignArray(const ArrayType& source)
    {
        if (&source == m_payload)
            return;
        ArrayType copy(source);
        if (m_kind != Array)
            SetKind(Array);
        GetArray().swap(copy);
    }

    void AssignVariant(const VariantT& source)
    {
        if (&source == m_payload)
            return;
        VariantT copy(source);
        if (m_kind != Variant)
            SetKind(Variant);
        GetVariant() = std::move(copy);
    }

    Type GetKind() const { return static_cast<Type>(m_kind); }

    // Valid only when the kind matches.
    MapType& GetMap() { return *static_cast<MapType*>(m_payload); }
    const MapType& GetMap() const { return *static_cast<const MapType*>(m_payload); }
    ArrayType& GetArray() { return *static_cast<ArrayType*>(m_payload); }
    const ArrayType& GetArray() const { return *static_cast<const ArrayType*>(m_payload); }
    VariantT& GetVariant() { return *static_cast<VariantT*>(m_payload); }
    const VariantT& GetVariant() const { return *static_cast<const VariantT*>(m_payload); }

    // The value under the key; one shared Empty value when this is not a map or the key is
    // missing. Inserts nothing.
    const DvJsonBase& operator[](const KeyT& key) const
    {
        if (m_kind == Map)
        {
            const MapType& map = GetMap();
            auto it = map.find(key);
            if (it != map.end())
                return it->second;
        }
        return SharedEmpty();
    }

private:
    static const DvJsonBase& SharedEmpty()
    {
        static const DvJsonBase s_empty;
        return s_empty;
    }

    int32_t m_kind = Empty;
    void* m_payload = nullptr;
};
} // namespace DV::ZorrinAuthoringAPI

using DvVariant = DV::ZorrinAuthoringAPI::DvVariant;
using DvJsonBase = DV::ZorrinAuthoringAPI::DvJsonBase<DV::ZorrinAuthoringAPI::DvVariant, ROString, ROStringLess>;
