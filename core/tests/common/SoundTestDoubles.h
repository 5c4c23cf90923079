#pragma once
// An audio file source (object type 8) of a settable length, in a settable language, for the
// tests of the sound: it stands for the audio file source class until that class is at hand.
#include "common/MixinTestClasses.h"
#include "core/objects/media/IAudioSourceBase.h"
#include "core/objects/media/ZAudioSourceBase.h"

namespace stest
{
class TimedFileSource : public mtest::TestClass<ZAudioSourceBase<IAudioSourceBase>, ZObjectType_AudioFileSource>
{
public:
    using mtest::TestClass<ZAudioSourceBase<IAudioSourceBase>, ZObjectType_AudioFileSource>::TestClass;

    // The file's length in seconds, both bounds.
    bool GetDurationRange(double& out_min, double& out_max) override
    {
        out_min = out_max = m_seconds;
        return true;
    }
    void SetLanguageId(std::uint32_t in_id) { this->m_languageId = in_id; }

    double m_seconds = 0.0;
};
} // namespace stest
