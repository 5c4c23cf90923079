#include "core/services/plugins/ConversionPluginInfo.h"

#include "base/strings/Utf8.h"
#include "core/services/plugins/PluginMgr.h"
#include "core/services/plugins/PluginNumberText.h"
#include "core/services/plugins/PluginRestrictionEnum.h"
#include "core/services/plugins/PluginRestrictionRange.h"
#include "core/services/plugins/PluginXmlChildren.h"
#include "core/services/plugins/PluginXmlHelpers.h"

namespace
{
std::string ElementTextUtf8(za::IXmlReader& io_reader)
{
    return za::WideToUtf8(PluginXmlHelpers::ReadElementText(io_reader).c_str());
}
} // namespace

ConversionPluginRequirement::~ConversionPluginRequirement()
{
    if (m_pRestriction)
        m_pRestriction->Destroy();
}

bool ConversionPluginRequirement::GetDefaultValue(za::Variant& out_value) const
{
    if (m_defaultValue.m_vt == za::VT_EMPTY)
        return false;
    out_value = m_defaultValue;
    return true;
}

void ConversionPluginRequirement::LoadFromXml(za::IXmlReader& io_reader)
{
    m_eType = PluginXmlHelpers::Attribute(io_reader, "Type") == "SampleRate" ? SampleRate : ChannelConfig;
    std::string platform;
    if (PluginXmlHelpers::GetAttribute(io_reader, "Platform", platform))
    {
        m_platform = Guid{};
        if (PluginMgr::m_pInstance && PluginMgr::m_pInstance->GetPlatforms())
            PluginMgr::m_pInstance->GetPlatforms()->FindBasePlatform(CStdStr<wchar_t>(platform), m_platform);
    }
    PluginXmlChildren children(io_reader);
    std::string name;
    while (children.Next(name))
    {
        if (name == "Restriction")
        {
            IValueRestrictions* pRead = nullptr;
            PluginXmlChildren inner(io_reader);
            std::string innerName;
            bool bFirst = true;
            while (inner.Next(innerName))
            {
                if (bFirst && innerName == "Range")
                    pRead = PluginRestrictionRange::LoadFromXml(io_reader);
                else if (bFirst && innerName == "Enumeration")
                    pRead = PluginRestrictionEnum::LoadFromXml(io_reader);
                else
                    io_reader.Skip();
                bFirst = false;
            }
            if (m_pRestriction)
                m_pRestriction->Destroy();
            m_pRestriction = pRead;
        }
        else if (name == "DefaultValue")
        {
            const za::VariantType type = PluginXmlHelpers::ParseTypeName(PluginXmlHelpers::Attribute(io_reader, "Type"));
            za::Variant value(PluginXmlHelpers::ReadElementText(io_reader).c_str());
            if (type == za::VT_EMPTY || !za::VariantChangeType(value, type))
                m_defaultValue = za::Variant();
            else
                m_defaultValue = value;
        }
        else
            io_reader.Skip();
    }
}

const ConversionPluginRequirement* ConversionPluginInfo::GetPreConversionRequirement(std::int32_t in_eType,
                                                                                      const Guid& in_basePlatformId) const
{
    auto it = m_preConversion.find({in_eType, in_basePlatformId});
    if (it == m_preConversion.end())
        it = m_preConversion.find({in_eType, Guid{}});
    return it == m_preConversion.end() ? nullptr : it->second.get();
}

const ConversionPluginRequirement* ConversionPluginInfo::GetUIRestriction(std::int32_t in_eType) const
{
    auto it = m_uiRestrictions.find(in_eType);
    return it == m_uiRestrictions.end() ? nullptr : it->second.get();
}

bool ConversionPluginInfo::GetPlatformProperty(PlatformProperty in_eProperty, const Guid& in_basePlatformId,
                                               za::Variant& out_value) const
{
    if (m_platformProperties.empty() || in_eProperty < 0 || in_eProperty >= PlatformPropertyCount)
        return false;
    auto it = m_platformProperties.end();
    if (!(in_basePlatformId == Guid{}))
    {
        it = m_platformProperties.find(in_basePlatformId);
        if (it == m_platformProperties.end())
            it = m_platformProperties.find(Guid{});
    }
    if (it == m_platformProperties.end())
        it = m_platformProperties.begin();
    out_value = it->second[in_eProperty];
    return true;
}

void ConversionPluginInfo::OnXmlTag_Platform(za::IXmlReader& io_reader, const Guid& in_basePlatformId)
{
    if (io_reader.IsEmptyElement())
    {
        io_reader.Skip();
        return;
    }
    auto it = m_platformProperties.find(in_basePlatformId);
    if (it == m_platformProperties.end())
    {
        it = m_platformProperties.emplace(in_basePlatformId, Record{}).first;
        it->second[AlignmentRequirement].SetInt32(16);
    }
    PluginXmlChildren children(io_reader);
    std::string name;
    while (children.Next(name))
    {
        if (name == "RequiresDeviceMem")
            it->second[RequiresDeviceMem].SetBool(PluginXmlHelpers::ParseBool(ElementTextUtf8(io_reader)));
        else if (name == "AlignmentRequirement")
            it->second[AlignmentRequirement].SetInt32(PluginNumberText::ParseInt32(ElementTextUtf8(io_reader)));
        else
            io_reader.Skip();
    }
}

void ConversionPluginInfo::OnXmlTag_Other(za::IXmlReader& io_reader, const std::string& in_name)
{
    PluginXmlChildren children(io_reader);
    std::string name;
    if (in_name == "ConversionInfo")
    {
        while (children.Next(name))
        {
            if (name == "CanShowUI")
                PluginXmlHelpers::ReadFlag(ElementTextUtf8(io_reader), m_bCanShowUI);
            else if (name == "NeedFixLoopPoints")
                PluginXmlHelpers::ReadFlag(ElementTextUtf8(io_reader), m_bNeedFixLoopPoints);
            else if (name == "GeneratesDecodedFile")
                PluginXmlHelpers::ReadFlag(ElementTextUtf8(io_reader), m_bGeneratesDecodedFile);
            else
                io_reader.Skip();
        }
    }
    else if (in_name == "UIRestrictions" || in_name == "PreConversionRequirements")
    {
        const bool bUi = in_name == "UIRestrictions";
        while (children.Next(name))
        {
            auto pRequirement = std::make_unique<ConversionPluginRequirement>();
            pRequirement->LoadFromXml(io_reader);
            // The first of equal keys stays.
            if (bUi)
                m_uiRestrictions.try_emplace(pRequirement->GetType(), std::move(pRequirement));
            else
            {
                const std::pair<std::int32_t, Guid> key(pRequirement->GetType(), pRequirement->GetPlatformID());
                m_preConversion.try_emplace(key, std::move(pRequirement));
            }
        }
    }
    else
    {
        // Constructing the walker already entered a non-empty element: walk it to its end.
        while (children.Next(name))
            io_reader.Skip();
    }
}
