#include "core/audiofiles/AFMUIHandler.h"

#include "base/strings/DisplayText.h"
#include "core/audiofiles/AudioFilesManager.h"
#include "core/services/IServiceProvider.h"
#include "core/services/IUiHost.h"
#include "core/services/ServiceIds.h"

namespace
{
constexpr std::uint32_t kAfmErrorIcon = 0x10;

void ShowDeletionError(const wchar_t* in_pszFormat, const CStdStr<wchar_t>& in_path)
{
    CStdStr<wchar_t> text;
    text.Format(in_pszFormat, in_path.c_str());
    const CStdStr<wchar_t> title = StringHelp::Localize(L"Audio Files Error");
    if (IUiHost* pHost = za::FindService<IUiHost>(ServiceId::UiHost))
        pHost->MessageBoxEx(text, title, kAfmErrorIcon, 0);
    else
        UiHostCalls::ShowMessage(text, title);
}
} // namespace

AFMUIHandler::~AFMUIHandler()
{
    if (AudioFilesManager* pManager = AudioFilesManager::m_pInstance; pManager && pManager->GetUIHandler() == this)
        pManager->SetUIHandler(nullptr);
}

void AFMUIHandler::Attach()
{
    if (AudioFilesManager* pManager = AudioFilesManager::m_pInstance)
        pManager->SetUIHandler(this);
}

void AFMUIHandler::OnFolderDeletionFailed(const CStdStr<wchar_t>& in_path)
{
    ShowDeletionError(L"Unable to delete the following folder:\n%s\nYou will have to remove it manually.", in_path);
}

void AFMUIHandler::OnFileDeletionFailed(const CStdStr<wchar_t>& in_path)
{
    ShowDeletionError(L"Unable to delete the following file:\n%s\nYou will have to remove it manually.", in_path);
}
