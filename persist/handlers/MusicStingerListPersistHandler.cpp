#include "persist/handlers/MusicStingerListPersistHandler.h"

#include <vector>

#include "base/data/IXmlWriter.h"
#include "core/objectmodel/IMusicStingerAware.h"
#include "core/objects/music/IZMusicStinger.h"
#include "persist/handlers/MusicMemberLoading.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/service/IZorrinDocumentWriter.h"

namespace
{
IMusicStingerAware* StingerOwnerOf(IPersistable* in_pObject)
{
    auto* pObject = dynamic_cast<IZObject*>(in_pObject);
    return pObject ? pObject->GetMusicStingerAware() : nullptr;
}
} // namespace

PersistResult MusicStingerListPersistHandler::LoadAttributes(IPersistable* in_pObject,
                                                             IZorrinDocumentReader* in_pReader)
{
    IMusicStingerAware* pOwner = StingerOwnerOf(in_pObject);
    if (pOwner == nullptr)
        return PersistResult::InvalidObject;
    return MusicMemberLoading::LoadList(in_pReader, GetElementName(), "MusicStinger", [pOwner](IPersistable* in_pMember) {
        auto* pStinger = dynamic_cast<IZMusicStinger*>(in_pMember);
        if (pStinger == nullptr)
            return false;
        pOwner->AddStinger(pStinger, static_cast<std::uint32_t>(-1));
        return true;
    });
}

PersistResult MusicStingerListPersistHandler::SaveAttributes(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter)
{
    IMusicStingerAware* pOwner = StingerOwnerOf(in_pObject);
    if (pOwner == nullptr)
        return PersistResult::InvalidObject;
    std::vector<CSmartPtr<IZMusicStinger>> stingers;
    pOwner->GetStingers(stingers);
    if (stingers.empty())
        return PersistResult::Consumed;
    in_pWriter->GetXmlWriter()->WriteStartElement(GetElementName(), GetXmlElementType());
    for (const CSmartPtr<IZMusicStinger>& stinger : stingers)
    {
        IPersistHandler* pHandler = PersistXml::FindHandler(stinger->GetTypeName());
        if (pHandler == nullptr)
        {
            PersistXml::ReportNotSaved(GetElementName(), stinger.Get());
            continue;
        }
        const PersistResult saved = pHandler->Save(stinger.Get(), in_pWriter);
        if (IsPersistFailure(saved))
            return saved;
    }
    return PersistResult::Continue;
}
