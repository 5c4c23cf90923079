#include "core/objects/media/AudioSourcesHelpers.h"

#include <vector>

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
