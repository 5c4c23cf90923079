#pragma once
// What the host offers a source-control plug-in: messages and prompts, its own preferences, the
// operation progress reporter and the root within which a file may be moved. The console variant
// answers every prompt as cancelled and prints it only at the verbose output level.
#include <cstdint>

#include "base/strings/StdStr.h"

namespace DV::Zorrin
{
class ISourceControlOperationProgress;
class ISourceControlDialogBase;

class ISourceControlUtilities
{
public:
    virtual ISourceControlOperationProgress* GetProgressDialog() = 0;
    virtual int MessageBoxW(void* in_hWnd, const wchar_t* in_szText, const wchar_t* in_szCaption,
                            std::uint32_t in_uType) = 0;
    virtual int PromptMessage(void* in_hWnd, const wchar_t* in_szText, const wchar_t* in_szCaption,
                              wchar_t* io_szAnswer, std::uint32_t in_uSize, bool in_bPassword) = 0;
    virtual bool ShowBrowseForFolderDialog(const wchar_t* in_szTitle, wchar_t* io_szFolder, std::uint32_t in_uSize,
                                           const wchar_t* in_szInitialFolder) = 0;
    virtual std::intptr_t CreateModalCustomDialog(ISourceControlDialogBase* in_pDialog) = 0;
    virtual void SetUserPreferenceDword(const wchar_t* in_szKey, std::uint32_t in_uValue) = 0;
    virtual void GetUserPreferenceDword(const wchar_t* in_szKey, std::uint32_t& io_uValue) = 0;
    virtual void SetUserPreferenceString(const wchar_t* in_szKey, const wchar_t* in_szValue) = 0;
    virtual void GetUserPreferenceString(const wchar_t* in_szKey, wchar_t* io_szValue, std::uint32_t in_uSize) = 0;
    virtual void GetMoveRootPath(const wchar_t* in_szPath, wchar_t* out_szRoot, std::uint32_t in_uSize) = 0;
    virtual void CreateFileStatusListControl(void* in_hWnd, std::uint32_t in_uControlId, const wchar_t** in_pFiles,
                                             std::uint32_t in_uCount) = 0;

protected:
    ~ISourceControlUtilities() = default;
};
} // namespace DV::Zorrin

class SourceControlUtilities : public DV::Zorrin::ISourceControlUtilities
{
public:
    virtual ~SourceControlUtilities() = default;

    DV::Zorrin::ISourceControlOperationProgress* GetProgressDialog() override { return m_pProgress; }
    void SetProgressDialog(DV::Zorrin::ISourceControlOperationProgress* in_pProgress) { m_pProgress = in_pProgress; }

    // Under "General\<PROJECT>\Source Control\" followed by the current plug-in's name; nothing
    // without a current plug-in or a preference service. Numbers are kept as decimal text.
    void SetUserPreferenceDword(const wchar_t* in_szKey, std::uint32_t in_uValue) override;
    void GetUserPreferenceDword(const wchar_t* in_szKey, std::uint32_t& io_uValue) override;
    void SetUserPreferenceString(const wchar_t* in_szKey, const wchar_t* in_szValue) override;
    // Copies at most size - 1 characters and a terminator; a size of 0 leaves the buffer alone.
    void GetUserPreferenceString(const wchar_t* in_szKey, wchar_t* io_szValue, std::uint32_t in_uSize) override;
    // The originals language folder of a file below the originals folder, the project's top-level
    // folder of a work unit, else empty; truncated to size - 1 characters, nothing for size 0.
    void GetMoveRootPath(const wchar_t* in_szPath, wchar_t* out_szRoot, std::uint32_t in_uSize) override;

    // The move root of a path given the project and originals folders, and the path's part
    // relative to its language folder (empty when it is not an original file).
    static CStdStr<wchar_t> ComputeMoveRoot(const CStdStr<wchar_t>& in_path, const CStdStr<wchar_t>& in_projectFolder,
                                            const CStdStr<wchar_t>& in_originalsFolder,
                                            const CStdStr<wchar_t>& in_relativeToLanguage);

protected:
    // The open project's folder and originals folder, and the part of the path relative to its
    // language folder; false while no project service exists.
    static bool GetProjectFolders(const CStdStr<wchar_t>& in_path, CStdStr<wchar_t>& out_projectFolder,
                                   CStdStr<wchar_t>& out_originalsFolder, CStdStr<wchar_t>& out_relativeToLanguage);

private:
    bool GetSection(CStdStr<wchar_t>& out_section) const;
    DV::Zorrin::ISourceControlOperationProgress* m_pProgress = nullptr;
};

class SourceControlUtilitiesConsole : public SourceControlUtilities
{
public:
    // Print "<caption>:<text> -Cancelled-" at the verbose level and answer cancel (2 or false).
    int MessageBoxW(void* in_hWnd, const wchar_t* in_szText, const wchar_t* in_szCaption,
                    std::uint32_t in_uType) override;
    int PromptMessage(void* in_hWnd, const wchar_t* in_szText, const wchar_t* in_szCaption, wchar_t* io_szAnswer,
                      std::uint32_t in_uSize, bool in_bPassword) override;
    bool ShowBrowseForFolderDialog(const wchar_t* in_szTitle, wchar_t* io_szFolder, std::uint32_t in_uSize,
                                   const wchar_t* in_szInitialFolder) override;
    std::intptr_t CreateModalCustomDialog(DV::Zorrin::ISourceControlDialogBase*) override { return 0; }
    void CreateFileStatusListControl(void*, std::uint32_t, const wchar_t**, std::uint32_t) override {}
};
