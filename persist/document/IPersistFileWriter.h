#pragma once
// Writes one document inside its frame: Open, Write once, Close, Release. The target is replaced
// only by a Close after a successful Write.
#include "core/objectmodel/IRefCount.h"
#include "persist/service/PersistRecords.h"

class IPersistFileWriter : public IRefCount
{
public:
    // Starts a new temporary file beside the target and writes the frame's start. AlreadyOpen,
    // FolderNotCreated, ReadOnly (the target is read-only), WriterNotReady or Failed (no
    // temporary file, or a type outside 1 to 7); nothing is left on disk after a failure.
    // in_bLegacySchema writes schema version "72" (the user preferences document).
    virtual PersistResult Open(const DocumentInfo& in_info, bool in_bLegacySchema) = 0;
    // Writes one element per group, each object through its type name's handler (objects
    // without a handler are skipped). NotOpen before Open; a handler's failure is returned and
    // nothing will be committed.
    virtual PersistResult Write(const ElementGroups& in_groups) = 0;
    // Ends the frame and commits the document when the last Write succeeded: 1 when the
    // document replaced its target (durably) or there was nothing to commit; -1 when the commit
    // failed, the target then left as it was. The temporary file never remains.
    virtual int Close() = 0;

protected:
    ~IPersistFileWriter() override = default;
};
