#include "core/services/plugins/ALPluginInfo.h"

#include "base/strings/Utf8.h"
#include "core/services/plugins/PluginMgr.h"
#include "core/services/plugins/PluginNumberText.h"
#include "core/services/plugins/PluginXmlChildren.h"
#include "core/services/plugins/PluginXmlHelpers.h"

namespace
{
template <class TMap>
const typename TMap::mapped_type* ChooseRecord(const TMap& in_table, const PluginInfo::Guid& in_id)
{
    if (in_table.empty())
        return nullptr;
    if (!(in_id == PluginInfo::Guid{}))
    {
        auto it = in_table.find(in_id);
        if (it != in_table.end())
            return &it->second;
        it = in_table.find(PluginInfo::Guid{});
        if (it != in_table.end())
            return &it->second;
    }
    return &in_table.begin()->second;
}

PluginInfo::Guid BasePlatformOf(const PluginInfo::Guid& in_platform)
{
    if (in_platform == PluginInfo::Guid{} || !PluginMgr::m_pInstance || !PluginMgr::m_pInstance->GetPlatforms())
        return PluginInfo::Guid{};
    return PluginMgr::m_pInstance->GetPlatforms()->GetBasePlatform(in_platform);
}
} // namespace

bool ALPluginInfo::GetPlatformProperty(PlatformProperty in_eProperty, const Guid& in_basePlatformId,
                                       za::Variant& out_value) const
{
    if (const auto* pParent = dynamic_cast<const ALPluginInfo*>(Parent()))
        return pParent->GetPlatformProperty(in_eProperty, in_basePlatformId, out_value);
    if (in_eProperty < 0 || in_eProperty >= PlatformPropertyCount)
        return false;
    const Record* pRecord = ChooseRecord(m_platformProperties, in_basePlatformId);
    if (!pRecord)
        return false;
    out_value = (*pRecord)[in_eProperty];
    return true;
}

bool ALPluginInfo::GetPlatformBoolProperty(PlatformProperty in_eProperty, const Guid& in_platform) const
{
    za::Variant value;
    if (!GetPlatformProperty(in_eProperty, BasePlatformOf(in_platform), value) || value.m_vt != za::VT_BOOL)
        return false;
    return value.m_value.boolVal != 0;
}

bool ALPluginInfo::IsSupportedOnPlatform(const Guid& in_platform) const
{
    const Guid id = BasePlatformOf(in_platform);
    return m_platformProperties.count(id) != 0 || m_platformProperties.count(Guid{}) != 0;
}

void ALPluginInfo::OnXmlTag_Platform(za::IXmlReader& io_reader, const Guid& in_basePlatformId)
{
    auto it = m_platformProperties.find(in_basePlatformId);
    if (it == m_platformProperties.end())
    {
        it = m_platformProperties.emplace(in_basePlatformId, Record{}).first;
        it->second[AlignmentRequirement].SetInt32(16);
    }
    Record& record = it->second;
    const bool bEmpty = io_reader.IsEmptyElement();
    const PluginType eKind = Type();
    if (bEmpty || eKind == PluginType_Mixer || eKind == PluginType_Attachable)
    {
        record[CanBeInsertOnBusses].SetBool(true);
        record[CanBeInsertOnAudioObjects].SetBool(true);
        record[CanBeInsertOnAuxBusses].SetBool(true);
    }
    const bool bEffect = eKind == PluginType_Effect;
    PluginXmlChildren children(io_reader);
    std::string name;
    while (children.Next(name))
    {
        int index = -1;
        if (name == "CanBeInsertOnBusses" && bEffect)
            index = CanBeInsertOnBusses;
        else if (name == "CanBeInsertOnAudioObjects" && bEffect)
            index = CanBeInsertOnAudioObjects;
        else if (name == "CanBeRendered" && bEffect)
            index = CanBeRendered;
        else if (name == "CanBeInsertOnAuxBusses" && bEffect)
            index = CanBeInsertOnAuxBusses;
        else if (name == "CanBeInsertEndOfPipeline" && bEffect)
            index = CanBeInsertEndOfPipeline;
        else if (name == "CanReferenceDataFile")
            index = CanReferenceDataFile;
        else if (name == "CanReferenceSourceFile")
            index = CanReferenceSourceFile;
        else if (name == "RequiresDeviceMem")
            index = RequiresDeviceMem;
        else if (name == "AlignmentRequirement")
            index = AlignmentRequirement;
        if (index < 0)
        {
            io_reader.Skip();
            continue;
        }
        const std::string text = za::WideToUtf8(PluginXmlHelpers::ReadElementText(io_reader).c_str());
        if (index == AlignmentRequirement)
            record[index].SetInt32(PluginNumberText::ParseInt32(text));
        else
            record[index].SetBool(PluginXmlHelpers::ParseBool(text));
    }
}
