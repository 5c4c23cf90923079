#include "persist/handlers/MusicTransitionPersistHandler.h"

#include "base/data/IXmlWriter.h"
#include "base/data/XmlReader.h"
#include "core/objects/music/IZMusicFade.h"
#include "core/objects/music/IZMusicTransition.h"
#include "persist/handlers/MusicMemberLoading.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/service/IPersistHandler.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"

namespace
{
constexpr const char* kTransitionInfo = "TransitionInfo";
// The fade wrappers, in slot order (IZMusicTransition::FadeType 0 to 3).
constexpr const char* kFadeWrappers[IZMusicTransition::kFadeSlotCount] = {"SourceFadeOut", "DestinationFadeIn",
                                                                           "TransitionFadeIn", "TransitionFadeOut"};

// Past the rest of the element the reader stands inside, and past its end tag.
void LeaveTransitionElement(za::XmlReader& io_reader)
{
    while (io_reader.GetNodeType() != za::XmlNode_EndElement && io_reader.GetNodeType() != za::XmlNode_None)
        io_reader.Skip();
    io_reader.Read();
}

// The wrapper the reader stands on; the slot keeps its fade unless one loads.
PersistResult LoadFadeWrapper(IZMusicTransition& io_transition, std::int32_t in_slot, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    const bool bEmpty = reader.IsEmptyElement();
    reader.Read();
    if (bEmpty)
        return PersistResult::Ok;
    if (reader.GetNodeType() == za::XmlNode_Element)
    {
        const PersistResult loaded = MusicMemberLoading::LoadOne(in_pReader, kFadeWrappers[in_slot],
                                                                 [&io_transition, in_slot](IPersistable* in_pMember) {
                                                                     auto* pFade = dynamic_cast<IZMusicFade*>(in_pMember);
                                                                     if (pFade == nullptr)
                                                                         return false;
                                                                     io_transition.SetFade(in_slot, pFade);
                                                                     return true;
                                                                 });
        if (IsPersistFailure(loaded))
            return loaded;
    }
    LeaveTransitionElement(reader);
    return PersistResult::Ok;
}

PersistResult LoadTransitionInfo(IZMusicTransition& io_transition, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    const bool bEmpty = reader.IsEmptyElement();
    reader.Read();
    if (bEmpty)
        return PersistResult::Consumed;
    CStdStr<wchar_t> name;
    GUID target{};
    GUID workUnit{};
    if (PersistXml::IsElementNamed(reader, "JumpToPlaylistItemRef"))
    {
        const PersistResult read = PersistXml::ReadObjectReference(name, target, workUnit, nullptr, reader);
        if (IsPersistFailure(read))
            return read;
        io_transition.SetJumpToPlaylistItem(target, name);
    }
    // A cue to jump to is no longer kept.
    if (PersistXml::IsElementNamed(reader, "JumpToCueID") && !PersistXml::ReadElementText(reader))
        return PersistXml::ReportXmlError(CStdStr<wchar_t>(), in_pReader);
    if (PersistXml::IsElementNamed(reader, "TransitionObjectRef"))
    {
        workUnit = GUID{};
        const PersistResult read = PersistXml::ReadObjectReference(name, target, workUnit, nullptr, reader);
        if (IsPersistFailure(read))
            return read;
        io_transition.SetTransitionObject(target, name, workUnit);
    }
    for (std::int32_t slot = 0; slot < IZMusicTransition::kFadeSlotCount; ++slot)
    {
        if (!PersistXml::IsElementNamed(reader, kFadeWrappers[slot]))
            continue;
        const PersistResult loaded = LoadFadeWrapper(io_transition, slot, in_pReader);
        if (IsPersistFailure(loaded))
            return loaded;
    }
    LeaveTransitionElement(reader);
    return PersistResult::Consumed;
}

PersistResult SaveTransitionInfo(const IZMusicTransition& in_transition, IZorrinDocumentWriter* in_pWriter)
{
    za::IXmlWriter& writer = *in_pWriter->GetXmlWriter();
    writer.WriteStartElement(kTransitionInfo, za::XmlElementType_Members);
    if (const CSmartPtr<IZMusicPlaylistItem> item = in_transition.GetJumpToPlaylistItem())
        PersistXml::WriteObjectReference(L"JumpToPlaylistItemRef", item->GetName(), item->GetGuid(), GUID{}, nullptr,
                                         writer);
    if (const CSmartPtr<IObjectReference> segment = in_transition.GetTransitionObjectReference())
        PersistXml::WriteObjectReference(L"TransitionObjectRef", segment->GetTargetName(), segment->GetTargetGuid(),
                                         segment->GetTargetWorkUnitGuid(), nullptr, writer);
    for (std::int32_t slot = 0; slot < IZMusicTransition::kFadeSlotCount; ++slot)
    {
        const CSmartPtr<IZObject> fade = in_transition.GetFade(slot, false);
        if (!fade)
            continue;
        writer.WriteStartElement(kFadeWrappers[slot], za::XmlElementType_Members);
        if (IPersistHandler* pHandler = PersistXml::FindHandler(fade->GetTypeName()))
        {
            const PersistResult saved = pHandler->Save(fade.Get(), in_pWriter);
            if (IsPersistFailure(saved))
                return saved;
        }
        writer.WriteEndElement();
    }
    writer.WriteEndElement();
    return PersistResult::Consumed;
}
} // namespace

PersistResult MusicTransitionPersistHandler::LoadChildElement(IPersistable* in_pObject,
                                                              IZorrinDocumentReader* in_pReader)
{
    auto* pTransition = dynamic_cast<IZMusicTransition*>(in_pObject);
    if (pTransition == nullptr)
        return PersistResult::InvalidObject;
    if (!PersistXml::IsElementNamed(*in_pReader->GetXmlReader(), kTransitionInfo))
        return ListedObjectPersistHandler::LoadChildElement(in_pObject, in_pReader);
    return LoadTransitionInfo(*pTransition, in_pReader);
}

PersistResult MusicTransitionPersistHandler::SaveChildElement(const CStdStr<wchar_t>& in_childName,
                                                              IPersistable* in_pObject,
                                                              IZorrinDocumentWriter* in_pWriter)
{
    auto* pTransition = dynamic_cast<IZMusicTransition*>(in_pObject);
    if (pTransition == nullptr)
        return PersistResult::InvalidObject;
    if (in_childName != L"TransitionInfo")
        return ListedObjectPersistHandler::SaveChildElement(in_childName, in_pObject, in_pWriter);
    return SaveTransitionInfo(*pTransition, in_pWriter);
}
