#pragma once
#include <cstdint>

#include "base/strings/ROString.h"

// The program-wide properties (service 105), as their readers see them.
class IGlobalPropMgr
{
public:
    virtual ~IGlobalPropMgr() = default;
    // The property's value as a 32-bit integer; false when it has none.
    virtual bool GetInt32(const ROString& in_name, std::int32_t& out_value) const = 0;
    // Stores the value (the property becomes a 32-bit integer when it had no type); false when
    // the properties cannot be written.
    virtual bool SetInt32(const ROString&, std::int32_t) { return false; }

    // The program's global properties; null when none exist.
    static inline IGlobalPropMgr* m_pInstance = nullptr;
};

namespace GlobalProps
{
// Adds the delta to an integer property of the program's global properties (a nesting counter
// such as "LockUIUpdate"); nothing without them.
inline void AddToInt32(const ROString& in_name, std::int32_t in_delta)
{
    IGlobalPropMgr* pGlobals = IGlobalPropMgr::m_pInstance;
    if (!pGlobals)
        return;
    std::int32_t value = 0;
    pGlobals->GetInt32(in_name, value);
    pGlobals->SetInt32(in_name, value + in_delta);
}

// The value of an integer property; 0 when it has none.
inline std::int32_t GetInt32(const ROString& in_name)
{
    std::int32_t value = 0;
    if (IGlobalPropMgr* pGlobals = IGlobalPropMgr::m_pInstance)
        pGlobals->GetInt32(in_name, value);
    return value;
}
} // namespace GlobalProps
