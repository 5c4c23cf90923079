// The media-id manager's side of the media-ids document: the record it fills for writing and
// the record it takes over after reading.
#include <set>
#include <vector>

#include "core/audiofiles/MediaIdAnswerCacheScope.h"
#include "core/audiofiles/MediaIdManager.h"
#include "core/audiofiles/MediaIdPersistInfo.h"
#include "core/objectmodel/Platforms.h"
#include "core/project/ProjectManager.h"

namespace
{
void CleanMediaIdEntry(MediaIdPersistInfo::ObjectEntry& io_entry, const std::set<GUID, GuidLess>& in_platforms)
{
    const MediaIdManager::MediaIds& ids = io_entry.mediaIds;
    std::uint32_t defaultId = ids.GetDefault();
    if (defaultId == 0 && !ids.GetPlatformIds().empty())
        defaultId = ids.GetPlatformIds().begin()->second;
    MediaIdManager::MediaIds cleaned;
    cleaned.Set(GUID{}, defaultId);
    for (const auto& [platform, id] : ids.GetPlatformIds())
        if (in_platforms.contains(platform))
            cleaned.Set(platform, id); // an id equal to the default leaves no entry
    io_entry.mediaIds = cleaned;

    MediaIdManager::ConversionHashes hashes;
    for (const auto& [platform, hash] : io_entry.conversionHashes.GetAll())
        if (in_platforms.contains(platform))
            hashes.Set(platform, hash);
    io_entry.conversionHashes = hashes;
}
} // namespace

void MediaIdManager::CleanPersistInfo(MediaIdPersistInfo& io_info)
{
    std::set<GUID, GuidLess> platforms;
    for (const GUID& platform : Platforms::GetPlatformList())
        platforms.insert(platform);
    for (auto language = io_info.languages.begin(); language != io_info.languages.end();)
    {
        auto& files = language->second;
        for (auto file = files.begin(); file != files.end();)
        {
            auto& objects = file->second.objects;
            for (auto object = objects.begin(); object != objects.end();)
            {
                CleanMediaIdEntry(object->second, platforms);
                object = object->second.mediaIds.Empty() ? objects.erase(object) : std::next(object);
            }
            file = objects.empty() ? files.erase(file) : std::next(file);
        }
        language = files.empty() ? io_info.languages.erase(language) : std::next(language);
    }
}

bool MediaIdManager::PersistHandlerSave(MediaIdPersistInfo& io_info)
{
    for (const auto& [languageId, records] : m_languages)
    {
        MediaIdPersistInfo::FileMap& files = io_info.languages[languageId];
        for (const auto& [key, record] : records)
        {
            const auto [file, bNew] = files.try_emplace(FileKey(record.m_registeredName));
            file->second.fileName = record.m_registeredName;
            for (const auto& [object, user] : record.m_users)
                if (user.m_pObject || !m_bOkToSaveMediaIdFile)
                    file->second.objects[object] = {user.m_mediaIds, user.m_conversionHashes};
            if (file->second.objects.empty())
                files.erase(file);
        }
    }
    ClearDirty();
    CleanPersistInfo(io_info);
    return true;
}

bool MediaIdManager::PersistHandlerLoad(MediaIdPersistInfo& io_info)
{
    CleanPersistInfo(io_info);
    AnswerCacheScope answerCache(*this);
    const bool bOkToSave = UpdateOkToSaveMediaIdFile();
    ClearDirty();
    SetChangeTracking(false);
    bool bChanged = false;
    for (const auto& [languageId, files] : io_info.languages)
    {
        FileMap& records = m_languages[languageId];
        for (const auto& [key, file] : files)
        {
            MediaIdAudioFileRecord& record = records[FileKey(file.fileName)];
            if (record.m_registeredName != file.fileName)
                record.m_registeredName = file.fileName;
            for (const auto& [object, entry] : file.objects)
            {
                MediaIdAudioFileUser& user = record.m_users[object];
                if (entry.mediaIds.GetDefault() != 0)
                    SetMediaIdForUser(record, user, object, GUID{}, entry.mediaIds.GetDefault());
                for (const auto& [platform, id] : entry.mediaIds.GetPlatformIds())
                    SetMediaIdForUser(record, user, object, platform, id);
                user.m_conversionHashes = entry.conversionHashes;
                if (!user.m_pObject && bOkToSave)
                {
                    record.m_users.erase(object);
                    bChanged = true;
                }
            }
        }
    }
    SetChangeTracking(true);
    if (bChanged)
        MarkDirty();
    return true;
}
