#include "persist/handlers/SwitchGroupPersistHandler.h"


#include "base/data/IXmlWriter.h"
#include "base/data/XmlReader.h"
#include "core/objectmodel/IZCurve.h"
#include "core/objects/gamesyncs/IZSwitch.h"
#include "core/objects/modulators/IZControlInput.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"

namespace
{
constexpr const char* kSwitchOnRTPC = "SwitchOnRTPC";

GUID GameParameterOf(IZSwitchGroup& in_group)
{
    const auto* pClient = dynamic_cast<const IControlInputClient*>(&in_group);
    return pClient ? pClient->GetControlInputID() : GUID{};
}

PersistResult LoadSwitchOnRTPC(IZSwitchGroup& io_group, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (!PersistXml::EnterList(reader))
        return PersistResult::Consumed;
    CStdStr<wchar_t> name;
    GUID parameter{};
    GUID unusedWorkUnit{};
    const PersistResult read = PersistXml::ReadObjectReference(name, parameter, unusedWorkUnit, nullptr, reader);
    if (IsPersistFailure(read))
        return read;
    io_group.SetGameParameter(parameter, name);

    if (reader.GetNodeType() == za::XmlNode_Element)
    {
        IPersistHandler* pHandler = PersistXml::FindHandler(reader.GetLocalNameUtf8());
        if (pHandler == nullptr)
            reader.Skip();
        else
        {
            CSmartPtr<IPersistable> loaded;
            const PersistResult result = PersistXml::CreateAndLoad(*pHandler, in_pReader, 0, loaded);
            if (IsPersistFailure(result))
                return result;
            if (auto* pCurve = dynamic_cast<IZCurve*>(loaded.Get()))
                io_group.SetCurve(pCurve);
        }
    }
    if (reader.GetNodeType() != za::XmlNode_EndElement)
        return PersistXml::ReportXmlError(CStdStr<wchar_t>(), in_pReader);
    reader.Read();
    return PersistResult::Consumed;
}

PersistResult SaveSwitchOnRTPC(IZSwitchGroup& in_group, IZorrinDocumentWriter* in_pWriter)
{
    CSmartPtr<IZObject> curve;
    in_group.GetCurve(curve);
    const GUID parameter = GameParameterOf(in_group);
    if (!curve || parameter == GUID{})
        return PersistResult::Consumed;
    IPersistHandler* pHandler = PersistXml::FindHandler(curve->GetTypeName());
    if (pHandler == nullptr)
        return PersistResult::UnknownElement;
    za::IXmlWriter& writer = *in_pWriter->GetXmlWriter();
    writer.WriteStartElement(kSwitchOnRTPC, za::XmlElementType_Members);
    PersistXml::WriteObjectReference(L"GameParameterRef", in_group.GetGameParameterName(), parameter, GUID{}, nullptr,
                                     writer);
    const PersistResult saved = pHandler->Save(curve.Get(), in_pWriter);
    if (IsPersistFailure(saved))
        return saved;
    writer.WriteEndElement();
    return PersistResult::Consumed;
}
} // namespace

void SwitchGroupPersistHandler::GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names)
{
    io_names.push_back(L"Comment");
    io_names.push_back(L"PropertyList");
    io_names.push_back(L"ChildrenList");
    io_names.push_back(L"SwitchOnRTPC");
}

PersistResult SwitchGroupPersistHandler::LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader)
{
    auto* pGroup = dynamic_cast<IZSwitchGroup*>(in_pObject);
    if (pGroup == nullptr)
        return PersistResult::InvalidObject;
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (!PersistXml::IsElementNamed(reader, kSwitchOnRTPC))
        return ObjectPersistHandler::LoadChildElement(in_pObject, in_pReader);
    return LoadSwitchOnRTPC(*pGroup, in_pReader);
}

PersistResult SwitchGroupPersistHandler::SaveChildElement(const CStdStr<wchar_t>& in_childName,
                                                          IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter)
{
    auto* pGroup = dynamic_cast<IZSwitchGroup*>(in_pObject);
    if (pGroup == nullptr)
        return PersistResult::InvalidObject;
    if (in_childName != L"SwitchOnRTPC")
        return ObjectPersistHandler::SaveChildElement(in_childName, in_pObject, in_pWriter);
    return SaveSwitchOnRTPC(*pGroup, in_pWriter);
}
