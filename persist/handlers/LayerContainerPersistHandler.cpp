#include "persist/handlers/LayerContainerPersistHandler.h"

#include <cstddef>
#include <vector>

#include "base/data/IXmlWriter.h"
#include "base/data/XmlReader.h"
#include "core/objects/containers/IZLayerContainer.h"
#include "persist/handlers/ListMemberLoading.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/service/IPersistHandler.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"

namespace
{
constexpr const char* kBlendTrackList = "BlendTrackList";
constexpr const char* kBlendTrack = "BlendTrack";

PersistResult LoadBlendTracks(IZLayerContainer& io_container, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    IPersistHandler* pTracks = PersistXml::FindHandler(kBlendTrack);
    if (pTracks == nullptr)
        return PersistResult::UnknownElement;
    if (!PersistXml::EnterList(reader))
        return PersistResult::Consumed;
    while (reader.GetNodeType() == za::XmlNode_Element)
    {
        if (!PersistXml::IsElementNamed(reader, kBlendTrack))
        {
            ListMemberLoading::SkipMember(reader, kBlendTrackList);
            continue;
        }
        CSmartPtr<IPersistable> track;
        const PersistResult loaded = PersistXml::CreateAndLoad(*pTracks, in_pReader, 0, track);
        if (IsPersistFailure(loaded))
            return loaded;
        auto* pLayer = dynamic_cast<IZLayer*>(track.Get());
        if (pLayer == nullptr)
            return PersistResult::InvalidObject;
        io_container.AddLayer(static_cast<std::size_t>(-1), pLayer);
    }
    return PersistXml::LeaveList(in_pReader);
}

PersistResult SaveBlendTracks(const IZLayerContainer& in_container, IZorrinDocumentWriter* in_pWriter)
{
    std::vector<CSmartPtr<IZLayer>> layers;
    in_container.GetLayers(layers);
    if (layers.empty())
        return PersistResult::Consumed;
    za::IXmlWriter& writer = *in_pWriter->GetXmlWriter();
    writer.WriteStartElement(kBlendTrackList, za::XmlElementType_Members);
    for (const CSmartPtr<IZLayer>& layer : layers)
    {
        if (!layer)
            return PersistResult::Failed;
        IPersistHandler* pHandler = PersistXml::FindHandler(layer->GetTypeName());
        if (pHandler == nullptr)
            return PersistResult::UnknownElement;
        const PersistResult saved = pHandler->Save(layer.Get(), in_pWriter);
        if (IsPersistFailure(saved))
            return saved;
    }
    writer.WriteEndElement();
    return PersistResult::Consumed;
}
} // namespace

PersistResult LayerContainerPersistHandler::LoadChildElement(IPersistable* in_pObject,
                                                             IZorrinDocumentReader* in_pReader)
{
    if (!IsOwnList(in_pReader))
        return ObjectPersistHandler::LoadChildElement(in_pObject, in_pReader);
    auto* pContainer = dynamic_cast<IZLayerContainer*>(in_pObject);
    if (pContainer == nullptr)
        return PersistResult::InvalidObject;
    return LoadBlendTracks(*pContainer, in_pReader);
}

PersistResult LayerContainerPersistHandler::SaveChildElement(const CStdStr<wchar_t>& in_childName,
                                                             IPersistable* in_pObject,
                                                             IZorrinDocumentWriter* in_pWriter)
{
    if (!IsOwnList(in_childName))
        return ObjectPersistHandler::SaveChildElement(in_childName, in_pObject, in_pWriter);
    const auto* pContainer = dynamic_cast<const IZLayerContainer*>(in_pObject);
    if (pContainer == nullptr)
        return PersistResult::InvalidObject;
    return SaveBlendTracks(*pContainer, in_pWriter);
}
