#include "persist/handlers/PluginInnerObjectPersistHandler.h"

#include "core/objects/plugins/IZPluginInnerObject.h"
#include "persist/handlers/PluginIdentity.h"
#include "persist/service/IZorrinDocumentWriter.h"

namespace
{
constexpr PluginIdentity::TypeRule kInnerObjectType{false, 0};
}

void PluginInnerObjectPersistHandler::GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names)
{
    for (const wchar_t* name : {L"Comment", L"PropertyList", L"ReferenceList"})
        io_names.push_back(name);
}

PersistResult PluginInnerObjectPersistHandler::LoadAttributes(IPersistable* in_pObject,
                                                              IZorrinDocumentReader* in_pReader)
{
    const PersistResult base = ObjectPersistHandler::LoadAttributes(in_pObject, in_pReader);
    if (base != PersistResult::Continue)
        return base;
    auto* pInner = dynamic_cast<IZPluginInnerObject*>(in_pObject);
    if (pInner == nullptr)
        return PersistResult::InvalidObject;
    PluginIdentity::Read identity;
    const PersistResult read = PluginIdentity::ReadAttributes(in_pReader, kInnerObjectType, false, identity);
    if (IsPersistFailure(read))
        return read;
    pInner->InitPlugin(identity.identity, identity.pluginName);
    return PersistResult::Continue;
}

PersistResult PluginInnerObjectPersistHandler::SaveAttributes(IPersistable* in_pObject,
                                                              IZorrinDocumentWriter* in_pWriter)
{
    const PersistResult base = ObjectPersistHandler::SaveAttributes(in_pObject, in_pWriter);
    if (IsPersistFailure(base))
        return base;
    auto* pInner = dynamic_cast<IZPluginInnerObject*>(in_pObject);
    if (pInner == nullptr)
        return PersistResult::InvalidObject;
    PluginIdentity::WriteAttributes(*in_pWriter->GetXmlWriter(), pInner->GetClassID(), pInner->GetPluginName(),
                                    kInnerObjectType);
    return base;
}
