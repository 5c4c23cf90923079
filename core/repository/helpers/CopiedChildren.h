#pragma once
// The objects of a copied subtree paired with those of the copy. A deep copy makes the copy's
// children in the source's order, so an object and its copy stand at the same position: the
// containers use this to point what they keep about their children (playlists, associations,
// track sources, switch entries) at the copies.
#include <cstddef>
#include <vector>

#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/ZObjectSmartPtr.h"

class CopiedChildren
{
public:
    // Pairs the direct children of the two objects, or with in_bAllDescendants every
    // descendant, depth first, parents before their children.
    CopiedChildren(const IZObject& in_source, const IZObject& in_copy, bool in_bAllDescendants = false);

    // The copy's object at the position of the source's object of that GUID; the null GUID when
    // the source has no such object or the copy has nothing at its position.
    GUID CopyOf(const GUID& in_sourceObject) const;
    // The same by object; null in the same cases (and for null).
    IZObject* CopyOf(const IZObject* in_pSourceObject) const;

private:
    // The position in the copy's list; past its end when there is no pair.
    std::size_t PositionOf(const GUID& in_sourceObject) const;

    std::vector<ZObjectSmartPtr> m_sources;
    std::vector<ZObjectSmartPtr> m_copies;
};
