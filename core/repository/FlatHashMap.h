#pragma once
// An open-addressing hash map for the repository's hot indexes: the entries live in one array
// (no allocation per entry, few cache misses per look-up), probing is linear, and an erase moves
// the entries that follow back, so no tombstones pile up over a long session.
// Any insert or erase may move entries: a pointer into the map lasts until the next change, and
// the map must not change while it is walked. A map whose values are pointers takes a null value
// as a free slot: it never holds null.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/strings/DvGuid.h"

namespace FlatHash
{
// Spreads every input bit over the whole word, so the table may take the low bits as the slot.
inline std::uint64_t Mix(std::uint64_t in_value)
{
    in_value ^= in_value >> 33;
    in_value *= 0xff51afd7ed558ccdull;
    in_value ^= in_value >> 33;
    in_value *= 0xc4ceb9fe1a85ec53ull;
    in_value ^= in_value >> 33;
    return in_value;
}

struct IntHash
{
    std::size_t operator()(std::uint64_t in_value) const { return Mix(in_value); }
};

struct PointerHash
{
    std::size_t operator()(const void* in_p) const { return Mix(reinterpret_cast<std::uintptr_t>(in_p)); }
};

struct GuidHash
{
    std::size_t operator()(const DV::ZorrinAuthoringAPI::DvGuid& in_guid) const
    {
        std::uint64_t halves[2];
        std::memcpy(halves, &in_guid, sizeof halves);
        return Mix(halves[0] ^ Mix(halves[1]));
    }
};

// One entry of the table; an entry holding a pointer needs no mark of use.
template <class K, class V, bool bPointerValue = std::is_pointer_v<V>>
struct Slot
{
    K key{};
    bool bUsed = false;
    V value{};

    bool Used() const { return bUsed; }
    void Fill(const K& in_key, V in_value)
    {
        key = in_key;
        bUsed = true;
        value = std::move(in_value);
    }
};

template <class K, class V>
struct Slot<K, V, true>
{
    K key{};
    V value{};

    bool Used() const { return value != nullptr; }
    void Fill(const K& in_key, V in_value)
    {
        key = in_key;
        value = in_value;
    }
};
// Types whose default value is all zero bytes.
template <class T>
inline constexpr bool kZeroIsDefault = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T> ||
                                       std::is_same_v<T, DV::ZorrinAuthoringAPI::DvGuid>;

// Zeroed memory; large blocks are mapped with their pages already present, so filling them takes
// no fault per page. Throws std::bad_alloc when the system has no memory left.
void* AllocateZeroed(std::size_t in_bytes);
// Frees a block of AllocateZeroed of that size; null does nothing.
void FreeZeroed(void* in_p, std::size_t in_bytes) noexcept;

// The slot array of a map whose keys and values are all zero bytes by default, so an empty slot
// is zero bytes too: a new array comes zeroed from calloc, which writes nothing on memory fresh
// from the system, and its pages are touched only as entries fill them. Growing the repository's
// large indexes during a load then costs neither a constructor per slot nor a fault per page up
// front.
template <class SlotT>
class ZeroedSlots
{
    static_assert(std::is_trivially_copyable_v<SlotT>);

public:
    ZeroedSlots() noexcept = default;
    // Throws std::bad_alloc when the system has no memory left.
    explicit ZeroedSlots(std::size_t in_size) : m_p(static_cast<SlotT*>(AllocateZeroed(in_size * sizeof(SlotT)))), m_size(in_size) {}
    ZeroedSlots(ZeroedSlots&& io_other) noexcept : m_p(io_other.m_p), m_size(io_other.m_size)
    {
        io_other.m_p = nullptr;
        io_other.m_size = 0;
    }
    ZeroedSlots& operator=(ZeroedSlots&& io_other) noexcept
    {
        ZeroedSlots(std::move(io_other)).swap(*this);
        return *this;
    }
    ~ZeroedSlots() { FreeZeroed(m_p, m_size * sizeof(SlotT)); }

    void swap(ZeroedSlots& io_other) noexcept
    {
        std::swap(m_p, io_other.m_p);
        std::swap(m_size, io_other.m_size);
    }
    SlotT* data() noexcept { return m_p; }
    const SlotT* data() const noexcept { return m_p; }
    std::size_t size() const noexcept { return m_size; }
    bool empty() const noexcept { return m_size == 0; }
    SlotT& operator[](std::size_t in_i) noexcept { return m_p[in_i]; }
    const SlotT& operator[](std::size_t in_i) const noexcept { return m_p[in_i]; }
    SlotT* begin() noexcept { return m_p; }
    SlotT* end() noexcept { return m_p + m_size; }

private:
    SlotT* m_p = nullptr;
    std::size_t m_size = 0;
};
} // namespace FlatHash

template <class K, class V, class Hash>
class FlatHashMap
{
    using Slot = FlatHash::Slot<K, V>;
    using Slots = std::conditional_t<FlatHash::kZeroIsDefault<K> && FlatHash::kZeroIsDefault<V>,
                                     FlatHash::ZeroedSlots<Slot>, std::vector<Slot>>;

public:
    // Walks the entries in slot order (no order a caller may rely on).
    class const_iterator
    {
    public:
        const_iterator(const Slot* in_p, const Slot* in_pEnd) : m_p(in_p), m_pEnd(in_pEnd) { SkipFree(); }
        std::pair<const K&, const V&> operator*() const { return {m_p->key, m_p->value}; }
        const_iterator& operator++()
        {
            ++m_p;
            SkipFree();
            return *this;
        }
        bool operator!=(const const_iterator& in_other) const { return m_p != in_other.m_p; }

    private:
        void SkipFree()
        {
            while (m_p != m_pEnd && !m_p->Used())
                ++m_p;
        }
        const Slot* m_p;
        const Slot* m_pEnd;
    };

    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    const_iterator begin() const { return {m_slots.data(), m_slots.data() + m_slots.size()}; }
    const_iterator end() const { return {m_slots.data() + m_slots.size(), m_slots.data() + m_slots.size()}; }

    // Null when the key is absent.
    V* Find(const K& in_key) { return const_cast<V*>(std::as_const(*this).Find(in_key)); }
    const V* Find(const K& in_key) const
    {
        if (m_slots.empty())
            return nullptr;
        for (std::size_t i = Home(in_key);; i = Next(i))
        {
            const Slot& slot = m_slots[i];
            if (!slot.Used())
                return nullptr;
            if (slot.key == in_key)
                return &slot.value;
        }
    }
    bool Contains(const K& in_key) const { return Find(in_key) != nullptr; }

    // Enters the key with the value unless the key is there already; returns the entry's value
    // and whether it was entered. A null pointer value enters nothing ({null, false}).
    std::pair<V*, bool> Emplace(const K& in_key, V in_value)
    {
        if constexpr (std::is_pointer_v<V>)
            if (!in_value)
                return {nullptr, false};
        if ((m_count + 1) * 4 > m_slots.size() * 3)
            Grow();
        std::size_t i = Home(in_key);
        for (; m_slots[i].Used(); i = Next(i))
            if (m_slots[i].key == in_key)
                return {&m_slots[i].value, false};
        m_slots[i].Fill(in_key, std::move(in_value));
        ++m_count;
        return {&m_slots[i].value, true};
    }
    // The key's value, entered as V{} when absent (not for pointer values: null is no value).
    V& operator[](const K& in_key)
    {
        static_assert(!std::is_pointer_v<V>, "Assign gives a pointer-valued map its values");
        return *Emplace(in_key, V{}).first;
    }
    // Enters or replaces the key's value; returns the value it replaced (V{} when none). A null
    // pointer value changes nothing.
    V Assign(const K& in_key, V in_value)
    {
        auto [pValue, bInserted] = Emplace(in_key, in_value);
        if (bInserted || !pValue)
            return V{};
        V former = std::move(*pValue);
        *pValue = std::move(in_value);
        return former;
    }

    // False when the key is absent.
    bool Erase(const K& in_key)
    {
        if (m_slots.empty())
            return false;
        std::size_t hole = Home(in_key);
        for (; m_slots[hole].key != in_key; hole = Next(hole))
            if (!m_slots[hole].Used())
                return false;
        if (!m_slots[hole].Used())
            return false;
        // Entries after the hole move into it when the hole lies between their home and them.
        for (std::size_t i = Next(hole); m_slots[i].Used(); i = Next(i))
        {
            const std::size_t home = Home(m_slots[i].key);
            if (((i - home) & Mask()) >= ((i - hole) & Mask()))
            {
                m_slots[hole] = std::move(m_slots[i]);
                hole = i;
            }
        }
        m_slots[hole] = Slot{};
        --m_count;
        return true;
    }

    // Releases the storage too.
    void Clear()
    {
        Slots().swap(m_slots);
        m_count = 0;
    }
    // Room for in_count entries without growing.
    void Reserve(std::size_t in_count)
    {
        if (in_count * 4 > m_slots.size() * 3)
            Rehash(CapacityFor(in_count));
    }

private:
    std::size_t Mask() const { return m_slots.size() - 1; }
    std::size_t Home(const K& in_key) const { return Hash()(in_key) & Mask(); }
    std::size_t Next(std::size_t in_i) const { return (in_i + 1) & Mask(); }
    static std::size_t CapacityFor(std::size_t in_count)
    {
        std::size_t capacity = 16;
        while (in_count * 4 > capacity * 3)
            capacity *= 2;
        return capacity;
    }
    void Grow() { Rehash(m_slots.empty() ? 16 : m_slots.size() * 2); }
    void Rehash(std::size_t in_capacity)
    {
        Slots old(in_capacity);
        old.swap(m_slots);
        for (Slot& slot : old)
        {
            if (!slot.Used())
                continue;
            std::size_t i = Home(slot.key);
            while (m_slots[i].Used())
                i = Next(i);
            m_slots[i] = std::move(slot);
        }
    }

    Slots m_slots;
    std::size_t m_count = 0;
};
