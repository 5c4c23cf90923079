#include "base/fs/Path.h"

#include <string_view>
#include <utility>
#include <vector>

#include "base/fs/FileNameConstants.h"
#include "base/fs/PathGrammar.h"

namespace za
{
// The separately allocated text: moving a path moves one pointer.
class FsPath
{
public:
    FsPath() = default;
    explicit FsPath(std::wstring in_text) : m_text(std::move(in_text)) {}
    std::wstring m_text;
};

using namespace PathGrammar;

namespace
{
const std::wstring& EmptyText()
{
    static const std::wstring s_empty;
    return s_empty;
}

// The steps of NormalizeFilePath on a bare text.
std::wstring NormalizeText(std::wstring in_text)
{
    for (wchar_t& ch : in_text)
    {
        if (ch == L'/')
            ch = L'\\';
    }
    static const std::wstring s_networkPrefix(L"\\\\");
    std::wstring result;
    if (in_text.compare(0, 2, s_networkPrefix) == 0)
        result = s_networkPrefix;

    const std::size_t uPrefix = result.size();
    int iNames = 0;
    std::size_t uPos = 0;
    while (uPos < in_text.size())
    {
        std::size_t uEnd = in_text.find(L'\\', uPos);
        if (uEnd == std::wstring::npos)
            uEnd = in_text.size();
        if (uEnd > uPos)
        {
            if (iNames > 0)
                result += L'\\';
            result.append(in_text, uPos, uEnd - uPos);
            ++iNames;
        }
        uPos = uEnd + 1;
    }
    if (iNames == 0)
        return in_text;
    if (iNames == 1 && uPrefix == 0 && result.size() == 2 && result[1] == L':')
        result += L'\\';
    return result;
}

// The steps of Canonicalize on a bare text.
std::wstring CanonicalizeText(const std::wstring& in_text)
{
    if (in_text.empty())
        return in_text;
    std::wstring normal = LexicallyNormal(in_text);
    if (normal == L".")
        return L"\\";
    if (normal.size() > 2 && normal.back() == L'.' && normal[normal.size() - 2] != L'.')
        normal.pop_back();
    if (!normal.empty() && IsSep(normal.back()))
        normal.pop_back();
    return normal;
}

void RemoveTrailingSep(std::wstring& io_text)
{
    if (!io_text.empty() && IsSep(io_text.back()))
        io_text.pop_back();
}
} // namespace

Path::Path() : m_pPath(new FsPath()) {}

Path::Path(const CStdStr<wchar_t>& in_text) : m_pPath(new FsPath(in_text)) {}

Path::Path(const wchar_t* in_szText) : m_pPath(new FsPath(in_szText)) {}

Path::Path(const Path& in_other) : m_pPath(new FsPath(in_other.Text())) {}

Path::Path(Path&& in_other) noexcept : m_pPath(std::exchange(in_other.m_pPath, nullptr)) {}

Path::Path(FsPath* in_pPath) : m_pPath(in_pPath) {}

Path::~Path()
{
    delete m_pPath;
}

Path& Path::operator=(const Path& in_other)
{
    if (m_pPath != in_other.m_pPath)
        MutableText() = in_other.Text();
    return *this;
}

Path& Path::operator=(Path&& in_other) noexcept
{
    std::swap(m_pPath, in_other.m_pPath);
    return *this;
}

bool Path::operator==(const Path& in_other) const
{
    return Text() == in_other.Text();
}

bool Path::operator<(const Path& in_other) const
{
    return Text() < in_other.Text();
}

const std::wstring& Path::Text() const
{
    return m_pPath ? m_pPath->m_text : EmptyText();
}

std::wstring& Path::MutableText()
{
    if (m_pPath == nullptr)
        m_pPath = new FsPath();
    return m_pPath->m_text;
}

CStdStr<wchar_t> Path::GetFullPath() const
{
    return CStdStr<wchar_t>(Text());
}

Path::operator CStdStr<wchar_t>() const
{
    return GetFullPath();
}

const wchar_t* Path::c_str() const
{
    return Text().c_str();
}

Path::operator const std::wstring&() const
{
    return Text();
}

void Path::SetFullPath(const CStdStr<wchar_t>& in_text)
{
    MutableText() = in_text;
}

Path& Path::Clear()
{
    MutableText().clear();
    return *this;
}

bool Path::IsEmpty() const
{
    return Text().empty();
}

const CStdStr<wchar_t>& Path::GetNameSeparator()
{
    return PathNameSeparator();
}

CStdStr<wchar_t> Path::GetFileName() const
{
    return CStdStr<wchar_t>(FileName(Text()));
}

CStdStr<wchar_t> Path::GetName() const
{
    return GetFileName();
}

CStdStr<wchar_t> Path::GetStem() const
{
    const std::wstring_view name = FileName(Text());
    return CStdStr<wchar_t>(name.substr(0, StemLength(name)));
}

CStdStr<wchar_t> Path::GetFileNameOnly() const
{
    return GetStem();
}

CStdStr<wchar_t> Path::GetFileExtension() const
{
    const std::wstring& text = Text();
    const std::wstring_view name = FileName(text);
    const std::size_t uStem = StemLength(name);
    const std::size_t uColon = name.find(L':');
    const std::size_t uEnd = uColon == std::wstring_view::npos ? name.size() : uColon;
    if (uEnd > uStem)
        return CStdStr<wchar_t>(name.substr(uStem, uEnd - uStem));
    // A text whose first dot is its very first character ('.wav') is taken
    // as an extension on its own.
    if (text.find(L'.') == 0)
        return CStdStr<wchar_t>(name);
    return CStdStr<wchar_t>();
}

CStdStr<wchar_t> Path::GetParent() const
{
    return CStdStr<wchar_t>(ParentPath(Text()));
}

CStdStr<wchar_t> Path::GetRootName() const
{
    const std::wstring& text = Text();
    return CStdStr<wchar_t>(text.substr(0, RootNameLength(text)));
}

CStdStr<wchar_t> Path::GetDrive() const
{
    return GetRootName();
}

CStdStr<wchar_t> Path::GetTopFolderPath() const
{
    const std::wstring normal = NormalizeText(Text());
    return CStdStr<wchar_t>(normal.substr(0, normal.find(L'\\')));
}

Path& Path::ReplaceExtension(const CStdStr<wchar_t>& in_ext)
{
    std::wstring& text = MutableText();
    const std::size_t uNameStart = FileNameStart(text);
    const std::wstring_view name = std::wstring_view(text).substr(uNameStart);
    const std::size_t uStem = StemLength(name);
    const std::size_t uColon = name.find(L':');
    const std::size_t uNameEnd = uColon == std::wstring_view::npos ? name.size() : uColon;
    // With an extension, the cut starts there and takes a ':stream' suffix
    // along; without one, only the suffix goes.
    const std::size_t uCut = uStem < uNameEnd ? uStem : uNameEnd;
    text.erase(uNameStart + uCut);
    if (!in_ext.empty() && in_ext[0] != L'.')
        text += L'.';
    text += in_ext;
    return *this;
}

Path& Path::ChangeExtension(const CStdStr<wchar_t>& in_ext)
{
    return ReplaceExtension(in_ext);
}

Path& Path::RemoveTrailingSeparator()
{
    RemoveTrailingSep(MutableText());
    return *this;
}

Path& Path::AddTrailingSeparator()
{
    std::wstring& text = MutableText();
    RemoveTrailingSep(text);
    text += L'\\';
    return *this;
}

Path& Path::NormalizeFilePath()
{
    std::wstring& text = MutableText();
    text = NormalizeText(std::move(text));
    return *this;
}

Path& Path::Canonicalize()
{
    std::wstring& text = MutableText();
    text = CanonicalizeText(text);
    return *this;
}

void Path::ConcatenatePart(const CStdStr<wchar_t>& in_part, FsPath*& io_pAcc)
{
    if (io_pAcc == nullptr)
        io_pAcc = new FsPath();
    std::wstring& acc = io_pAcc->m_text;
    const std::wstring_view part(in_part);
    const std::size_t uPartRoot = RootNameLength(part);
    const std::size_t uAccRoot = RootNameLength(acc);

    if (IsAbsolute(part))
    {
        acc = part;
        return;
    }
    if (uPartRoot > 0 && part.substr(0, uPartRoot) != std::wstring_view(acc).substr(0, uAccRoot))
    {
        acc = part;
        return;
    }
    if (RootDirectoryEnd(part) > uPartRoot)
    {
        acc.erase(uAccRoot);
        acc += part.substr(uPartRoot);
        return;
    }
    if ((acc.size() > uAccRoot && !IsSep(acc.back())) || (acc.size() == uAccRoot && uAccRoot >= 3))
        acc += L'\\';
    acc += part.substr(uPartRoot);
}

Path Path::ConcatenateFinalize(FsPath*& io_pAcc, bool in_bNormalize, bool in_bCanonicalize)
{
    Path result(std::exchange(io_pAcc, nullptr));
    if (result.m_pPath == nullptr)
        return Path(L"\\");
    std::wstring& text = result.MutableText();
    const bool bTrailing = !text.empty() && IsSep(text.back());
    if (in_bNormalize)
        result.NormalizeFilePath();
    if (in_bCanonicalize)
        result.Canonicalize();
    if (bTrailing)
        result.AddTrailingSeparator();
    return result;
}

namespace
{
template <typename Concat>
FsPath* Accumulate(std::initializer_list<CStdStr<wchar_t>> in_parts, FsPath*& io_pAcc, Concat in_concat)
{
    bool bFirst = true;
    for (const CStdStr<wchar_t>& part : in_parts)
    {
        if (part.empty())
            continue;
        if (bFirst)
        {
            bFirst = false;
            if (part.back() == L':')
            {
                // 'C:' starts the path at the drive's root: 'C:\'.
                io_pAcc = new FsPath(part + L"\\");
                continue;
            }
        }
        in_concat(part, io_pAcc);
    }
    return io_pAcc;
}
} // namespace

Path Path::Join(std::initializer_list<CStdStr<wchar_t>> in_parts)
{
    FsPath* pAcc = nullptr;
    Accumulate(in_parts, pAcc, &Path::ConcatenatePart);
    return ConcatenateFinalize(pAcc, true, false);
}

Path Path::Combine(std::initializer_list<CStdStr<wchar_t>> in_parts)
{
    FsPath* pAcc = nullptr;
    Accumulate(in_parts, pAcc, &Path::ConcatenatePart);
    return ConcatenateFinalize(pAcc, false, true);
}

Path& Path::Append(const CStdStr<wchar_t>& in_part)
{
    *this = Join({CStdStr<wchar_t>(Text()), in_part});
    return *this;
}

Path& Path::Prepend(const CStdStr<wchar_t>& in_part)
{
    *this = Join({in_part, CStdStr<wchar_t>(Text())});
    return *this;
}

bool Path::IsRelative() const
{
    const std::wstring& text = Text();
    if (!text.empty() && text[0] == L'\\')
        return false;
    return !IsAbsolute(text);
}

bool Path::IsRoot() const
{
    const std::wstring& text = Text();
    if (text.empty())
        return false;
    if (text.compare(0, 2, L"\\\\") == 0)
    {
        if (text.size() == 2)
            return true;
        const std::wstring_view rest = std::wstring_view(text).substr(2);
        const std::size_t uSep = rest.find(L'\\', 2);
        return uSep != std::wstring_view::npos && uSep + 1 != rest.size()
            && rest.find(L'\\', uSep + 1) == std::wstring_view::npos;
    }
    return RootDirectoryEnd(text) == text.size();
}
} // namespace za
