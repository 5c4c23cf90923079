#include "persist/handlers/LayerPersistHandler.h"

#include <optional>
#include <string>
#include <vector>

#include "base/data/IXmlWriter.h"
#include "base/data/XmlReader.h"
#include "core/editing/curves/CurveHelpers.h"
#include "core/objects/containers/IZLayer.h"
#include "persist/handlers/ListMemberLoading.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"

namespace
{
constexpr const char* kBlendTrackAssocList = "BlendTrackAssocList";
constexpr std::int32_t kShapeSCurve = 6;

// The element names of one edge's values.
struct EdgeNames
{
    const char* edgePos;
    const char* mode;
    const char* shape;
    const char* fadingPos;
};
constexpr EdgeNames kEdgeNames[2] = {
    {"LeftEdgePos", "LeftFadingMode", "LeftFadingSegmentShape", "LeftFadingPos"},
    {"RightEdgePos", "RightFadingMode", "RightFadingSegmentShape", "RightFadingPos"},
};

const wchar_t* EdgeModeText(std::int32_t in_mode)
{
    switch (in_mode)
    {
    case IZLayerAssoc::EdgeMode_Automatic:
        return L"Automatic";
    case IZLayerAssoc::EdgeMode_Manual:
        return L"Manual";
    default:
        return L"None";
    }
}

std::int32_t EdgeModeFromText(const std::string& in_text)
{
    if (in_text == "Automatic")
        return IZLayerAssoc::EdgeMode_Automatic;
    if (in_text == "Manual")
        return IZLayerAssoc::EdgeMode_Manual;
    return IZLayerAssoc::EdgeMode_None;
}

// The text of the value element the reader stands on, the reader past it; XmlError (reported)
// when the reader stands on no element or the document ends inside.
PersistResult ReadLayerValueText(IZorrinDocumentReader* in_pReader, std::string& out_text)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    std::optional<std::string> text;
    if (reader.GetNodeType() == za::XmlNode_Element)
        text = PersistXml::ReadElementText(reader);
    if (!text)
        return PersistXml::ReportXmlError(CStdStr<wchar_t>(), in_pReader);
    out_text = std::move(*text);
    return PersistResult::Ok;
}

PersistResult ReadLayerNumber(IZorrinDocumentReader* in_pReader, double& out_value)
{
    std::string text;
    const PersistResult read = ReadLayerValueText(in_pReader, text);
    if (IsPersistFailure(read))
        return read;
    return IsPersistFailure(PersistXml::NumberFromText(text.c_str(), out_value)) ? PersistResult::Failed
                                                                                 : PersistResult::Ok;
}

PersistResult ReadCrossfadingEdge(IZLayerAssoc& io_assoc, std::int32_t in_edge, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    const EdgeNames& names = kEdgeNames[in_edge];
    double position = 0.0;
    PersistResult read = ReadLayerNumber(in_pReader, position);
    if (IsPersistFailure(read))
        return read;
    io_assoc.SetEdgePos(in_edge, position);

    std::string mode;
    read = ReadLayerValueText(in_pReader, mode);
    if (IsPersistFailure(read))
        return read;
    if (mode.empty())
        return PersistResult::Failed;
    io_assoc.SetEdgeMode(in_edge, EdgeModeFromText(mode));

    std::int32_t shape = kShapeSCurve;
    if (PersistXml::IsElementNamed(reader, names.shape))
    {
        std::string text;
        read = ReadLayerValueText(in_pReader, text);
        if (IsPersistFailure(read))
            return read;
        shape = CurveHelpers::SegmentShapeStrToEnum(za::BasicStringView<char>(text.c_str()));
    }
    io_assoc.SetFadingSegmentShape(in_edge, shape);

    if (PersistXml::IsElementNamed(reader, names.fadingPos))
    {
        double fading = 0.0;
        read = ReadLayerNumber(in_pReader, fading);
        if (IsPersistFailure(read))
            return read;
        io_assoc.SetFadingPos(in_edge, fading);
    }
    return PersistResult::Ok;
}

// The reader on "CrossfadingInfo"; ends past it.
PersistResult ReadCrossfading(IZLayerAssoc& io_assoc, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    // Never written without its values: an empty element has no edge to read.
    if (!PersistXml::EnterList(reader))
        return PersistResult::Failed;
    for (std::int32_t edge : {IZLayerAssoc::Edge_Left, IZLayerAssoc::Edge_Right})
    {
        const PersistResult read = ReadCrossfadingEdge(io_assoc, edge, in_pReader);
        if (IsPersistFailure(read))
            return read;
    }
    ListMemberLoading::SkipRestOf(reader, "CrossfadingInfo");
    return PersistXml::LeaveList(in_pReader);
}

// The reader on one association element, of any name; ends past it.
PersistResult LoadBlendTrackAssoc(IZLayer& io_layer, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    const std::string element = reader.GetLocalNameUtf8();
    const int line = reader.GetLineNumber();
    const bool bEntered = PersistXml::EnterList(reader);
    if (!bEntered || reader.GetNodeType() != za::XmlNode_Element)
    {
        // Names no object: nothing to associate.
        ListMemberLoading::LogDroppedMember(kBlendTrackAssocList, element.c_str(), line);
        if (!bEntered)
            return PersistResult::Consumed;
        ListMemberLoading::SkipRestOf(reader, kBlendTrackAssocList);
        return PersistXml::LeaveList(in_pReader);
    }
    CStdStr<wchar_t> name;
    GUID child{};
    GUID unusedWorkUnit{};
    if (IsPersistFailure(PersistXml::ReadObjectReference(name, child, unusedWorkUnit, nullptr, reader)))
        return PersistXml::ReportXmlError(CStdStr<wchar_t>(), in_pReader);
    // Refused (and logged by the track) past its limit.
    CSmartPtr<IZLayerAssoc> assoc;
    io_layer.CreateAssoc(assoc, name, child);
    if (PersistXml::IsElementNamed(reader, "CrossfadingInfo"))
    {
        if (assoc)
        {
            const PersistResult read = ReadCrossfading(*assoc, in_pReader);
            if (IsPersistFailure(read))
                return read;
        }
        else
            reader.Skip();
    }
    ListMemberLoading::SkipRestOf(reader, element.c_str());
    return PersistXml::LeaveList(in_pReader);
}

PersistResult LoadBlendTrackAssocs(IZLayer& io_layer, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (!PersistXml::EnterList(reader))
        return PersistResult::Consumed;
    while (reader.GetNodeType() == za::XmlNode_Element)
    {
        const PersistResult loaded = LoadBlendTrackAssoc(io_layer, in_pReader);
        if (IsPersistFailure(loaded))
            return loaded;
    }
    return PersistXml::LeaveList(in_pReader);
}

void SaveCrossfading(const IZLayerAssoc& in_assoc, za::IXmlWriter& io_writer)
{
    io_writer.WriteStartElement("CrossfadingInfo", za::XmlElementType_Members);
    for (std::int32_t edge : {IZLayerAssoc::Edge_Left, IZLayerAssoc::Edge_Right})
    {
        const EdgeNames& names = kEdgeNames[edge];
        const std::int32_t mode = in_assoc.GetEdgeMode(edge);
        PersistXml::WriteTextElement(io_writer, names.edgePos, PersistXml::NumberToText(in_assoc.GetEdgePos(edge)));
        PersistXml::WriteTextElement(io_writer, names.mode, EdgeModeText(mode));
        const std::int32_t shape = in_assoc.GetFadingSegmentShape(edge);
        if (shape != kShapeSCurve)
            PersistXml::WriteTextElement(io_writer, names.shape, CurveHelpers::SegmentShapeEnumToStr(shape));
        if (mode == IZLayerAssoc::EdgeMode_Manual)
            PersistXml::WriteTextElement(io_writer, names.fadingPos,
                                         PersistXml::NumberToText(in_assoc.GetFadingPos(edge)));
    }
    io_writer.WriteEndElement();
}

PersistResult SaveBlendTrackAssocs(const IZLayer& in_layer, za::IXmlWriter& io_writer)
{
    std::vector<CSmartPtr<IZLayerAssoc>> assocs;
    in_layer.GetAssocs(assocs);
    if (assocs.empty())
        return PersistResult::Consumed;
    io_writer.WriteStartElement(kBlendTrackAssocList, za::XmlElementType_Members);
    for (const CSmartPtr<IZLayerAssoc>& assoc : assocs)
    {
        if (!assoc)
            return PersistResult::Failed;
        io_writer.WriteStartElement("BlendTrackAssoc", za::XmlElementType_Members);
        PersistXml::WriteObjectReference(L"ItemRef", assoc->GetChildName(), assoc->GetChildID(), GUID{}, nullptr,
                                         io_writer);
        if (assoc->IsBoxInfoValid())
            SaveCrossfading(*assoc, io_writer);
        io_writer.WriteEndElement();
    }
    io_writer.WriteEndElement();
    return PersistResult::Consumed;
}
} // namespace

void LayerPersistHandler::GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names)
{
    for (const wchar_t* szName : {L"PropertyList", L"ReferenceList", L"BlendTrackAssocList"})
        io_names.push_back(szName);
}

PersistResult LayerPersistHandler::LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader)
{
    if (!PersistXml::IsElementNamed(*in_pReader->GetXmlReader(), kBlendTrackAssocList))
        return ObjectPersistHandler::LoadChildElement(in_pObject, in_pReader);
    auto* pLayer = dynamic_cast<IZLayer*>(in_pObject);
    if (pLayer == nullptr)
        return PersistResult::InvalidObject;
    return LoadBlendTrackAssocs(*pLayer, in_pReader);
}

PersistResult LayerPersistHandler::SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                                    IZorrinDocumentWriter* in_pWriter)
{
    if (in_childName != L"BlendTrackAssocList")
        return ObjectPersistHandler::SaveChildElement(in_childName, in_pObject, in_pWriter);
    const auto* pLayer = dynamic_cast<const IZLayer*>(in_pObject);
    if (pLayer == nullptr)
        return PersistResult::InvalidObject;
    return SaveBlendTrackAssocs(*pLayer, *in_pWriter->GetXmlWriter());
}
