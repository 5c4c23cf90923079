#pragma once
// External-source list files: the XML list of audio files that a platform converts for the
// game's external sources, read entry by entry, and the temporary objects made from it for the
// conversion.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/strings/DvGuid.h"
#include "base/strings/StdStr.h"
#include "core/objectmodel/SmartPtr.h"
#include "core/objects/media/IZExternalSourceFile.h"

namespace za
{
class XmlReader;
}

namespace ExternalSourceHelpers
{
// Results of the reader: 1 success, 2 failure, 3 end of the list.
enum ReadResult : std::int32_t
{
    Read_Success = 1,
    Read_Failure = 2,
    Read_End = 3,
};

// One collected entry: the object (with the reference its creation gave, released by the
// vector's user) and its duration, -1 until bank generation measures it.
struct SourceAndDuration
{
    IZExternalSourceFile* m_pSource = nullptr;
    std::int32_t m_duration = -1;
};

// Reads one platform's list. Entries whose file would lie outside the list's root folder, or
// whose converted file would leave the platform's external-sources output folder, are logged
// and passed over.
class SourceFileReader
{
public:
    SourceFileReader();
    ~SourceFileReader();
    // A copy shares the root text and knows the list, but reads nothing until opened again.
    SourceFileReader(const SourceFileReader& in_other);
    SourceFileReader& operator=(const SourceFileReader& in_other);

    // Opens the platform's list named in the bank settings; failure when it has none.
    std::int32_t Open(const GUID& in_platform);
    // Opens the list (relative to the project folder when relative): checked against the list
    // schema, then the root element and its version; each refusal is logged once. On success
    // the root folder is known (relative to the project folder when relative), canonical and
    // ending with a separator. Failure for an empty path.
    std::int32_t Open(const GUID& in_platform, const CStdStr<wchar_t>& in_listPath);
    // The next accepted entry, its absent texts empty, analysis types 0 and envelope false when
    // absent. End at the list's end; failure without an open list or on a node that is not an
    // entry (logged).
    std::int32_t ReadNext(CStdStr<wchar_t>& out_path, CStdStr<wchar_t>& out_destination,
                          CStdStr<wchar_t>& out_conversion, std::int32_t& out_analysisTypes,
                          bool& out_bIncludeEnvelope);
    // The root folder, shared with the objects made from the list; empty before Open.
    IZExternalSourceFile::RefCountedString* Root() const { return m_root.Get(); }

private:
    bool OpenExternalSourceFile();
    // Whether the entry stays inside the root and, once converted, inside the output folder;
    // logs the refusal.
    bool AcceptEntry(const CStdStr<wchar_t>& in_path, const CStdStr<wchar_t>& in_destination) const;
    void SetRoot(const CStdStr<wchar_t>& in_text);

    GUID m_platform{};
    std::unique_ptr<za::XmlReader> m_pReader;
    CSmartPtr<IZExternalSourceFile::RefCountedString> m_root;
    CStdStr<wchar_t> m_listPath;
    std::uint32_t m_schemaVersion = 0;
};

// Reads the platform's list and makes one temporary object (not entered in the repository) per
// entry whose file exists; a missing file is logged and passed over. Nothing, and nothing
// logged, when the platform has no list.
void CollectExternalSources(const GUID& in_platform, std::vector<SourceAndDuration>& out_sources);

// The object for one entry: the file is the path, joined to the root when relative. Null when
// that file does not exist or no object can be made. The conversion settings object of that
// name is used (none when not found); the conversion is overridden.
CSmartPtr<IZExternalSourceFile> CreateExternalSourceFile(const CStdStr<wchar_t>& in_path,
                                                         const CStdStr<wchar_t>& in_destination,
                                                         const CStdStr<wchar_t>& in_conversion,
                                                         std::int32_t in_analysisTypes, bool in_bIncludeEnvelope,
                                                         IZExternalSourceFile::RefCountedString* in_pRoot);
} // namespace ExternalSourceHelpers
