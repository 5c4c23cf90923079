#pragma once
// What the host expects of a source-control plug-in, and the entry points its library exports.
// Texts that the plug-in hands over (its name, file status texts) are allocated with new[] and
// freed by the receiver with delete[]; all libraries share one heap.
#include <cstdint>

#include "base/strings/DvGuid.h"
#include "core/services/sourcecontrol/SourceControlContainers.h"

namespace DV::Zorrin
{
class ISourceControlUtilities;

class ISourceControl
{
public:
    static constexpr std::uint32_t k_uNoCommand = 0xFFFFFFFF;

    struct PluginInfo
    {
        wchar_t* m_szName = nullptr;
        std::uint32_t m_uVersion = 1;
        bool m_bConfigurationDialogAvailable = false;
        std::uint32_t m_uUpdateCommand = k_uNoCommand;
        std::uint32_t m_uCommitCommand = k_uNoCommand;
        std::uint32_t m_uRenameCommand = k_uNoCommand;
        std::uint32_t m_uMoveCommand = k_uNoCommand;
        std::uint32_t m_uAddCommand = k_uNoCommand;
        std::uint32_t m_uDeleteCommand = k_uNoCommand;
        std::uint32_t m_uRevertCommand = k_uNoCommand;
        std::uint32_t m_uDiffCommand = k_uNoCommand;
        std::uint32_t m_uCheckOutCommand = k_uNoCommand;
        std::uint32_t m_uRenameNoUICommand = k_uNoCommand;
        std::uint32_t m_uMoveNoUICommand = k_uNoCommand;
        std::uint32_t m_uDeleteNoUICommand = k_uNoCommand;
        bool m_bStatusIconAvailable = false;
    };

    struct FilenameToStatusMapItem
    {
        wchar_t* m_szStatus = nullptr;
        wchar_t* m_szOwnerName = nullptr;
    };

    class IOperationResult
    {
    public:
        virtual std::int32_t GetOperationResult() = 0;
        virtual void Destroy() = 0;

    protected:
        ~IOperationResult() = default;
    };

    class IFileOperationResult : public IOperationResult
    {
    public:
        // The source and destination of the moved item at the index, each written into a buffer of
        // in_uSize characters.
        virtual void GetMovedFile(std::uint32_t in_uIndex, wchar_t* out_szFrom, wchar_t* out_szTo,
                                  std::uint32_t in_uSize) = 0;
        virtual void Reserved3() = 0;
        virtual std::uint32_t GetFileCount() = 0;

    protected:
        ~IFileOperationResult() = default;
    };

    using StringList = SourceControlContainers::IDvList<wchar_t*, const wchar_t*>;
    using StatusMap = SourceControlContainers::IDvMap<FilenameToStatusMapItem, const FilenameToStatusMapItem&>;

    virtual void Init(ISourceControlUtilities* in_pUtilities, bool in_bCommandLine) = 0;
    virtual void Term() = 0;
    virtual void Destroy() = 0;
    // Operations the user-interface libraries call.
    virtual void Reserved3() = 0;
    virtual void Reserved4() = 0;
    virtual void Reserved5() = 0;
    virtual void Reserved6() = 0;
    // 0 on success.
    virtual std::int32_t GetFileStatus(const StringList& in_files, StatusMap& out_status, std::uint32_t in_uTimeoutMs) = 0;
    virtual void Reserved8() = 0;
    virtual void Reserved9() = 0;
    // Null or a result the caller destroys.
    virtual IOperationResult* PerformOperation(std::uint32_t in_uCommand, const StringList& in_files,
                                               const StringList* in_pSecondFiles) = 0;
    // Before files are created or modified (operation code 1 create, 2 save, 3 media file):
    // out_bContinue, true on entry, is cleared when the caller must not go on. May throw.
    virtual void PreCreateOrModify(const StringList& in_files, std::uint32_t in_uOperation, bool& out_bContinue) = 0;
    // After the files were created or modified: out_bResult, true on entry, is cleared when the
    // status icons must be read again. May throw.
    virtual void PostCreateOrModify(const StringList& in_files, std::uint32_t in_uOperation, bool& out_bResult) = 0;

protected:
    ~ISourceControl() = default;
};
} // namespace DV::Zorrin

// The entry points of a source-control plug-in library.
using DvGuidList = DV::Zorrin::SourceControlContainers::IDvList<DV::ZorrinAuthoringAPI::DvGuid,
                                                                 const DV::ZorrinAuthoringAPI::DvGuid&>;
using DvSourceControlGetPluginIDListFn = void (*)(DvGuidList& io_ids);
using DvSourceControlGetPluginInfoFn = void (*)(const DV::ZorrinAuthoringAPI::DvGuid& in_id,
                                                DV::Zorrin::ISourceControl::PluginInfo& io_info);
using DvSourceControlCreatePluginFn = DV::Zorrin::ISourceControl* (*)(const DV::ZorrinAuthoringAPI::DvGuid& in_id);
