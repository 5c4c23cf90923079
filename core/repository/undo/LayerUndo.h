#pragma once
// The undo events of blend containers, blend tracks and their associations. Each keeps GUIDs and
// finds its objects again through the repository; undo and redo are one swap.
#include <cstddef>
#include <cstdint>

#include "base/strings/DisplayText.h"
#include "core/objects/containers/IZLayerContainer.h"
#include "core/repository/undo/ComplexUndoEvent.h"
#include "core/repository/undo/TypedObjectUndo.h"

// A track added to (in_bAdded) or removed from a container at the index: "Add Blend Track" or
// "Remove Blend Track".
class LayerContainerUndo_AddRemoveLayer : public TypedObjectUndo<IZLayerContainer>
{
public:
    LayerContainerUndo_AddRemoveLayer(const IZLayerContainer* in_pContainer, const GUID& in_layer, std::size_t in_index,
                                      bool in_bAdded);
    bool Undo() override { return Swap(); }
    bool Redo() override { return Swap(); }
    bool GetName(CStdStr<wchar_t>& out_name) override;

private:
    // False when the container or the track is gone.
    bool Swap();

    GUID m_layer;
    std::size_t m_index;
    bool m_bAdded;
};

// An association added to (in_bAdded) or removed from a track at the index: "Create Blend Track
// Association(s)" or "Remove Blend Track Association".
class LayerUndo_AddRemoveAssoc : public TypedObjectUndo<IZLayer>
{
public:
    LayerUndo_AddRemoveAssoc(const IZLayer* in_pLayer, const GUID& in_assoc, std::size_t in_index, bool in_bAdded);
    bool Undo() override { return Swap(); }
    bool Redo() override { return Swap(); }
    bool GetName(CStdStr<wchar_t>& out_name) override;

private:
    bool Swap();

    GUID m_assoc;
    std::size_t m_index;
    bool m_bAdded;
};

// One side's value of an association: the swap reads the current value, applies the kept one and
// keeps what it replaced.
template <class V>
class LayerAssocSideUndo : public SimpleAttributeUndo<IZLayerAssoc, V>
{
public:
    LayerAssocSideUndo(const IZLayerAssoc* in_pAssoc, std::int32_t in_edge, const V& in_old, const wchar_t* in_pszName)
        : SimpleAttributeUndo<IZLayerAssoc, V>(in_pAssoc, in_old), m_edge(in_edge)
    {
        this->m_name = StringHelp::Localize(in_pszName);
    }
    bool Swap() override
    {
        CSmartPtr<IZLayerAssoc> assoc = this->GetObjectW();
        if (!assoc)
            return false;
        const V current = Read(*assoc);
        Write(*assoc, this->m_otherValue);
        this->m_otherValue = current;
        return true;
    }

protected:
    virtual V Read(const IZLayerAssoc& in_assoc) const = 0;
    virtual void Write(IZLayerAssoc& io_assoc, const V& in_value) const = 0;

    std::int32_t m_edge;
};

// One side's value read and written through the association's accessors for that side; the four
// side events below differ only in the accessors and their name.
template <class V, V (IZLayerAssoc::*Get)(std::int32_t) const, void (IZLayerAssoc::*Set)(std::int32_t, V)>
class LayerAssocEdgeUndo : public LayerAssocSideUndo<V>
{
public:
    LayerAssocEdgeUndo(const IZLayerAssoc* in_pAssoc, std::int32_t in_edge, V in_old, const wchar_t* in_pszName)
        : LayerAssocSideUndo<V>(in_pAssoc, in_edge, in_old, in_pszName)
    {
    }

protected:
    V Read(const IZLayerAssoc& in_assoc) const override { return (in_assoc.*Get)(this->m_edge); }
    void Write(IZLayerAssoc& io_assoc, const V& in_value) const override { (io_assoc.*Set)(this->m_edge, in_value); }
};

class LayerAssoc_UndoEdgeMode
    : public LayerAssocEdgeUndo<std::int32_t, &IZLayerAssoc::GetEdgeMode, &IZLayerAssoc::SetEdgeMode>
{
public:
    LayerAssoc_UndoEdgeMode(const IZLayerAssoc* in_pAssoc, std::int32_t in_edge, std::int32_t in_old)
        : LayerAssocEdgeUndo(in_pAssoc, in_edge, in_old, L"Change Audio Block Fading Mode")
    {
    }
};

class LayerAssoc_UndoEdgePos : public LayerAssocEdgeUndo<double, &IZLayerAssoc::GetEdgePos, &IZLayerAssoc::SetEdgePos>
{
public:
    LayerAssoc_UndoEdgePos(const IZLayerAssoc* in_pAssoc, std::int32_t in_edge, double in_old)
        : LayerAssocEdgeUndo(in_pAssoc, in_edge, in_old, L"Move Audio Block Edge")
    {
    }
};

class LayerAssoc_UndoFadingPos
    : public LayerAssocEdgeUndo<double, &IZLayerAssoc::GetFadingPos, &IZLayerAssoc::SetFadingPos>
{
public:
    LayerAssoc_UndoFadingPos(const IZLayerAssoc* in_pAssoc, std::int32_t in_edge, double in_old)
        : LayerAssocEdgeUndo(in_pAssoc, in_edge, in_old, L"Move Audio Block Fading Point")
    {
    }
};

class LayerAssoc_UndoFadingSegmentShape : public LayerAssocEdgeUndo<std::int32_t, &IZLayerAssoc::GetFadingSegmentShape,
                                                                    &IZLayerAssoc::SetFadingSegmentShape>
{
public:
    LayerAssoc_UndoFadingSegmentShape(const IZLayerAssoc* in_pAssoc, std::int32_t in_edge, std::int32_t in_old)
        : LayerAssocEdgeUndo(in_pAssoc, in_edge, in_old, L"Change Audio Block Fading Segment Shape")
    {
    }
};

class LayerAssoc_UndoValidateBoxInfo : public LayerAssocSideUndo<bool>
{
public:
    LayerAssoc_UndoValidateBoxInfo(const IZLayerAssoc* in_pAssoc, bool in_bOld)
        : LayerAssocSideUndo(in_pAssoc, 0, in_bOld, L"Validate Box Info (Internal Undo Event)")
    {
    }

protected:
    bool Read(const IZLayerAssoc& in_assoc) const override { return in_assoc.IsBoxInfoValid(); }
    void Write(IZLayerAssoc& io_assoc, const bool& in_value) const override { io_assoc.SetBoxInfoValid(in_value); }
};

// A group of association changes named after its first sub-event; replaying it is bracketed by
// the brace notifications, so views redraw once.
class LayerAssoc_MultipleChangesComplexUndo : public ComplexUndoWithFirstEventName
{
public:
    bool Undo() override;
    bool Redo() override;
};

// The same, named by the name given when it is closed.
class LayerAssoc_MultipleChangesComplexUndoWithSpecificName : public ComplexUndoEvent
{
public:
    bool Undo() override;
    bool Redo() override;
};
