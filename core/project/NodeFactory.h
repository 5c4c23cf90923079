#pragma once
// Picks the node class of the project tree for an object's type. Node classes that later parts
// of the program own (work units, sounds, busses, music tracks, playlist items, state groups)
// install their maker here; until then their objects get no node. Main thread only.
#include <functional>

#include "core/objectmodel/ZObjectType.h"

class IZObject;
class PMTreeNode;
class TreeNodeWithObject;

class NodeFactory
{
public:
    using NodeMaker = std::function<TreeNodeWithObject*(PMTreeNode* in_pParent, IZObject* in_pObject)>;

    // A new node for the object under the parent, owned by the caller; null for a null object or
    // a type without a node class.
    static TreeNodeWithObject* CreateNode(PMTreeNode* in_pParent, IZObject* in_pObject);
    // Makes the nodes of the type with the maker (empty: the built-in choice again); returns the
    // maker it replaces.
    static NodeMaker SetNodeMaker(ZObjectType in_type, NodeMaker in_maker);
};
