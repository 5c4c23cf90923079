#include "persist/handlers/ObjectPersistHandler.h"

#include <cstring>
#include <optional>
#include <string>

#include "base/data/IXmlWriter.h"
#include "base/data/XmlReader.h"
#include "base/strings/GuidText.h"
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/IZWorkUnit.h"
#include "core/project/IProjectManager.h"
#include "core/services/IPersistService.h"
#include "persist/handlers/PersistNames.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"
#include "persist/service/PersistRegistries.h"

namespace
{
bool IsLoadingPresets()
{
    const IProjectManager* pProjects = IProjectManager::m_pInstance;
    return pProjects && pProjects->CurrentlyLoadingCategory() == ZObjectCategories::Presets;
}

bool HasShortId(IZObject& in_object)
{
    return in_object.GetShortIdMode() != IZObject::ShortId_None;
}
} // namespace

bool ObjectPersistHandler::CreatesObject() const
{
    return true;
}

PersistResult ObjectPersistHandler::CreateObject(IPersistable*& out_pObject, IZorrinDocumentReader* in_pReader,
                                                 std::uint32_t in_uFlags)
{
    out_pObject = nullptr;
    za::XmlReader* pReader = in_pReader ? in_pReader->GetXmlReader() : nullptr;
    IPersistableFactoryRegistry* pFactories = PersistRegistries::GetFactoryRegistry();
    if (pReader == nullptr || pFactories == nullptr)
        return PersistResult::NotSupported;
    out_pObject = pFactories->CreatePersistableUtf8(pReader->GetLocalNameUtf8(), in_uFlags);
    return out_pObject ? PersistResult::Ok : PersistResult::NotSupported;
}

PersistResult ObjectPersistHandler::LoadAttributes(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader)
{
    IZObject* pObject = PersistXml::ObjectOf(in_pObject);
    if (pObject == nullptr)
        return PersistResult::InvalidObject;
    IZObject& object = *pObject;
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    object.PushStateFlags(IPropertySet::State_Loading);

    const char* szValue = nullptr;
    object.SetGuid(reader.GetAttributeUtf8(PersistNames::kAttrID, szValue) && szValue
                       ? StringHelp::ConvertStringToDvGuid(za::BasicStringView<char>(szValue))
                       : GUID{});

    bool bPresets = false;
    const bool bWorkUnit = object.GetType() == ZObjectType_WorkUnit;
    if (bWorkUnit)
    {
        if (IZWorkUnit* pWorkUnit = dynamic_cast<IZWorkUnit*>(&object))
            pWorkUnit->InheritLoadingCategory();
    }
    else
        bPresets = IsLoadingPresets();

    // Work units have no short id, whatever their element holds.
    if (HasShortId(object) && !bWorkUnit && !bPresets)
    {
        szValue = nullptr;
        if (reader.GetAttributeUtf8(PersistNames::kAttrShortID, szValue) && szValue && *szValue)
        {
            // Generated ids never use bit 31; a name-derived id is the name's full 32-bit hash, and
            // cutting it would give the object another id after every reload.
            const std::uint32_t id = PersistXml::LeadingUInt32(szValue);
            object.SetShortId(object.GetShortIdMode() >= IZObject::ShortId_NameInType ? id : (id & 0x7FFFFFFFu));
        }
    }
    object.SetName(PersistXml::WideAttribute(reader, PersistNames::kAttrName));
    if (bPresets)
        object.SetPresetMember(true);
    object.RegisterInRepository();
    return PersistResult::Continue;
}

PersistResult ObjectPersistHandler::EndLoad(IPersistable* in_pObject)
{
    if (IZObject* pObject = PersistXml::ObjectOf(in_pObject))
        pObject->PopStateFlags(IPropertySet::State_Loading);
    return PersistResult::Ok;
}

PersistResult ObjectPersistHandler::LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (reader.GetNodeType() != za::XmlNode_Element)
        return PersistXml::ReportXmlError(CStdStr<wchar_t>(), in_pReader);
    if (std::strcmp(reader.GetLocalNameUtf8(), PersistNames::kElemComment) != 0)
        return PersistResult::Continue;

    IZObject* pObject = PersistXml::ObjectOf(in_pObject);
    if (pObject == nullptr)
        return PersistResult::InvalidObject;
    // The text nodes up to the element's end; the schema allows nothing else inside.
    const std::optional<std::string> text = PersistXml::ReadElementText(reader);
    if (!text)
        return PersistResult::XmlError;
    pObject->SetNotes(PersistXml::WideFromXml(text->c_str()));
    return PersistResult::Consumed;
}

PersistResult ObjectPersistHandler::SaveAttributes(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter)
{
    IZObject* pObject = PersistXml::ObjectOf(in_pObject);
    if (pObject == nullptr)
        return PersistResult::InvalidObject;
    IZObject& object = *pObject;
    za::IXmlWriter& writer = *in_pWriter->GetXmlWriter();
    writer.WriteStartElement(GetElementName(), GetXmlElementType());
    writer.WriteAttributeString(PersistNames::kAttrName, object.GetName());
    writer.WriteAttributeString(PersistNames::kAttrID, StringHelp::ConvertDvGuidToString(object.GetGuid()));
    if (HasShortId(object))
    {
        const std::uint32_t shortId = object.GetShortId(false);
        if (shortId != 0)
        {
            CStdStr<wchar_t> text;
            text.Format(L"%u", shortId);
            writer.WriteAttributeString(PersistNames::kAttrShortID, text);
        }
    }
    return PersistResult::Continue;
}

PersistResult ObjectPersistHandler::SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                                     IZorrinDocumentWriter* in_pWriter)
{
    if (in_childName != PersistNames::kComment)
        return PersistResult::Continue;
    IZObject* pObject = PersistXml::ObjectOf(in_pObject);
    if (pObject == nullptr)
        return PersistResult::InvalidObject;
    const CStdStr<wchar_t> notes = pObject->GetNotes();
    if (!notes.empty())
    {
        za::IXmlWriter& writer = *in_pWriter->GetXmlWriter();
        writer.WriteStartElement(PersistNames::kElemComment, za::XmlElementType_Members);
        writer.WriteString(notes);
        writer.WriteEndElement();
    }
    return PersistResult::Consumed;
}
