#include "persist/handlers/MusicStingerPersistHandler.h"

#include "base/data/IXmlWriter.h"
#include "base/data/XmlReader.h"
#include "core/objects/music/IZMusicStinger.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"

namespace
{
void WriteStingerReference(const wchar_t* in_szElement, IObjectReference* in_pRef, za::IXmlWriter& io_writer)
{
    if (in_pRef != nullptr)
        PersistXml::WriteObjectReference(in_szElement, in_pRef->GetTargetName(), in_pRef->GetTargetGuid(),
                                         in_pRef->GetTargetWorkUnitGuid(), nullptr, io_writer);
}
} // namespace

PersistResult MusicStingerPersistHandler::LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader)
{
    auto* pStinger = dynamic_cast<IZMusicStinger*>(in_pObject);
    if (pStinger == nullptr)
        return PersistResult::InvalidObject;
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    const bool bTrigger = PersistXml::IsElementNamed(reader, "TriggerRef");
    if (!bTrigger && !PersistXml::IsElementNamed(reader, "SegmentRef"))
        return ListedObjectPersistHandler::LoadChildElement(in_pObject, in_pReader);
    CStdStr<wchar_t> name;
    GUID target{};
    GUID workUnit{};
    const PersistResult read = PersistXml::ReadObjectReference(name, target, workUnit, nullptr, reader);
    if (IsPersistFailure(read))
        return read;
    if (bTrigger)
        pStinger->SetTrigger(target, name, workUnit);
    else
        pStinger->SetSegment(target, name, workUnit);
    return PersistResult::Consumed;
}

PersistResult MusicStingerPersistHandler::SaveChildElement(const CStdStr<wchar_t>& in_childName,
                                                           IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter)
{
    auto* pStinger = dynamic_cast<IZMusicStinger*>(in_pObject);
    if (pStinger == nullptr)
        return PersistResult::InvalidObject;
    CSmartPtr<IObjectReference> ref;
    if (in_childName == L"TriggerRef")
        pStinger->GetTriggerReference(ref);
    else if (in_childName == L"SegmentRef")
        pStinger->GetSegmentReference(ref);
    else
        return ListedObjectPersistHandler::SaveChildElement(in_childName, in_pObject, in_pWriter);
    WriteStingerReference(in_childName.c_str(), ref.Get(), *in_pWriter->GetXmlWriter());
    return PersistResult::Consumed;
}
