#pragma once
#include <cstdint>
#include <map>

#include "persist/service/IValidationCache.h"

class ValidationCache : public IValidationCache
{
public:
    bool Init() override { return true; }
    bool Term() override { return true; }
    // Destroys the cache without saving it.
    void Destroy() override;

    bool IsValidated(const za::Path& in_document) override;
    void SetValidated(const za::Path& in_document) override;
    void Load(const za::Path& in_cacheFile) override;
    // Writes only when the entries differ from what the file held at Load (an entry added,
    // changed or removed, or a file that was missing or not read whole as written).
    void Save() override;
    za::Path GetCacheFile() const override { return m_cacheFile; }

    // Paths compare by UTF-16 code unit with only A-Z folded to a-z; the largest comes first.
    struct PathOrder
    {
        bool operator()(const za::Path& in_left, const za::Path& in_right) const;
    };

    ~ValidationCache() override = default;

private:
    // Path -> last-write time (seconds since 1970, -1 when unreadable), largest path first.
    std::map<za::Path, std::int64_t, PathOrder> m_entries;
    za::Path m_cacheFile;
    // Whether the file no longer says what the entries say.
    bool m_bChanged = true;
};
