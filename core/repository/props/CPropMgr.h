#pragma once
// The owner of a tree of editing values: binds the tree to one property set and one platform.
// A manager built with the null platform follows the project's current platform through the
// global "CurrentPlatform" value and moves every binding when it changes.
#include <cstdint>

#include "core/objectmodel/IPropertySet.h"
#include "core/repository/props/CProp.h"

class CPropMgr
{
public:
    // Starts with one reference; with a set, binds the root to it at once.
    CPropMgr(IPropertySet* in_pSet, const GUID& in_platform);
    CPropMgr(const CPropMgr&) = delete;
    CPropMgr& operator=(const CPropMgr&) = delete;

    void AddRef() { ++m_refCount; }
    std::uint32_t Release();

    IPropertySet* PSet() const { return m_pSet; }
    // Rebinds every value of the tree to the new set (null unbinds).
    void PSet(IPropertySet* in_pSet);
    const GUID& CurPlat() const { return m_platform; }
    CProp& Base() { return *m_pRoot; }
    const CProp& Base() const { return *m_pRoot; }
    PropertyDescriptor PD(const CProp* in_pProp) const { return PropertyDescriptor(m_platform, in_pProp->Name()); }

    // The property-set sink of every bound value: marks the value of the name and fires it.
    void OnPropChange(const IPropertySet::PropertyChangeInfo* in_pInfo);
    // The callback on the global "CurrentPlatform" value.
    void OnPlatformChange(CProp& in_value);

    // The project's current platform; the null GUID without a project service.
    static GUID CurrentProjectPlatform();

protected:
    virtual ~CPropMgr();

private:
    PropFuncPtrType PlatformCallback();
    static CProp* CurrentPlatformValue();

    std::uint32_t m_refCount = 1;
    GUID m_platform;
    IPropertySet* m_pSet = nullptr;
    CProp* m_pRoot = nullptr;
    bool m_bFixedPlatform;
};
