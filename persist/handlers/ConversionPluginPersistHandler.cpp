#include "persist/handlers/ConversionPluginPersistHandler.h"

#include <cstdint>

#include "base/data/IXmlWriter.h"
#include "core/objects/conversion/IZConversionPlugin.h"
#include "persist/handlers/PluginIdentity.h"
#include "persist/service/IZorrinDocumentWriter.h"

namespace
{
constexpr PluginIdentity::TypeRule kConversionPluginType{false, 1};
}

void ConversionPluginPersistHandler::GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names)
{
    io_names.push_back(L"PropertyList");
}

PersistResult ConversionPluginPersistHandler::LoadAttributes(IPersistable* in_pObject,
                                                             IZorrinDocumentReader* in_pReader)
{
    const PersistResult base = ObjectPersistHandler::LoadAttributes(in_pObject, in_pReader);
    if (base != PersistResult::Continue)
        return base;
    auto* pPlugin = dynamic_cast<IZConversionPlugin*>(in_pObject);
    if (pPlugin == nullptr)
        return PersistResult::InvalidObject;
    PluginIdentity::Read identity;
    PluginIdentity::ReadAttributes(in_pReader, kConversionPluginType, true, identity);
    const auto id = static_cast<std::int32_t>(identity.identity);
    // An identity the registry does not know as a conversion plug-in is simply held.
    pPlugin->InitPlugin(&id, identity.pluginName);
    return PersistResult::Continue;
}

PersistResult ConversionPluginPersistHandler::SaveAttributes(IPersistable* in_pObject,
                                                             IZorrinDocumentWriter* in_pWriter)
{
    const PersistResult base = ObjectPersistHandler::SaveAttributes(in_pObject, in_pWriter);
    if (IsPersistFailure(base))
        return base;
    auto* pPlugin = dynamic_cast<IZConversionPlugin*>(in_pObject);
    if (pPlugin == nullptr)
        return PersistResult::InvalidObject;
    const auto identity = static_cast<std::uint32_t>(pPlugin->GetPluginID());
    za::IXmlWriter& writer = *in_pWriter->GetXmlWriter();
    if (identity == PluginIdentity::kNone)
        writer.WriteAttributeString("PluginName", pPlugin->GetPluginName());
    else
        PluginIdentity::WriteAttributes(writer, identity, pPlugin->GetPluginName(), kConversionPluginType);
    return base;
}
