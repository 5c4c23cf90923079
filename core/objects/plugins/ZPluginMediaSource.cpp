#include "core/objects/plugins/ZPluginMediaSource.h"

#include "core/audiofiles/AudioFilesFinder.h"
#include "core/audiofiles/AudioFilesManager.h"
#include "core/audiofiles/MediaIdManager.h"
#include "core/objectmodel/MediaAnswers.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objectmodel/ZObjNotify.h"
#include "core/objects/plugins/IPlugin.h"
#include "core/objects/plugins/PluginMediaFolders.h"
#include "core/project/WorkUnitHelpers.h"
#include "core/repository/undo/AutoComplexUndo.h"
#include "core/services/notifications/NotifyChannels.h"
#include "pluginloader/bridges/IPluginBridge.h"
#include "pluginloader/bridges/IPluginMediaConverterBridge.h"

namespace
{
const std::uint32_t& MediaSourceTypeClassId()
{
    static const std::uint32_t s_classId = GetZObjectTypeInfo(ZObjectType_PluginMediaSource)->ClassId();
    return s_classId;
}

const ROString& MediaSourceDataFileName()
{
    static const ROString s_name("DataFileName");
    return s_name;
}

IPluginBridge* MediaSourceParentBridge(const IZObject& in_source)
{
    IZObject* pParent = in_source.GetParent();
    const IPlugin* pPlugin = pParent ? pParent->GetPlugin() : nullptr;
    return pPlugin ? pPlugin->GetPluginBridge() : nullptr;
}
} // namespace

ZPluginMediaSource::ZPluginMediaSource(std::uint32_t in_creationFlags)
    : Base(&MediaSourceTypeClassId(), in_creationFlags)
{
}

CStdStr<wchar_t> ZPluginMediaSource::GetFileName() const
{
    za::Variant value;
    if (!GetValue(PropertyDescriptor(GUID{}, MediaSourceDataFileName()), value) || value.m_vt != za::VT_BSTR)
        return {};
    return CStdStr<wchar_t>(value.Text());
}

// ---- paths ----

CStdStr<wchar_t> ZPluginMediaSource::GetOriginalRelativeFilePath() const
{
    const CStdStr<wchar_t> name = GetFileName();
    const CStdStr<wchar_t> folder = PluginMediaFolders::GetRelativeFolder(m_parentPluginId);
    if (name.empty() || folder.empty() || !PluginMediaFolders::IsSafeFileName(name))
        return {};
    return folder + name;
}

CStdStr<wchar_t> ZPluginMediaSource::GetOriginalFilePath() const
{
    const CStdStr<wchar_t> relative = GetOriginalRelativeFilePath();
    if (relative.empty())
        return {};
    const CStdStr<wchar_t> folder = AudioFilesFinder::GetOriginalPath(m_parentPluginId);
    const CStdStr<wchar_t> path = folder + GetFileName();
    return WorkUnitHelpers::IsPathInsideFolder(folder, path) ? path : CStdStr<wchar_t>();
}

CStdStr<wchar_t> ZPluginMediaSource::GetConvertedFilePath(const GUID& in_platform, std::uint32_t in_fileType,
                                                          std::uint32_t in_pathType) const
{
    AudioFilesManager* pFiles = AudioFilesManager::m_pInstance;
    if (!pFiles || GetOriginalRelativeFilePath().empty())
        return {};
    const CStdStr<wchar_t> path =
        pFiles->GetConvertedFilePath(this, in_platform, static_cast<AudioFilesFinder::AudioFileType>(in_fileType),
                                     static_cast<IManagedFile::ConvertedFilePathType>(in_pathType));
    if (in_pathType != IManagedFile::ConvertedFilePath_Full || path.empty())
        return path;
    const CStdStr<wchar_t> folder = AudioFilesFinder::GetPath(m_parentPluginId, in_platform, false);
    return WorkUnitHelpers::IsPathInsideFolder(folder, path) ? path : CStdStr<wchar_t>();
}

void ZPluginMediaSource::GetConversionHash(const GUID& in_platform, std::uint32_t& io_hash) const
{
    io_hash = 0;
    IZObject* pParent = GetParent();
    IPlugin* pPlugin = pParent ? pParent->GetPlugin() : nullptr;
    if (IPluginMediaConverterBridge* pConverter = pPlugin ? pPlugin->GetMediaConverter() : nullptr)
        io_hash = pConverter->GetConversionSettingsId(in_platform, 0);
}

// ---- registration ----

void ZPluginMediaSource::RegisterFileUsage()
{
    if (MediaIdManager* pIds = MediaIdManager::Get())
        m_usage = pIds->AddAudioFileUsage(m_parentPluginId, this, GetFileName());
}

void ZPluginMediaSource::UnregisterFileUsage(const CStdStr<wchar_t>& in_fileName)
{
    m_usage = CachedFileUsage();
    if (MediaIdManager* pIds = MediaIdManager::Get())
        pIds->RemoveAudioFileUsage(m_parentPluginId, this, in_fileName);
}

bool ZPluginMediaSource::SetMediaId(const GUID& in_platform, std::uint32_t in_mediaId)
{
    if ((GetStateFlags() & IPropertySet::State_Loading) && !HasFileUsage() && !IsTemporary())
        RegisterFileUsage();
    MediaIdManager* pIds = MediaIdManager::Get();
    return pIds && HasFileUsage() && pIds->SetMediaId(m_usage, in_platform, in_mediaId);
}

std::uint32_t ZPluginMediaSource::GetMediaId(const GUID& in_platform) const
{
    return HasFileUsage() ? MediaIdManager::GetMediaId(m_usage, in_platform) : 0;
}

// ---- the file name ----

bool ZPluginMediaSource::SetValue(const PropertyDescriptor& in_key, const za::Variant& in_value)
{
    if (in_key.name == MediaSourceDataFileName())
        return SetDataFileName(in_key, in_value);
    return Base::SetValue(in_key, in_value);
}

bool ZPluginMediaSource::SetDataFileName(const PropertyDescriptor& in_key, const za::Variant& in_value)
{
    const CSmartPtr<IZObject> hold(this);
    const bool bLoading = (GetStateFlags() & IPropertySet::State_Loading) != 0;
    const CStdStr<wchar_t> previous = GetFileName();
    const CStdStr<wchar_t> name = in_value.m_vt == za::VT_BSTR ? CStdStr<wchar_t>(in_value.Text()) : CStdStr<wchar_t>();
    const bool bChanged = !(name == previous);
    // A name from outside that would lead out of the plug-in's folder is refused; a project read
    // keeps what it has (the paths built from it stay empty).
    if (bChanged && !bLoading && !name.empty() && !PluginMediaFolders::IsSafeFileName(name))
        return false;
    // The stored name first: the media record never follows a name that was not stored.
    const bool bSet = Base::SetValue(in_key, in_value);
    if (bChanged && !(bSet && GetFileName() == name))
        return false;

    bool bRegistrationChanged = false;
    if (!IsTemporary() && bChanged && HasFileUsage())
    {
        UnregisterFileUsage(previous);
        bRegistrationChanged = true;
    }
    if (!IsTemporary() && (bChanged || !HasFileUsage()))
    {
        RegisterFileUsage();
        bRegistrationChanged = true;
    }
    if (bLoading)
        return bChanged;
    if (bRegistrationChanged)
        MediaIdInvalidation::InvalidateObjectsMediaIDs({this});
    if (bChanged)
    {
        ZObjNotify::FireObjectNotification(ZObjNotify::rosSourceFileChanged, this);
        if (IPluginBridge* pBridge = MediaSourceParentBridge(*this))
            pBridge->OnMediaListChanged();
    }
    return bChanged;
}

// ---- object ----

bool ZPluginMediaSource::Delete()
{
    if (IsDeleted())
        return true;
    const CSmartPtr<IZObject> hold(this);
    AutoZObjectDeleteComplexUndo group(this);
    if (!IsTemporary() && HasFileUsage())
        UnregisterFileUsage(GetFileName());
    return Base::Delete();
}

void ZPluginMediaSource::OnLoaded()
{
    if (!IsTemporary() && !HasFileUsage())
        RegisterFileUsage();
}

bool ZPluginMediaSource::CopyTo(IZObject* in_pTarget, bool in_bWithChildren)
{
    if (!Base::CopyTo(in_pTarget, in_bWithChildren))
        return false;
    auto* pTarget = dynamic_cast<ZPluginMediaSource*>(in_pTarget);
    if (!pTarget)
        return true;
    pTarget->SetParentPluginID(m_parentPluginId);
    if (!pTarget->IsTemporary())
    {
        // The target may have had a file of its own.
        if (pTarget->HasFileUsage())
            pTarget->m_usage = CachedFileUsage();
        pTarget->RegisterFileUsage();
    }
    return true;
}
