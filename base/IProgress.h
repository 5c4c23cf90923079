#pragma once
#include <cstdint>

// The system's progress sink. Implemented outside the base library (progress
// dialogs, console progress) and passed by pointer; every caller accepts null.
// The slot order is part of the interface: do not reorder.
class IProgress
{
public:
    virtual void SetCurrentOperationName(const wchar_t* in_szName) = 0;
    virtual void ClearCurrentOperationName() = 0;
    virtual void SetRange(std::uint32_t in_uLow, std::uint32_t in_uHigh) = 0;
    virtual void NotifyProgress(std::uint32_t in_uPosition) = 0;
    virtual bool IsCancelled() = 0;
    virtual void ErrorMessage(const wchar_t* in_szMessage, int in_iSeverity) = 0;

protected:
    ~IProgress() = default;
};
