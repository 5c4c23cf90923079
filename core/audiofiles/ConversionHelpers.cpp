#include "core/audiofiles/ConversionHelpers.h"

#include "base/strings/NumberText.h"
#include "core/objectmodel/IConversionAware.h"
#include "core/objectmodel/IZConversion.h"
#include "core/objectmodel/IZObject.h"
#include "core/services/constants/PropNames.h"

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

IZConversion* ConversionHelpers::GetEffectiveConversion(const IZObject* in_pObject, const GUID& in_platform,
                                                        CSmartPtr<IZObject>& out_object)
{
    out_object = nullptr;
    if (!in_pObject)
        return nullptr;
    const IZObject* pSource = in_pObject->GetSourceOfOverride(PropertyDescriptor(in_platform, PropNames::OverrideConversion));
    if (!pSource)
        pSource = in_pObject;
    const auto* pAware = dynamic_cast<const IConversionAware*>(pSource);
    if (!pAware)
        return nullptr;
    pAware->GetConversion(out_object);
    auto* pConversion = dynamic_cast<IZConversion*>(out_object.Get());
    if (!pConversion)
        out_object = nullptr;
    return pConversion;
}
