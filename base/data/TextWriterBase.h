#pragma once
// What the XML and the JSON text writers share: the output buffer with its optional file and
// hash, and the members of the writer interface that only depend on that output.
#include <string_view>

#include "base/data/FNVHash.h"
#include "base/data/IXmlWriter.h"
#include "base/data/TextWriterOutput.h"
#include "base/fs/Path.h"

namespace za
{
class TextWriterBase : public IXmlWriter
{
public:
    // Writes the pending text to the attached file and puts the file in place.
    ~TextWriterBase() override;

    // Attaches the output file; false when one is attached already, the path is empty or the
    // file cannot be created (missing folders are created first).
    bool SetFilePath(const Path& in_path);
    // Every byte that reaches the file is folded into the accumulator; null stops hashing.
    void SetHash(DV::FNVHash<DV::Hash32>* in_pHash);

    // Writes the pending text and puts the file in place now instead of at destruction: false
    // without a file or when a write, the sync or the rename failed (the target is then left
    // as it was).
    bool Commit();
    // Drops the file's new content; the target is left as it was.
    void Discard();

    // The text written since the last block went to the file (all of it without a file).
    std::string_view GetPendingText() const;

    // True while the writer has its buffer (false when its file could not be created).
    bool IsReady() const override;
    XmlWriteReady GetReadyState() const override;
    XmlWriteState GetWriteState() const override;

protected:
    // An in-memory writer with a 256 KiB buffer.
    TextWriterBase();
    // An empty path gives an in-memory writer; otherwise the file is attached and the buffer
    // created only when that succeeds (IsReady tells).
    explicit TextWriterBase(const Path& in_path);

    TextWriterOutput m_output;
};
} // namespace za
