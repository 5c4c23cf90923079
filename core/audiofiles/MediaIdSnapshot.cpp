// Keeping the media ids aside and putting them back, for operations that regroup every id and
// must leave the project as it was when a later step fails.
#include "core/audiofiles/MediaIdManager.h"

MediaIdManager::IdsSnapshot MediaIdManager::TakeIdsSnapshot() const
{
    IdsSnapshot snapshot;
    // Records are found back by their place in the maps, not by address.
    std::map<const MediaIdAudioFileRecord*, std::pair<std::uint32_t, CStdStr<wchar_t>>> places;
    for (const auto& [language, files] : m_languages)
    {
        auto& snapshotFiles = snapshot.m_languages[language];
        for (const auto& [key, record] : files)
        {
            IdsSnapshot::File& file = snapshotFiles[key];
            file.m_ownedIds = record.m_ownedIds;
            for (const auto& [guid, user] : record.m_users)
                file.m_userIds.emplace(guid, user.m_mediaIds);
            places.emplace(&record, std::make_pair(language, key));
        }
    }
    for (const auto& [id, pRecord] : m_registry)
        if (const auto it = places.find(pRecord); it != places.end())
            snapshot.m_registry.emplace(id, it->second);
    return snapshot;
}

void MediaIdManager::RestoreIdsSnapshot(const IdsSnapshot& in_snapshot)
{
    for (auto& [language, files] : m_languages)
    {
        const auto itLanguage = in_snapshot.m_languages.find(language);
        if (itLanguage == in_snapshot.m_languages.end())
            continue;
        for (auto& [key, record] : files)
        {
            const auto itFile = itLanguage->second.find(key);
            if (itFile == itLanguage->second.end())
                continue;
            record.m_ownedIds = itFile->second.m_ownedIds;
            for (auto& [guid, user] : record.m_users)
                if (const auto itUser = itFile->second.m_userIds.find(guid); itUser != itFile->second.m_userIds.end())
                    user.m_mediaIds = itUser->second;
        }
    }

    // The registry as it was where its files still exist, then the ids of the others.
    m_registry.clear();
    for (const auto& [id, place] : in_snapshot.m_registry)
    {
        const auto itLanguage = m_languages.find(place.first);
        if (itLanguage == m_languages.end())
            continue;
        const auto itFile = itLanguage->second.find(place.second);
        if (itFile != itLanguage->second.end() && itFile->second.m_ownedIds.contains(id))
            m_registry.emplace(id, &itFile->second);
    }
    for (auto& [language, files] : m_languages)
        for (auto& [key, record] : files)
            for (const std::uint32_t id : record.m_ownedIds)
                m_registry.emplace(id, &record);
}
