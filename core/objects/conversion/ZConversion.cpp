#include "core/objects/conversion/ZConversion.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "base/data/HashBytes.h"
#include "base/data/VariantOperations.h"
#include "base/strings/DisplayText.h"
#include "base/fs/InternalPath.h"
#include "base/system/Sync.h"
#include "core/objectmodel/MediaAnswers.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objectmodel/Platforms.h"
#include "core/objectmodel/ZObjNotify.h"
#include "core/objects/conversion/AudioSourceConversionPluginUndo.h"
#include "core/objects/conversion/ConversionAnswers.h"
#include "core/project/IProjectManager.h"
#include "core/project/ProjectPlatforms.h"
#include "core/repository/IDataManager.h"
#include "core/repository/helpers/ZObjectHierarchy.h"
#include "core/repository/helpers/OwnedObjectName.h"
#include "core/repository/helpers/ZObjectTypeNames.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/repository/undo/AutoComplexUndo.h"
#include "core/repository/undo/ComplexUndoEvent.h"
#include "core/repository/undo/IUndoMgr.h"
#include "core/services/IUiHost.h"
#include "core/services/loadlog/LoadLogEntries.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"
#include "core/services/plugins/PluginMgr.h"

namespace
{
constexpr std::int32_t kPcmPlugin = 0x10001;

const std::uint32_t& ConversionTypeClassId()
{
    static const std::uint32_t s_classId = GetZObjectTypeInfo(ZObjectType_Conversion)->ClassId();
    return s_classId;
}

const ROString& SampleRateName()
{
    static const ROString s_name("SampleRate");
    return s_name;
}
const ROString& MinSampleRateName()
{
    static const ROString s_name("MinSampleRate");
    return s_name;
}
const ROString& MaxSampleRateName()
{
    static const ROString s_name("MaxSampleRate");
    return s_name;
}
const ROString& ConversionColorName()
{
    static const ROString s_name("Color");
    return s_name;
}
const ROString& ConversionOverrideColorName()
{
    static const ROString s_name("OverrideColor");
    return s_name;
}
const ROString& SourcesPartName()
{
    static const ROString s_name("Sources");
    return s_name;
}

// The settings that always have a value of their own on every platform.
const std::vector<ROString>& PlatformSpecificNames()
{
    static const std::vector<ROString> s_names = {SampleRateName(), MinSampleRateName(), MaxSampleRateName(),
                                                  ROString("LRMix"), ROString("Channels")};
    return s_names;
}

// Guards every conversion's hash cache and generation.
std::mutex& HashCacheLock()
{
    static std::mutex s_lock;
    return s_lock;
}

bool TextLess(const ROString& in_a, const ROString& in_b)
{
    return std::strcmp(in_a.c_str(), in_b.c_str()) < 0;
}

// The conversion's own property names in text order, read once per process from the first
// conversion that computes a hash.
const std::vector<ROString>& ConversionPropertyList(const IPropertySet& in_first)
{
    static std::mutex s_lock;
    static std::vector<ROString> s_names;
    static bool s_bBuilt = false;
    const std::lock_guard<std::mutex> guard(s_lock);
    if (!s_bBuilt)
    {
        in_first.GetPropertyNames(s_names);
        std::sort(s_names.begin(), s_names.end(), TextLess);
        s_bBuilt = true;
    }
    return s_names;
}

void HashValue(const IPropertySet& in_set, const PropertyDescriptor& in_key, za::HashBytes& io_sink)
{
    za::Variant value;
    if (in_set.GetValue(in_key, value))
        za::VariantToBytes(value, &io_sink);
}

const PluginInfo* DescriptionOf(std::int32_t in_id)
{
    return PluginMgr::m_pInstance ? PluginMgr::m_pInstance->GetPluginInfo(static_cast<std::uint32_t>(in_id)) : nullptr;
}

CSmartPtr<IZConversionPlugin> CopyPlugin(IZConversionPlugin* in_pSource, std::uint32_t in_creationFlags)
{
    CSmartPtr<IZConversionPlugin> result;
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository || !in_pSource)
        return result;
    CSmartPtr<IZObject> copy;
    copy.Attach(pRepository->CopyObject(in_pSource, in_creationFlags, true, GUID{}, 0, 0, false));
    result = dynamic_cast<IZConversionPlugin*>(copy.Get());
    return result;
}

LoadLogEntries::SubItem LoggedObject(IZObject* in_pObject, bool in_bModified)
{
    return LoadLogEntries::Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(in_pObject, in_bModified);
}

LoadLogEntries::SubItem LoggedPlatform(const GUID& in_platform)
{
    return LoadLogEntries::Item<ProjectLoadLogSubItems::PlatformLogSubItem>(in_platform);
}
} // namespace

ZConversion::ZConversion(std::uint32_t in_creationFlags) : Base(&ConversionTypeClassId(), in_creationFlags) {}

ZConversion::~ZConversion()
{
    for (auto& entry : m_plugins)
        if (entry.second && entry.second->GetOwner() == this)
            entry.second->SetOwner(nullptr);
    if (m_linkedPlugin && m_linkedPlugin->GetOwner() == this)
        m_linkedPlugin->SetOwner(nullptr);
}

IZObject::ShortIdMode ZConversion::GetShortIdMode() const
{
    return static_cast<IZObject::ShortIdMode>(GetShortIdModeOfType(ZObjectType_Conversion, GetCreationFlags()));
}

bool ZConversion::IsNotifying() const
{
    return ZObjNotify::CanNotify(this);
}

std::int32_t ZConversion::GetInt(const GUID& in_platform, const char* in_szName) const
{
    za::Variant value;
    if (!GetValue(PropertyDescriptor(in_platform, ROString(in_szName)), value) ||
        !za::VariantChangeType(value, za::VT_I4))
        return 0;
    return value.m_value.i4;
}

// ---- creation and values ----

void ZConversion::InitNewObject()
{
    Base::InitNewObject();
    const CSmartPtr<IZObject> hold(this);
    PushStateFlags(IPropertySet::State_NotificationsOff);
    for (const GUID& platform : Platforms::GetPlatformList())
    {
        SetConversionPluginID(platform, &kPcmPlugin);
        for (const ROString& name : PlatformSpecificNames())
            SetLinked(PropertyDescriptor(platform, name), false);
    }
    PopStateFlags(IPropertySet::State_NotificationsOff);
}

bool ZConversion::SetValue(const PropertyDescriptor& in_key, const za::Variant& in_value)
{
    const CSmartPtr<IZObject> hold(this);
    const bool bResult = Base::SetValue(in_key, in_value);
    if (bResult && !IsLoadingState() && !(in_key.name == ConversionColorName()) &&
        !(in_key.name == ConversionOverrideColorName()))
        NotifySettingChanged(IsLinked(in_key) ? GUID{} : in_key.platform, in_key.name);
    return bResult;
}

bool ZConversion::SetLinked(const PropertyDescriptor& in_key, bool in_bLinked)
{
    const CSmartPtr<IZObject> hold(this);
    const bool bResult = Base::SetLinked(in_key, in_bLinked);
    // Linking a platform back gives it the shared value: its hash no longer holds.
    if (bResult && !IsLoadingState() && !(in_key.name == ConversionColorName()) &&
        !(in_key.name == ConversionOverrideColorName()))
        NotifySettingChanged(in_key.platform, in_key.name);
    return bResult;
}

// ---- plug-ins ----

CSmartPtr<IZConversionPlugin> ZConversion::GetConversionPlugin(const GUID& in_platform) const
{
    const auto it = m_plugins.find(in_platform);
    return it == m_plugins.end() ? CSmartPtr<IZConversionPlugin>() : it->second;
}

std::int32_t ZConversion::GetConversionPluginID(const GUID& in_platform) const
{
    const CSmartPtr<IZConversionPlugin> plugin = GetConversionPlugin(in_platform);
    return plugin ? plugin->GetPluginID() : -1;
}

std::uint32_t ZConversion::GetConversionPluginId(const GUID& in_platform) const
{
    return static_cast<std::uint32_t>(GetConversionPluginID(in_platform));
}

bool ZConversion::SetConversionPluginID(const GUID& in_platform, const std::int32_t* in_pId)
{
    const std::int32_t requested = in_pId ? *in_pId : -1;
    const CSmartPtr<IZConversionPlugin> current = GetConversionPlugin(in_platform);
    if (current && current->GetPluginID() == requested)
        return true;
    const CSmartPtr<IZObject> hold(this);
    // The step is named after the change it makes, not after the plug-in object it creates.
    const CStdStr<wchar_t> stepName = StringHelp::Localize(L"Change Audio Format");
    AutoComplexUndo group(stepName.c_str());
    if (IsUndoEnabled())
        group.Open(nullptr);
    const std::int32_t id = requested == -1 ? kPcmPlugin : requested;
    if (IDataManager* pRepository = IDataManager::Get())
    {
        CSmartPtr<IZObject> object;
        object.Attach(pRepository->CreateObject(ZObjectType_ConversionPlugin, 0, GUID{}, 0));
        if (auto* pPlugin = dynamic_cast<IZConversionPlugin*>(object.Get()))
        {
            pPlugin->InitPlugin(&id, CStdStr<wchar_t>());
            SetConversionPlugin(in_platform, pPlugin, true);
        }
    }
    return true;
}

bool ZConversion::SetConversionPlugin(const GUID& in_platform, IZConversionPlugin* in_pPlugin, bool in_bDeleteOld)
{
    const CSmartPtr<IZObject> hold(this);
    const CSmartPtr<IZConversionPlugin> given(in_pPlugin);
    if (in_platform == GUID{})
    {
        if (!in_pPlugin)
            return false;
        if (IsLoadingState())
            LoadLogEntries::Add("ConversionPluginSetOnInvalidPlatform",
                                {LoggedObject(this, true), LoadLogEntries::Text(in_pPlugin->GetPluginName())});
        in_pPlugin->Delete();
        return false;
    }

    const CSmartPtr<IZConversionPlugin> old = GetConversionPlugin(in_platform);
    if (IsUndoEnabled() && IUndoMgr::m_instance)
        IUndoMgr::m_instance->AddEvent(
            new AudioSourceConversionPluginUndo(this, in_platform, old ? old->GetGuid() : GUID{}));
    if (old)
    {
        m_plugins.erase(in_platform);
        old->SetOwner(nullptr);
        // The plug-in given again stays alive.
        if (in_bDeleteOld && old.Get() != in_pPlugin)
            old->Delete();
    }
    if (in_pPlugin)
    {
        if (IsLoadingState() &&
            !(PluginMgr::m_pInstance &&
              PluginMgr::m_pInstance->GetConversionPluginInfo(static_cast<std::uint32_t>(in_pPlugin->GetPluginID()))))
            LoadLogEntries::Add("ConversionPluginNotInstalled",
                                {LoggedObject(this, false), LoadLogEntries::Text(in_pPlugin->GetPluginName()),
                                 LoggedPlatform(in_platform)});
        in_pPlugin->SetOwner(this);
        m_plugins[in_platform] = given;
    }
    // A hash read before the change no longer holds, announced or not.
    InvalidateHash(in_platform);
    if ((GetStateFlags() & (IPropertySet::State_Loading | IPropertySet::State_NotificationsOff)) == 0)
    {
        NotifySettingChanged(in_platform, ROString());
        MarkModified();
        ZObjNotify::FireObjectNotification(ZObjNotify::rosConversionPlugInChanged, this);
    }
    return true;
}

void ZConversion::SetLinkedConversionPlugin(IZConversionPlugin* in_pPlugin)
{
    m_linkedPlugin = in_pPlugin;
}

// ---- announcements and the settings hash ----

void ZConversion::InvalidateHash(const GUID& in_platform)
{
    const std::lock_guard<std::mutex> guard(HashCacheLock());
    if (in_platform == GUID{})
        m_hashes.clear();
    else
        m_hashes.erase(in_platform);
    ++m_hashGeneration;
}

void ZConversion::NotifySettingChanged(const GUID& in_platform, const ROString& in_property)
{
    const CSmartPtr<IZObject> hold(this);
    InvalidateHash(in_platform);
    if (IsNotifying())
    {
        ZObjNotify::ZPropertyChangedParam param(ZObjNotify::rosConversionSettingsChanged, this, in_property);
        INotifyMgr::m_pInstance->Notify(ZObjNotify::Channel(), &param);
    }
    std::vector<IZObject*> sources;
    ConversionAnswers::GetObjectsUsingConversion(this, ZObjectType_AudioFileSource, sources);
    if (!sources.empty())
        MediaIdInvalidation::InvalidateObjectsMediaIDs(sources);
}

void ZConversion::NotifySourcesModified(const GUID& in_platform, const std::vector<IZObject*>& in_sources)
{
    const CSmartPtr<IZObject> hold(this);
    InvalidateHash(in_platform);
    if (IsNotifying())
    {
        ConversionNotifications::SourcesModifiedNotifyParam param(ZObjNotify::rosConversionSettingsChanged, this,
                                                                  SourcesPartName());
        param.m_pSources = &in_sources;
        INotifyMgr::m_pInstance->Notify(ZObjNotify::Channel(), &param);
    }
    MediaIdInvalidation::InvalidateObjectsMediaIDs(in_sources);
}

void ZConversion::NotifySourcesModified(const PropertyDescriptor& in_key, const CStdStr<wchar_t>&,
                                        const std::vector<IZObject*>& in_sources)
{
    NotifySourcesModified(in_key.platform, in_sources);
}

std::uint32_t ZConversion::ComputeSettingsHash(const GUID& in_platform) const
{
    za::HashBytes sink(za::HashBytes::kOffsetBasis);
    for (const ROString& name : ConversionPropertyList(*this))
        HashValue(*this, PropertyDescriptor(in_platform, name), sink);
    if (const CSmartPtr<IZConversionPlugin> plugin = GetConversionPlugin(in_platform))
    {
        const std::uint32_t id = static_cast<std::uint32_t>(plugin->GetPluginID());
        const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(id >> 8),
                                       static_cast<std::uint8_t>(id >> 16), static_cast<std::uint8_t>(id >> 24)};
        std::int32_t written = 0;
        sink.WriteBytes(bytes, 4, written);
        std::vector<ROString> names;
        plugin->GetSortedPropertyNames(names);
        for (const ROString& name : names)
            HashValue(*plugin, PropertyDescriptor(in_platform, name), sink);
    }
    static const char* const s_thresholds[] = {"AutoDetectThresholdLow", "AutoDetectThresholdMedium",
                                               "AutoDetectThresholdHigh"};
    const std::int32_t rate = GetInt(in_platform, "SampleRate");
    if (rate >= 1 && rate <= 3)
        if (const IPropertySet* pProject =
                IProjectManager::m_pInstance ? IProjectManager::m_pInstance->GetProjectObject() : nullptr)
        {
            HashValue(*pProject, PropertyDescriptor(in_platform, ROString(s_thresholds[rate - 1])), sink);
            HashValue(*pProject, PropertyDescriptor(in_platform, ROString("AutoDetectFFTWindowSize")), sink);
        }
    return sink.m_hash;
}

bool ZConversion::GetSettingsHash(const GUID& in_platform, std::uint32_t* out_pHash,
                                  IAdditionalConversionHashSettings* in_pExtra)
{
    std::uint32_t value = 0;
    bool bCached = false;
    std::uint64_t generation = 0;
    {
        const std::lock_guard<std::mutex> guard(HashCacheLock());
        const auto it = m_hashes.find(in_platform);
        bCached = it != m_hashes.end();
        if (bCached)
            value = it->second;
        generation = m_hashGeneration;
    }
    if (!bCached)
    {
        // The values change on the main thread only: read them there.
        if (IsMainThread() ||
            !UiHostCalls::RunOnMainThread([&] { value = ComputeSettingsHash(in_platform); }, true))
            value = ComputeSettingsHash(in_platform);
        const std::lock_guard<std::mutex> guard(HashCacheLock());
        // An invalidation since the values were read makes this value stale: not kept.
        if (m_hashGeneration == generation)
            m_hashes[in_platform] = value;
    }
    if (in_pExtra)
    {
        za::HashBytes sink(value);
        in_pExtra->AppendConversionHashSettings(in_platform, sink);
        value = sink.m_hash;
    }
    if (out_pHash)
        *out_pHash = value;
    return true;
}

bool ZConversion::GetConversionHash(const IManagedFile&, const GUID& in_platform,
                                    IAdditionalConversionHashSettings* in_pAdditional, std::uint32_t& out_hash)
{
    return GetSettingsHash(in_platform, &out_hash, in_pAdditional);
}

// ---- repairs ----

void ZConversion::CorrectSampleRates(const GUID& in_platform, const RateFixed& in_fixed)
{
    const CSmartPtr<IZConversionPlugin> plugin = GetConversionPlugin(in_platform);
    if (!plugin)
        return;
    const std::uint32_t id = static_cast<std::uint32_t>(plugin->GetPluginID());
    const std::int32_t rate = GetInt(in_platform, "SampleRate");
    std::int32_t minimum = GetInt(in_platform, "MinSampleRate");
    const std::int32_t maximum = GetInt(in_platform, "MaxSampleRate");
    auto set = [&](const ROString& in_name, std::int32_t in_value) {
        SetValue(PropertyDescriptor(in_platform, in_name), za::Variant(in_value));
    };
    if (rate > 4)
    {
        const auto valid = static_cast<std::int32_t>(ConversionAnswers::ValidateSampleRate(in_platform, id, rate));
        if (valid != rate)
        {
            set(SampleRateName(), valid);
            in_fixed(RateSetting::Rate, rate, valid);
        }
    }
    if (minimum > 1)
    {
        const auto valid = static_cast<std::int32_t>(ConversionAnswers::ValidateSampleRate(in_platform, id, minimum));
        if (valid != minimum)
        {
            set(MinSampleRateName(), valid);
            in_fixed(RateSetting::Minimum, minimum, valid);
            minimum = valid;
        }
    }
    if (maximum > 1)
    {
        auto valid = static_cast<std::int32_t>(ConversionAnswers::ValidateSampleRate(in_platform, id, maximum));
        if (valid < minimum && minimum > 1)
            valid = minimum;
        if (valid != maximum)
        {
            set(MaxSampleRateName(), valid);
            in_fixed(RateSetting::Maximum, maximum, valid);
        }
    }
}

void ZConversion::ValidatePlatformSettings(bool in_bLogToProjectLoad)
{
    const CSmartPtr<IZObject> hold(this);
    constexpr std::uint32_t kQuiet = IPropertySet::State_NotificationsOff | IPropertySet::State_UndoOff;
    PushStateFlags(kQuiet);
    for (const GUID& platform : Platforms::GetPlatformList())
    {
        if (!GetConversionPlugin(platform))
        {
            if (m_linkedPlugin)
            {
                const PluginInfo* pInfo = DescriptionOf(m_linkedPlugin->GetPluginID());
                const CSmartPtr<IZConversionPlugin> copy =
                    pInfo && pInfo->IsSupportedOnProjectPlatform(platform) ? CopyPlugin(m_linkedPlugin.Get(), 0)
                                                                           : CSmartPtr<IZConversionPlugin>();
                if (copy)
                    SetConversionPlugin(platform, copy.Get(), true);
                else
                    SetConversionPluginID(platform, &kPcmPlugin);
            }
            else
            {
                SetConversionPluginID(platform, &kPcmPlugin);
                if (in_bLogToProjectLoad)
                {
                    const CSmartPtr<IZConversionPlugin> plugin = GetConversionPlugin(platform);
                    LoadLogEntries::Add("NoConversionPluginSetOnPlatform",
                                        {LoggedObject(this, true), LoggedPlatform(platform),
                                         LoadLogEntries::Text(plugin ? plugin->GetPluginName() : CStdStr<wchar_t>())});
                }
            }
        }
        for (const ROString& name : PlatformSpecificNames())
        {
            const PropertyDescriptor key(platform, name);
            if (IsLinked(key))
                SetLinked(key, false);
        }
        const CSmartPtr<IZConversionPlugin> plugin = GetConversionPlugin(platform);
        CorrectSampleRates(platform, [&](RateSetting in_setting, std::int32_t, std::int32_t) {
            if (!in_bLogToProjectLoad)
                return;
            static const char* const s_ids[] = {"ConversionSampleRateFixed", "ConversionMinSampleRateFixed",
                                                "ConversionMaxSampleRateFixed"};
            LoadLogEntries::Add(s_ids[static_cast<int>(in_setting)],
                                {LoadLogEntries::TypeOf(this), LoggedObject(this, true), LoggedPlatform(platform),
                                 LoadLogEntries::Text(plugin ? plugin->GetPluginName() : CStdStr<wchar_t>())});
        });
    }
    PopStateFlags(kQuiet);
}

void ZConversion::OnLoaded()
{
    ValidatePlatformSettings(true);
    Base::OnLoaded();
}

// ---- copies and deletion ----

void ZConversion::CopyPlatformSettings(const GUID& in_from, const GUID& in_to)
{
    CopyPlatformSettings(in_from, in_to, nullptr);
}

void ZConversion::CopyPlatformSettings(const GUID& in_from, const GUID& in_to, IConversionCopyLog* in_pLog)
{
    const CSmartPtr<IZObject> hold(this);
    Base::CopyPlatformSettings(in_from, in_to);

    CStdStr<wchar_t> objectPath;
    if (in_pLog)
    {
        za::InternalPath path;
        ZObjectHelpers::GetRelativeObjectPath(this, nullptr, path, false);
        objectPath = path.GetFullPath();
    }
    const CStdStr<wchar_t> platformName = Platforms::GetPlatformName(in_to);

    bool bInstalled = false;
    std::int32_t chosen = -1;
    const CSmartPtr<IZConversionPlugin> source = GetConversionPlugin(in_from);
    if (const PluginInfo* pInfo = source ? DescriptionOf(source->GetPluginID()) : nullptr)
    {
        if (pInfo->IsSupportedOnProjectPlatform(in_to))
        {
            if (const CSmartPtr<IZConversionPlugin> copy = CopyPlugin(source.Get(), 0))
            {
                SetConversionPlugin(in_to, copy.Get(), true);
                bInstalled = true;
            }
        }
        else if (in_pLog)
        {
            // ADPCM and its newer form stand in for each other.
            std::uint32_t substitute = 0;
            if (source->GetPluginID() == 0x20001)
                substitute = 0x50000;
            else if (source->GetPluginID() == 0x50001)
                substitute = 0x20000;
            const PluginInfo* pSubstitute = substitute ? DescriptionOf(static_cast<std::int32_t>(substitute)) : nullptr;
            if (pSubstitute && pSubstitute->IsSupportedOnProjectPlatform(in_to))
                chosen = static_cast<std::int32_t>(pSubstitute->ClassID());
            if (chosen == -1)
            {
                CStdStr<wchar_t> text;
                text.Format(L"Conversion object \"%s\": Plug-in \"%s\" does not support platform \"%s\" so the "
                            L"default conversion plug-in will be used instead.",
                            objectPath.c_str(), source->GetPluginName().c_str(), platformName.c_str());
                in_pLog->Log(text, 1);
            }
        }
    }
    if (!bInstalled)
    {
        const std::int32_t id = chosen != -1 ? chosen : kPcmPlugin;
        SetConversionPluginID(in_to, &id);
    }

    const CSmartPtr<IZConversionPlugin> plugin = GetConversionPlugin(in_to);
    CorrectSampleRates(in_to, [&](RateSetting in_setting, std::int32_t in_old, std::int32_t in_new) {
        if (!in_pLog)
            return;
        static const wchar_t* const s_kinds[] = {L"sample rate", L"minimum sample rate", L"maximum sample rate"};
        CStdStr<wchar_t> text;
        text.Format(L"Conversion object \"%s\": The specified %s is not supported by plug-in \"%s\" on platform "
                    L"\"%s\". It will be changed from \"%d\" to \"%d\"",
                    objectPath.c_str(), s_kinds[static_cast<int>(in_setting)],
                    plugin ? plugin->GetPluginName().c_str() : L"", platformName.c_str(), in_old, in_new);
        in_pLog->Log(text, 1);
    });
}

void ZConversion::CopyPluginsTo(ZConversion& io_target) const
{
    const CSmartPtr<IZObject> hold(&io_target);
    for (const GUID& platform : Platforms::GetPlatformList())
    {
        const CSmartPtr<IZConversionPlugin> plugin = GetConversionPlugin(platform);
        if (!plugin)
            continue;
        if (const CSmartPtr<IZConversionPlugin> copy = CopyPlugin(plugin.Get(), io_target.GetCreationFlags()))
            io_target.SetConversionPlugin(platform, copy.Get(), true);
    }
}

bool ZConversion::CopyTo(IZObject* in_pTarget, bool in_bWithChildren)
{
    const CSmartPtr<IZObject> hold(this);
    const bool bResult = Base::CopyTo(in_pTarget, in_bWithChildren);
    if (bResult)
        if (auto* pTarget = dynamic_cast<ZConversion*>(in_pTarget))
            CopyPluginsTo(*pTarget);
    return bResult;
}

bool ZConversion::CopyPropertyTo(const ROString& in_name, IZObject* in_pTarget)
{
    if (!in_pTarget)
        return false;
    for (const GUID& platform : Platforms::GetPlatformList())
    {
        const PropertyDescriptor key(platform, in_name);
        za::Variant value;
        if (!GetValue(key, value))
            continue;
        // A target that already holds the value took it too.
        za::Variant held;
        if (!in_pTarget->SetValue(key, value) && !(in_pTarget->GetValue(key, held) && held == value))
            return false;
    }
    return true;
}

bool ZConversion::CopyPropertiesTo(IZObject* in_pTarget)
{
    if (!in_pTarget)
        return false;
    const CSmartPtr<IZObject> hold(in_pTarget);
    bool bResult = CopyPropertyTo(ConversionColorName(), in_pTarget);
    bResult = CopyPropertyTo(ConversionOverrideColorName(), in_pTarget) && bResult;
    std::vector<ROString> names;
    GetPropertyNames(names);
    for (const ROString& name : names)
        bResult = CopyPropertyTo(name, in_pTarget) && bResult;
    if (auto* pTarget = dynamic_cast<ZConversion*>(in_pTarget))
        CopyPluginsTo(*pTarget);
    return bResult;
}

bool ZConversion::Delete()
{
    if (IsDeleted())
        return true;
    const CSmartPtr<IZObject> hold(this);
    AutoComplexUndo group(GetName().c_str(), true);
    group.Open(nullptr);
    for (const GUID& platform : Platforms::GetPlatformList())
        SetConversionPlugin(platform, nullptr, true);
    return Base::Delete();
}

CStdStr<wchar_t> ZConversion::GetNameCopy() const
{
    const IZObject* pOwner = GetOwner();
    return pOwner ? ZObjectHelpers::GetOwnedObjectName(GetType(), *pOwner) : Base::GetNameCopy();
}
