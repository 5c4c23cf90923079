#include <cstdio>
#include <memory>
#include <string>

#include "base/strings/Utf8.h"
#include "core/services/IServiceProvider.h"
#include "core/services/IUiHost.h"
#include "core/services/ServiceIds.h"

namespace
{
IUiHost* Host()
{
    return za::FindService<IUiHost>(ServiceId::UiHost);
}

std::string ToUtf8(const CStdStr<wchar_t>& in_text)
{
    return za::WideToUtf8(in_text.c_str(), in_text.size());
}

void RunAndDelete(void* in_pArgument)
{
    std::unique_ptr<std::function<void()>> fn(static_cast<std::function<void()>*>(in_pArgument));
    (*fn)();
}
} // namespace

void UiHostCalls::ShowMessage(const CStdStr<wchar_t>& in_text, const CStdStr<wchar_t>& in_caption)
{
    if (IUiHost* pHost = Host())
    {
        pHost->MessageBoxEx(in_text, in_caption, 0, 0);
        return;
    }
    std::fprintf(stderr, "%s: %s\n", ToUtf8(in_caption).c_str(), ToUtf8(in_text).c_str());
}

bool UiHostCalls::RunOnMainThread(std::function<void()> in_fn, bool in_bWait)
{
    IUiHost* pHost = Host();
    if (!pHost)
        return false;
    auto* pFn = new std::function<void()>(std::move(in_fn));
    if (pHost->RunOnMainThread(&RunAndDelete, pFn, in_bWait))
        return true;
    delete pFn;
    return false;
}
