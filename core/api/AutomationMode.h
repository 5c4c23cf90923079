#pragma once
// Whether the program runs in automation mode (started with -AutomationMode): remote clients
// drive it, and its title says so.

// False until a program turns it on.
bool Dv_IsAutomationMode();
void Dv_SetAutomationMode(bool in_bOn);
