#pragma once
// Rewrites a whole file so that a crash, a full disk or a power loss never
// leaves it half-written or missing: the bytes go to a new temporary file in
// the target's folder, which replaces the target only once everything was
// written and synced to disk (then the folder itself is synced).
#include <string>

#include "base/fs/File.h"
#include "base/fs/Path.h"

namespace za
{
// Flushes what was written to the file at the path (for a folder: its entries) to disk, as a
// commit does for its own file and folder. False when nothing can be opened there or the sync
// failed.
bool SyncToDisk(const Path& in_path);

class SafeFileWriter
{
public:
    SafeFileWriter() = default;
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;
    // Discards the temporary file unless Commit succeeded; the target is left as it was.
    ~SafeFileWriter();

    // Creates the temporary file beside in_target (the folder must exist).
    // False, with the thread's last error set, when the path has no native form
    // or the file cannot be created; false as well when one is open already.
    bool Open(const Path& in_target);
    bool IsOpen() const { return m_file.IsOpen(); }

    // The open temporary file, for za::File reads, writes and seeks.
    File& GetFile() { return m_file; }

    // Writes every byte or fails; a failure is remembered and makes Commit fail.
    bool Write(const void* in_pData, std::size_t in_uBytes);

    // Flushes, syncs and closes the temporary file and renames it over the
    // target. False when any write failed or the file cannot be put in place;
    // then the temporary file is removed and the target left untouched.
    bool Commit();

    // Removes the temporary file; the target is left untouched.
    void Discard();

    // Called after writing through GetFile() directly, so Commit refuses the result.
    void MarkFailed() { m_bFailed = true; }

private:
    File m_file;
    std::string m_targetNative;
    std::string m_tempNative;
    bool m_bFailed = false;
};
} // namespace za
