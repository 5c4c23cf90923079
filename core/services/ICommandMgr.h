#pragma once
// The command registry of the graphical user interface (service 140); absent in the console
// program, so callers skip it when the registry does not serve it.
#include <cstdint>

#include "base/strings/ROString.h"
#include "base/strings/StdStr.h"

class ICommandMgr
{
public:
    using Execute = void (*)(std::uintptr_t in_data);

    // False, registering nothing, when a command already has the id.
    virtual bool RegisterCommand(const CStdStr<wchar_t>& in_defaultShortcut, const ROString& in_id,
                                 const CStdStr<wchar_t>& in_displayName, Execute in_pExecute, std::uintptr_t in_data,
                                 std::uint32_t in_flags, std::uint32_t in_extra) = 0;
    // Nothing when no command has the id.
    virtual void UnregisterCommand(const ROString& in_id) = 0;

protected:
    ~ICommandMgr() = default;
};
