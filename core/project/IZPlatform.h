#pragma once
// A target platform of the project (type 66): the base platform it is built on and the index of
// its switch command.
#include <cstdint>

#include "core/objectmodel/IZObject.h"
#include "core/project/PlatformInfo.h"

class IZPlatform : public IZObject
{
public:
    // Empty without a base platform.
    virtual CStdStr<wchar_t> GetBasePlatformName() const = 0;
    virtual CStdStr<wchar_t> GetBasePlatformUIName() const = 0;
    // The all-zero id without a base platform.
    virtual const Platforms::BasePlatformID& GetBasePlatformID() const = 0;
    // Not owned; no undo, no notification.
    virtual void SetBasePlatformInfo(const Platforms::PlatformInfo* in_pInfo) = 0;
    // -1: no switch command.
    virtual std::int32_t GetShortcutIndex() const = 0;
    // Stores the index and registers the switch command (not for -1).
    virtual void SetShortcutIndex(std::int32_t in_index) = 0;
};
