#pragma once
// The world of the conversion settings tests: two project platforms ("PC" on Windows, "Mac" on
// Mac), a plug-in registry with a few conversion plug-ins, the declarations of the conversion
// settings and of one plug-in's settings, project values for the auto-detection thresholds, an
// undo manager, and doubles for the sample-rate rules and the sources that use the settings.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/MixinTestDoubles.h"
#include "common/PluginTestDoubles.h"
#include "common/ProjectManagerDouble.h"
#include "core/objectmodel/PlainPropertySet.h"
#include "core/objectmodel/ZObjectFactory.h"
#include "core/project/ZProject.h"
#include "core/objects/conversion/ConversionAnswers.h"
#include "core/objects/conversion/ZConversion.h"
#include "core/objects/conversion/ZConversionPlugin.h"
#include "core/repository/undo/UndoMgr.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace convtest
{
using ktest::Utf8;

inline const GUID kPc = pltest::kProjectPlatform;
inline const GUID kMac = pltest::PlatformId(0x2002);
// A second Windows platform, not in the project unless a test adds it.
inline const GUID kPc2 = pltest::PlatformId(0x1003);
inline const GUID kMacBase = pltest::PlatformId(0x6E0CB258);

constexpr std::int32_t kPcm = 0x10001;
constexpr std::int32_t kAdpcm = 0x20001;
constexpr std::int32_t kVorbis = 0x40001;
constexpr std::int32_t kAdpcmNext = 0x50001;
constexpr std::int32_t kMissing = 0x90001;
constexpr std::uint32_t kConversionClass = 55u * 65536u + 16u;

// PCM everywhere, ADPCM and Vorbis on Windows only, the newer ADPCM on Mac only.
inline const char* const kCodecs = R"(<PluginModule>
  <ConversionPlugin Name="PCM" CompanyID="0" PluginID="1"><PluginInfo><PlatformSupport>
    <Platform Name="Windows"/><Platform Name="Mac"/></PlatformSupport></PluginInfo></ConversionPlugin>
  <ConversionPlugin Name="ADPCM" CompanyID="0" PluginID="2"><PluginInfo><PlatformSupport>
    <Platform Name="Windows"/></PlatformSupport></PluginInfo></ConversionPlugin>
  <ConversionPlugin Name="Vorbis" CompanyID="0" PluginID="4"><PluginInfo><PlatformSupport>
    <Platform Name="Windows"/></PlatformSupport></PluginInfo></ConversionPlugin>
  <ConversionPlugin Name="ADPCM Next" CompanyID="0" PluginID="5"><PluginInfo><PlatformSupport>
    <Platform Name="Mac"/></PlatformSupport></PluginInfo></ConversionPlugin>
</PluginModule>)";

class TwoPlatforms : public IPluginPlatforms
{
public:
    bool FindBasePlatform(const CStdStr<wchar_t>& in_name, Guid& out_id) const override
    {
        if (in_name == L"Windows")
            out_id = pltest::kWindowsBase;
        else if (in_name == L"Mac")
            out_id = kMacBase;
        else
            return false;
        return true;
    }
    Guid GetBasePlatform(const Guid& in_platform) const override
    {
        if (in_platform == kPc || in_platform == kPc2)
            return pltest::kWindowsBase;
        return in_platform == kMac ? kMacBase : Guid{};
    }
};

// The project's values.
class Projects : public ktest::ProjectManagerDouble
{
public:
    Projects() { m_values.Attach(new PlainPropertySet<1>()); }
    IPropertySet* GetProjectObject() const override { return m_values.Get(); }
    void SetProjectValue(const char* in_szName, const za::Variant& in_value)
    {
        m_values->PushStateFlags(IPropertySet::State_CreateOnDemand);
        m_values->SetValue(PropertyDescriptor(GUID{}, ROString(in_szName)), in_value);
        m_values->PopStateFlags(IPropertySet::State_CreateOnDemand);
    }
    CSmartPtr<PlainPropertySet<1>> m_values;
};

// Rates are clamped to the plug-in's range (Vorbis 8000..32000, the others 300..48000); the
// sources that use a conversion are those the test names.
class Answers : public IConversionAnswers
{
public:
    std::uint32_t ValidateSampleRate(const GUID&, const std::uint32_t& in_pluginId, std::int32_t in_rate) const override
    {
        const bool bVorbis = in_pluginId == static_cast<std::uint32_t>(kVorbis);
        return static_cast<std::uint32_t>(std::clamp(in_rate, bVorbis ? 8000 : 300, bVorbis ? 32000 : 48000));
    }
    void GetObjectsUsingConversion(IZObject*, ZObjectType in_type, std::vector<IZObject*>& out_objects) const override
    {
        if (in_type == ZObjectType_AudioFileSource)
            out_objects.insert(out_objects.end(), m_users.begin(), m_users.end());
    }
    std::vector<IZObject*> m_users;

private:
    KernelSeam<IConversionAnswers>::Scoped m_slot{*this};
};

class ConversionFixture : public ktest::KernelFixture
{
protected:
    ConversionFixture()
    {
        m_env.m_platforms = {kPc, kMac};
        // The project names the platforms.
        m_project.Attach(dynamic_cast<ZProject*>(m_pRepository->CreateObject(ZObjectType_Project, 0, GUID{}, 0)));
        m_project->AddPlatform(L"PC", nullptr, kPc);
        m_project->AddPlatform(L"Mac", nullptr, kMac);
        m_project->AddPlatform(L"PC2", nullptr, kPc2);
        m_projects.m_pProject = m_project.Get();
        m_registry.m_pPlatforms = &m_platformTable;
        m_registry.Write("Plugins/Codecs.xml", kCodecs);
        m_registry.Start();
        // After the registry started, so these declarations and defaults answer.
        m_pClasses = std::make_unique<mtest::TestClasses>();
        for (const char* element :
             {R"(<Property Name="SampleRate" Type="int32"><DefaultValue>0</DefaultValue></Property>)",
              R"(<Property Name="MinSampleRate" Type="int32"><DefaultValue>0</DefaultValue></Property>)",
              R"(<Property Name="MaxSampleRate" Type="int32"><DefaultValue>0</DefaultValue></Property>)",
              R"(<Property Name="LRMix" Type="Real64"><DefaultValue>0</DefaultValue></Property>)",
              R"(<Property Name="Channels" Type="int32"><DefaultValue>0</DefaultValue></Property>)",
              R"(<Property Name="Color" Type="int16"><DefaultValue>0</DefaultValue></Property>)",
              R"(<Property Name="OverrideColor" Type="bool"><DefaultValue>false</DefaultValue></Property>)"})
            m_pClasses->Declare(kConversionClass, element);
        m_pClasses->Declare(kVorbis, R"(<Property Name="Quality" Type="int32"><DefaultValue>4</DefaultValue></Property>)");
        m_pClasses->Declare(kVorbis, R"(<Property Name="Bitrate" Type="int16"><DefaultValue>0</DefaultValue></Property>)");
        UndoMgr::Hooks hooks;
        hooks.tickCount = [this] { return m_uNow += 1000; }; // no two steps merge
        m_pUndo = new UndoMgr(hooks);
    }
    ~ConversionFixture() override
    {
        m_projects.m_pProject = nullptr;
        m_project = nullptr;
        m_pUndo->Destroy();
    }

    // A new conversion settings object as the repository makes it, with no undo recorded.
    CSmartPtr<ZConversion> NewConversion(const wchar_t* in_pszName = L"Default")
    {
        CSmartPtr<ZConversion> conversion;
        conversion = dynamic_cast<ZConversion*>(Create(ZObjectType_Conversion, in_pszName).Get());
        m_pUndo->Clear();
        m_notes.clear();
        return conversion;
    }
    // A conversion settings object as the persistence service starts one: loading, no plug-in.
    CSmartPtr<ZConversion> LoadingConversion(const wchar_t* in_pszName = L"Loaded")
    {
        CSmartPtr<ZConversion> conversion;
        conversion.Attach(dynamic_cast<ZConversion*>(ZObjectFactory::CreateObject(ZObjectType_Conversion, 0)));
        conversion->SetGuid(za::CreateGuid());
        conversion->SetName(in_pszName);
        m_pRepository->RegisterObject(conversion.Get());
        conversion->PushStateFlags(IPropertySet::State_Loading);
        return conversion;
    }
    // A conversion plug-in object of the id, loading or not.
    CSmartPtr<IZConversionPlugin> NewPlugin(std::int32_t in_id, bool in_bLoading = false,
                                            const wchar_t* in_pszName = L"")
    {
        CSmartPtr<IZObject> object;
        object.Attach(m_pRepository->CreateObject(ZObjectType_ConversionPlugin,
                                                  in_bLoading ? std::uint32_t(IPropertySet::State_Loading) : 0u,
                                                  GUID{}, 0));
        CSmartPtr<IZConversionPlugin> plugin;
        plugin = dynamic_cast<IZConversionPlugin*>(object.Get());
        plugin->InitPlugin(&in_id, in_pszName);
        return plugin;
    }
    static std::int32_t Int(const IPropertySet& in_set, const GUID& in_platform, const char* in_szName)
    {
        za::Variant value;
        if (!in_set.GetValue(PropertyDescriptor(in_platform, ROString(in_szName)), value) ||
            !za::VariantChangeType(value, za::VT_I4))
            return -999;
        return value.m_value.i4;
    }
    static bool SetInt(IPropertySet& io_set, const GUID& in_platform, const char* in_szName, std::int32_t in_value)
    {
        return io_set.SetValue(PropertyDescriptor(in_platform, ROString(in_szName)), za::Variant(in_value));
    }
    static std::uint32_t Hash(ZConversion& in_conversion, const GUID& in_platform)
    {
        std::uint32_t hash = 0;
        EXPECT_TRUE(in_conversion.GetSettingsHash(in_platform, &hash, nullptr));
        return hash;
    }
    std::vector<std::string> Undos() { return ktest::UndoNamesOf(*m_pUndo); }

    TwoPlatforms m_platformTable;
    pltest::TestPluginRegistry m_registry;
    std::unique_ptr<mtest::TestClasses> m_pClasses;
    pltest::MediaIdRecorder m_media;
    Projects m_projects;
    CSmartPtr<ZProject> m_project;
    Answers m_answers;
    UndoMgr* m_pUndo = nullptr;
    std::uint32_t m_uNow = 5000;
};
} // namespace convtest
