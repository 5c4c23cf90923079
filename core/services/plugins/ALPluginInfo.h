#pragma once
// Source, effect, mixer and sink plug-ins and attachables: the common description plus nine
// capability properties per base platform, read from the plug-in's Platform elements.
#include <array>
#include <map>

#include "base/data/Variant.h"
#include "core/services/plugins/PluginGuidLess.h"
#include "core/services/plugins/PluginInfo.h"

class ALPluginInfo : public GenericPluginInfo
{
public:
    enum PlatformProperty : int
    {
        CanBeInsertOnBusses = 0,
        CanBeInsertOnAudioObjects = 1,
        CanBeRendered = 2,
        CanReferenceDataFile = 3,
        CanBeInsertOnAuxBusses = 4,
        CanReferenceSourceFile = 5,
        AlignmentRequirement = 6,
        RequiresDeviceMem = 7,
        CanBeInsertEndOfPipeline = 8,
        PlatformPropertyCount = 9,
    };
    using Record = std::array<za::Variant, PlatformPropertyCount>;

    ALPluginInfo(PluginType in_eKind, PluginInfo* in_pParent) : GenericPluginInfo(in_eKind, in_pParent) {}

    // False when the platform does not answer (no record) or the value is not a boolean.
    virtual bool GetPlatformBoolProperty(PlatformProperty in_eProperty, const Guid& in_platform) const;
    // An attachable answers with its parent plug-in's table. Chooses the platform's record, else
    // the "Any" record, else the first one; false when there is no record.
    virtual bool GetPlatformProperty(PlatformProperty in_eProperty, const Guid& in_basePlatformId,
                                     za::Variant& out_value) const;
    // Whether the table has a record for the platform's base platform or for "Any".
    virtual bool IsSupportedOnPlatform(const Guid& in_platform) const;

protected:
    void OnXmlTag_Platform(za::IXmlReader& io_reader, const Guid& in_basePlatformId) override;

private:
    std::map<Guid, Record, PluginGuidLess> m_platformProperties;
};
