#include "core/objects/media/ZMidiSource.h"

#include <bit>
#include <cmath>

#include "base/data/HashBytes.h"
#include "base/fs/Path.h"
#include "base/strings/AsciiCase.h"
#include "core/audiofiles/AudioFilesFinder.h"
#include "core/audiofiles/AudioFilesManager.h"
#include "core/audiofiles/MediaIdManager.h"
#include "core/objectmodel/MediaAnswers.h"
#include "core/objectmodel/MixinUndo.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objectmodel/ZObjNotify.h"
#include "core/objects/media/AudioSourcesHelpers.h"
#include "core/objects/media/MidiHelpers.h"
#include "core/repository/undo/AutoComplexUndo.h"
#include "core/repository/undo/SourceUndo.h"
#include "core/services/notifications/NotifyChannels.h"

namespace
{
const std::uint32_t& MidiSourceClassId()
{
    static const std::uint32_t s_classId = GetZObjectTypeInfo(ZObjectType_MidiFileSource)->ClassId();
    return s_classId;
}

void HashLittleEndian(za::HashBytes& io_hash, std::uint64_t in_value, int in_bytes)
{
    for (int i = 0; i < in_bytes; ++i)
    {
        const std::uint8_t byte = static_cast<std::uint8_t>(in_value >> (8 * i));
        std::int32_t written = 0;
        io_hash.WriteBytes(&byte, 1, written);
    }
}
} // namespace

ZMidiSource::ZMidiSource(std::uint32_t in_creationFlags) : Base(&MidiSourceClassId(), in_creationFlags) {}

// --- File information ---

const DvMidiInfo& ZMidiSource::Information() const
{
    if (!m_bInfoRead)
    {
        m_bInfoRead = true;
        m_info = DvMidiInfo();
        DvMidiFile file;
        if (OpenFile(file) && file.Validate() == DV_Success)
            file.GetMidiInfo(m_info);
    }
    return m_info;
}

void ZMidiSource::InvalidateFileInformation()
{
    m_bInfoRead = false;
    m_info.bValid = false;
}

bool ZMidiSource::OpenFile(DvMidiFile& io_file) const
{
    const CStdStr<wchar_t> path = GetOriginalFilePath();
    return !path.empty() && io_file.Open(za::Path(path)) == DV_Success;
}

double ZMidiSource::DurationOf(const DvMidiInfo& in_info, double in_tempo)
{
    const double tempo = in_tempo == 0.0 ? in_info.dTempo : in_tempo;
    if (!in_info.bValid || in_info.uDivision == 0 || tempo == 0.0)
        return 0.0;
    const double duration = static_cast<double>(in_info.uLength) / in_info.uDivision / tempo * 60000.0;
    return std::isfinite(duration) ? duration : 0.0;
}

double ZMidiSource::GetDurationAtTempo(double in_tempo) const
{
    return DurationOf(Information(), in_tempo);
}

double ZMidiSource::GetFileDuration() const
{
    return GetDurationAtTempo(MidiHelpers::GetHierarchyTempo(this));
}

bool ZMidiSource::GetDurationRange(double& out_min, double& out_max)
{
    out_min = out_max = GetFileDuration();
    return true;
}

double ZMidiSource::GetTempo() const
{
    if (!Information().bValid)
        return 0.0;
    const double hierarchy = MidiHelpers::GetHierarchyTempo(this);
    return hierarchy != 0.0 ? hierarchy : m_info.dTempo;
}

double ZMidiSource::GetFileTempo() const
{
    return Information().bValid ? m_info.dTempo : 0.0;
}

std::uint32_t ZMidiSource::HashMidiInfo(const DvMidiInfo& in_info)
{
    if (!in_info.bValid)
        return 0;
    za::HashBytes hash;
    HashLittleEndian(hash, std::bit_cast<std::uint64_t>(in_info.dTempo), 8);
    HashLittleEndian(hash, in_info.uEventCount, 4);
    HashLittleEndian(hash, in_info.uDivision, 4);
    HashLittleEndian(hash, in_info.uLength, 8);
    return hash.m_hash;
}

void ZMidiSource::GetConversionHash(const GUID&, std::uint32_t& io_hash) const
{
    io_hash = HashMidiInfo(Information());
}

// --- Paths and media ids ---

CStdStr<wchar_t> ZMidiSource::GetOriginalFilePath() const
{
    // A stored path that leaves the originals folder (a damaged or hostile project) names no file.
    if (m_path.empty() || !AudioSourcesHelpers::IsSafeSourceFilePath(m_path))
        return {};
    return AudioFilesFinder::GetOriginalPathFile(m_path, this->GetLanguageID());
}

CStdStr<wchar_t> ZMidiSource::GetOriginalRelativePath() const
{
    if (m_path.empty() || !AudioSourcesHelpers::IsSafeSourceFilePath(m_path))
        return {};
    return AudioFilesFinder::GetOriginalRelativePath(this->GetLanguageID()) + m_path;
}

CStdStr<wchar_t> ZMidiSource::GetConvertedFilePath(const GUID& in_platform, std::uint32_t in_fileType,
                                                   std::uint32_t in_pathType) const
{
    AudioFilesManager* pFiles = AudioFilesManager::m_pInstance;
    if (!pFiles)
        return {};
    return pFiles->GetConvertedFilePath(this, in_platform, static_cast<AudioFilesFinder::AudioFileType>(in_fileType),
                                        static_cast<IManagedFile::ConvertedFilePathType>(in_pathType));
}

bool ZMidiSource::SetMediaId(const GUID& in_platform, std::uint32_t in_mediaId)
{
    MediaIdManager* pIds = MediaIdManager::Get();
    return pIds && HasFileUsage() && pIds->SetMediaId(m_usage, in_platform, in_mediaId);
}

std::uint32_t ZMidiSource::GetMediaId(const GUID& in_platform) const
{
    return MediaIdManager::GetMediaId(m_usage, in_platform);
}

void ZMidiSource::RegisterFileUsage()
{
    if (MediaIdManager* pIds = MediaIdManager::Get())
        m_usage = pIds->AddAudioFileUsage(this->GetLanguageID(), this, m_path);
}

void ZMidiSource::ReleaseFileUsage(std::uint32_t in_languageId, const CStdStr<wchar_t>& in_path)
{
    m_usage = IManagedFile::CachedFileUsage();
    if (MediaIdManager* pIds = MediaIdManager::Get())
        pIds->RemoveAudioFileUsage(in_languageId, this, in_path);
}

void ZMidiSource::InvalidateMediaIds()
{
    MediaIdInvalidation::InvalidateObjectsMediaIDs({this});
}

// --- The source file ---

bool ZMidiSource::SetSourceFile(const CStdStr<wchar_t>& in_path, bool in_bRefreshMediaIds)
{
    if (this->GetStateFlags() & IPropertySet::State_Loading)
    {
        // Kept as the project has it, so that saving writes it back; GetOriginalFilePath refuses
        // it when it leaves the originals folder.
        if (in_path.empty())
            return false;
        m_path = in_path;
        if (!this->IsTemporary())
            RegisterFileUsage();
        return true;
    }
    // A path a user gives must stay in the originals.
    if (!in_path.empty() && !AudioSourcesHelpers::IsSafeSourceFilePath(in_path))
        return false;
    if (za::EqualsNoAsciiCase<wchar_t>(in_path, m_path))
        return true;

    const CSmartPtr<IZObject> hold(this);
    const CStdStr<wchar_t> previous = m_path;
    // An empty path names nothing to take a name from.
    const CStdStr<wchar_t> name = za::Path(in_path).GetStem();
    if (!name.empty() && name != this->GetName())
        this->SetName(name);

    bool bReleased = false;
    if (!this->IsTemporary() && !previous.empty())
    {
        ReleaseFileUsage(this->GetLanguageID(), previous);
        bReleased = true;
    }
    m_path = in_path;
    if (!this->IsTemporary() && !m_path.empty())
    {
        RegisterFileUsage();
        if (bReleased && in_bRefreshMediaIds)
            InvalidateMediaIds();
    }
    this->MarkModified();
    InvalidateFileInformation();
    if (bReleased && this->IsUndoEnabled())
        MixinUndo::Record(new MidiSourceFileUndo<IMidiSource>(this, previous, in_bRefreshMediaIds));
    ZObjNotify::FireObjectNotification(ZObjNotify::rosSourceFileChanged, this);
    return true;
}

bool ZMidiSource::ReattachSourceFile(std::uint32_t in_previousLanguageId, bool in_bRefreshMediaIds)
{
    if (this->IsTemporary() || m_path.empty())
        return true;
    const CSmartPtr<IZObject> hold(this);
    ReleaseFileUsage(in_previousLanguageId, m_path);
    RegisterFileUsage();
    // The file is now the one of the current language's folder.
    InvalidateFileInformation();
    if (in_bRefreshMediaIds)
        InvalidateMediaIds();
    ZObjNotify::FireObjectNotification(ZObjNotify::rosSourceFileChanged, this);
    this->MarkModified();
    return true;
}

// --- Object base ---

bool ZMidiSource::Delete()
{
    if (this->IsDeleted())
        return true;
    const CSmartPtr<IZObject> hold(this);
    AutoZObjectDeleteComplexUndo group(this);
    if (!this->IsTemporary() && !m_path.empty())
        ReleaseFileUsage(this->GetLanguageID(), m_path);
    ZObjNotify::FireObjectNotification(ZObjNotify::rosSourceFileRemoved, this);
    return Base::Delete();
}

bool ZMidiSource::CopyTo(IZObject* in_pTarget, bool in_bWithChildren)
{
    const bool bCopied = Base::CopyTo(in_pTarget, in_bWithChildren);
    auto* pTarget = dynamic_cast<ZMidiSource*>(in_pTarget);
    if (!pTarget || m_path.empty())
        return bCopied;
    pTarget->PushStateFlags(IPropertySet::State_UndoOff);
    pTarget->m_path = m_path;
    if (!pTarget->IsTemporary())
        pTarget->RegisterFileUsage();
    pTarget->InvalidateFileInformation();
    pTarget->PopStateFlags(IPropertySet::State_UndoOff);
    return bCopied;
}

void ZMidiSource::CopyPlatformSettings(const GUID& in_from, const GUID& in_to)
{
    const CSmartPtr<IZObject> hold(this);
    Base::CopyPlatformSettings(in_from, in_to);
    m_usage.CopyMediaId(in_from, in_to);
}

void ZMidiSource::ForwardToChildren(std::set<CStdStr<wchar_t>>& io_files)
{
    const CStdStr<wchar_t> relative = GetOriginalRelativePath();
    if (!relative.empty())
        io_files.insert(relative);
    Base::ForwardToChildren(io_files);
}
