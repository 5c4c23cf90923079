#pragma once
// An audio-file source over a real WAV file with every property the source helpers read, and
// values stored as a loaded project holds them (out of range or crossed, uncorrected).
#include <string>

#include "media/AudioSourceTestSupport.h"

namespace shtest
{
using namespace srctest;

class SourceHelpersFixture : public SourceFixture
{
protected:
    SourceHelpersFixture()
    {
        for (const char* element :
             {R"(<Property Name="FadeOutDuration" Type="Real64" SupportLink="true"><DefaultValue>0</DefaultValue></Property>)",
              R"(<Property Name="FadeInShape" Type="int16" SupportLink="true"><DefaultValue>1</DefaultValue></Property>)",
              R"(<Property Name="FadeOutShape" Type="int16" SupportLink="true"><DefaultValue>1</DefaultValue></Property>)",
              R"(<Property Name="CrossfadeShape" Type="int16" SupportLink="true"><DefaultValue>1</DefaultValue></Property>)"})
            m_classes.Declare(0x10u, element);
    }

    // Stores the value as read from a project (in place of the stored one): no correction, no
    // undo.
    void Load(const char* in_szName, const za::Variant& in_value)
    {
        m_source->PushStateFlags(IPropertySet::State_Loading | IPropertySet::State_UndoOff);
        m_source->RemoveValue(PropertyDescriptor(GUID{}, ROString(in_szName)));
        EXPECT_TRUE(Set(in_szName, in_value)) << in_szName;
        m_source->PopStateFlags(IPropertySet::State_Loading | IPropertySet::State_UndoOff);
    }
    void Load(const char* in_szName, double in_value) { Load(in_szName, za::Variant(in_value)); }

    // A file of the seconds with a loop between the two times (none when the end is 0).
    static Wav Looped(double in_seconds, double in_loopStart, double in_loopEnd)
    {
        Wav wav = Silence(in_seconds);
        wav.loopStart = static_cast<std::uint32_t>(in_loopStart * wav.rate);
        wav.loopEnd = static_cast<std::uint32_t>(in_loopEnd * wav.rate);
        return wav;
    }
};
} // namespace shtest
