#pragma once
// The record the media-ids document and the media-id manager exchange: per language (ascending
// id), per audio file (by lower-cased name), per object using the file (GUID order), the
// object's media ids and conversion hashes.
#include <algorithm>
#include <cstdint>
#include <map>

#include "base/strings/GuidLess.h"
#include "base/strings/StdStr.h"
#include "core/audiofiles/MediaIdManager.h"

struct MediaIdPersistInfo
{
    struct ObjectEntry
    {
        MediaIdManager::MediaIds mediaIds;
        MediaIdManager::ConversionHashes conversionHashes;
    };
    struct FileEntry
    {
        // The name as shown and stored, its letters' case kept.
        CStdStr<wchar_t> fileName;
        std::map<GUID, ObjectEntry, GuidLess> objects;
    };
    // UTF-16 units compared as unsigned numbers; a key that begins a longer one comes first.
    struct KeyLess
    {
        bool operator()(const CStdStr<wchar_t>& in_left, const CStdStr<wchar_t>& in_right) const
        {
            const std::size_t count = std::min(in_left.size(), in_right.size());
            for (std::size_t u = 0; u < count; ++u)
            {
                const auto left = static_cast<std::uint16_t>(in_left[u]);
                const auto right = static_cast<std::uint16_t>(in_right[u]);
                if (left != right)
                    return left < right;
            }
            return in_left.size() < in_right.size();
        }
    };
    using FileMap = std::map<CStdStr<wchar_t>, FileEntry, KeyLess>;

    std::map<std::uint32_t, FileMap> languages;
};
