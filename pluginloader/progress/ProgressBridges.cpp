#include "pluginloader/progress/ProgressBridges.h"

#include <string>

#include "base/strings/Utf8.h"
#include "pluginloader/bridges/PluginTextHelpers.h"

namespace
{
// The standard conversion: a text that is not valid UTF-16 becomes empty.
std::string ToUtf8OrEmpty(const wchar_t* in_szText)
{
    std::string utf8;
    if (in_szText == nullptr)
        return utf8;
    if (!za::WideToUtf8Strict(std::wstring_view(in_szText), utf8))
        utf8.clear();
    return utf8;
}
} // namespace

void ProgressBridge::SetCurrentOperationName(const char16_t* in_pszName)
{
    if (m_pProgress == nullptr)
        return;
    if (in_pszName == nullptr || in_pszName[0] == 0)
        m_pProgress->ClearCurrentOperationName();
    else
        m_pProgress->SetCurrentOperationName(PluginTextHelpers::FromUtf16(in_pszName).c_str());
}

void ProgressBridge::SetRange(std::uint32_t in_uLow, std::uint32_t in_uHigh)
{
    if (m_pProgress != nullptr)
        m_pProgress->SetRange(in_uLow, in_uHigh);
}

void ProgressBridge::NotifyProgress(std::uint32_t in_uPosition)
{
    if (m_pProgress != nullptr)
        m_pProgress->NotifyProgress(in_uPosition);
}

bool ProgressBridge::IsCancelled()
{
    return m_pProgress != nullptr && m_pProgress->IsCancelled();
}

void ProgressBridge::ErrorMessage(const DV::CString& in_message, std::int32_t in_iSeverity)
{
    if (m_pProgress != nullptr)
        m_pProgress->ErrorMessage(PluginTextHelpers::FromUtf16(in_message.c_str(), in_message.size()).c_str(),
                                  in_iSeverity);
}

void ProgressNewBridge::SetCurrentOperationName(const char* in_szName)
{
    m_progress.SetCurrentOperationName(PluginTextHelpers::DecodeUtf8Standard(in_szName).c_str());
}

void ProgressNewBridge::SetRange(std::uint32_t in_uLow, std::uint32_t in_uHigh)
{
    m_progress.SetRange(in_uLow, in_uHigh);
}

void ProgressNewBridge::NotifyProgress(std::uint32_t in_uPosition)
{
    m_progress.NotifyProgress(in_uPosition);
}

bool ProgressNewBridge::IsCancelled()
{
    return m_progress.IsCancelled();
}

void ProgressNewBridge::ErrorMessage(const char* in_szMessage, std::int32_t in_iSeverity)
{
    m_progress.ErrorMessage(PluginTextHelpers::DecodeUtf8Standard(in_szMessage).c_str(), in_iSeverity);
}

void ProgressHostBridge::SetCurrentOperationName(const wchar_t* in_szName)
{
    const std::u16string name = PluginTextHelpers::ToUtf16(CStdStr<wchar_t>(in_szName ? in_szName : L""));
    m_progress.SetCurrentOperationName(name.c_str());
}

void ProgressHostBridge::ClearCurrentOperationName()
{
    m_progress.SetCurrentOperationName(nullptr);
}

void ProgressHostBridge::SetRange(std::uint32_t in_uLow, std::uint32_t in_uHigh)
{
    m_progress.SetRange(in_uLow, in_uHigh);
}

void ProgressHostBridge::NotifyProgress(std::uint32_t in_uPosition)
{
    m_progress.NotifyProgress(in_uPosition);
}

bool ProgressHostBridge::IsCancelled()
{
    return m_progress.IsCancelled();
}

void ProgressHostBridge::ErrorMessage(const wchar_t* in_szMessage, int in_iSeverity)
{
    const DV::CString message = PluginTextHelpers::ToUtf16(CStdStr<wchar_t>(in_szMessage ? in_szMessage : L""));
    m_progress.ErrorMessage(message, in_iSeverity);
}

void ProgressNewHostBridge::SetCurrentOperationName(const wchar_t* in_szName)
{
    m_pProgress->SetCurrentOperationName(ToUtf8OrEmpty(in_szName).c_str());
}

void ProgressNewHostBridge::ClearCurrentOperationName()
{
    m_pProgress->SetCurrentOperationName("");
}

void ProgressNewHostBridge::SetRange(std::uint32_t in_uLow, std::uint32_t in_uHigh)
{
    m_pProgress->SetRange(in_uLow, in_uHigh);
}

void ProgressNewHostBridge::NotifyProgress(std::uint32_t in_uPosition)
{
    m_pProgress->NotifyProgress(in_uPosition);
}

bool ProgressNewHostBridge::IsCancelled()
{
    return m_pProgress->IsCancelled();
}

void ProgressNewHostBridge::ErrorMessage(const wchar_t* in_szMessage, int in_iSeverity)
{
    m_pProgress->ErrorMessage(ToUtf8OrEmpty(in_szMessage).c_str(), in_iSeverity);
}
