#pragma once
// A project tree node bound to one data-model object: it takes its GUID, name, kind, the kinds it
// may create as children and as a new parent, and its capabilities from the object, keeps its
// child nodes in step with the object's children while expanded, mirrors the object's inclusion
// in the current platform, and turns the tree's editing commands (rename, new child, new parent,
// delete, move, copy, include, exclude) into operations on the data model. Main thread only.
#include <cstdint>
#include <set>
#include <vector>

#include "core/objectmodel/SmartPtr.h"
#include "core/objectmodel/ZObjectType.h"
#include "core/project/PMTreeNode.h"

class IZObject;

class TreeNodeWithObject : public PMTreeNode
{
public:
    // Bits of the refresh mask.
    enum RefreshFlags : std::uint32_t
    {
        Refresh_AddChildren = 0x1,    // nodes for new child objects
        Refresh_RemoveChildren = 0x2, // drop nodes whose object is no longer a child
        Refresh_Name = 0x4,
        Refresh_Inclusion = 0x8,
        Refresh_Children = Refresh_AddChildren | Refresh_RemoveChildren,
        Refresh_All = 0xF,
    };

    // Holds a reference to the object (may be null) and takes its GUID. Concrete classes run
    // InitWithObject themselves, so that their own refresh is the one that runs.
    TreeNodeWithObject(PMTreeNode* in_pParent, IZObject* in_pObject);
    // Releases the object, then deletes the child nodes.
    ~TreeNodeWithObject() override;

    // The object's name becomes the node's; false without an object.
    bool Rename(const CStdStr<wchar_t>& in_name) override;
    // Includes or excludes the object on the current platform or on all; false without an object.
    bool InclInPlatform(bool in_bInclude, bool in_bAllPlatforms) override;
    // The object's child count; 0 without an object.
    std::uint32_t GetChildrenCount() const override;
    // A new object of the kind named so under this node's object; its GUID on success. False
    // without an object, for a kind without an object type, or when the object refuses it.
    bool AddChild(NodeType in_type, const CStdStr<wchar_t>& in_name, GUID& out_guid) override;
    // Adds the object as a child of this node's object; false for null or when refused.
    bool AddChild(IZObject* in_pObject) override;
    // Deletes the object through the data model; false without an object or when refused.
    bool Remove() override;
    // Moves the object under the new parent's object. False for null, this node, a parent
    // without an object, or a refused move; true without change for the present parent.
    bool Move(PMTreeNode* in_pNewParent) override;
    // A copy of the object under the destination's object, named uniquely among its siblings;
    // when this node is expanded the copy opens expanded. False for null, this node, a
    // destination without an object, or when the destination refuses the copy (then deleted).
    bool Copy(PMTreeNode* in_pDestination) override;
    // RefreshWithObject with no object.
    void Refresh(bool in_bRecurse, std::uint32_t in_uMask) override;

    virtual void RefreshName();
    // The inclusion state of this node and its descendants; each GUID met is taken out of the
    // set (may be null).
    virtual void RefreshInclusion(GuidSet* io_pVisited);
    // Deletes the nodes (mask bit 2) whose object is not in the list and adds nodes (bit 1, in
    // list order) for the objects that have none. Child nodes bound to no object are left alone.
    virtual void AddRemoveChildren(const std::vector<IZObject*>& in_objects, std::uint32_t in_uMask);
    // Kind, possible child and parent kinds and the base capabilities from the object, then a
    // full RefreshWithObject. Nothing for null.
    virtual void InitWithObject(bool in_bRecurse, IZObject* in_pObject);
    // Name (bit 4, from the given object or else the bound one), inclusion (bit 8) and, when
    // expanded, the children (bits 1 and 2; with neither, each child is refreshed); sorts the
    // children with in_bRecurse. A collapsed node keeps its children as they are.
    virtual void RefreshWithObject(bool in_bRecurse, IZObject* in_pObject, std::uint32_t in_uMask);

    // Borrowed; null when the node has none.
    IZObject* GetObject() const { return m_object.Get(); }
    // The object is included in the current platform; false without an object.
    bool IsActiveInPlatform() const;
    // The parent's all-ancestors-in-current-platform flag; true without a parent.
    bool IsAllParentActiveInPlatform() const;

    // The kind of an object type (kind 1 for a type without a kind of its own); the object type
    // of a kind (0 for kinds 0 and 1 and outside the enumeration).
    static NodeType ConvertObjectType(ZObjectType in_type);
    static ZObjectType ConvertObjectType(NodeType in_type);
    // The kind an object shows as: physical folders, sequence containers and voices told apart;
    // kind 1 for null.
    static NodeType GetNodeType(const IZObject* in_pObject);
    // Replaces the kinds with those of the object types.
    static void ConvertTypeList(const std::set<ZObjectType>& in_types, NodeTypeSet& out_kinds);
    // Includes or excludes the object on each platform of the project (or the current one
    // alone); objects without inclusion are left as they are. Nothing for null.
    static void InclInPlatform(IZObject* in_pObject, bool in_bInclude, bool in_bAllPlatforms);
    // A new object of the kind, set up for it, named so and added under the parent; a new work
    // unit is saved at once and a new physical folder made on disk (in_bAddWithoutAsking goes to
    // the source-control steps). Null when the kind has no object type, the parent is null or
    // refuses it (the object is then deleted).
    static CSmartPtr<IZObject> CreateWObject(NodeType in_type, IZObject* in_pParent, const CStdStr<wchar_t>& in_name,
                                             bool in_bAddWithoutAsking);
    // What a new object of the kind needs before it is added: the category of a folder or work
    // unit, the physical-folder mark, the voice mark, sequence mode. Nothing for null.
    static void InitObject(ZObjectCategories::Category in_category, NodeType in_type, IZObject* in_pObject);
    // After it was added: a physical folder is made on disk, a work unit saved (a failure is
    // shown to the user and the work unit stays). Nothing for other kinds or null.
    static void PostInitObject(ZObjectCategories::Category in_category, NodeType in_type, IZObject* in_pObject,
                               bool in_bAddWithoutAsking);
    // A new object of the kind named so under the nodes' common parent, and the nodes' objects
    // moved under it, as one undo step "New Parent". False, changing nothing, for an empty list,
    // nodes without a parent or of different parents; false too when the creation or a move
    // failed. For work units and physical folders, once the new parent exists, the undo history
    // is cleared and the project saved.
    static bool AddParentToNodes(const NodeList& in_nodes, NodeType in_type, const CStdStr<wchar_t>& in_name,
                                 GUID& out_guid);
    // Physical folders and work units.
    static bool NeedUndoResetWhenAddingParent(NodeType in_type);

protected:
    // The capabilities every object-bound node has, from the object: delete, inclusion, cut,
    // rename, parent included, new child and new parent.
    void SetBaseCapabilities(const IZObject& in_object);
    // The inclusion flags of this node (and with in_bRecurse of its descendants).
    void RefreshInclusionState(bool in_bRecurse, GuidSet* io_pVisited);

private:
    CSmartPtr<IZObject> m_object;
};
