// A source-control plug-in for tests: it offers two plug-ins, answers every file as
// "checked-in" by "alice", and reports renames and deletes of as many items as it was given.
// It counts the checks before and after files are modified (TestSourceControlModifyCalls) and
// refuses a modification when a file's name holds "refuse".
#include <cstring>
#include <cwchar>

#include "core/services/sourcecontrol/ISourceControl.h"

using DV::Zorrin::ISourceControl;
using Guid = DV::ZorrinAuthoringAPI::DvGuid;

namespace
{
const Guid k_default{0xC403A906, 0x0C19, 0x4ED5, {0x80, 0x8E, 0x74, 0x87, 0x07, 0x06, 0x53, 0x01}};
const Guid k_other{0x11111111, 0x2222, 0x3333, {4, 4, 4, 4, 4, 4, 4, 4}};

int s_preModifyCalls = 0;
int s_postModifyCalls = 0;

wchar_t* Copy(const wchar_t* in_szText)
{
    const std::size_t length = std::wcslen(in_szText);
    wchar_t* szCopy = new wchar_t[length + 1];
    std::wmemcpy(szCopy, in_szText, length + 1);
    return szCopy;
}

class FileResult : public ISourceControl::IFileOperationResult
{
public:
    explicit FileResult(std::uint32_t in_count) : m_count(in_count) {}
    std::int32_t GetOperationResult() override { return 0; }
    void Destroy() override { delete this; }
    void GetMovedFile(std::uint32_t, wchar_t* out_szFrom, wchar_t* out_szTo, std::uint32_t) override
    {
        out_szFrom[0] = 0;
        out_szTo[0] = 0;
    }
    void Reserved3() override {}
    std::uint32_t GetFileCount() override { return m_count; }

private:
    virtual ~FileResult() = default;
    std::uint32_t m_count;
};

class TestPlugin : public ISourceControl
{
public:
    void Init(DV::Zorrin::ISourceControlUtilities*, bool) override {}
    void Term() override {}
    void Destroy() override { delete this; }
    void Reserved3() override {}
    void Reserved4() override {}
    void Reserved5() override {}
    void Reserved6() override {}
    std::int32_t GetFileStatus(const StringList& in_files, StatusMap& out_status, std::uint32_t) override
    {
        for (auto pos = in_files.GetHeadPosition(); pos;)
        {
            const wchar_t* szPath = in_files.GetNext(pos);
            out_status.SetAt(szPath, FilenameToStatusMapItem{Copy(L"checked-in"), Copy(L"alice")});
        }
        return 0;
    }
    void Reserved8() override {}
    void Reserved9() override {}
    IOperationResult* PerformOperation(std::uint32_t in_uCommand, const StringList& in_files, const StringList*) override
    {
        return in_uCommand == 3 || in_uCommand == 6 ? new FileResult(in_files.GetCount()) : nullptr;
    }
    void PreCreateOrModify(const StringList& in_files, std::uint32_t, bool& out_bContinue) override
    {
        ++s_preModifyCalls;
        for (auto pos = in_files.GetHeadPosition(); pos;)
            if (std::wcsstr(in_files.GetNext(pos), L"refuse"))
                out_bContinue = false;
    }
    void PostCreateOrModify(const StringList&, std::uint32_t, bool&) override { ++s_postModifyCalls; }

private:
    virtual ~TestPlugin() = default;
};
} // namespace

extern "C" __attribute__((visibility("default"))) void DvSourceControlGetPluginIDList(DvGuidList& io_ids)
{
    io_ids.AddTail(k_default);
    io_ids.AddTail(k_other);
}

extern "C" __attribute__((visibility("default"))) void DvSourceControlGetPluginInfo(const Guid& in_id,
                                                                                   ISourceControl::PluginInfo& io_info)
{
    io_info.m_szName = Copy(in_id == k_default ? L"Local Files" : L"Other");
    io_info.m_uUpdateCommand = 1;
    io_info.m_uCommitCommand = 2;
    io_info.m_uRenameCommand = 3;
    io_info.m_uDeleteCommand = 6;
}

extern "C" __attribute__((visibility("default"))) ISourceControl* DvSourceControlCreatePlugin(const Guid& in_id)
{
    return in_id == k_default || in_id == k_other ? new TestPlugin : nullptr;
}

// The checks made before (out_pPre) and after (out_pPost) modifications since the library loaded.
extern "C" __attribute__((visibility("default"))) void TestSourceControlModifyCalls(int* out_pPre, int* out_pPost)
{
    *out_pPre = s_preModifyCalls;
    *out_pPost = s_postModifyCalls;
}
