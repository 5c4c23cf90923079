#include "core/repository/services/ProjectSettingReaders.h"

#include "base/data/Variant.h"
#include "core/objectmodel/IPropertySet.h"
#include "core/project/IProjectManager.h"

namespace
{
bool Read(const ROString& in_name, bool in_bUserSettings, za::VariantType in_type, za::Variant& out_value)
{
    const IProjectManager* pProjects = IProjectManager::m_pInstance;
    if (!pProjects)
        return false;
    const IPropertySet* pSettings =
        in_bUserSettings ? pProjects->GetUserProjectSettings() : pProjects->GetProjectObject();
    return pSettings && pSettings->GetValue(PropertyDescriptor(GUID{}, in_name), out_value) &&
           za::VariantChangeType(out_value, in_type);
}
} // namespace

bool ProjectSettingReaders::GetBool(const ROString& in_name, bool in_bUserSettings)
{
    za::Variant value;
    return Read(in_name, in_bUserSettings, za::VT_BOOL, value) && value.m_value.boolVal != 0;
}

std::int16_t ProjectSettingReaders::GetInt16(const ROString& in_name, bool in_bUserSettings)
{
    za::Variant value;
    return Read(in_name, in_bUserSettings, za::VT_I2, value) ? value.m_value.i2 : 0;
}
