#include "core/editing/controlsurface/HardwareControllerHelpers.h"

#include "base/data/Variant.h"
#include "core/project/IProjectManager.h"
#include "core/services/constants/PropNames.h"

IZControlSurfaceBindingGroup::GroupType HardwareControllerHelpers::GetGroupType(const IZObject* in_pObject)
{
    if (!in_pObject)
        return IZControlSurfaceBindingGroup::GroupType_Global;
    const GUID platform = IProjectManager::m_pInstance ? IProjectManager::m_pInstance->CurrentPlatformGUID() : GUID{};
    za::Variant value;
    if (!in_pObject->GetValue(PropertyDescriptor(platform, PropNames::GroupType), value) ||
        !za::VariantChangeType(value, za::VT_I2))
        return IZControlSurfaceBindingGroup::GroupType_Global;
    return static_cast<IZControlSurfaceBindingGroup::GroupType>(std::int32_t(value.m_value.i2));
}
