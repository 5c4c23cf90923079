#include "persist/handlers/BusPersistHandler.h"

#include <optional>
#include <string>
#include <vector>

#include "base/data/IXmlWriter.h"
#include "base/data/XmlReader.h"
#include "core/objects/busses/IZBus.h"
#include "persist/handlers/PersistEnumTexts.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"

namespace
{
constexpr std::int32_t kDuckTargetBusVolume = 5;

// The text of the value element the reader stands on, the reader past it; nullopt when the
// reader stands on no element.
std::optional<std::string> DuckValueText(za::XmlReader& io_reader)
{
    if (io_reader.GetNodeType() != za::XmlNode_Element)
        return std::nullopt;
    return PersistXml::ReadElementText(io_reader);
}

bool ReadDuckNumber(za::XmlReader& io_reader, double& out_value)
{
    const std::optional<std::string> text = DuckValueText(io_reader);
    return text && !IsPersistFailure(PersistXml::NumberFromText(text->c_str(), out_value));
}

// The reader on a "DuckItem": adds its entry to the bus and ends past it. False, with the
// reader where the fault was met, for an entry that cannot be read.
bool ReadDuckItem(IZBus& io_bus, za::XmlReader& io_reader)
{
    if (!PersistXml::EnterList(io_reader) || io_reader.GetNodeType() != za::XmlNode_Element)
        return false;
    CStdStr<wchar_t> name;
    GUID busId{};
    GUID unusedWorkUnit{};
    if (IsPersistFailure(PersistXml::ReadObjectReference(name, busId, unusedWorkUnit, nullptr, io_reader)))
        return false;
    if (io_reader.GetNodeType() != za::XmlNode_Element || !PersistXml::EnterList(io_reader))
        return false;

    DuckingParam params;
    if (!ReadDuckNumber(io_reader, params.Volume) || !ReadDuckNumber(io_reader, params.FadeInTime) ||
        !ReadDuckNumber(io_reader, params.FadeOutTime))
        return false;
    const std::optional<std::string> curve = DuckValueText(io_reader);
    if (!curve || curve->empty())
        return false;
    params.FadeCurve = static_cast<std::int32_t>(PersistEnumTexts::FadeCurveFromText(curve->c_str()));
    params.TargetProp = 0;
    if (io_reader.GetNodeType() == za::XmlNode_Element)
    {
        const std::optional<std::string> target = DuckValueText(io_reader);
        if (!target)
            return false;
        params.TargetProp = *target == "BusVolume" ? kDuckTargetBusVolume : 0;
    }
    io_bus.AddDuckedBus(busId, name, params);

    // Past the end tags of the parameters and of the entry.
    for (int i = 0; i < 2; ++i)
    {
        if (io_reader.GetNodeType() != za::XmlNode_EndElement)
            return false;
        io_reader.Read();
    }
    return true;
}

PersistResult LoadDuckingList(IZBus& io_bus, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (!PersistXml::EnterList(reader))
        return PersistResult::Consumed;
    while (PersistXml::IsElementNamed(reader, "DuckItem"))
    {
        // The rest of a broken entry is left to the bus's element, whose load it fails.
        if (!ReadDuckItem(io_bus, reader))
            return PersistResult::Consumed;
    }
    return PersistXml::LeaveList(in_pReader);
}

void SaveDuckingList(IZBus& in_bus, za::IXmlWriter& io_writer)
{
    std::vector<GUID> ducked;
    in_bus.GetDuckedBusses(ducked);
    if (ducked.empty())
        return;
    io_writer.WriteStartElement("DuckingList", za::XmlElementType_Members);
    for (const GUID& busId : ducked)
    {
        CStdStr<wchar_t> name;
        DuckingParam params;
        if (!in_bus.GetDuckedBusInfo(busId, name, params))
            continue;
        io_writer.WriteStartElement("DuckItem", za::XmlElementType_Members);
        PersistXml::WriteObjectReference(L"BusRef", name, busId, GUID{}, nullptr, io_writer);
        io_writer.WriteStartElement("DuckingParam", za::XmlElementType_Members);
        PersistXml::WriteTextElement(io_writer, "Volume", PersistXml::NumberToText(params.Volume));
        PersistXml::WriteTextElement(io_writer, "FadeInTime", PersistXml::NumberToText(params.FadeInTime));
        PersistXml::WriteTextElement(io_writer, "FadeOutTime", PersistXml::NumberToText(params.FadeOutTime));
        PersistXml::WriteTextElement(io_writer, "FadeCurve",
                                     PersistEnumTexts::FadeCurveToText(static_cast<std::uint32_t>(params.FadeCurve)));
        if (params.TargetProp != 0)
            PersistXml::WriteTextElement(
                io_writer, "TargetProp",
                PersistEnumTexts::DuckTargetPropToText(static_cast<std::uint32_t>(params.TargetProp)));
        io_writer.WriteEndElement();
        io_writer.WriteEndElement();
    }
    io_writer.WriteEndElement();
}
} // namespace

PersistResult BusPersistHandler::LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader)
{
    if (!IsOwnList(in_pReader))
        return ObjectPersistHandler::LoadChildElement(in_pObject, in_pReader);
    auto* pBus = dynamic_cast<IZBus*>(in_pObject);
    if (pBus == nullptr)
        return PersistResult::InvalidObject;
    return LoadDuckingList(*pBus, in_pReader);
}

PersistResult BusPersistHandler::SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                                  IZorrinDocumentWriter* in_pWriter)
{
    if (!IsOwnList(in_childName))
        return ObjectPersistHandler::SaveChildElement(in_childName, in_pObject, in_pWriter);
    auto* pBus = dynamic_cast<IZBus*>(in_pObject);
    if (pBus == nullptr)
        return PersistResult::InvalidObject;
    SaveDuckingList(*pBus, *in_pWriter->GetXmlWriter());
    return PersistResult::Consumed;
}
