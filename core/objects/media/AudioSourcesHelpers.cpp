#include "core/objects/media/AudioSourcesHelpers.h"

#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "base/data/Variant.h"
#include "base/strings/Base64.h"
#include "base/strings/Utf8.h"

#include "core/objectmodel/ICurvesOwner.h"
#include "core/objectmodel/IZObject.h"
#include "core/repository/helpers/ZObjectHierarchy.h"
#include "core/services/constants/PropNames.h"

void AudioSourcesHelpers::ResetDescendantDefaultHdrEnvelopes(IZObject* in_pObject)
{
    if (!in_pObject)
        return;
    std::vector<IZObject*> sources;
    if (in_pObject->GetType() == ZObjectType_AudioFileSource)
        sources.push_back(in_pObject);
    ZObjectHelpers::GetDescendantsOfType(in_pObject, ZObjectType_AudioFileSource, sources);
    for (IZObject* pSource : sources)
    {
        auto* pOwner = dynamic_cast<ICurvesOwner*>(pSource);
        if (!pOwner)
            continue;
        const ICurvesOwner::CurveMap& curves = pOwner->GetCurves(false);
        const auto it = curves.find(PropNames::HdrEnvelope);
        if (it != curves.end() && it->second && pOwner->IsCurveDefault(it->second.Get()))
            pOwner->SetCurve(PropNames::HdrEnvelope, nullptr);
    }
}

bool AudioSourcesHelpers::IsSafeSourceFilePath(const CStdStr<wchar_t>& in_relativePath)
{
    const std::wstring path(in_relativePath.c_str(), in_relativePath.size());
    if (path.empty() || path.front() == L'\\' || path.front() == L'/')
        return false;
    int depth = 0;
    std::wstring part;
    auto closePart = [&]() {
        if (part == L"..")
            --depth;
        else if (!part.empty() && part != L".")
            ++depth;
        return depth >= 0;
    };
    for (const wchar_t c : path)
    {
        // A colon names a drive or a stream: neither belongs in a path below the folder.
        if (c < 0x20 || c == 0x7F || c == L':')
            return false;
        if (c == L'\\' || c == L'/')
        {
            if (!closePart())
                return false;
            part.clear();
        }
        else
            part += c;
    }
    if (part.empty() || part == L"." || part == L"..")
        return false;
    return closePart();
}

CStdStr<wchar_t> AudioSourcesHelpers::MarkerLabelToText(const char* in_pLabel, std::uint32_t in_uSize)
{
    if (!in_pLabel || in_uSize == 0)
        return {};
    const auto* pBytes = reinterpret_cast<const std::uint8_t*>(in_pLabel);
    for (std::uint32_t i = 0; i < in_uSize; ++i)
    {
        const std::uint8_t byte = pBytes[i];
        // One or two NULs at the end close a text label.
        if (byte == 0 && (i + 1 == in_uSize || (i + 2 == in_uSize && pBytes[i + 1] == 0)))
            break;
        if ((byte < 0x20 && byte != 9 && byte != 10 && byte != 13) || byte >= 0x80)
        {
            std::vector<wchar_t> encoded;
            DvBase64::Encode(pBytes, in_uSize, encoded);
            // The encoder's output ends with a NUL that is no part of the text.
            CStdStr<wchar_t> text(kBase64LabelPrefix);
            text += CStdStr<wchar_t>(encoded.data(), encoded.empty() ? 0 : encoded.size() - 1);
            return text;
        }
    }
    const std::wstring text = za::Utf8ToWide(std::string_view(in_pLabel, in_uSize));
    return CStdStr<wchar_t>(text.data(), text.size());
}

AudioSourcesHelpers::MarkerContentType AudioSourcesHelpers::TextToMarkerLabel(const CStdStr<wchar_t>& in_text,
                                                                              std::vector<char>& out_bytes)
{
    const std::size_t prefixLength = std::wcslen(kBase64LabelPrefix);
    if (in_text.size() >= prefixLength && std::wmemcmp(in_text.c_str(), kBase64LabelPrefix, prefixLength) == 0)
    {
        DvBase64::Decode(in_text.c_str() + prefixLength, in_text.size() - prefixLength, out_bytes);
        out_bytes.push_back('\0');
        return MarkerContentType::Binary;
    }
    const std::string text = za::WideToUtf8(in_text.c_str(), in_text.size());
    out_bytes.assign(text.begin(), text.end());
    return MarkerContentType::Text;
}
