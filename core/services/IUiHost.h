#pragma once
// The user-interface host (service 110): the graphical host shows message boxes and runs work
// on the main thread's message loop; the console host writes messages instead.
#include <cstdint>
#include <functional>

#include "base/strings/StdStr.h"

class IUiHost
{
public:
    // Shows the message with the caption and Windows message-box style bits; returns the
    // button pressed (1 = OK). The extra value is the address of the key (a wide C text, 0 for
    // none) under which the answer of a question not to be asked again is kept.
    virtual int MessageBoxEx(const CStdStr<wchar_t>& in_text, const CStdStr<wchar_t>& in_caption,
                             std::uint32_t in_style, std::uintptr_t in_extra) = 0;
    // Runs the function with its argument on the main thread; with the wait flag the caller
    // blocks until it has run, without it the function runs on a later turn of the loop.
    // False when the host cannot do it (the function is then not run).
    virtual bool RunOnMainThread(void (*in_pFunction)(void*), void* in_pArgument, bool in_bWait) = 0;

protected:
    ~IUiHost() = default;
};

// What the library's lower layers ask of the host, answered neutrally without one.
namespace UiHostCalls
{
// The host's message box (no style bits); without a host the message goes to the standard
// error stream.
void ShowMessage(const CStdStr<wchar_t>& in_text, const CStdStr<wchar_t>& in_caption);
// The host's RunOnMainThread for a function object; false without a host or when the host
// refuses (the function is then not run).
bool RunOnMainThread(std::function<void()> in_fn, bool in_bWait);
} // namespace UiHostCalls
