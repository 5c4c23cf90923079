#pragma once
// Lists and path maps that travel between the host and source-control plug-ins: virtual
// interfaces, so that both sides add and read entries across library boundaries.
#include <cstdint>
#include <list>
#include <map>
#include <stdexcept>
#include <type_traits>

#include "base/strings/AsciiCase.h"
#include "base/strings/StdStr.h"

namespace DV::Zorrin::SourceControlContainers
{
struct __DvPos
{
};
using POSITION = __DvPos*;

template <class T, class ARG>
class IDvList
{
public:
    virtual std::uint32_t GetCount() const = 0;
    virtual std::uint32_t GetSize() const = 0;
    virtual bool IsEmpty() const = 0;
    virtual POSITION AddHead(ARG in_element) = 0;
    virtual POSITION AddTail(ARG in_element) = 0;
    virtual void RemoveHead() = 0;
    virtual void RemoveTail() = 0;
    virtual void RemoveAt(POSITION in_pos) = 0;
    virtual void RemoveAll() = 0;
    virtual T& GetHead() = 0;
    virtual const T& GetHead() const = 0;
    virtual T& GetTail() = 0;
    virtual const T& GetTail() const = 0;
    virtual POSITION GetHeadPosition() const = 0;
    virtual POSITION GetTailPosition() const = 0;
    virtual T& GetNext(POSITION& io_pos) = 0;
    virtual const T& GetNext(POSITION& io_pos) const = 0;
    virtual T& GetPrev(POSITION& io_pos) = 0;
    virtual const T& GetPrev(POSITION& io_pos) const = 0;
    virtual T& GetAt(POSITION in_pos) = 0;
    virtual const T& GetAt(POSITION in_pos) const = 0;
    virtual void SetAt(POSITION in_pos, ARG in_element) = 0;
    virtual POSITION InsertBefore(POSITION in_pos, ARG in_element) = 0;
    virtual POSITION InsertAfter(POSITION in_pos, ARG in_element) = 0;
    virtual ~IDvList() = default;
};

template <class V, class ARG>
class IDvMap
{
public:
    virtual std::uint32_t GetCount() const = 0;
    virtual std::uint32_t GetSize() const = 0;
    virtual bool IsEmpty() const = 0;
    virtual bool Lookup(const wchar_t* in_szPath, V& out_value) const = 0;
    virtual V& operator[](const wchar_t* in_szPath) = 0;
    virtual void SetAt(const wchar_t* in_szPath, ARG in_value) = 0;
    virtual bool RemoveKey(const wchar_t* in_szPath) = 0;
    virtual void RemoveAll() = 0;
    virtual POSITION GetStartPosition() const = 0;
    virtual void GetNextAssoc(POSITION& io_pos, CStdStr<wchar_t>& out_key, V& out_value) const = 0;
    virtual ~IDvMap() = default;
};
} // namespace DV::Zorrin::SourceControlContainers

namespace SourceControlContainers
{
using DV::Zorrin::SourceControlContainers::POSITION;

// A doubly linked list; head and tail access on an empty list throws std::invalid_argument.
template <class T, class ARG>
class DvList : public DV::Zorrin::SourceControlContainers::IDvList<T, ARG>
{
public:
    DvList() = default;
    DvList(const DvList&) = delete;
    DvList& operator=(const DvList&) = delete;
    ~DvList() override { DvList::RemoveAll(); }

    std::uint32_t GetCount() const override { return m_count; }
    std::uint32_t GetSize() const override { return m_count; }
    bool IsEmpty() const override { return m_count == 0; }
    POSITION AddHead(ARG in_element) override { return InsertNode(nullptr, m_pHead, Store(in_element)); }
    POSITION AddTail(ARG in_element) override { return InsertNode(m_pTail, nullptr, Store(in_element)); }
    void RemoveHead() override { RemoveAt(Pos(NonEmpty(m_pHead))); }
    void RemoveTail() override { RemoveAt(Pos(NonEmpty(m_pTail))); }
    void RemoveAt(POSITION in_pos) override
    {
        Node* pNode = NodeOf(in_pos);
        (pNode->pPrev ? pNode->pPrev->pNext : m_pHead) = pNode->pNext;
        (pNode->pNext ? pNode->pNext->pPrev : m_pTail) = pNode->pPrev;
        Drop(pNode->value);
        delete pNode;
        --m_count;
    }
    void RemoveAll() override
    {
        while (m_pHead)
            RemoveAt(Pos(m_pHead));
    }
    T& GetHead() override { return NonEmpty(m_pHead)->value; }
    const T& GetHead() const override { return NonEmpty(m_pHead)->value; }
    T& GetTail() override { return NonEmpty(m_pTail)->value; }
    const T& GetTail() const override { return NonEmpty(m_pTail)->value; }
    POSITION GetHeadPosition() const override { return Pos(m_pHead); }
    POSITION GetTailPosition() const override { return Pos(m_pTail); }
    T& GetNext(POSITION& io_pos) override { return Step(io_pos, true)->value; }
    const T& GetNext(POSITION& io_pos) const override { return Step(io_pos, true)->value; }
    T& GetPrev(POSITION& io_pos) override { return Step(io_pos, false)->value; }
    const T& GetPrev(POSITION& io_pos) const override { return Step(io_pos, false)->value; }
    T& GetAt(POSITION in_pos) override { return NodeOf(in_pos)->value; }
    const T& GetAt(POSITION in_pos) const override { return NodeOf(in_pos)->value; }
    void SetAt(POSITION in_pos, ARG in_element) override
    {
        Node* pNode = NodeOf(in_pos);
        T stored = Store(in_element);
        Drop(pNode->value);
        pNode->value = stored;
    }
    POSITION InsertBefore(POSITION in_pos, ARG in_element) override
    {
        Node* pNext = in_pos ? NodeOf(in_pos) : m_pHead;
        return InsertNode(pNext ? pNext->pPrev : nullptr, pNext, Store(in_element));
    }
    POSITION InsertAfter(POSITION in_pos, ARG in_element) override
    {
        Node* pPrev = in_pos ? NodeOf(in_pos) : m_pTail;
        return InsertNode(pPrev, pPrev ? pPrev->pNext : nullptr, Store(in_element));
    }

protected:
    // How an element is kept and let go; StringList keeps copies.
    virtual T Store(ARG in_element)
    {
        if constexpr (std::is_pointer_v<T>)
            return const_cast<T>(in_element);
        else
            return in_element;
    }
    virtual void Drop(T&) {}

private:
    struct Node
    {
        Node* pPrev;
        Node* pNext;
        T value;
    };
    static POSITION Pos(Node* in_pNode) { return reinterpret_cast<POSITION>(in_pNode); }
    static Node* NodeOf(POSITION in_pos) { return reinterpret_cast<Node*>(in_pos); }
    static Node* NonEmpty(Node* in_pNode)
    {
        if (!in_pNode)
            throw std::invalid_argument("empty list");
        return in_pNode;
    }
    static Node* Step(POSITION& io_pos, bool in_bForward)
    {
        Node* pNode = NodeOf(io_pos);
        io_pos = Pos(in_bForward ? pNode->pNext : pNode->pPrev);
        return pNode;
    }
    POSITION InsertNode(Node* in_pPrev, Node* in_pNext, T in_value)
    {
        Node* pNode = new Node{in_pPrev, in_pNext, in_value};
        (in_pPrev ? in_pPrev->pNext : m_pHead) = pNode;
        (in_pNext ? in_pNext->pPrev : m_pTail) = pNode;
        ++m_count;
        return Pos(pNode);
    }

    Node* m_pHead = nullptr;
    Node* m_pTail = nullptr;
    std::uint32_t m_count = 0;
};

// A list of wide strings that owns copies of them (a null string stays null).
class StringList : public DvList<wchar_t*, const wchar_t*>
{
public:
    StringList() = default;
    explicit StringList(const std::list<CStdStr<wchar_t>>& in_strings);
    ~StringList() override { RemoveAll(); }

protected:
    wchar_t* Store(const wchar_t* in_szText) override;
    void Drop(wchar_t*& io_szText) override;
};

// Keys are compared lower-cased, with '/' taken as '\'.
template <class V, class ARG>
class FilePathMap : public DV::Zorrin::SourceControlContainers::IDvMap<V, ARG>
{
public:
    std::uint32_t GetCount() const override { return std::uint32_t(m_entries.size()); }
    std::uint32_t GetSize() const override { return GetCount(); }
    bool IsEmpty() const override { return m_entries.empty(); }
    bool Lookup(const wchar_t* in_szPath, V& out_value) const override
    {
        auto it = m_entries.find(Normalise(in_szPath));
        if (it == m_entries.end())
            return false;
        out_value = it->second;
        return true;
    }
    V& operator[](const wchar_t* in_szPath) override { return m_entries[Normalise(in_szPath)]; }
    void SetAt(const wchar_t* in_szPath, ARG in_value) override { m_entries[Normalise(in_szPath)] = in_value; }
    bool RemoveKey(const wchar_t* in_szPath) override { return m_entries.erase(Normalise(in_szPath)) != 0; }
    void RemoveAll() override { m_entries.clear(); }
    POSITION GetStartPosition() const override
    {
        return m_entries.empty() ? nullptr : reinterpret_cast<POSITION>(const_cast<typename Map::value_type*>(&*m_entries.begin()));
    }
    void GetNextAssoc(POSITION& io_pos, CStdStr<wchar_t>& out_key, V& out_value) const override
    {
        const auto* pEntry = reinterpret_cast<const typename Map::value_type*>(io_pos);
        out_key = pEntry->first;
        out_value = pEntry->second;
        auto it = m_entries.find(pEntry->first);
        ++it;
        io_pos = it == m_entries.end() ? nullptr : reinterpret_cast<POSITION>(const_cast<typename Map::value_type*>(&*it));
    }

    static CStdStr<wchar_t> Normalise(const wchar_t* in_szPath)
    {
        CStdStr<wchar_t> key(in_szPath ? in_szPath : L"");
        for (wchar_t& c : key)
            c = c == L'/' ? L'\\' : za::AsciiLower(c);
        return key;
    }

private:
    using Map = std::map<CStdStr<wchar_t>, V>;
    Map m_entries;
};
} // namespace SourceControlContainers
