#pragma once

// The console's break keys: once installed, SIGINT (Ctrl+C) and SIGTERM set a
// process-wide cancel flag instead of ending the program, so long work can
// stop cleanly. The flag is never reset.
namespace ConsoleBreak
{
// Installs the handler (console mode only; later calls do nothing). False
// when the system refused it; the default action then stays in force.
bool Install();
// Whether a break was received since the handler was installed.
bool IsCancelled();
} // namespace ConsoleBreak
