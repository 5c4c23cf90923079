#pragma once
// The project tree node of most other object kinds (events, game syncs, busses of effects,
// sound banks, share sets, sessions...). Its options each set one capability when present and
// clear it when absent: 1 new child (and the node has children at all), 2 new parent, 4 new
// event, 8 the audio-object capability, 16 inclusion.
#include <cstdint>

#include "core/project/TreeNodeWithObject.h"

// The behaviour of every GenericObjectNode, compiled once.
class GenericObjectNodeBase : public TreeNodeWithObject
{
public:
    enum Options : std::uint32_t
    {
        Option_NewChild = 0x1,
        Option_NewParent = 0x2,
        Option_NewEvent = 0x4,
        Option_AudioObject = 0x8,
        Option_Inclusion = 0x10,
    };

    // 0 without the new-child option.
    std::uint32_t GetChildrenCount() const override;
    // Nothing without the new-child option.
    void AddRemoveChildren(const std::vector<IZObject*>& in_objects, std::uint32_t in_uMask) override;
    // Clears "parent included" afterwards, except for the options 18 (effects).
    void RefreshWithObject(bool in_bRecurse, IZObject* in_pObject, std::uint32_t in_uMask) override;

protected:
    // Without in_bInitialise a derived class runs InitWithObject and SetGenericCapabilities.
    GenericObjectNodeBase(PMTreeNode* in_pParent, IZObject* in_pObject, std::uint32_t in_options,
                          bool in_bInitialise);
    void SetGenericCapabilities();
    std::uint32_t GetOptions() const { return m_options; }

private:
    std::uint32_t m_options;
};

template <std::uint32_t N>
class GenericObjectNode : public GenericObjectNodeBase
{
public:
    GenericObjectNode(PMTreeNode* in_pParent, IZObject* in_pObject)
        : GenericObjectNodeBase(in_pParent, in_pObject, N, true)
    {
    }

    PMTreeNode* CloneUnder(PMTreeNode* in_pParent) const override
    {
        auto* pCopy = new GenericObjectNode(in_pParent, GetObject());
        CopyInto(*pCopy);
        return pCopy;
    }

protected:
    GenericObjectNode(PMTreeNode* in_pParent, IZObject* in_pObject, bool in_bInitialise)
        : GenericObjectNodeBase(in_pParent, in_pObject, N, in_bInitialise)
    {
    }
};
