#include "persist/handlers/MusicTransitionListPersistHandler.h"

#include "base/data/IXmlWriter.h"
#include "core/objectmodel/IMusicTransitionAware.h"
#include "core/objects/music/IZMusicTransition.h"
#include "persist/handlers/MusicMemberLoading.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/service/IZorrinDocumentWriter.h"

PersistResult MusicTransitionListPersistHandler::LoadAttributes(IPersistable* in_pObject,
                                                                IZorrinDocumentReader* in_pReader)
{
    auto* pOwner = dynamic_cast<IMusicTransitionAware*>(in_pObject);
    if (pOwner == nullptr)
        return PersistResult::InvalidObject;
    return MusicMemberLoading::LoadList(in_pReader, GetElementName(), "MusicTransition",
                                        [pOwner](IPersistable* in_pMember) {
                                            auto* pTransition = dynamic_cast<IZMusicTransition*>(in_pMember);
                                            if (pTransition == nullptr)
                                                return false;
                                            pOwner->SetTransitionRoot(pTransition);
                                            return true;
                                        });
}

PersistResult MusicTransitionListPersistHandler::SaveAttributes(IPersistable* in_pObject,
                                                                IZorrinDocumentWriter* in_pWriter)
{
    auto* pOwner = dynamic_cast<IMusicTransitionAware*>(in_pObject);
    if (pOwner == nullptr)
        return PersistResult::InvalidObject;
    CSmartPtr<IZObject> root;
    pOwner->GetTransitionRoot(root);
    if (!root)
        return PersistResult::Consumed;
    IPersistHandler* pHandler = PersistXml::FindHandler(root->GetTypeName());
    if (pHandler == nullptr)
    {
        PersistXml::ReportNotSaved(GetElementName(), root.Get());
        return PersistResult::Consumed;
    }
    in_pWriter->GetXmlWriter()->WriteStartElement(GetElementName(), GetXmlElementType());
    const PersistResult saved = pHandler->Save(root.Get(), in_pWriter);
    return IsPersistFailure(saved) ? saved : PersistResult::Continue;
}
