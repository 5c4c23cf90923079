#include "core/services/DVMessageBox.h"

#include "core/api/ZorrinConfig.h"
#include "core/services/IServiceProvider.h"
#include "core/services/IUiHost.h"
#include "core/services/ServiceIds.h"

int DVMessageBox(const wchar_t* in_pszText, std::uint32_t in_type, const wchar_t* in_pszKey)
{
    return DVMessageBox(in_pszText, ZorrinConfig::GetAppName().c_str(), in_type, in_pszKey);
}

int DVMessageBox(const wchar_t* in_pszText, const wchar_t* in_pszCaption, std::uint32_t in_type,
                 const wchar_t* in_pszKey)
{
    IUiHost* pHost = za::FindService<IUiHost>(ServiceId::UiHost);
    if (!pHost)
        return 0;
    return pHost->MessageBoxEx(in_pszText, in_pszCaption, in_type, reinterpret_cast<std::uintptr_t>(in_pszKey));
}
