#pragma once
// Progress carried across the plug-in interfaces in both directions:
// ProgressBridge and ProgressNewBridge let a plug-in report into a core
// progress; ProgressHostBridge and ProgressNewHostBridge let core code report
// into a progress object a plug-in handed over. None owns what it forwards to.
#include "base/IProgress.h"
#include "pluginloader/progress/PluginProgressInterfaces.h"

// An old-interface plug-in reports into the core. With a null core progress
// every call does nothing and IsCancelled answers false.
class ProgressBridge : public DV::Zorrin::IProgress
{
public:
    explicit ProgressBridge(::IProgress* in_pProgress) : m_pProgress(in_pProgress) {}

    // A null or empty name clears the core's operation name.
    void SetCurrentOperationName(const char16_t* in_pszName) override;
    void SetRange(std::uint32_t in_uLow, std::uint32_t in_uHigh) override;
    void NotifyProgress(std::uint32_t in_uPosition) override;
    bool IsCancelled() override;
    void ErrorMessage(const DV::CString& in_message, std::int32_t in_iSeverity) override;

private:
    ::IProgress* m_pProgress;
};

// A container plug-in reports into the core.
class ProgressNewBridge : public DV::Zorrin::Plugin::IProgress
{
public:
    explicit ProgressNewBridge(::IProgress& in_progress) : m_progress(in_progress) {}

    // An empty (or null) name is set as an empty name, not cleared.
    void SetCurrentOperationName(const char* in_szName) override;
    void SetRange(std::uint32_t in_uLow, std::uint32_t in_uHigh) override;
    void NotifyProgress(std::uint32_t in_uPosition) override;
    bool IsCancelled() override;
    void ErrorMessage(const char* in_szMessage, std::int32_t in_iSeverity) override;

private:
    ::IProgress& m_progress;
};

// Core code reports into an old-interface plug-in's progress.
class ProgressHostBridge : public ::IProgress
{
public:
    explicit ProgressHostBridge(DV::Zorrin::IProgress& in_progress) : m_progress(in_progress) {}

    void SetCurrentOperationName(const wchar_t* in_szName) override;
    // The plug-in receives a null name.
    void ClearCurrentOperationName() override;
    void SetRange(std::uint32_t in_uLow, std::uint32_t in_uHigh) override;
    void NotifyProgress(std::uint32_t in_uPosition) override;
    bool IsCancelled() override;
    void ErrorMessage(const wchar_t* in_szMessage, int in_iSeverity) override;

private:
    DV::Zorrin::IProgress& m_progress;
};

// Core code reports into a container plug-in's progress. Texts go as UTF-8;
// a text with an unpaired surrogate goes as an empty text.
class ProgressNewHostBridge : public ::IProgress
{
public:
    explicit ProgressNewHostBridge(DV::Zorrin::Plugin::IProgress& in_progress) : m_pProgress(&in_progress) {}
    ProgressNewHostBridge(const ProgressNewHostBridge& in_other) = default;

    void SetCurrentOperationName(const wchar_t* in_szName) override;
    // The plug-in receives an empty name (not a null one).
    void ClearCurrentOperationName() override;
    void SetRange(std::uint32_t in_uLow, std::uint32_t in_uHigh) override;
    void NotifyProgress(std::uint32_t in_uPosition) override;
    bool IsCancelled() override;
    void ErrorMessage(const wchar_t* in_szMessage, int in_iSeverity) override;

private:
    DV::Zorrin::Plugin::IProgress* m_pProgress;
};
