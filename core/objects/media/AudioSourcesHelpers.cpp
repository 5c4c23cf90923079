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
