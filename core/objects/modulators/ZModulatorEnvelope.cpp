#include "core/objects/modulators/ZModulatorEnvelope.h"

#include "core/objectmodel/ObjectTypeTable.h"

namespace
{
const std::uint32_t& EnvelopeClassId()
{
    static const std::uint32_t s_classId = GetZObjectTypeInfo(ZObjectType_ModulatorEnvelope)->ClassId();
    return s_classId;
}
} // namespace

ZModulatorEnvelope::ZModulatorEnvelope(std::uint32_t in_creationFlags) : Base(&EnvelopeClassId(), in_creationFlags)
{
}

float ZModulatorEnvelope::GetAutoReleaseTime(const GUID& in_platform) const
{
    static const ROString s_autoRelease("EnvelopeAutoRelease");
    static const ROString s_sustainTime("EnvelopeSustainTime");
    za::Variant autoRelease;
    if (!GetValue(PropertyDescriptor(in_platform, s_autoRelease), autoRelease) ||
        !za::VariantChangeType(autoRelease, za::VT_BOOL) || !autoRelease.m_value.boolVal)
        return -1.0f;
    za::Variant sustain;
    if (!GetValue(PropertyDescriptor(in_platform, s_sustainTime), sustain) ||
        !za::VariantChangeType(sustain, za::VT_R8))
        return -1.0f;
    return static_cast<float>(sustain.m_value.r8);
}
