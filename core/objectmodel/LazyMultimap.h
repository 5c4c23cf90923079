#pragma once
// A multimap made on the first insertion. Most objects never get a sink, and an empty
// std::multimap costs 48 bytes in each of them; this costs a pointer until it is used.
// Only the operations the sink tables need are offered.
#include <memory>
#include <utility>

template <class Map>
class LazyMultimap
{
public:
    using key_type = typename Map::key_type;
    using iterator = typename Map::iterator;
    using const_iterator = typename Map::const_iterator;

    LazyMultimap() = default;
    LazyMultimap(const LazyMultimap&) = delete;
    LazyMultimap& operator=(const LazyMultimap&) = delete;

    bool empty() const { return !m_pMap || m_pMap->empty(); }

    // An empty range of value-initialised iterators (which compare equal) before the first
    // insertion.
    std::pair<iterator, iterator> equal_range(const key_type& in_key)
    {
        return m_pMap ? m_pMap->equal_range(in_key) : std::pair<iterator, iterator>();
    }
    std::pair<const_iterator, const_iterator> equal_range(const key_type& in_key) const
    {
        return m_pMap ? std::as_const(*m_pMap).equal_range(in_key) : std::pair<const_iterator, const_iterator>();
    }

    template <typename... Args>
    iterator emplace(Args&&... in_args)
    {
        if (!m_pMap)
            m_pMap = std::make_unique<Map>();
        return m_pMap->emplace(std::forward<Args>(in_args)...);
    }
    // The iterator must come from this table (so the map exists).
    iterator erase(iterator in_it) { return m_pMap->erase(in_it); }

private:
    std::unique_ptr<Map> m_pMap;
};
