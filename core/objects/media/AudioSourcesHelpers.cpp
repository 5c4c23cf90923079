#include "core/objects/media/AudioSourcesHelpers.h"

#include <cstring>
#include <string>
#include <vector>

#include "base/data/Variant.h"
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
    const auto* pEnd = static_cast<const char*>(std::memchr(in_pLabel, 0, in_uSize));
    const std::string bytes(in_pLabel, pEnd ? static_cast<std::size_t>(pEnd - in_pLabel) : in_uSize);
    return CStdStr<wchar_t>(za::Utf8ToWide(bytes).c_str());
}

bool AudioSourcesHelpers::NeedFixLoopPoints(const IZObject* in_pSource)
{
    const IZObject* pParent = in_pSource ? in_pSource->GetParent() : nullptr;
    if (!pParent)
        return false;
    const ZObjectType type = pParent->GetType();
    if (type == ZObjectType_MusicTrack || type == ZObjectType_SourcePlugin)
        return true;
    if (type != ZObjectType_Sound)
        return false;
    static const ROString s_looping("IsLoopingEnabled");
    za::Variant value;
    return pParent->GetValue(PropertyDescriptor(GUID{}, s_looping), value) &&
           za::VariantChangeType(value, za::VT_BOOL) && value.m_value.boolVal != 0;
}
