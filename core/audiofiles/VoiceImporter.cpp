#include "core/audiofiles/VoiceImporter.h"

#include <cwctype>
#include <vector>

#include "base/IProgress.h"
#include "base/fs/FileStream.h"
#include "base/fs/Path.h"
#include "base/strings/DisplayText.h"
#include "base/strings/TextEdit.h"
#include "base/strings/WideFormat.h"
#include "core/objectmodel/IManagedFile.h"
#include "core/objectmodel/IZObject.h"
#include "core/objects/containers/IZRndSeqContainer.h"
#include "core/objects/media/IAudioSource.h"
#include "core/objects/media/IZSound.h"
#include "core/project/IProjectManager.h"
#include "core/repository/IDataManager.h"
#include "core/repository/IGlobalPropMgr.h"
#include "core/repository/helpers/ObjectName.h"
#include "core/repository/helpers/ZObjectHierarchy.h"
#include "core/repository/undo/IUndoMgr.h"
#include "core/services/globals/GlobalNames.h"
#include "core/services/plugins/PluginInfo.h"
#include "core/services/plugins/PluginMgr.h"
#include "core/services/plugins/PluginProperty.h"

namespace
{
wchar_t LowerAscii(wchar_t in_unit)
{
    return in_unit >= L'A' && in_unit <= L'Z' ? static_cast<wchar_t>(in_unit + (L'a' - L'A')) : in_unit;
}

CStdStr<wchar_t> TrimmedText(CStdStr<wchar_t> in_text)
{
    in_text.TrimLeft();
    in_text.TrimRight();
    return in_text;
}

// The line without the white space around it, tabs excepted: an empty first or last cell keeps
// the columns in their places.
CStdStr<wchar_t> TrimmedLine(const CStdStr<wchar_t>& in_line)
{
    auto isBlank = [](wchar_t in_unit) { return in_unit != L'\t' && std::iswspace(static_cast<wint_t>(in_unit)); };
    std::size_t first = 0, end = in_line.size();
    while (first < end && isBlank(in_line[first]))
        ++first;
    while (end > first && isBlank(in_line[end - 1]))
        --end;
    return in_line.substr(first, end - first);
}

// Whether the path names a file below the language folder: relative, no drive, no "..".
bool StaysInLanguageFolder(const CStdStr<wchar_t>& in_path)
{
    if (in_path.find(L':') != CStdStr<wchar_t>::npos || !za::Path(in_path).IsRelative())
        return false;
    std::size_t start = 0;
    while (start <= in_path.size())
    {
        std::size_t end = in_path.find_first_of(L"\\/", start);
        if (end == CStdStr<wchar_t>::npos)
            end = in_path.size();
        if (in_path.compare(start, end - start, L"..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

// The text with its placeholder replaced by the characters that names may not hold.
CStdStr<wchar_t> WithCharacters(CStdStr<wchar_t> in_text)
{
    const std::size_t at = in_text.find(L"{0}");
    if (at != CStdStr<wchar_t>::npos)
        in_text.replace(at, 3, ObjectName::kForbiddenCharacters);
    return in_text;
}

// A new object of the type with a reference of the caller's; null when none can be made.
CSmartPtr<IZObject> CreateVoiceObject(ZObjectType in_type, const CStdStr<wchar_t>& in_name)
{
    CSmartPtr<IZObject> object;
    if (IDataManager* pRepository = IDataManager::Get())
        object.Attach(pRepository->CreateObject(in_type, 0, GUID{}, 0));
    if (object)
        object->SetName(in_name);
    return object;
}
} // namespace

std::size_t VoiceImporter::NoCaseHash::operator()(const CStdStr<wchar_t>& in_text) const
{
    std::size_t hash = 0;
    for (wchar_t unit : in_text)
        hash = hash * 33 + static_cast<std::uint16_t>(LowerAscii(unit));
    return hash;
}

bool VoiceImporter::NoCaseEqual::operator()(const CStdStr<wchar_t>& in_left, const CStdStr<wchar_t>& in_right) const
{
    if (in_left.size() != in_right.size())
        return false;
    for (std::size_t i = 0; i < in_left.size(); ++i)
    {
        if (LowerAscii(in_left[i]) != LowerAscii(in_right[i]))
            return false;
    }
    return true;
}

VoiceImporter::VoiceImporter(IProgress* in_pProgress) : m_knownFiles(8), m_pProgress(in_pProgress)
{
    m_knownFiles.max_load_factor(1.0f);
}

VoiceImporter::~VoiceImporter()
{
    m_knownFiles.clear();
}

void VoiceImporter::SetCustomPropSourceObjects(IZObject* in_pSoundTemplate, IZObject* in_pSourceTemplate)
{
    m_soundTemplate = in_pSoundTemplate;
    m_sourceTemplate = in_pSourceTemplate;
}

CStdStr<wchar_t> VoiceImporter::ProcessFilePath(const wchar_t* in_pszPath)
{
    if (!in_pszPath)
        return {};
    while (*in_pszPath == L'\\' || *in_pszPath == L'/')
        ++in_pszPath;
    // Stored paths are in Windows form.
    CStdStr<wchar_t> text(in_pszPath);
    for (wchar_t& unit : text)
        unit = unit == L'/' ? L'\\' : unit;
    za::Path path(text);
    path.ReplaceExtension(CStdStr<wchar_t>());
    return path.GetFullPath();
}

VoiceImporter::ImportationResult VoiceImporter::ImportFile(const ImportationDescriptor& in_descriptor)
{
    za::FileInputStream stream;
    if (!stream.Open(std::wstring(in_descriptor.m_filePath.c_str())))
        return CannotOpenFile;
    if (stream.IsEmpty())
        return EmptyFile;
    if (in_descriptor.m_columns.find(Column_Filename) == in_descriptor.m_columns.end())
        return FilenameColumnMissing;

    if (IDataManager* pRepository = IDataManager::Get())
    {
        pRepository->ForEachObjectOfType(ZObjectType_AudioFileSource, [this](IZObject* in_pSource) {
            if (in_pSource->IsDeleted() || (in_pSource->GetStateFlags() & IPropertySet::State_Loading))
                return;
            if (const auto* pFile = dynamic_cast<const IManagedFile*>(in_pSource))
                m_knownFiles.insert(pFile->GetStoredPath());
        });
    }

    GlobalProps::AddToInt32(GlobalPropNames::LockUIUpdate, 1);
    IUndoMgr* pUndo = IUndoMgr::m_instance;
    if (pUndo)
    {
        pUndo->SuspendRecording(false);
        pUndo->Clear();
    }
    ImportRows(stream, in_descriptor);
    stream.Close();
    if (pUndo)
        pUndo->SuspendRecording(true);
    GlobalProps::AddToInt32(GlobalPropNames::LockUIUpdate, -1);
    return Success;
}

void VoiceImporter::ImportRows(za::FileInputStream& io_stream, const ImportationDescriptor& in_descriptor)
{
    const std::int32_t headerLines = in_descriptor.m_headerLines > 0 ? in_descriptor.m_headerLines : 0;
    CStdStr<wchar_t> line;
    std::int32_t n = 0;
    while (n < headerLines && io_stream.ReadString(line, false))
        ++n;
    n = headerLines;
    while (io_stream.ReadString(line, headerLines == 0 && n == 0))
    {
        ++n;
        std::vector<CStdStr<wchar_t>> items;
        StringHelp::SplitString(TrimmedLine(line), L'\t', items);
        bool bAnyText = false;
        for (const CStdStr<wchar_t>& item : items)
            bAnyText = bAnyText || !item.empty();
        if (bAnyText)
        {
            Row row;
            for (const auto& [type, index] : in_descriptor.m_columns)
            {
                if (index >= items.size())
                    continue;
                const CStdStr<wchar_t> value = TrimmedText(items[index]);
                switch (type)
                {
                case Column_Filename: row.m_filePath = ProcessFilePath(value.c_str()); break;
                case Column_RandomContainerName: row.m_containerName = value; break;
                case Column_SoundVoiceNote: row.m_soundNote = value; break;
                case Column_AudioSourceNote: row.m_sourceNote = value; break;
                default: break;
                }
            }
            const RowError error = ValidateRow(row);
            if (error == RowError_None)
                ImportRow(row, in_descriptor.m_destination);
            else if (m_pProgress)
            {
                const CStdStr<wchar_t> text = RowErrorText(error);
                if (!text.empty())
                {
                    const std::wstring message =
                        za::FormatWide(L"Row {0:d} : {1}", n, std::wstring_view(text.c_str(), text.size()));
                    m_pProgress->ErrorMessage(message.c_str(), 1);
                }
            }
        }
        if (m_pProgress)
        {
            m_pProgress->NotifyProgress(static_cast<std::uint32_t>(n - headerLines));
            if (m_pProgress->IsCancelled())
                break;
        }
    }
}

VoiceImporter::RowError VoiceImporter::ValidateRow(const Row& in_row) const
{
    if (in_row.m_filePath.empty())
        return RowError_FilenameMissing;
    const CStdStr<wchar_t> fileName = za::Path(in_row.m_filePath).GetFileName();
    if (ObjectName::ValidateObjectName(ZObjectType_Sound, fileName, nullptr, nullptr, false) != ObjectName::Valid ||
        ObjectName::ValidateObjectName(ZObjectType_AudioFileSource, fileName, nullptr, nullptr, false) !=
            ObjectName::Valid)
        return RowError_FilenameCharacters;
    // Every original lands below the language's folder.
    if (!StaysInLanguageFolder(in_row.m_filePath))
        return RowError_FilenameOutsideFolder;
    if (m_knownFiles.count(in_row.m_filePath + L".wav"))
        return RowError_FilenameExists;
    if (!in_row.m_containerName.empty() &&
        ObjectName::ValidateObjectName(ZObjectType_RandomSequenceContainer, in_row.m_containerName, nullptr, nullptr,
                                       false) != ObjectName::Valid)
        return RowError_ContainerCharacters;
    return RowError_None;
}

CStdStr<wchar_t> VoiceImporter::RowErrorText(RowError in_error)
{
    switch (in_error)
    {
    case RowError_FilenameMissing: return StringHelp::Localize(L"The filename information is missing");
    case RowError_FilenameExists: return StringHelp::Localize(L"The filename already exists");
    case RowError_FilenameCharacters:
        return WithCharacters(StringHelp::Localize(L"The filename cannot contain any of the following characters: {0}"));
    case RowError_ContainerCharacters:
        return WithCharacters(
            StringHelp::Localize(L"The random container name cannot contain any of the following characters: {0}"));
    case RowError_FilenameOutsideFolder:
        return StringHelp::Localize(L"The filename must name a file inside the language folder");
    default: return {};
    }
}

void VoiceImporter::ImportRow(const Row& in_row, const GUID& in_destination)
{
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository)
        return;
    CSmartPtr<IZObject> destination;
    destination.Attach(pRepository->GetObject(in_destination));

    CSmartPtr<IZObject> parent = destination;
    if (!in_row.m_containerName.empty())
    {
        CSmartPtr<IZObject> found = ZObjectHelpers::FindChildByNameAndLanguage(destination.Get(), in_row.m_containerName, 0);
        if (!found)
        {
            CSmartPtr<IZObject> container = CreateVoiceObject(ZObjectType_RandomSequenceContainer, in_row.m_containerName);
            if (container)
            {
                if (destination)
                    destination->AddChild(container.Get());
                parent = container;
            }
        }
        else if (const auto* pContainer = dynamic_cast<const IZRndSeqContainer*>(found.Get());
                 pContainer && found->GetType() == ZObjectType_RandomSequenceContainer && pContainer->IsRandom())
            parent = found;
    }

    const CStdStr<wchar_t> fileName = za::Path(in_row.m_filePath).GetFileName();
    CSmartPtr<IZObject> sound = CreateVoiceObject(ZObjectType_Sound, fileName);
    if (!sound)
        return;
    if (!in_row.m_soundNote.empty())
        sound->SetNotes(in_row.m_soundNote);
    if (auto* pSound = dynamic_cast<IZSound*>(sound.Get()))
        pSound->SetIsVoice(true);

    CSmartPtr<IZObject> source = CreateVoiceObject(ZObjectType_AudioFileSource, fileName);
    const CStdStr<wchar_t> originalFile = in_row.m_filePath + L".wav";
    m_knownFiles.insert(originalFile);
    if (auto* pSource = dynamic_cast<IAudioSource*>(source.Get()))
    {
        if (!in_row.m_sourceNote.empty())
            source->SetNotes(in_row.m_sourceNote);
        IProjectManager* pProjects = IProjectManager::m_pInstance;
        IZProject* pProject = pProjects ? pProjects->GetProject() : nullptr;
        pSource->SetLanguageID(pProject ? pProject->GetDefaultLanguage() : 0);
        pSource->SetSourceFile(originalFile, true);
        sound->AddChild(source.Get());
        CopyCustomProperties(m_sourceTemplate.Get(), source.Get());
    }

    if (parent)
        parent->AddChild(sound.Get());
    CopyCustomProperties(m_soundTemplate.Get(), sound.Get());
}

void VoiceImporter::CopyCustomProperties(IZObject* in_pTemplate, IZObject* in_pTarget)
{
    if (!in_pTemplate || !in_pTarget || !PluginMgr::m_pInstance)
        return;
    const PluginInfo* pInfo = PluginMgr::m_pInstance->GetPluginInfo(in_pTemplate->GetClassId());
    if (!pInfo)
        return;
    for (const auto& [name, property] : pInfo->Properties())
    {
        if (property && (property->Flags() & PluginPropertyFlag_Custom))
            in_pTemplate->CopyValueTo(name, in_pTarget);
    }
}
