#include "persist/handlers/ElementPersistHandler.h"

#include <cstring>
#include <exception>
#include <string>

#include "base/data/XmlReader.h"
#include "core/objectmodel/IPropertySet.h"
#include "core/objectmodel/SmartPtr.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/service/IPersistHandlerRegistry.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"
#include "persist/service/PersistRegistries.h"

void ElementPersistHandler::Release()
{
    delete this;
}

ROString ElementPersistHandler::GetElementNameRO() const
{
    return ROString(GetElementName());
}

za::XmlElementType ElementPersistHandler::GetXmlElementType() const
{
    return za::XmlElementType_Members;
}

bool ElementPersistHandler::CreatesObject() const
{
    return false;
}

PersistResult ElementPersistHandler::CreateObject(IPersistable*& out_pObject, IZorrinDocumentReader*, std::uint32_t)
{
    out_pObject = nullptr;
    return PersistResult::NotSupported;
}

PersistResult ElementPersistHandler::Load(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader)
{
    try
    {
        return LoadWalk(in_pObject, in_pReader);
    }
    catch (PersistResult in_result)
    {
        return in_result;
    }
    catch (const std::exception&)
    {
        return PersistResult::Failed;
    }
}

PersistResult ElementPersistHandler::LoadWalk(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader* pReader = in_pReader ? in_pReader->GetXmlReader() : nullptr;
    if (pReader == nullptr)
        return PersistResult::NotOpen;
    za::XmlReader& reader = *pReader;
    const std::string elementName = reader.GetLocalNameUtf8();

    const PersistResult attributes = LoadAttributes(in_pObject, in_pReader);
    if (attributes != PersistResult::Continue)
        return attributes;

    if (PersistXml::EnterList(reader))
    {
        for (;;)
        {
            if (reader.IsEof())
                return PersistResult::XmlError;
            if (reader.GetNodeType() == za::XmlNode_EndElement)
            {
                if (elementName == reader.GetLocalNameUtf8())
                    break;
                // A child handler stopped short of its own end: reading on would misplace
                // every following element.
                return PersistXml::ReportXmlError(CStdStr<wchar_t>(), in_pReader);
            }
            const PersistResult child = LoadOneChild(in_pObject, in_pReader);
            if (IsPersistFailure(child))
                return child;
        }
        reader.Read();
    }
    return EndLoad(in_pObject);
}

PersistResult ElementPersistHandler::LoadOneChild(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader)
{
    const PersistResult own = LoadChildElement(in_pObject, in_pReader);
    if (IsPersistFailure(own) || own == PersistResult::Consumed)
        return own;

    za::XmlReader& reader = *in_pReader->GetXmlReader();
    IPersistHandler* pHandler = PersistXml::FindHandler(reader.GetLocalNameUtf8());
    if (pHandler == nullptr)
        return PersistResult::UnknownElement;

    CSmartPtr<IPersistable> created;
    IPersistable* pChild = in_pObject;
    if (pHandler->CreatesObject())
    {
        IPersistable* pNew = nullptr;
        const PersistResult made = pHandler->CreateObject(pNew, in_pReader, 0);
        created.Attach(pNew);
        if (IsPersistFailure(made))
            return made;
        pChild = pNew;
    }
    const PersistResult loaded = pHandler->Load(pChild, in_pReader);
    if (IsPersistFailure(loaded))
        return loaded;
    return AttachChild(in_pObject, pChild);
}

PersistResult ElementPersistHandler::Save(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter)
{
    if (in_pObject == nullptr)
        return PersistResult::InvalidObject;
    try
    {
        return SaveWalk(in_pObject, in_pWriter);
    }
    catch (PersistResult in_result)
    {
        return in_result;
    }
    catch (const std::exception&)
    {
        return PersistResult::Failed;
    }
}

PersistResult ElementPersistHandler::SaveWalk(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter)
{
    if (in_pWriter == nullptr || in_pWriter->GetXmlWriter() == nullptr)
        return PersistResult::NotOpen;
    const PersistResult attributes = SaveAttributes(in_pObject, in_pWriter);
    if (IsPersistFailure(attributes))
        return attributes;
    if (attributes != PersistResult::Continue)
        return PersistResult::Ok;

    std::vector<CStdStr<wchar_t>> childNames;
    GetChildElementNames(childNames);
    for (const CStdStr<wchar_t>& childName : childNames)
    {
        const PersistResult own = SaveChildElement(childName, in_pObject, in_pWriter);
        if (IsPersistFailure(own))
            return own;
        if (own != PersistResult::Continue)
            continue;
        IPersistHandler* pHandler = PersistXml::FindHandler(childName);
        if (pHandler == nullptr)
            continue;
        const PersistResult saved = pHandler->Save(in_pObject, in_pWriter);
        if (IsPersistFailure(saved))
            return saved;
        const PersistResult after = OnChildElementSaved(childName, in_pObject, in_pWriter);
        if (IsPersistFailure(after))
            return after;
    }
    const PersistResult ended = EndSave(in_pObject, in_pWriter);
    return IsPersistFailure(ended) ? ended : PersistResult::Ok;
}

PersistResult ElementPersistHandler::LoadAttributes(IPersistable*, IZorrinDocumentReader*)
{
    return PersistResult::Continue;
}

PersistResult ElementPersistHandler::EndLoad(IPersistable*)
{
    return PersistResult::Ok;
}

PersistResult ElementPersistHandler::LoadChildElement(IPersistable*, IZorrinDocumentReader*)
{
    return PersistResult::Continue;
}

PersistResult ElementPersistHandler::AttachChild(IPersistable*, IPersistable*)
{
    return PersistResult::Ok;
}

PersistResult ElementPersistHandler::SaveAttributes(IPersistable*, IZorrinDocumentWriter* in_pWriter)
{
    in_pWriter->GetXmlWriter()->WriteStartElement(GetElementName(), GetXmlElementType());
    return PersistResult::Continue;
}

PersistResult ElementPersistHandler::EndSave(IPersistable*, IZorrinDocumentWriter* in_pWriter)
{
    in_pWriter->GetXmlWriter()->WriteEndElement();
    return PersistResult::Ok;
}

PersistResult ElementPersistHandler::SaveChildElement(const CStdStr<wchar_t>&, IPersistable*, IZorrinDocumentWriter*)
{
    return PersistResult::Continue;
}

PersistResult ElementPersistHandler::OnChildElementSaved(const CStdStr<wchar_t>&, IPersistable*, IZorrinDocumentWriter*)
{
    return PersistResult::Ok;
}

void ElementPersistHandler::GetChildElementNames(std::vector<CStdStr<wchar_t>>&) {}
