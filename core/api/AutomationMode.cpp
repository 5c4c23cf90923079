#include "core/api/AutomationMode.h"

#include <atomic>

namespace
{
std::atomic<bool> s_automationMode{false};
} // namespace

bool Dv_IsAutomationMode()
{
    return s_automationMode.load();
}

void Dv_SetAutomationMode(bool in_bOn)
{
    s_automationMode.store(in_bOn);
}
