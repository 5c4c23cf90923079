#include "core/repository/props/GlobalPropMgr.h"

#include "core/repository/props/CPropType.h"
#include "core/services/globals/GlobalNames.h"

GlobalPropMgr::GlobalPropMgr() : CPropMgr(nullptr, GUID{})
{
    CProp& root = Base();
    CPropType<GUID> platform(root.NewProp(GlobalPropNames::CurrentPlatform, CProp::PropType::Custom,
                                          CProp::PropState::Enable));
    root.NewProp(GlobalPropNames::CurrentLanguageID, za::VT_UI4, CProp::PropState::Enable);
    root.NewProp(GlobalPropNames::LockUIUpdate, za::VT_I4, CProp::PropState::Enable);
    root.NewProp(GlobalPropNames::ZorrinRunningMode, za::VT_I4, CProp::PropState::Enable);
    m_pInstance = this;
    IGlobalPropMgr::m_pInstance = this;
}

GlobalPropMgr::~GlobalPropMgr()
{
    if (m_pInstance == this)
        m_pInstance = nullptr;
    if (IGlobalPropMgr::m_pInstance == this)
        IGlobalPropMgr::m_pInstance = nullptr;
}

bool GlobalPropMgr::GetInt32(const ROString& in_name, std::int32_t& out_value) const
{
    if (!Base().Exists(in_name))
        return false;
    CProp& value = const_cast<CProp&>(Base()).NewProp(in_name, 0, 0);
    if (!value.IsNumericType() && !value.IsType(za::VT_BOOL))
        return false;
    out_value = value;
    return true;
}

bool GlobalPropMgr::SetInt32(const ROString& in_name, std::int32_t in_value)
{
    Base().NewProp(in_name, za::VT_I4, CProp::PropState::Enable) = in_value;
    return true;
}
