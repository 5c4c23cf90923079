#pragma once
// The output side shared by the XML and JSON text writers: one memory buffer that is written
// to an attached file in large blocks, with an optional FNV-1 hash over every byte that
// reaches the file. A file is rewritten safely: the text goes to a temporary file in the same
// folder, which replaces the target only once everything was written and flushed to disk.
#include <cstddef>
#include <string>

#include "base/data/FNVHash.h"
#include "base/fs/Path.h"
#include "base/fs/SafeFileWriter.h"

namespace za
{
class TextWriterOutput
{
public:
    static constexpr size_t kInitialSize = 256 * 1024;
    static constexpr size_t kRoom = 16 * 1024;   // kept free below the end of the buffer
    static constexpr size_t kGrowStep = 32 * 1024;

    TextWriterOutput() = default;
    TextWriterOutput(const TextWriterOutput&) = delete;
    TextWriterOutput& operator=(const TextWriterOutput&) = delete;
    // Writes what is pending and puts the file in place (see Finish).
    ~TextWriterOutput();

    // Creates the 256 KiB buffer.
    void CreateBuffer();
    bool HasBuffer() const { return m_pStart != nullptr; }

    // Attaches the output file once: false when one is attached, the path is empty or the
    // temporary file cannot be created in the target's folder (created when missing).
    bool SetFilePath(const Path& in_path);
    void SetHash(DV::FNVHash<DV::Hash32>* in_pHash) { m_pHash = in_pHash; }

    // Appends bytes; the buffer is written out or grown as needed.
    void Write(const char* in_pBytes, size_t in_uCount);
    void Write(const std::string& in_text) { Write(in_text.data(), in_text.size()); }
    void Put(char in_ch) { Write(&in_ch, 1); }
    void PutRepeated(char in_ch, int in_iCount);

    // Writes what is pending and puts the file in place now. True only when every byte was
    // written and synced and the file replaced its target; false without a file, after a failed
    // write or a failed rename (the target is then left as it was). Later text goes nowhere.
    bool Commit();
    // Drops the temporary file without touching the target; later text goes nowhere.
    void Discard();

    // Text written since the last block went to the file.
    const char* PendingData() const { return m_pStart; }
    size_t PendingSize() const { return static_cast<size_t>(m_pPos - m_pStart); }

private:
    // Writes the buffered text to the file (hashing it) and rewinds the buffer.
    void FlushToFile();
    // Makes the buffer hold at least in_uSize bytes, keeping its content.
    void Resize(size_t in_uSize);
    // Writes the pending text and puts the file in place; after a failed write the target
    // is left as it was.
    void Finish();

    SafeFileWriter m_writer;

    char* m_pStart = nullptr;
    char* m_pHigh = nullptr;
    char* m_pEnd = nullptr;
    char* m_pPos = nullptr;

    DV::FNVHash<DV::Hash32>* m_pHash = nullptr;
};
} // namespace za
