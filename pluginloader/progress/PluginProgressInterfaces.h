#pragma once
// Progress as plug-ins know it: the old interface in UTF-16, the container
// interface in UTF-8. Both report into, or are driven by, the core's IProgress.
#include <cstdint>

#include "pluginloader/bridges/OldPluginPlatform.h"

namespace DV::Zorrin
{
class IProgress
{
public:
    // A null or empty name clears the operation name.
    virtual void SetCurrentOperationName(const char16_t* in_pszName) = 0;
    virtual void SetRange(std::uint32_t in_uLow, std::uint32_t in_uHigh) = 0;
    virtual void NotifyProgress(std::uint32_t in_uPosition) = 0;
    virtual bool IsCancelled() = 0;
    virtual void ErrorMessage(const CString& in_message, std::int32_t in_iSeverity) = 0;

protected:
    ~IProgress() = default;
};

namespace Plugin
{
class IProgress
{
public:
    virtual void SetCurrentOperationName(const char* in_szName) = 0;
    virtual void SetRange(std::uint32_t in_uLow, std::uint32_t in_uHigh) = 0;
    virtual void NotifyProgress(std::uint32_t in_uPosition) = 0;
    virtual bool IsCancelled() = 0;
    virtual void ErrorMessage(const char* in_szMessage, std::int32_t in_iSeverity) = 0;

protected:
    ~IProgress() = default;
};
} // namespace Plugin
} // namespace DV::Zorrin
