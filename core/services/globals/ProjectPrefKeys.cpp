#include "core/services/globals/ProjectPrefKeys.h"

#include <algorithm>

#include "core/objectmodel/IPropertySet.h"

const std::vector<ROString>& StaticAccessorNames::GetAll()
{
    static const std::vector<ROString> s_names = [] {
        std::vector<ROString> names;
        for (const char* szName :
             {"id", "shortId", "classId", "type", "name", "notes", "path", "category", "filePath", "parent", "owner",
              "audioSource:playbackDuration", "audioSource:trimValues", "audioSource:maxDurationSource",
              "audioSource:maxRadiusAttenuation", "audioSource:language", "workunit", "workunit:isDefault",
              "workunit:type", "workunit:isDirty", "isPlayable", "childrenCount", "sound:originalWavFilePath",
              "sound:convertedZemFilePath", "soundbank:bnkFilePath", "music:transitionRoot", "music:playlistRoot",
              "switchContainerChild:context", "totalSize", "mediaSize", "objectSize", "structureSize"})
            names.emplace_back(szName);
        return names;
    }();
    return s_names;
}

bool StaticAccessorNames::IsStaticAccessor(const ROString& in_name)
{
    const std::vector<ROString>& names = GetAll();
    return std::find(names.begin(), names.end(), in_name) != names.end();
}

std::int16_t PropertyReadHelpers::GetInt16(const IPropertySet* in_pSet, const ROString& in_name,
                                           const DV::ZorrinAuthoringAPI::DvGuid& in_platform)
{
    za::Variant value;
    if (!in_pSet || !in_pSet->GetValue(PropertyDescriptor(in_platform, in_name), value))
        return 0;
    if (!za::VariantChangeType(value, za::VT_I2))
        return 0;
    return value.m_value.i2;
}
