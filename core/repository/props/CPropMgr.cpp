#include "core/repository/props/CPropMgr.h"

#include "core/project/IProjectManager.h"
#include "core/repository/props/GlobalPropMgr.h"
#include "core/services/globals/GlobalNames.h"

namespace
{
const ROString& RootName()
{
    static const ROString s_name("ROOT_PROP");
    return s_name;
}
} // namespace

CPropMgr::CPropMgr(IPropertySet* in_pSet, const GUID& in_platform)
    : m_platform(in_platform), m_bFixedPlatform(!(in_platform == GUID{}))
{
    m_pRoot = new CProp(nullptr, RootName(), CProp::PropType::Node, CProp::PropState::Enable);
    m_pRoot->m_pMgr = this;
    PSet(in_pSet);
}

CPropMgr::~CPropMgr()
{
    if (!m_bFixedPlatform && m_pSet)
        if (CProp* pPlatform = CurrentPlatformValue())
            pPlatform->UnRegister(PlatformCallback());
    if (m_pRoot)
        m_pRoot->Release();
    m_pRoot = nullptr;
    if (m_pSet)
        m_pSet->Release();
    m_pSet = nullptr;
}

std::uint32_t CPropMgr::Release()
{
    const std::uint32_t count = --m_refCount;
    if (count == 0)
        delete this;
    return count;
}

GUID CPropMgr::CurrentProjectPlatform()
{
    IProjectManager* pProject = IProjectManager::m_pInstance;
    return pProject ? pProject->CurrentPlatformGUID() : GUID{};
}

CProp* CPropMgr::CurrentPlatformValue()
{
    GlobalPropMgr* pGlobals = GlobalPropMgr::m_pInstance;
    if (!pGlobals)
        return nullptr;
    CProp& value = pGlobals->Base().NewProp(GlobalPropNames::CurrentPlatform, CProp::PropType::Node,
                                            CProp::PropState::Enable);
    return value.IsPlaceholder() ? nullptr : &value;
}

PropFuncPtrType CPropMgr::PlatformCallback()
{
    return PropFuncPtrType::Method<&CPropMgr::OnPlatformChange>(this);
}

void CPropMgr::PSet(IPropertySet* in_pSet)
{
    if (m_pSet)
    {
        if (!m_bFixedPlatform)
            if (CProp* pPlatform = CurrentPlatformValue())
                pPlatform->UnRegister(PlatformCallback());
        m_pRoot->_UnRegisterAll();
        m_pSet->Release();
        m_pSet = nullptr;
    }
    if (!in_pSet)
        return;
    m_pSet = in_pSet;
    m_pSet->AddRef();
    if (m_pRoot->State() != CProp::PropState::PSet)
        m_pRoot->State(CProp::PropState::PSet);
    if (!m_bFixedPlatform)
    {
        if (CProp* pPlatform = CurrentPlatformValue())
            pPlatform->Register(PlatformCallback(), false);
        m_platform = CurrentProjectPlatform();
    }
    m_pRoot->_ReRegisterAll();
}

void CPropMgr::OnPropChange(const IPropertySet::PropertyChangeInfo* in_pInfo)
{
    if (!in_pInfo)
        return;
    CProp& value = m_pRoot->Prop(in_pInfo->descriptor.name, CProp::PropType::Node, CProp::PropState::Enable);
    static const std::pair<std::int32_t, std::uint32_t> s_reasonBits[] = {
        {0x1, CProp::PropState::DirtyData},      {0x2, CProp::PropState::DirtyLink},
        {0x4, CProp::PropState::DirtyModifier},  {0x8, CProp::PropState::DirtyModifierProp},
        {0x10, 0x40000},  {0x20, 0x80000}, {0x40, 0x4000000}, {0x80, 0x2000000}, {0x100, 0x400000}, {0x200, 0x800000},
    };
    std::uint32_t bits = 0;
    for (const auto& entry : s_reasonBits)
        if (in_pInfo->reason & entry.first)
            bits |= entry.second;
    value.MarkChanged(bits);
}

void CPropMgr::OnPlatformChange(CProp& in_value)
{
    if (!in_value.IsName(GlobalPropNames::CurrentPlatform) || m_bFixedPlatform)
        return;
    m_pRoot->_UnRegisterAll();
    m_platform = CurrentProjectPlatform();
    m_pRoot->_ReRegisterAll();
}
