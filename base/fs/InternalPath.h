#pragma once
// za::InternalPath: the path of an object inside the project hierarchy (not a
// file): object names separated by '\', a full path beginning with one
// ('\Root\Folder\Object'). Every '/' that enters through a constructor or
// Append becomes '\'. Names are not escaped: a name holding '\' reads as two.
#include "base/strings/StdStr.h"

namespace za
{
class InternalPath
{
public:
    InternalPath() = default;
    InternalPath(const CStdStr<wchar_t>& in_text);
    InternalPath(CStdStr<wchar_t>&& in_text);
    // Copies and moves both copy the text; the source of a move keeps it.
    InternalPath(const InternalPath& in_other);
    InternalPath(InternalPath&& in_other);
    virtual ~InternalPath();

    InternalPath& operator=(const InternalPath& in_other);
    InternalPath& operator=(InternalPath&& in_other);

    const CStdStr<wchar_t>& GetFullPath() const&;
    CStdStr<wchar_t> GetFullPath() &&;

    // The text before the last '\'; empty when there is none or it is the
    // first character ('\A' and 'A' give '').
    CStdStr<wchar_t> GetParent() const;
    // The last name without its extension: '\A\Sound.wav' gives 'Sound', a
    // leading dot stays ('\A\.hidden'), '\A\..' gives '..'.
    CStdStr<wchar_t> GetStem() const;
    // Appends in_name; with in_bAddSeparator a '\' goes first unless the text
    // already ends with one (an empty path then starts a full path: '\Root').
    void Append(const CStdStr<wchar_t>& in_name, bool in_bAddSeparator);
    bool IsEmpty() const;

private:
    void EnsureSlashesAreBackward();

    CStdStr<wchar_t> m_text;
};
} // namespace za
