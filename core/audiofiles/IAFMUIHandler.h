#pragma once
// How the audio files layer tells the user that a folder or file could not be deleted. The
// handler stores itself in the audio files service when it attaches.
#include "base/strings/StdStr.h"
#include "core/repository/services/UIHandlerService.h"

class IAFMUIHandler : public IUIHandler
{
public:
    ~IAFMUIHandler() override = default;
    virtual void OnFolderDeletionFailed(const CStdStr<wchar_t>& in_path) = 0;
    virtual void OnFileDeletionFailed(const CStdStr<wchar_t>& in_path) = 0;
};
