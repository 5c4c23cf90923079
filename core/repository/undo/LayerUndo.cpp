#include "core/repository/undo/LayerUndo.h"

#include "base/strings/DisplayText.h"
#include "core/objects/containers/LayerNotifications.h"

LayerContainerUndo_AddRemoveLayer::LayerContainerUndo_AddRemoveLayer(const IZLayerContainer* in_pContainer,
                                                                     const GUID& in_layer, std::size_t in_index,
                                                                     bool in_bAdded)
    : TypedObjectUndo<IZLayerContainer>(in_pContainer), m_layer(in_layer), m_index(in_index), m_bAdded(in_bAdded)
{
}

bool LayerContainerUndo_AddRemoveLayer::GetName(CStdStr<wchar_t>& out_name)
{
    out_name = StringHelp::Localize(m_bAdded ? L"Add Blend Track" : L"Remove Blend Track");
    return true;
}

bool LayerContainerUndo_AddRemoveLayer::Swap()
{
    CSmartPtr<IZLayerContainer> container = GetObjectW();
    CSmartPtr<IZLayer> layer = FindUndoObject<IZLayer>(m_layer);
    if (!container || !layer)
        return false;
    if (m_bAdded)
        container->RemoveLayer(layer.Get());
    else
        container->AddLayer(m_index, layer.Get());
    m_bAdded = !m_bAdded;
    return true;
}

LayerUndo_AddRemoveAssoc::LayerUndo_AddRemoveAssoc(const IZLayer* in_pLayer, const GUID& in_assoc, std::size_t in_index,
                                                   bool in_bAdded)
    : TypedObjectUndo<IZLayer>(in_pLayer), m_assoc(in_assoc), m_index(in_index), m_bAdded(in_bAdded)
{
}

bool LayerUndo_AddRemoveAssoc::GetName(CStdStr<wchar_t>& out_name)
{
    out_name = StringHelp::Localize(m_bAdded ? L"Create Blend Track Association(s)" : L"Remove Blend Track Association");
    return true;
}

bool LayerUndo_AddRemoveAssoc::Swap()
{
    CSmartPtr<IZLayer> layer = GetObjectW();
    CSmartPtr<IZLayerAssoc> assoc = FindUndoObject<IZLayerAssoc>(m_assoc);
    if (!layer || !assoc)
        return false;
    if (m_bAdded)
        layer->RemoveAssoc(assoc.Get());
    else
        layer->AddAssoc(m_index, assoc.Get());
    m_bAdded = !m_bAdded;
    return true;
}

namespace
{
// Replays a group between the two brace notifications.
template <class F>
bool WithLayerBrace(F&& in_replay)
{
    LayerNotify::FireMultipleChangesBrace(true);
    const bool bResult = in_replay();
    LayerNotify::FireMultipleChangesBrace(false);
    return bResult;
}
} // namespace

bool LayerAssoc_MultipleChangesComplexUndo::Undo()
{
    return WithLayerBrace([this] { return ComplexUndoWithFirstEventName::Undo(); });
}

bool LayerAssoc_MultipleChangesComplexUndo::Redo()
{
    return WithLayerBrace([this] { return ComplexUndoWithFirstEventName::Redo(); });
}

bool LayerAssoc_MultipleChangesComplexUndoWithSpecificName::Undo()
{
    return WithLayerBrace([this] { return ComplexUndoEvent::Undo(); });
}

bool LayerAssoc_MultipleChangesComplexUndoWithSpecificName::Redo()
{
    return WithLayerBrace([this] { return ComplexUndoEvent::Redo(); });
}
