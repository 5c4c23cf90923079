#pragma once
// The blend container's interface: an audio node whose children all play at once, with an
// ordered list of blend tracks it owns (they are not its children).
#include <cstddef>
#include <vector>

#include "core/objects/containers/IZLayer.h"
#include "core/objects/media/IZBaseMediaNode.h"

class IZLayerContainer : public IZAudioNode
{
public:
    // Inserts the track (appends for an index past the end) and becomes its owner.
    virtual void AddLayer(std::size_t in_index, IZLayer* in_pLayer) = 0;
    // Nothing when the track is not in the list.
    virtual void RemoveLayer(IZLayer* in_pLayer) = 0;
    // Replaces the content by the tracks, in order.
    virtual void GetLayers(std::vector<CSmartPtr<IZLayer>>& out_layers) const = 0;
};
