#include "persist/handlers/PropertyCurveListPersistHandler.h"

#include "base/data/IXmlWriter.h"
#include "base/data/XmlReader.h"
#include "core/objectmodel/ICurvesOwner.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"

PersistResult PropertyCurveListPersistHandler::LoadChildElement(IPersistable* in_pObject,
                                                                IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (!PersistXml::IsElementNamed(reader, "PropertyCurve"))
        return PersistResult::Continue;
    auto* pOwner = dynamic_cast<ICurvesOwner*>(in_pObject);
    if (pOwner == nullptr)
        return PersistResult::InvalidObject;
    const char* szName = nullptr;
    const ROString name(reader.GetAttributeUtf8("PropertyName", szName) && szName ? szName : "");
    if (!PersistXml::EnterList(reader))
        return PersistResult::Consumed;
    if (reader.GetNodeType() == za::XmlNode_Element)
    {
        CSmartPtr<IPersistable> loaded;
        const PersistResult result = PersistXml::LoadElementObject(in_pReader, 0, loaded);
        if (IsPersistFailure(result))
            return result;
        auto* pCurve = dynamic_cast<IZCurve*>(loaded.Get());
        if (pCurve == nullptr)
            return PersistResult::Failed;
        pOwner->SetCurve(name, pCurve);
    }
    if (reader.GetNodeType() != za::XmlNode_EndElement)
        return PersistXml::ReportXmlError(CStdStr<wchar_t>(), in_pReader);
    reader.Read();
    return PersistResult::Consumed;
}

PersistResult PropertyCurveListPersistHandler::SaveAttributes(IPersistable* in_pObject,
                                                              IZorrinDocumentWriter* in_pWriter)
{
    auto* pOwner = dynamic_cast<ICurvesOwner*>(in_pObject);
    if (pOwner == nullptr)
        return PersistResult::InvalidObject;
    ICurvesOwner::CurveMap curves;
    pOwner->GetCustomCurves(curves);
    if (curves.empty())
        return PersistResult::Consumed;
    za::IXmlWriter& writer = *in_pWriter->GetXmlWriter();
    writer.WriteStartElement(GetElementName(), za::XmlElementType_Members);
    for (const auto& [name, curve] : curves)
    {
        writer.WriteStartElement("PropertyCurve", za::XmlElementType_Members);
        writer.WriteAttributeString("PropertyName", PersistXml::WideFromXml(name.c_str()));
        if (IPersistHandler* pHandler = curve ? PersistXml::FindHandler(curve->GetTypeName()) : nullptr)
        {
            const PersistResult saved = pHandler->Save(curve.Get(), in_pWriter);
            if (IsPersistFailure(saved))
                return saved;
        }
        else
            PersistXml::ReportNotSaved("PropertyCurve", curve.Get());
        writer.WriteEndElement();
    }
    writer.WriteEndElement();
    return PersistResult::Consumed;
}
