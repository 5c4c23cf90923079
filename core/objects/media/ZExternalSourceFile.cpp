#include "core/objects/media/ZExternalSourceFile.h"

#include <string_view>

#include "base/fs/FileNameConstants.h"
#include "base/strings/WideFormat.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/project/IProjectManager.h"
#include "core/project/SoundBankSettings.h"
#include "core/project/WorkUnitHelpers.h"
#include "core/services/IServiceProvider.h"
#include "core/services/ISoundBankManager.h"
#include "core/services/ServiceIds.h"
#include "core/services/log/LogCentralMessages.h"

namespace
{
const std::uint32_t& ExternalSourceFileClassId()
{
    static const std::uint32_t s_classId = GetZObjectTypeInfo(ZObjectType_ExternalSourceFile)->ClassId();
    return s_classId;
}

const LogCentralMessages::Definition s_externalSourceOutsideOutput(
    ROString("ExternalSourceOutsideOutputFolder"), ILogCentral::Error,
    L"External source '{0}' (destination '{1}') would be converted outside the external sources output folder; it "
    L"was not converted.",
    ILogCentral::NoChannel, false);

// Whether a path of the list may be placed below a folder: relative, without drive or leading
// separator, and no ".." part.
bool ExternalSourceStaysBelow(const za::Path& in_path)
{
    const CStdStr<wchar_t> text = in_path.GetFullPath();
    if (text.empty() || !in_path.IsRelative() || !in_path.GetDrive().empty() || text.front() == L'\\' ||
        text.front() == L'/' || text.find(L':') != CStdStr<wchar_t>::npos)
        return false;
    std::wstring_view rest(text.c_str(), text.size());
    while (!rest.empty())
    {
        const std::size_t end = rest.find_first_of(L"\\/");
        if (rest.substr(0, end) == L"..")
            return false;
        rest = end == std::wstring_view::npos ? std::wstring_view() : rest.substr(end + 1);
    }
    return true;
}

void LogExternalSourceRefused(const za::Path& in_input, const za::Path& in_output, const GUID& in_platform)
{
    ILogCentral* pLog = ILogCentral::m_pInstance;
    if (!pLog)
        return;
    const LogCentralMessages::Definition& definition = s_externalSourceOutsideOutput;
    // Into the conversion or generation session that asked for the path.
    ILogCentral::Item* pItem = pLog->BeginItem(definition.m_id, definition.m_eSeverity, ILogCentral::FromSession);
    if (!pItem)
        return;
    const CStdStr<wchar_t> input = in_input.GetFullPath(), output = in_output.GetFullPath();
    const std::wstring_view inputText(input.c_str(), input.size()), outputText(output.c_str(), output.size());
    std::wstring text;
    za::VFormatWide(fmt::basic_string_view<wchar_t>(definition.m_text.c_str(), definition.m_text.size()),
                    za::MakeWideFormatArgs(inputText, outputText), text);
    pItem->message = CStdStr<wchar_t>(text.c_str());
    pItem->platform = in_platform;
    pLog->EndItem(pItem, ILogCentral::FromSession);
}
} // namespace

ZExternalSourceFile::ZExternalSourceFile(std::uint32_t in_creationFlags)
    : Base(&ExternalSourceFileClassId(), in_creationFlags)
{
}

void ZExternalSourceFile::Init(const za::Path& in_inputPath, RefCountedString* in_pRoot)
{
    m_inputPath = in_inputPath;
    m_root = in_pRoot;
    const CStdStr<wchar_t> input = m_inputPath.GetFullPath();
    this->PushStateFlags(IPropertySet::State_NotificationsOff);
    this->SetName(CStdStr<wchar_t>(
        za::FormatWide(L"{0} (External Source)", std::wstring_view(input.c_str(), input.size())).c_str()));
    this->PopStateFlags(IPropertySet::State_NotificationsOff);
}

CStdStr<wchar_t> ZExternalSourceFile::GetOriginalFilePath() const
{
    if (m_inputPath.IsRelative() && m_root)
        return za::Path::Join({m_root->GetText(), m_inputPath.GetFullPath()}).GetFullPath();
    return m_inputPath.GetFullPath();
}

const IManagedFile::CachedFileUsage& ZExternalSourceFile::GetFileUsage() const
{
    static const IManagedFile::CachedFileUsage s_none;
    return s_none;
}

bool ZExternalSourceFile::ConvertedPathFor(const CStdStr<wchar_t>& in_outputFolder,
                                           const CStdStr<wchar_t>& in_projectFolder, const za::Path& in_inputPath,
                                           const za::Path& in_outputPath, CStdStr<wchar_t>& out_path)
{
    out_path.clear();
    CStdStr<wchar_t> folder = in_outputFolder;
    if (za::Path(folder).IsRelative())
        folder = za::Path::Join({in_projectFolder, folder}).GetFullPath();

    CStdStr<wchar_t> part;
    if (!in_outputPath.IsEmpty())
    {
        if (!ExternalSourceStaysBelow(in_outputPath))
            return false;
        part = in_outputPath.GetFullPath();
    }
    else if (in_inputPath.IsRelative())
    {
        if (!ExternalSourceStaysBelow(in_inputPath))
            return false;
        part = in_inputPath.GetFullPath();
    }
    else
    {
        // Only the name of an absolute input is used.
        part = in_inputPath.GetFileName();
        if (part.empty() || !ExternalSourceStaysBelow(za::Path(part)))
            return false;
    }
    za::Path converted = za::Path::Join({folder, part});
    converted.ReplaceExtension(DVFileExtensions::k_csConvertedFile);
    converted.Canonicalize();
    if (!WorkUnitHelpers::IsPathInsideFolder(folder, converted.GetFullPath()))
        return false;
    out_path = converted.GetFullPath();
    return true;
}

CStdStr<wchar_t> ZExternalSourceFile::GetConvertedFilePath(const GUID& in_platform, std::uint32_t,
                                                           std::uint32_t) const
{
    IProjectManager* pProjects = IProjectManager::m_pInstance;
    const CStdStr<wchar_t> projectFolder = pProjects ? pProjects->GetProjectFolder() : CStdStr<wchar_t>();
    if (projectFolder.empty())
        return {};
    CStdStr<wchar_t> outputFolder;
    if (ISoundBankManager* pBanks = za::FindService<ISoundBankManager>(ServiceId::SoundBankManager))
        outputFolder = pBanks->GetSoundBankSettings().GetExternalSourcesOutputPaths(in_platform);
    CStdStr<wchar_t> path;
    if (!ConvertedPathFor(outputFolder, projectFolder, m_inputPath, m_outputPath, path) && !m_bRefusalLogged)
    {
        m_bRefusalLogged = true;
        LogExternalSourceRefused(m_inputPath, m_outputPath, in_platform);
    }
    return path;
}
