#pragma once
// The validation cache (service 137): which document files passed validation, at what
// last-write time, so that a file unchanged since is not validated again.
#include "base/fs/Path.h"
#include "core/services/IServiceBase.h"

class IValidationCache : public IServiceBase
{
public:
    // True when the cache holds the path with the file's current last-write time.
    virtual bool IsValidated(const za::Path& in_document) = 0;
    // Records the file's current last-write time for the path.
    virtual void SetValidated(const za::Path& in_document) = 0;
    // Replaces the entries by those of the cache file and remembers its path; a missing or
    // unusable file leaves the cache empty.
    virtual void Load(const za::Path& in_cacheFile) = 0;
    // Writes the entries to the remembered cache file; nothing before the first Load.
    virtual void Save() = 0;
    // The cache file remembered by the last Load; empty before the first.
    virtual za::Path GetCacheFile() const = 0;

protected:
    virtual ~IValidationCache() = default;
};
