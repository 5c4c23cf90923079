#pragma once
// Audio file sources in a project with originals and cache folders (the audio files service
// keeps their media ids): small WAV files written by the tests, the declarations of the
// source's properties, an edited-marker object standing for the plug-in inner objects, and
// conversion settings that count the notices they get.
#include <cstring>
#include <string>
#include <vector>

#include "audiofiles/AudioFilesTestSupport.h"
#include "base/data/HashBytes.h"
#include "common/PluginHostSetDouble.h"
#include "base/data/VariantOperations.h"
#include "core/objectmodel/IZConversion.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"
#include "core/objects/media/ZAudioSource.h"
#include "core/objects/plugins/IZPluginInnerObject.h"
#include "core/repository/undo/UndoMgr.h"

namespace srctest
{
using ktest::Utf8;

// A 16-bit PCM WAV file: interleaved samples, cue points (frame, label) in the order given, and
// an optional sampler loop (frames).
struct Wav
{
    std::uint16_t channels = 1;
    std::uint32_t rate = 8000;
    std::vector<std::int16_t> samples;
    std::vector<std::pair<std::uint32_t, std::string>> cues;
    std::uint32_t loopStart = 0;
    std::uint32_t loopEnd = 0;

    std::string Bytes() const
    {
        std::string body;
        auto u16 = [](std::string& io, std::uint32_t v) {
            io += static_cast<char>(v & 0xFF);
            io += static_cast<char>((v >> 8) & 0xFF);
        };
        auto u32 = [&](std::string& io, std::uint32_t v) {
            u16(io, v & 0xFFFF);
            u16(io, v >> 16);
        };
        auto chunk = [&](const char* in_id, const std::string& in_data) {
            body.append(in_id, 4);
            u32(body, static_cast<std::uint32_t>(in_data.size()));
            body += in_data;
            if (in_data.size() % 2)
                body += '\0';
        };
        std::string fmt;
        u16(fmt, 1);
        u16(fmt, channels);
        u32(fmt, rate);
        u32(fmt, rate * channels * 2);
        u16(fmt, channels * 2);
        u16(fmt, 16);
        chunk("fmt ", fmt);
        std::string data;
        for (const std::int16_t sample : samples)
            u16(data, static_cast<std::uint16_t>(sample));
        chunk("data", data);
        if (loopEnd != 0)
        {
            std::string smpl(28, '\0');
            u32(smpl, 1); // one loop
            u32(smpl, 0);
            u32(smpl, 0); // its cue point and type
            u32(smpl, 0);
            u32(smpl, loopStart);
            u32(smpl, loopEnd);
            u32(smpl, 0);
            u32(smpl, 0);
            chunk("smpl", smpl);
        }
        if (!cues.empty())
        {
            std::string cue;
            u32(cue, static_cast<std::uint32_t>(cues.size()));
            std::string labels("adtl");
            for (std::size_t i = 0; i < cues.size(); ++i)
            {
                u32(cue, static_cast<std::uint32_t>(i + 1));
                u32(cue, cues[i].first);
                cue += "data";
                u32(cue, 0);
                u32(cue, 0);
                u32(cue, cues[i].first);
                std::string labl;
                u32(labl, static_cast<std::uint32_t>(i + 1));
                labl += cues[i].second;
                labl += '\0';
                labels += "labl";
                u32(labels, static_cast<std::uint32_t>(labl.size()));
                labels += labl;
                if (labl.size() % 2)
                    labels += '\0';
            }
            chunk("cue ", cue);
            chunk("LIST", labels);
        }
        std::string file("RIFF");
        u32(file, static_cast<std::uint32_t>(body.size() + 4));
        file += "WAVE";
        return file + body;
    }
};

// The plug-in property-set side of a marker.
template <class Base>
class WithPluginSet : public pltest::WithPluginHostSet<Base>
{
public:
    using pltest::WithPluginHostSet<Base>::WithPluginHostSet;
    CStdStr<wchar_t> GetTypeName() const override { return L"PluginInnerObject"; }
};

inline const std::uint32_t& MarkerClassId()
{
    static const std::uint32_t s_classId = (10001u << 16) | 0x10u;
    return s_classId;
}

// An edited marker: tells its owner after each value it takes, as inner objects do.
class TestMarker final : public WithPluginSet<ZObjectBase<IZPluginInnerObject, 1>>
{
    using Base = WithPluginSet<ZObjectBase<IZPluginInnerObject, 1>>;

public:
    TestMarker() : Base(&MarkerClassId(), 0) {}
    ZObjectType GetType() const override { return ZObjectType_PluginInnerObject; }
    void InitInnerObject(std::uint32_t, const CStdStr<wchar_t>&) override {}
    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override
    {
        if (!Base::SetValue(in_desc, in_value))
            return false;
        if (auto* pOwner = dynamic_cast<IInnerObjectOwner*>(GetOwner()))
            pOwner->NotifyInnerObjectPropertyChanged(this, in_desc.platform, in_desc.name);
        return true;
    }
};

// The audio file source whose store makes edited markers of the test's class.
class MarkerSource final : public ZAudioSource
{
public:
    MarkerSource() : ZAudioSource(0) {}
    IPluginHostPropertySet* CreateObject(const ROString& in_type) override
    {
        if (!(in_type == ROString("Marker")) || !IDataManager::Get())
            return nullptr;
        CSmartPtr<TestMarker> marker;
        marker.Attach(new TestMarker());
        marker->SetGuid(za::CreateGuid());
        // The repository keeps it alive until the source inserts it.
        IDataManager::Get()->RegisterObject(marker.Get());
        return marker.Get();
    }
};

class IZTestConversion : public IZObject, public IZConversion
{
};

// Conversion settings: the notices they get, as "<platform Data1> <source names>".
class TestConversion final : public mtest::TestClass<ZObjectBase<IZTestConversion, 1>, ZObjectType_Conversion>
{
public:
    std::uint32_t GetConversionPluginId(const GUID&) const override { return m_plugin; }
    bool GetConversionHash(const IManagedFile&, const GUID& in_platform, IAdditionalConversionHashSettings* in_pMore,
                           std::uint32_t& out_hash) override
    {
        za::HashBytes hash;
        if (in_pMore)
            in_pMore->AppendConversionHashSettings(in_platform, hash);
        out_hash = hash.m_hash;
        return true;
    }
    void NotifySourcesModified(const PropertyDescriptor& in_key, const CStdStr<wchar_t>&,
                               const std::vector<IZObject*>& in_sources) override
    {
        std::string line = std::to_string(in_key.platform.Data1);
        for (const IZObject* pSource : in_sources)
            line += " " + Utf8(pSource->GetName());
        m_notices.push_back(line);
    }
    std::uint32_t m_plugin = 0xFFFFFFFFu;
    std::vector<std::string> m_notices;
};

// Records the "AudioSource" records that carry more than the source, while it lives.
class RecordingPoster
{
public:
    RecordingPoster()
    {
        INotifyMgr::m_pInstance->Register(AudioSourceNotify::rosAudioSource,
                                          NotifyHandler(this, &RecordingPoster::OnAudioSource));
    }
    ~RecordingPoster()
    {
        INotifyMgr::m_pInstance->Unregister(AudioSourceNotify::rosAudioSource,
                                            NotifyHandler(this, &RecordingPoster::OnAudioSource));
    }
    RecordingPoster(const RecordingPoster&) = delete;
    RecordingPoster& operator=(const RecordingPoster&) = delete;

    void OnAudioSource(CNotifyItemBase* in_pItem)
    {
        const NotifyData* pPayload = in_pItem->GetPayload();
        if (const auto* pPosition = dynamic_cast<const AudioSourceNotify::SourcePositionNotifyParam*>(pPayload))
        {
            for (std::uint32_t i = 0; i < pPosition->m_count; ++i)
                m_posts.push_back("position " + std::to_string(pPosition->m_pPairs[2 * i]) + " " +
                                  std::to_string(static_cast<std::int32_t>(pPosition->m_pPairs[2 * i + 1])));
        }
        else if (const auto* pAdded =
                     dynamic_cast<const AudioSourceNotify::SourceMarkerAddRemoveNotifyParam*>(pPayload))
        {
            const bool bRemoved = in_pItem->GetName() == AudioSourceNotify::rosAudioSourceMarkerRemoved;
            m_posts.push_back(std::string(bRemoved ? "removed " : "inserted ") + std::to_string(pAdded->m_index) +
                              (pAdded->m_propertyName.c_str() && *pAdded->m_propertyName.c_str() ? " named" : "") +
                              (pAdded->m_pMarker ? "" : " without marker"));
        }
        else if (const auto* pMarker = dynamic_cast<const AudioSourceNotify::SourceMarkerNotifyParam*>(pPayload))
        {
            m_posts.push_back(std::string("marker ") + pMarker->m_propertyName.c_str() +
                              (pMarker->m_pMarker ? "" : " without marker"));
        }
        else
        {
            m_events.push_back(in_pItem->GetName().c_str());
        }
    }
    std::vector<std::string> m_posts;
    // The events that carry the source alone.
    std::vector<std::string> m_events;
};

class SourceFixture : public aftest::AudioFilesFixture
{
protected:
    SourceFixture()
    {
        static const char* const kSourceProperties[] = {
            R"(<Property Name="VolumeOffset" Type="Real64" SupportLink="true"><DefaultValue>0</DefaultValue></Property>)",
            R"(<Property Name="TrimBegin" Type="Real64" SupportLink="true"><DefaultValue>-0.001</DefaultValue></Property>)",
            R"(<Property Name="TrimEnd" Type="Real64" SupportLink="true"><DefaultValue>-0.001</DefaultValue></Property>)",
            R"(<Property Name="LoopBegin" Type="Real64" SupportLink="true"><DefaultValue>-0.001</DefaultValue></Property>)",
            R"(<Property Name="LoopEnd" Type="Real64" SupportLink="true"><DefaultValue>-0.001</DefaultValue></Property>)",
            R"(<Property Name="OverrideWavLoop" Type="bool" SupportLink="true"><DefaultValue>false</DefaultValue></Property>)",
            R"(<Property Name="CrossfadeDuration" Type="Real64" SupportLink="true"><DefaultValue>0</DefaultValue></Property>)",
            R"(<Property Name="FadeInDuration" Type="Real64" SupportLink="true"><DefaultValue>0</DefaultValue></Property>)",
            R"(<Property Name="ChannelConfigOverride" Type="uint64" SupportLink="true"><DefaultValue>0</DefaultValue></Property>)",
            R"(<Property Name="MarkerInputMode" Type="int16" SupportLink="true"><DefaultValue>0</DefaultValue></Property>)",
            R"(<Property Name="MarkerDetectionSensitivity" Type="Real64" SupportLink="true"><DefaultValue>100</DefaultValue></Property>)",
            R"(<Property Name="OverrideConversion" Type="bool"><DefaultValue>true</DefaultValue></Property>)",
            R"(<Reference Name="Conversion"/>)",
        };
        for (const char* pszElement : kSourceProperties)
            m_classes.Declare(0x10u, pszElement);
        m_classes.Declare(MarkerClassId(), R"(<Property Name="Time" Type="Real64"><DefaultValue>0</DefaultValue></Property>)");
        m_classes.Declare(MarkerClassId(), R"(<Property Name="Label" Type="string"><DefaultValue></DefaultValue></Property>)");
        UndoMgr::Hooks hooks;
        hooks.tickCount = [this] { return m_uNow += 1000; };
        m_pUndo = new UndoMgr(hooks);
        m_source.Attach(new MarkerSource());
        m_source->SetGuid(za::CreateGuid());
        m_source->PushStateFlags(IPropertySet::State_UndoOff);
        m_source->SetName(L"Source");
        m_source->PopStateFlags(IPropertySet::State_UndoOff);
        m_pRepository->RegisterObject(m_source.Get());
    }
    ~SourceFixture() override
    {
        m_pUndo->Destroy();
        m_source = nullptr;
    }

    // Writes the file below the SFX originals and makes it the source's file, unrecorded.
    void UseFile(const std::string& in_name, const Wav& in_wav)
    {
        WriteFile("Originals/SFX/" + in_name, in_wav.Bytes());
        m_source->PushStateFlags(IPropertySet::State_UndoOff);
        ASSERT_TRUE(m_source->SetSourceFile(za::Utf8ToWide(in_name).c_str(), false));
        m_source->PopStateFlags(IPropertySet::State_UndoOff);
    }
    // Mono, 8000 Hz, the given seconds of silence.
    static Wav Silence(double in_seconds)
    {
        Wav wav;
        wav.samples.assign(static_cast<std::size_t>(in_seconds * wav.rate), 0);
        return wav;
    }
    bool Set(const char* in_szName, const za::Variant& in_value, const GUID& in_platform = GUID{})
    {
        return m_source->SetValue(PropertyDescriptor(in_platform, ROString(in_szName)), in_value);
    }
    double Double(const char* in_szName, const GUID& in_platform = GUID{}) const
    {
        za::Variant value;
        EXPECT_TRUE(m_source->GetValue(PropertyDescriptor(in_platform, ROString(in_szName)), value)) << in_szName;
        za::VariantChangeType(value, za::VT_R8);
        return value.m_value.r8;
    }
    // The shared value as the layers below the source store it; 0 when none is stored.
    double Stored(const char* in_szName)
    {
        IPropertySet::ValueTable values;
        m_source->GetValues(values);
        const auto it = values.find(ROString(in_szName));
        if (it == values.end() || it->second.count(GUID{}) == 0)
            return 0.0;
        za::Variant value = it->second.at(GUID{});
        za::VariantChangeType(value, za::VT_R8);
        return value.m_value.r8;
    }
    std::vector<std::string> UndoNames() { return ktest::UndoNamesOf(*m_pUndo); }
    // Registers conversion settings named "Vorbis" and makes them the source's.
    CSmartPtr<TestConversion> UseConversion()
    {
        CSmartPtr<TestConversion> conversion;
        conversion.Attach(new TestConversion());
        conversion->SetGuid(za::CreateGuid());
        conversion->SetName(L"Vorbis");
        m_pRepository->RegisterObject(conversion.Get());
        m_source->SetConversion(conversion->GetGuid(), L"Vorbis");
        return conversion;
    }

    std::uint32_t m_uNow = 5000;
    UndoMgr* m_pUndo = nullptr;
    CSmartPtr<MarkerSource> m_source;
};
} // namespace srctest
