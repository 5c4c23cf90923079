#pragma once
// Builds voice objects from a tab-separated list: each row names an audio file of the default
// language's originals folder, optionally a random container to group it in, and notes for the
// sound and its source. Each accepted row becomes a voice sound with one audio-file source under
// the chosen destination, given the custom properties of two template objects. The import cannot
// be undone: it clears the undo history. Main thread only.
#include <cstdint>
#include <map>
#include <unordered_set>

#include "base/strings/DvGuid.h"
#include "base/strings/StdStr.h"
#include "core/objectmodel/SmartPtr.h"

class IProgress;
class IZObject;

namespace za
{
class FileInputStream;
}

class VoiceImporter
{
public:
    // What a column holds.
    enum ColumnType : std::int32_t
    {
        Column_Filename = 0,
        Column_RandomContainerName = 1,
        Column_SoundVoiceNote = 2,
        Column_AudioSourceNote = 3,
    };

    struct ImportationDescriptor
    {
        CStdStr<wchar_t> m_filePath;
        std::int32_t m_headerLines = 0;
        std::map<std::int32_t, std::uint32_t> m_columns; // type to column index (0 first)
        GUID m_destination{};
    };

    enum ImportationResult : std::int32_t
    {
        Success = 0,
        CannotOpenFile = 1,
        EmptyFile = 2,
        FilenameColumnMissing = 3,
    };

    // The progress (may be null, not owned) receives the row messages and answers cancellation.
    explicit VoiceImporter(IProgress* in_pProgress = nullptr);
    ~VoiceImporter();
    VoiceImporter(const VoiceImporter&) = delete;
    VoiceImporter& operator=(const VoiceImporter&) = delete;

    // The objects whose custom properties each new sound and source receive; null for none.
    void SetCustomPropSourceObjects(IZObject* in_pSoundTemplate, IZObject* in_pSourceTemplate);
    // Imports the rows. A file that cannot be opened, an empty file and a descriptor without a
    // file-name column change nothing (the undo history included). Rows that are refused are
    // reported through the progress and skipped.
    ImportationResult ImportFile(const ImportationDescriptor& in_descriptor);

    // The path without its leading slashes and backslashes and without its extension.
    static CStdStr<wchar_t> ProcessFilePath(const wchar_t* in_pszPath);

private:
    struct Row
    {
        CStdStr<wchar_t> m_filePath;
        CStdStr<wchar_t> m_containerName;
        CStdStr<wchar_t> m_soundNote;
        CStdStr<wchar_t> m_sourceNote;
    };
    enum RowError : std::int32_t
    {
        RowError_None = 0,
        RowError_FilenameMissing = 1,
        RowError_FilenameExists = 2,
        RowError_FilenameCharacters = 3,
        RowError_ContainerCharacters = 4,
        RowError_FilenameOutsideFolder = 5,
    };
    struct NoCaseHash
    {
        std::size_t operator()(const CStdStr<wchar_t>& in_text) const;
    };
    struct NoCaseEqual
    {
        bool operator()(const CStdStr<wchar_t>& in_left, const CStdStr<wchar_t>& in_right) const;
    };

    void ImportRows(za::FileInputStream& io_stream, const ImportationDescriptor& in_descriptor);
    RowError ValidateRow(const Row& in_row) const;
    void ImportRow(const Row& in_row, const GUID& in_destination);
    static CStdStr<wchar_t> RowErrorText(RowError in_error);
    static void CopyCustomProperties(IZObject* in_pTemplate, IZObject* in_pTarget);

    std::unordered_set<CStdStr<wchar_t>, NoCaseHash, NoCaseEqual> m_knownFiles;
    IProgress* m_pProgress = nullptr;
    CSmartPtr<IZObject> m_soundTemplate;
    CSmartPtr<IZObject> m_sourceTemplate;
};
