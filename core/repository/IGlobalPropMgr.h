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

    // The program's global properties; null when none exist.
    static inline IGlobalPropMgr* m_pInstance = nullptr;
};
