#include "core/audiofiles/ExternalSourceHelpers.h"

#include <atomic>
#include <cwchar>
#include <string_view>

#include "base/data/XmlReader.h"
#include "base/data/XmlValidation.h"
#include "base/fs/Path.h"
#include "base/strings/DisplayText.h"
#include "base/strings/WideFormat.h"
#include "core/api/ZorrinConfig.h"
#include "core/objectmodel/IZObject.h"
#include "core/objects/media/ZExternalSourceFile.h"
#include "core/project/IProjectManager.h"
#include "core/project/SoundBankSettings.h"
#include "core/project/WorkUnitHelpers.h"
#include "core/repository/IDataManager.h"
#include "core/services/IServiceProvider.h"
#include "core/services/ISoundBankManager.h"
#include "core/services/ServiceIds.h"
#include "core/services/constants/PropNames.h"
#include "core/services/log/LogCentralMessageTables.h"

namespace ExternalSourceHelpers
{
namespace
{
// A counted text argument of a log entry; deletes itself with its last reference.
class LogStringParameter final : public ILogCentral::IParameter
{
public:
    explicit LogStringParameter(const CStdStr<wchar_t>& in_text) : m_text(in_text) {}
    void AddRef() override { m_count.fetch_add(1, std::memory_order_relaxed); }
    void Release() override
    {
        if (m_count.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete this;
    }
    CStdStr<wchar_t> GetString() const override { return m_text; }

private:
    ~LogStringParameter() override = default;
    CStdStr<wchar_t> m_text;
    std::atomic<std::uint32_t> m_count{0};
};

// Into the session (bank generation or conversion) that reads the list; dropped without one.
void LogListEntry(const LogCentralMessages::Definition& in_definition, const CStdStr<wchar_t>& in_text,
                  const GUID& in_guid, const CStdStr<wchar_t>& in_parameter)
{
    ILogCentral* pLog = ILogCentral::m_pInstance;
    if (!pLog)
        return;
    ILogCentral::Item* pItem = pLog->BeginItem(in_definition.m_id, in_definition.m_eSeverity, ILogCentral::FromSession);
    if (!pItem)
        return;
    pItem->message = in_text;
    pItem->platform = in_guid;
    pItem->parameters.emplace_back(new LogStringParameter(in_parameter));
    pLog->EndItem(pItem, ILogCentral::FromSession);
}

CStdStr<wchar_t> ListProjectFolder()
{
    IProjectManager* pProjects = IProjectManager::m_pInstance;
    return pProjects ? pProjects->GetProjectFolder() : CStdStr<wchar_t>();
}

SoundBankSettings* ListBankSettings()
{
    ISoundBankManager* pBanks = za::FindService<ISoundBankManager>(ServiceId::SoundBankManager);
    return pBanks ? &pBanks->GetSoundBankSettings() : nullptr;
}

// The path as the list means it: joined to the base folder when relative.
CStdStr<wchar_t> FromFolder(const CStdStr<wchar_t>& in_folder, const CStdStr<wchar_t>& in_path)
{
    if (!za::Path(in_path).IsRelative() || in_folder.empty())
        return in_path;
    return za::Path::Join({in_folder, in_path}).GetFullPath();
}

CStdStr<wchar_t> WithTrailingSeparator(const CStdStr<wchar_t>& in_folder)
{
    if (in_folder.empty() || in_folder.back() == L'\\' || in_folder.back() == L'/')
        return in_folder;
    return in_folder + L"\\";
}

// libxml2's node type of a comment, which says nothing about the entries.
constexpr int k_iCommentNode = 8;

const wchar_t k_szUnrecognized[] = L"Unrecognized external source list format, verify schema.";
} // namespace

SourceFileReader::SourceFileReader() : m_root(new IZExternalSourceFile::RefCountedString(CStdStr<wchar_t>())) {}

SourceFileReader::~SourceFileReader() = default;

SourceFileReader::SourceFileReader(const SourceFileReader& in_other)
    : m_platform(in_other.m_platform), m_root(in_other.m_root), m_listPath(in_other.m_listPath),
      m_schemaVersion(in_other.m_schemaVersion)
{
}

SourceFileReader& SourceFileReader::operator=(const SourceFileReader& in_other)
{
    if (this != &in_other)
    {
        m_platform = in_other.m_platform;
        m_pReader.reset();
        m_root = in_other.m_root;
        m_listPath = in_other.m_listPath;
        m_schemaVersion = in_other.m_schemaVersion;
    }
    return *this;
}

std::int32_t SourceFileReader::Open(const GUID& in_platform)
{
    const SoundBankSettings* pSettings = ListBankSettings();
    return Open(in_platform, pSettings ? pSettings->GetExternalSourcesInputPaths(in_platform) : CStdStr<wchar_t>());
}

std::int32_t SourceFileReader::Open(const GUID& in_platform, const CStdStr<wchar_t>& in_listPath)
{
    m_platform = in_platform;
    m_listPath = in_listPath;
    m_pReader.reset();
    if (m_listPath.empty() || !OpenExternalSourceFile())
    {
        m_pReader.reset();
        return Read_Failure;
    }
    CStdStr<wchar_t> root = m_pReader->GetAttribute(CStdStr<wchar_t>(L"Root"));
    root = FromFolder(ListProjectFolder(), root.empty() ? ListProjectFolder() : root);
    za::Path canonical(root);
    canonical.Canonicalize();
    SetRoot(WithTrailingSeparator(canonical.GetFullPath()));
    return Read_Success;
}

void SourceFileReader::SetRoot(const CStdStr<wchar_t>& in_text)
{
    m_root = new IZExternalSourceFile::RefCountedString(in_text);
}

bool SourceFileReader::OpenExternalSourceFile()
{
    const CStdStr<wchar_t> fullPath = FromFolder(ListProjectFolder(), m_listPath);
    const za::Path file(fullPath);
    if (!file.FileExists())
    {
        LogListEntry(LogCentralMessages::Bank_MissingExternalSourceList,
                     StringHelp::Localize(L"External sources list file not found."), GUID{}, fullPath);
        return false;
    }

    za::XmlValidationErrorInfo error;
    const CStdStr<wchar_t> schema =
        za::Path::Join({ZorrinConfig::GetDataDirectory(ZorrinConfig::Schemas), L"ExternalSources.xsd"}).GetFullPath();
    if (!za::ValidateXmlFile(fullPath, schema, error))
    {
        const std::wstring text =
            za::FormatWide(L"Failed to validate External Sources xml.  Error: {0}  Line: {1:d}  Position: {2:d}",
                           std::wstring(error.message), error.line, error.column);
        LogListEntry(LogCentralMessages::Bank_InvalidExternalSourceList, CStdStr<wchar_t>(text.c_str()), m_platform,
                     fullPath);
        return false;
    }

    try
    {
        m_pReader = std::make_unique<za::XmlReader>(file);
        if (m_pReader->Read() && m_pReader->MoveToContent() == za::XmlNode_Element &&
            m_pReader->GetLocalName() == L"ExternalSourcesList")
        {
            const CStdStr<wchar_t> version = m_pReader->GetAttribute(CStdStr<wchar_t>(L"SchemaVersion"));
            wchar_t* pEnd = nullptr;
            const unsigned long value = std::wcstoul(version.c_str(), &pEnd, 10);
            m_schemaVersion = pEnd && *pEnd == 0 && !version.empty() ? static_cast<std::uint32_t>(value) : 0;
            if (m_schemaVersion == 1)
                return true;
        }
    }
    catch (...)
    {
    }
    LogListEntry(LogCentralMessages::Bank_InvalidExternalSourceList, StringHelp::Localize(k_szUnrecognized),
                 m_platform, fullPath);
    return false;
}

bool SourceFileReader::AcceptEntry(const CStdStr<wchar_t>& in_path, const CStdStr<wchar_t>& in_destination) const
{
    const CStdStr<wchar_t>& root = m_root->GetText();
    za::Path file(FromFolder(root, in_path));
    file.Canonicalize();
    if (in_path.empty() || !WorkUnitHelpers::IsPathInsideFolder(root, file.GetFullPath()))
    {
        // Neither read from outside the root nor converted to a place that the list chose.
        LogListEntry(LogCentralMessages::Bank_InvalidExternalSourceList,
                     StringHelp::Localize(in_destination.empty()
                                              ? L"External Source outside Root folder should have a Destination attribute."
                                              : L"External Source outside Root folder is not converted."),
                     m_platform, in_path);
        return false;
    }
    const SoundBankSettings* pSettings = ListBankSettings();
    const CStdStr<wchar_t> outputFolder =
        pSettings ? pSettings->GetExternalSourcesOutputPaths(m_platform) : CStdStr<wchar_t>();
    CStdStr<wchar_t> converted;
    if (!ZExternalSourceFile::ConvertedPathFor(outputFolder, ListProjectFolder(), za::Path(in_path),
                                               za::Path(in_destination), converted))
    {
        LogListEntry(LogCentralMessages::Bank_InvalidExternalSourceList,
                     StringHelp::Localize(L"External Source would be converted outside the output folder; it is not "
                                          L"converted."),
                     m_platform, in_destination.empty() ? in_path : in_destination);
        return false;
    }
    return true;
}

std::int32_t SourceFileReader::ReadNext(CStdStr<wchar_t>& out_path, CStdStr<wchar_t>& out_destination,
                                        CStdStr<wchar_t>& out_conversion, std::int32_t& out_analysisTypes,
                                        bool& out_bIncludeEnvelope)
{
    if (!m_pReader)
        return Read_Failure;
    try
    {
        for (;;)
        {
            if (!m_pReader->Read())
                return Read_Failure;
            const int type = m_pReader->GetNodeType();
            if (type == za::XmlNode_Whitespace || type == za::XmlNode_SignificantWhitespace ||
                type == k_iCommentNode)
                continue;
            if (type == za::XmlNode_Element && m_pReader->GetLocalName() == L"Source")
            {
                out_path = m_pReader->GetAttribute(CStdStr<wchar_t>(L"Path"));
                out_destination = m_pReader->GetAttribute(CStdStr<wchar_t>(L"Destination"));
                out_conversion = m_pReader->GetAttribute(CStdStr<wchar_t>(L"Conversion"));
                const CStdStr<wchar_t> types = m_pReader->GetAttribute(CStdStr<wchar_t>(L"AnalysisTypes"));
                out_analysisTypes = types.empty() ? 0 : static_cast<std::int32_t>(std::wcstol(types.c_str(), nullptr, 10));
                const CStdStr<wchar_t> envelope = m_pReader->GetAttribute(CStdStr<wchar_t>(L"IncludeEnvelope"));
                out_bIncludeEnvelope = envelope == L"true" || envelope == L"1";
                if (!AcceptEntry(out_path, out_destination))
                    continue;
                return Read_Success;
            }
            if (type == za::XmlNode_EndElement && m_pReader->GetLocalName() == L"ExternalSourcesList")
                return Read_End;
            break;
        }
    }
    catch (...)
    {
    }
    LogListEntry(LogCentralMessages::Bank_InvalidExternalSourceList, StringHelp::Localize(k_szUnrecognized),
                 m_platform, m_listPath);
    return Read_Failure;
}

CSmartPtr<IZExternalSourceFile> CreateExternalSourceFile(const CStdStr<wchar_t>& in_path,
                                                         const CStdStr<wchar_t>& in_destination,
                                                         const CStdStr<wchar_t>& in_conversion,
                                                         std::int32_t in_analysisTypes, bool in_bIncludeEnvelope,
                                                         IZExternalSourceFile::RefCountedString* in_pRoot)
{
    CSmartPtr<IZExternalSourceFile> file;
    const CStdStr<wchar_t> fullPath = FromFolder(in_pRoot ? in_pRoot->GetText() : CStdStr<wchar_t>(), in_path);
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository || !za::Path(fullPath).FileExists())
        return file;
    IZObject* pObject = pRepository->CreateObjectNoUndo(ZObjectType_ExternalSourceFile, 0, GUID{});
    file = dynamic_cast<IZExternalSourceFile*>(pObject);
    if (pObject)
        pObject->Release();
    if (!file)
        return file;
    file->Init(za::Path(in_path), in_pRoot);
    file->SetOutputPath(za::Path(in_destination));

    CSmartPtr<IZObject> conversion;
    if (!in_conversion.empty())
        pRepository->FindObjectByName(conversion, in_conversion, ZObjectType_Conversion);
    file->SetConversion(conversion ? conversion->GetGuid() : GUID{}, in_conversion);

    file->SetValue(PropertyDescriptor(GUID{}, PropNames::OverrideConversion), za::Variant(true));
    file->SetValue(PropertyDescriptor(GUID{}, PropNames::AnalysisType), za::Variant(in_analysisTypes));
    file->SetValue(PropertyDescriptor(GUID{}, PropNames::HdrEnableEnvelope), za::Variant(in_bIncludeEnvelope));
    return file;
}

void CollectExternalSources(const GUID& in_platform, std::vector<SourceAndDuration>& out_sources)
{
    SourceFileReader reader;
    if (reader.Open(in_platform) != Read_Success)
        return;
    IDataManager* pRepository = IDataManager::Get();
    // The temporary objects stay out of the repository.
    if (pRepository)
        pRepository->IncrementCounter(0);
    CStdStr<wchar_t> path, destination, conversion;
    std::int32_t analysisTypes = 0;
    bool bIncludeEnvelope = false;
    while (reader.ReadNext(path, destination, conversion, analysisTypes, bIncludeEnvelope) == Read_Success)
    {
        CSmartPtr<IZExternalSourceFile> file =
            CreateExternalSourceFile(path, destination, conversion, analysisTypes, bIncludeEnvelope, reader.Root());
        if (file)
            out_sources.push_back({file.Detach(), -1});
        else
            LogListEntry(LogCentralMessages::Bank_MissingOriginalFile,
                         StringHelp::Localize(L"External source file is missing"), in_platform, path);
    }
    if (pRepository)
        pRepository->DecrementCounter(0);
}
} // namespace ExternalSourceHelpers
