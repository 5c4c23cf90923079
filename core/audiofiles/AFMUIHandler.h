#pragma once
// Reports the audio files service's deletion failures to the user through the user-interface
// host: an error message box, or printed text in the console program. Created by the UI handler
// service; attaching installs it in the audio files service and its folder finder.
#include "core/audiofiles/IAFMUIHandler.h"

class AFMUIHandler final : public IAFMUIHandler
{
public:
    // Withdraws itself from the audio files service when it is still installed there.
    ~AFMUIHandler() override;
    // Nothing without an audio files service.
    void Attach() override;
    void OnFolderDeletionFailed(const CStdStr<wchar_t>& in_path) override;
    void OnFileDeletionFailed(const CStdStr<wchar_t>& in_path) override;
};
