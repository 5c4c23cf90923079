#include "core/objects/containers/ZLayerContainer.h"

#include <algorithm>

#include "core/objectmodel/MixinUndo.h"
#include "core/objects/containers/LayerNotifications.h"
#include "core/repository/IDataManager.h"
#include "core/repository/helpers/CopiedChildren.h"
#include "core/repository/helpers/ObjectName.h"
#include "core/repository/helpers/ZObjectBaseHelpers.h"
#include "core/repository/undo/AutoComplexUndo.h"
#include "core/repository/undo/ComplexUndoEvent.h"
#include "core/repository/undo/LayerUndo.h"
#include "core/services/loadlog/LoadLogEntries.h"
#include "core/services/notifications/NotifyChannels.h"

namespace
{
// The class of "BlendContainer" in the object definitions.
const std::uint32_t kLayerContainerClassId = 0x1D0010u;

constexpr float kLayerInfiniteDuration = 3.4028234663852886e38f;

// The repository's copy of the object with the creation flags; null when it is not an I.
template <class I>
CSmartPtr<I> CopyLayerObject(IZObject* in_pSource, std::uint32_t in_creationFlags)
{
    CSmartPtr<I> result;
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository || !in_pSource)
        return result;
    CSmartPtr<IZObject> copy;
    copy.Attach(pRepository->CopyObject(in_pSource, in_creationFlags, false, GUID{}, 0, 0, false));
    result = dynamic_cast<I*>(copy.Get());
    if (copy && !result)
        copy->Delete();
    return result;
}
} // namespace

ZLayerContainer::ZLayerContainer(std::uint32_t in_creationFlags) : Base(&kLayerContainerClassId, in_creationFlags) {}

ZLayerContainer::~ZLayerContainer()
{
    for (const CSmartPtr<IZLayer>& layer : m_layers)
        layer->SetOwner(nullptr);
}

void ZLayerContainer::AddLayer(std::size_t in_index, IZLayer* in_pLayer)
{
    if (!in_pLayer)
        return;
    const CSmartPtr<IZObject> hold(this);
    in_pLayer->SetOwner(this);
    std::size_t index = in_index;
    if (index < m_layers.size())
        m_layers.insert(m_layers.begin() + static_cast<std::ptrdiff_t>(index), CSmartPtr<IZLayer>(in_pLayer));
    else
    {
        m_layers.emplace_back(in_pLayer);
        index = m_layers.size() - 1;
    }
    LayerNotify::FireLayerAddedOrRemoved(LayerNotify::rosLayerAdded, this, index, in_pLayer);
    if (IsUndoEnabled())
        MixinUndo::Record(new LayerContainerUndo_AddRemoveLayer(this, in_pLayer->GetGuid(), index, true));
    MarkModified();
}

void ZLayerContainer::RemoveLayer(IZLayer* in_pLayer)
{
    const auto it = std::find_if(m_layers.begin(), m_layers.end(),
                                 [&](const CSmartPtr<IZLayer>& in_layer) { return in_layer.Get() == in_pLayer; });
    if (it == m_layers.end())
        return;
    const CSmartPtr<IZObject> hold(this);
    // Kept alive until its announcement and undo event are done.
    const CSmartPtr<IZLayer> layer(in_pLayer);
    const std::size_t index = static_cast<std::size_t>(it - m_layers.begin());
    layer->SetOwner(nullptr);
    m_layers.erase(it);
    LayerNotify::FireLayerAddedOrRemoved(LayerNotify::rosLayerRemoved, this, index, layer.Get());
    if (IsUndoEnabled())
        MixinUndo::Record(new LayerContainerUndo_AddRemoveLayer(this, layer->GetGuid(), index, false));
    MarkModified();
}

void ZLayerContainer::GetLayers(std::vector<CSmartPtr<IZLayer>>& out_layers) const
{
    if (&out_layers != &m_layers)
        out_layers = m_layers;
}

void ZLayerContainer::GetDuration(const GUID& in_platform, std::int32_t in_mode, std::int32_t& out_kind,
                                  float& out_min, float& out_max)
{
    out_min = 0.0f;
    out_max = 0.0f;
    std::vector<CSmartPtr<IZObject>> children;
    GetChildren(children);
    for (const CSmartPtr<IZObject>& child : children)
    {
        if (!child->IsIncluded(in_platform, false))
            continue;
        float childMin = 0.0f;
        float childMax = 0.0f;
        child->GetDuration(in_platform, in_mode, out_kind, childMin, childMax);
        if (out_kind == 2)
        {
            out_min = kLayerInfiniteDuration;
            out_max = kLayerInfiniteDuration;
            return;
        }
        out_min = std::max(out_min, childMin);
        out_max = std::max(out_max, childMax);
    }
    ZObjectHelpers::AddInitialDelayToDuration(this, in_platform, out_min, out_max);
}

bool ZLayerContainer::RemoveChild(IZObject* in_pChild)
{
    const CSmartPtr<IZObject> hold(this);
    MixinUndo::ScopedGroup group(IsUndoEnabled(), new ComplexUndoWithLastEventName());
    if (in_pChild && !MixinUndo::IsBusy())
    {
        const GUID child = in_pChild->GetGuid();
        for (const CSmartPtr<IZLayer>& layer : std::vector<CSmartPtr<IZLayer>>(m_layers))
        {
            std::vector<CSmartPtr<IZLayerAssoc>> assocs;
            layer->GetAssocs(assocs);
            for (const CSmartPtr<IZLayerAssoc>& assoc : assocs)
                if (assoc->GetChildID() == child)
                    assoc->Delete();
        }
    }
    return Base::RemoveChild(in_pChild);
}

void ZLayerContainer::DeleteAllLayers()
{
    // Each track leaves the list while it is deleted.
    for (const CSmartPtr<IZLayer>& layer : std::vector<CSmartPtr<IZLayer>>(m_layers))
        layer->Delete();
}

bool ZLayerContainer::Delete()
{
    if (IsDeleted())
        return true;
    const CSmartPtr<IZObject> hold(this);
    AutoZObjectDeleteComplexUndo outer(this);
    DeleteAllLayers();
    AutoZObjectDeleteComplexUndo inner(this);
    return Base::Delete();
}

void ZLayerContainer::CopyLayersTo(ZLayerContainer& io_target, bool in_bWithAssocs) const
{
    const CopiedChildren children(*this, io_target);
    const std::uint32_t flags = io_target.GetCreationFlags();
    for (const CSmartPtr<IZLayer>& layer : std::vector<CSmartPtr<IZLayer>>(m_layers))
    {
        const CSmartPtr<IZLayer> copy = CopyLayerObject<IZLayer>(layer.Get(), flags);
        if (!copy)
            continue;
        io_target.AddLayer(static_cast<std::size_t>(-1), copy.Get());
        if (!in_bWithAssocs)
            continue;
        copy->SetAutoArrange(false);
        std::vector<CSmartPtr<IZLayerAssoc>> assocs;
        layer->GetAssocs(assocs);
        for (const CSmartPtr<IZLayerAssoc>& assoc : assocs)
        {
            const CSmartPtr<IZLayerAssoc> assocCopy = CopyLayerObject<IZLayerAssoc>(assoc.Get(), flags);
            if (!assocCopy)
                continue;
            const GUID child = children.CopyOf(assoc->GetChildID());
            if (!(child == GUID{}))
            {
                assocCopy->SetChildID(child);
                copy->AddAssoc(static_cast<std::size_t>(-1), assocCopy.Get());
            }
            else
                assocCopy->Delete();
        }
        copy->SetAutoArrange(true);
    }
}

bool ZLayerContainer::CopyTo(IZObject* in_pTarget, bool in_bWithChildren)
{
    auto* pTarget = dynamic_cast<ZLayerContainer*>(in_pTarget);
    if (!pTarget)
        return false;
    const CSmartPtr<IZObject> hold(this);
    if (!Base::CopyTo(in_pTarget, in_bWithChildren))
        return false;
    pTarget->DeleteAllLayers();
    CopyLayersTo(*pTarget, in_bWithChildren);
    return true;
}

bool ZLayerContainer::CopyPropertiesTo(IZObject* in_pTarget)
{
    if (!Base::CopyPropertiesTo(in_pTarget))
        return false;
    if (auto* pTarget = dynamic_cast<ZLayerContainer*>(in_pTarget))
    {
        pTarget->DeleteAllLayers();
        CopyLayersTo(*pTarget, false);
    }
    return true;
}

void ZLayerContainer::OnLoaded()
{
    const CSmartPtr<IZObject> hold(this);
    IDataManager* pRepository = IDataManager::Get();
    for (const CSmartPtr<IZLayer>& layer : std::vector<CSmartPtr<IZLayer>>(m_layers))
    {
        ObjectName::GiveValidName(layer.Get(), false, true);
        std::vector<CSmartPtr<IZLayerAssoc>> assocs;
        layer->GetAssocs(assocs);
        for (const CSmartPtr<IZLayerAssoc>& assoc : assocs)
        {
            CSmartPtr<IZObject> child;
            if (pRepository)
                child.Attach(pRepository->GetObject(assoc->GetChildID()));
            if (child && child->GetParent() == this)
                continue;
            LoadLogEntries::Add("LayerContAssocForMissingChild",
                                {LoadLogEntries::Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(layer.Get(), true),
                                 LoadLogEntries::Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(this, true),
                                 LoadLogEntries::Text(assoc->GetChildName())});
            assoc->Delete();
        }
    }
    Base::OnLoaded();
}
