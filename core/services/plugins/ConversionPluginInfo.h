#pragma once
// Conversion plug-ins: the common description plus editor and output flags, the constraints a
// source must meet before it is encoded, the constraints the settings editor offers, and
// per-platform properties of the media produced.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "base/data/Variant.h"
#include "core/services/plugins/IValueRestrictions.h"
#include "core/services/plugins/PluginGuidLess.h"
#include "core/services/plugins/PluginInfo.h"

class ConversionPluginRequirement
{
public:
    using Guid = DV::ZorrinAuthoringAPI::DvGuid;
    enum Type : std::int32_t
    {
        ChannelConfig = 0,
        SampleRate = 1,
    };

    ConversionPluginRequirement() = default;
    ~ConversionPluginRequirement();
    ConversionPluginRequirement(const ConversionPluginRequirement&) = delete;
    ConversionPluginRequirement& operator=(const ConversionPluginRequirement&) = delete;

    Type GetType() const { return m_eType; }
    // The zero id stands for every platform.
    const Guid& GetPlatformID() const { return m_platform; }
    // Null when there is none.
    const IValueRestrictions* Restriction() const { return m_pRestriction; }
    // False (out untouched) when there is no default.
    bool GetDefaultValue(za::Variant& out_value) const;
    // Stands on the requirement element and consumes it.
    void LoadFromXml(za::IXmlReader& io_reader);

private:
    Type m_eType = ChannelConfig;
    IValueRestrictions* m_pRestriction = nullptr;
    za::Variant m_defaultValue;
    Guid m_platform{};
};

class ConversionPluginInfo : public PluginInfo
{
public:
    enum PlatformProperty : int
    {
        AlignmentRequirement = 0,
        RequiresDeviceMem = 1,
        PlatformPropertyCount = 2,
    };
    struct TypeAndPlatformLess
    {
        bool operator()(const std::pair<std::int32_t, Guid>& in_a, const std::pair<std::int32_t, Guid>& in_b) const
        {
            if (in_a.first != in_b.first)
                return in_a.first < in_b.first;
            return PluginGuidLess()(in_a.second, in_b.second);
        }
    };
    using RequirementMap = std::map<std::pair<std::int32_t, Guid>, std::unique_ptr<ConversionPluginRequirement>,
                                    TypeAndPlatformLess>;
    using RestrictionMap = std::map<std::int32_t, std::unique_ptr<ConversionPluginRequirement>>;
    using Record = std::array<za::Variant, PlatformPropertyCount>;

    ConversionPluginInfo() : PluginInfo(nullptr) {}
    PluginType Type() const override { return PluginType_Conversion; }

    bool CanShowUi() const { return m_bCanShowUI; }
    bool NeedFixLoopPoints() const { return m_bNeedFixLoopPoints; }
    bool GeneratesDecodedFile() const { return m_bGeneratesDecodedFile; }
    const RequirementMap& PreConversionRequirements() const { return m_preConversion; }
    // That platform's requirement of the type, else the every-platform one, else null.
    const ConversionPluginRequirement* GetPreConversionRequirement(std::int32_t in_eType,
                                                                   const Guid& in_basePlatformId) const;
    const RestrictionMap& UIRestrictions() const { return m_uiRestrictions; }
    bool HasUIRestrictions() const { return !m_uiRestrictions.empty(); }
    const ConversionPluginRequirement* GetUIRestriction(std::int32_t in_eType) const;
    // The platform's record, else the "Any" record, else the first; false without records.
    bool GetPlatformProperty(PlatformProperty in_eProperty, const Guid& in_basePlatformId, za::Variant& out_value) const;

protected:
    void OnXmlTag_Platform(za::IXmlReader& io_reader, const Guid& in_basePlatformId) override;
    void OnXmlTag_Other(za::IXmlReader& io_reader, const std::string& in_name) override;

private:
    bool m_bCanShowUI = false;
    bool m_bNeedFixLoopPoints = false;
    bool m_bGeneratesDecodedFile = false;
    RequirementMap m_preConversion;
    RestrictionMap m_uiRestrictions;
    std::map<Guid, Record, PluginGuidLess> m_platformProperties;
};
