#include "core/project/CommandLineParametersLegacy.h"

#include <string>
#include <vector>

#include "base/fs/FileStream.h"
#include "base/fs/NativePath.h"
#include "base/strings/DisplayText.h"
#include "base/strings/TextEdit.h"
#include "base/strings/Utf8.h"

void CommandLineParametersLegacy::LogError(const CStdStr<wchar_t>& in_text)
{
    m_strErrors += in_text;
    m_strErrors += L"\r\n";
}

void CommandLineParametersLegacy::ReadNamesFromFile(const CStdStr<wchar_t>& in_path, NameSet& io_names)
{
    za::FileInputStream stream;
    if (!stream.Open(in_path))
    {
        std::string native;
        const CStdStr<wchar_t> shown = za::NativePath::ToNativeText(in_path.c_str(), native)
                                           ? CStdStr<wchar_t>(za::Utf8ToWide(native))
                                           : in_path;
        CStdStr<wchar_t> message;
        message.Format(StringHelp::Localize(L"Error opening SoundBank list file: %s").c_str(), shown.c_str());
        LogError(message);
        return;
    }
    CStdStr<wchar_t> line;
    std::vector<std::wstring> pieces;
    while (stream.ReadString(line, true))
    {
        StringHelp::SplitString(line, L' ', pieces);
        for (const std::wstring& piece : pieces)
        {
            // Two blanks in a row, or a blank at either end, are no name.
            if (!piece.empty())
                io_names.insert(piece);
        }
    }
}
