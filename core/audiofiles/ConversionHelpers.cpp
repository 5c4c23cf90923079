#include "core/audiofiles/ConversionHelpers.h"

#include "base/strings/NumberText.h"

std::uint32_t ConversionHelpers::GetConversionHashFromFileName(const CStdStr<wchar_t>& in_fileName)
{
    constexpr std::size_t kDigits = 8;
    const std::size_t dot = in_fileName.rfind(L'.');
    if (in_fileName.empty() || dot == CStdStr<wchar_t>::npos || dot < kDigits)
        return 0;
    std::uint32_t hash = 0;
    CStdStr<wchar_t> digits(L"0x");
    digits += in_fileName.substr(dot - kDigits, kDigits);
    if (!StringHelp::HexStringToUInt32(digits, hash))
        return 0;
    return hash;
}
