#include "core/objects/media/ZAudioSource.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/analysis/DvOnsetDetector.h"
#include "base/data/VariantOperations.h"
#include "core/audiofiles/AudioFilesFinder.h"
#include "core/audiofiles/AudioFilesManager.h"
#include "core/audiofiles/AudioSourcePeaks.h"
#include "core/audiofiles/AudioSourceTiming.h"
#include "core/audiofiles/ConversionHelpers.h"
#include "core/audiofiles/MediaIdManager.h"
#include "core/objectmodel/MediaAnswers.h"
#include "core/objectmodel/MixinUndo.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objectmodel/ObjectUndoEvents.h"
#include "core/objectmodel/ZObjNotify.h"
#include "core/objects/media/AudioSourceNotify.h"
#include "core/objects/media/AudioSourcesHelpers.h"
#include "core/project/IProjectManager.h"
#include "core/project/IZProject.h"
#include "core/repository/IDataManager.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/repository/undo/AutoComplexUndo.h"
#include "core/services/constants/PropNames.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"
#include "platform/soundengine/WavAnalysisEngine.h"

namespace
{
// The class of "AudioFileSource" in the object definitions.
const std::uint32_t kAudioSourceClassId = 0x10u;
// Smaller changes of "VolumeOffset" are no change.
constexpr double kVolumeOffsetEpsilon = 0.0001;
// Shown hidden (a description's IsVisible false).
constexpr std::uint32_t kHiddenPropertyFlag = 0x10u;

const ROString& SourceCrossfadeDuration()
{
    static const ROString s_name("CrossfadeDuration");
    return s_name;
}

// The live sources, and the notification manager their one language handler is registered with.
std::uint32_t s_uLiveSources = 0;
INotifyMgr* s_pLanguageHandlerMgr = nullptr;

// A language's volume offset changed: every source of the language announces its visible
// "VolumeOffset" again on every platform.
struct SourceLanguageHandler
{
    void OnSettings(CNotifyItemBase* in_pItem) const;
};
const SourceLanguageHandler s_languageHandler;

void SourceLanguageHandler::OnSettings(CNotifyItemBase* in_pItem) const
{
    const auto* pParam = dynamic_cast<const NotifyHelper::LanguageParam*>(in_pItem->GetPayload());
    IDataManager* pRepository = IDataManager::Get();
    if (!pParam || !pRepository || !(in_pItem->GetName() == NotifyHelper::rosLanguageVolumeOffsetChanged))
        return;
    std::vector<CSmartPtr<IZObject>> sources;
    pRepository->ForEachObjectOfType(ZObjectType_AudioFileSource, [&](IZObject* in_pObject) {
        const auto* pSource = dynamic_cast<const ZAudioSource*>(in_pObject);
        if (pSource && pSource->GetLanguageID() == pParam->m_firstLanguageId)
            sources.emplace_back(in_pObject);
    });
    std::vector<GUID> platforms = Platforms::GetPlatformList();
    if (platforms.empty())
        platforms.push_back(GUID{});
    for (const CSmartPtr<IZObject>& source : sources)
        for (const GUID& platform : platforms)
        {
            const PropertyDescriptor key(platform, PropNames::VolumeOffset);
            za::Variant value;
            if (source->GetValue(key, value))
                dynamic_cast<ZAudioSource*>(source.Get())->FirePropertyChanged(key, value, value, 1);
        }
}

bool SourcePropertyIsOneOf(const ROString& in_name, std::initializer_list<const char*> in_names)
{
    for (const char* pszName : in_names)
        if (std::strcmp(in_name.c_str(), pszName) == 0)
            return true;
    return false;
}
} // namespace

ZAudioSource::ZAudioSource(std::uint32_t in_creationFlags)
    : Base(&kAudioSourceClassId, in_creationFlags), AudioSourceManagedFile(static_cast<IZObject*>(this))
{
    if (s_uLiveSources++ == 0 && INotifyMgr::m_pInstance)
    {
        s_pLanguageHandlerMgr = INotifyMgr::m_pInstance;
        s_pLanguageHandlerMgr->Register(NotifyHelper::rosProjectSettings, NotifyHandler(&s_languageHandler, &SourceLanguageHandler::OnSettings));
    }
}

ZAudioSource::~ZAudioSource()
{
    // The manager the handler went to may have been replaced since; only that one knows it.
    if (--s_uLiveSources == 0 && s_pLanguageHandlerMgr)
    {
        if (s_pLanguageHandlerMgr == INotifyMgr::m_pInstance)
            s_pLanguageHandlerMgr->Unregister(NotifyHelper::rosProjectSettings,
                                              NotifyHandler(&s_languageHandler, &SourceLanguageHandler::OnSettings));
        s_pLanguageHandlerMgr = nullptr;
    }
    m_pOnsetDetector.reset();
    m_fileMarkers.clear();
    m_pPeaks.reset();
    m_pAnalysis.reset();
}

IZObject::ShortIdMode ZAudioSource::GetShortIdMode() const
{
    return static_cast<IZObject::ShortIdMode>(
        GetShortIdModeOfType(ZObjectType_AudioFileSource, this->GetCreationFlags()));
}

// ---- object ----

bool ZAudioSource::Delete()
{
    if (IsDeleted())
        return true;
    const CSmartPtr<IZObject> hold(this);
    AutoZObjectDeleteComplexUndo group(this);
    CurvesOwnerCore::ClearCurves(*this);
    if (!IsTemporary() && !m_path.empty())
        ReleaseFileUsage(m_languageId, m_path);
    ZObjNotify::FireObjectNotification(ROString("SourceFileRemoved"), this);
    return Base::Delete();
}

bool ZAudioSource::CopyTo(IZObject* in_pTarget, bool in_bWithChildren)
{
    if (!Base::CopyTo(in_pTarget, in_bWithChildren))
        return false;
    auto* pTarget = dynamic_cast<ZAudioSource*>(in_pTarget);
    if (!pTarget)
        return true;
    pTarget->PushStateFlags(IPropertySet::State_UndoOff);
    pTarget->m_path = m_path;
    pTarget->ResetFileInformation();
    if (!pTarget->IsTemporary() && !pTarget->m_path.empty())
        pTarget->RegisterFileUsage();
    pTarget->PopStateFlags(IPropertySet::State_UndoOff);

    CurvesOwnerCore::CopyEditedCurves(*this, *pTarget, pTarget->GetCreationFlags());
    return true;
}

void ZAudioSource::ForwardToChildren(std::set<CStdStr<wchar_t>>& io_files)
{
    // A stored path that leaves the originals folder names no file of the project.
    if (AudioSourcesHelpers::IsSafeSourceFilePath(m_path))
        io_files.insert(GetOriginalRelativePath());
}

void ZAudioSource::CopyPlatformSettings(const GUID& in_from, const GUID& in_to)
{
    const CSmartPtr<IZObject> hold(this);
    Base::CopyPlatformSettings(in_from, in_to);
    m_fileUsage.CopyMediaId(in_from, in_to);
}

// ---- values ----

double ZAudioSource::GetLanguageVolumeOffset() const
{
    if (m_languageId == kSfxLanguageId)
        return 0.0;
    const IZProject* pProject = IProjectManager::m_pInstance ? IProjectManager::m_pInstance->GetProject() : nullptr;
    return pProject ? pProject->GetLanguageVolumeOffset(m_languageId) : 0.0;
}

bool ZAudioSource::GetValue(const PropertyDescriptor& in_desc, za::Variant& out_value) const
{
    if (!Base::GetValue(in_desc, out_value))
        return false;
    if (in_desc.name == PropNames::VolumeOffset)
    {
        za::Variant stored = out_value;
        if (za::VariantChangeType(stored, za::VT_R8))
            out_value = za::Variant(std::clamp(stored.m_value.r8 + GetLanguageVolumeOffset(),
                                               IAudioSource::s_MinVolumeOffset, IAudioSource::s_MaxVolumeOffset));
    }
    return true;
}

double ZAudioSource::GetDouble(const GUID& in_platform, const ROString& in_name) const
{
    za::Variant value;
    if (!GetValue(PropertyDescriptor(in_platform, in_name), value) || !za::VariantChangeType(value, za::VT_R8))
        return 0.0;
    return value.m_value.r8;
}

std::int32_t ZAudioSource::GetMarkerMode(const GUID& in_platform) const
{
    za::Variant value;
    if (!GetValue(PropertyDescriptor(in_platform, PropNames::MarkerInputMode), value) ||
        !za::VariantChangeType(value, za::VT_I4))
        return 0;
    return value.m_value.i4;
}

bool ZAudioSource::HasVolumeOffset() const
{
    std::vector<GUID> keys = Platforms::GetPlatformList();
    keys.push_back(GUID{});
    for (const GUID& platform : keys)
    {
        za::Variant stored;
        if (Base::GetValue(PropertyDescriptor(platform, PropNames::VolumeOffset), stored) &&
            za::VariantChangeType(stored, za::VT_R8) && std::fabs(stored.m_value.r8) >= kVolumeOffsetEpsilon)
            return true;
    }
    return false;
}

bool ZAudioSource::SetVolumeOffset(const PropertyDescriptor& in_desc, const za::Variant& in_value)
{
    za::Variant current;
    za::Variant wanted = in_value;
    if (!GetValue(in_desc, current) || !za::VariantChangeType(wanted, za::VT_R8))
        return false;
    za::Variant currentNumber = current;
    za::VariantChangeType(currentNumber, za::VT_R8);
    // An unchanged value is no change: false, as the layers below answer it.
    if (std::fabs(wanted.m_value.r8 - currentNumber.m_value.r8) < kVolumeOffsetEpsilon)
        return false;
    double stored = wanted.m_value.r8 - GetLanguageVolumeOffset();
    if (std::fabs(stored) <= kVolumeOffsetEpsilon)
        stored = 0.0;
    IUndoEvent* pEvent = nullptr;
    if (IsUndoEnabled() && IObjectUndoEventFactory::m_pInstance)
    {
        CSmartPtr<IPropertySetGetter> getter;
        GetPropertySetGetter(getter);
        pEvent = IObjectUndoEventFactory::m_pInstance->NewSetValue(getter.Get(), in_desc, current);
    }
    const std::uint32_t quiet = IPropertySet::State_NotificationsOff | IPropertySet::State_UndoOff;
    PushStateFlags(quiet);
    const bool bStored = Base::SetValue(in_desc, za::Variant(stored));
    PopStateFlags(quiet);
    if (!bStored)
    {
        delete pEvent;
        return false;
    }
    MixinUndo::Record(pEvent);
    za::Variant visible;
    GetValue(in_desc, visible);
    FirePropertyChanged(in_desc, current, visible, 1);
    OnValueStored(in_desc, current, visible);
    return true;
}

bool ZAudioSource::SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value)
{
    if (GetStateFlags() & IPropertySet::State_Loading)
        return Base::SetValue(in_desc, in_value);
    const CSmartPtr<IZObject> hold(this);
    const bool bResult = SetValueOfSource(in_desc, in_value);
    UpdateIfDirty(in_desc);
    return bResult;
}

bool ZAudioSource::SetValueOfSource(const PropertyDescriptor& in_desc, const za::Variant& in_value)
{
    const ROString& name = in_desc.name;
    const GUID& platform = in_desc.platform;
    if (name == PropNames::VolumeOffset)
        return SetVolumeOffset(in_desc, in_value);
    if (name == PropNames::MarkerInputMode)
        return SetMarkerInputMode(in_desc, in_value);

    za::Variant before;
    GetValue(in_desc, before);
    auto changed = [&] {
        za::Variant after;
        GetValue(in_desc, after);
        return !(after == before);
    };
    // Corrections that follow an edit are not made while a step is replayed: its own events
    // restore them.
    const bool bReplaying = MixinUndo::IsBusy();

    if (SourcePropertyIsOneOf(name, {"FadeInDuration", "FadeOutDuration", "FadeInShape", "FadeOutShape"}))
    {
        const bool bResult = Base::SetValue(in_desc, in_value);
        PostSourceNote(AudioSourceNotify::rosFadeChanged);
        SetConversionDirty();
        return bResult;
    }
    if (name == PropNames::TrimBegin || name == PropNames::TrimEnd)
    {
        if (!Base::SetValue(in_desc, in_value))
            return false;
        if (changed() && !bReplaying)
        {
            const Bounds trim = GetTrimRegion(platform);
            if (name == PropNames::TrimBegin)
            {
                if (trim.m_end < trim.m_begin)
                    SetValue(PropertyDescriptor(platform, PropNames::TrimEnd), za::Variant(trim.m_begin));
                if (trim.m_begin <= 0.0)
                    SetValue(in_desc, za::Variant(k_unsetBound));
            }
            else
            {
                if (trim.m_end < trim.m_begin)
                    SetValue(PropertyDescriptor(platform, PropNames::TrimBegin), za::Variant(trim.m_end));
                if (GetFileDuration() <= trim.m_end)
                    SetValue(in_desc, za::Variant(k_unsetBound));
            }
        }
        PostSourceNote(AudioSourceNotify::rosAudioSourceTrimChanged);
        SetConversionDirty();
        return true;
    }
    if (name == PropNames::LoopBegin || name == PropNames::LoopEnd)
    {
        if (!Base::SetValue(in_desc, in_value))
            return false;
        if (changed() && !bReplaying)
        {
            // The bounds just edited count, whether or not the file's loop applied until now.
            const Bounds loop = GetLoopValues(platform, true);
            const Bounds trim = GetTrimRegion(platform);
            const PropertyDescriptor beginKey(platform, PropNames::LoopBegin);
            const PropertyDescriptor endKey(platform, PropNames::LoopEnd);
            if (name == PropNames::LoopBegin)
            {
                const double end = loop.m_end > trim.m_end ? trim.m_end
                                   : loop.m_begin <= loop.m_end ? loop.m_end
                                                                 : loop.m_begin;
                SetValue(endKey, za::Variant(end));
                if (loop.m_begin <= trim.m_begin)
                    Base::SetValue(beginKey, za::Variant(k_unsetBound));
            }
            else
            {
                const double begin = loop.m_begin > loop.m_end ? loop.m_end
                                     : trim.m_begin <= loop.m_begin ? loop.m_begin
                                                                     : trim.m_begin;
                SetValue(beginKey, za::Variant(begin));
                if (trim.m_end <= loop.m_end)
                    Base::SetValue(endKey, za::Variant(k_unsetBound));
            }
            SetValue(PropertyDescriptor(platform, PropNames::OverrideWavLoop), za::Variant(true));
        }
        PostSourceNote(AudioSourceNotify::rosLoopRegionChanged);
        SetConversionDirty();
        return true;
    }
    if (name == SourceCrossfadeDuration())
    {
        if (!Base::SetValue(in_desc, in_value))
            return false;
        if (!bReplaying)
            SetValue(PropertyDescriptor(platform, PropNames::OverrideWavLoop), za::Variant(true));
        PostSourceNote(AudioSourceNotify::rosLoopRegionChanged);
        SetConversionDirty();
        return true;
    }
    if (name == PropNames::OverrideWavLoop)
    {
        za::Variant wanted = in_value;
        const bool bTurnsOn = za::VariantChangeType(wanted, za::VT_BOOL) && wanted.m_value.boolVal != 0 &&
                              !(before == wanted);
        if (bTurnsOn && !bReplaying &&
            GetDouble(platform, PropNames::LoopBegin) == k_unsetBound &&
            GetDouble(platform, PropNames::LoopEnd) == k_unsetBound)
        {
            const Bounds loop = GetLoopValues(platform, false);
            Base::SetValue(PropertyDescriptor(platform, PropNames::LoopBegin), za::Variant(loop.m_begin));
            Base::SetValue(PropertyDescriptor(platform, PropNames::LoopEnd), za::Variant(loop.m_end));
        }
        const bool bResult = Base::SetValue(in_desc, in_value);
        PostSourceNote(AudioSourceNotify::rosLoopRegionChanged);
        SetConversionDirty();
        return bResult;
    }
    if (SourcePropertyIsOneOf(name, {"CrossfadeShape"}))
    {
        const bool bResult = Base::SetValue(in_desc, in_value);
        PostSourceNote(AudioSourceNotify::rosLoopRegionChanged);
        SetConversionDirty();
        return bResult;
    }
    if (name == PropNames::ChannelConfigOverride)
    {
        const bool bResult = Base::SetValue(in_desc, in_value);
        if (bResult)
        {
            PostSourceNote(AudioSourceNotify::rosChannelConfigChanged);
            SetConversionDirty();
        }
        return bResult;
    }
    if (SourcePropertyIsOneOf(name, {"MarkerDetectionSensitivity"}))
    {
        const bool bResult = Base::SetValue(in_desc, in_value);
        if (bResult)
        {
            if (m_pOnsetDetector)
                DetectMarkers();
            PostSourceNote(AudioSourceNotify::rosAudioSourceMarkerDetectionSensitivityChanged);
            SetConversionDirty();
        }
        return bResult;
    }
    return Base::SetValue(in_desc, in_value);
}

bool ZAudioSource::GetPropertyFlags(const ROString& in_name, std::uint32_t& out_flags) const
{
    if (!Base::GetPropertyFlags(in_name, out_flags))
        return false;
    const IZObject* pParent = GetParent();
    const ZObjectType parentType = pParent ? pParent->GetType() : ZObjectType_None;
    if (parentType == ZObjectType_MusicTrack &&
        SourcePropertyIsOneOf(in_name, {"TrimBegin", "TrimEnd", "LoopBegin", "LoopEnd", "CrossfadeDuration", "CrossfadeShape",
                          "OverrideWavLoop", "FadeInDuration", "FadeInShape", "FadeOutDuration", "FadeOutShape",
                          "VolumeOffset"}))
        out_flags |= kHiddenPropertyFlag;
    else if (parentType == ZObjectType_SourcePlugin &&
             SourcePropertyIsOneOf(in_name, {"LoopBegin", "LoopEnd", "CrossfadeDuration", "CrossfadeShape", "OverrideWavLoop",
                               "VolumeOffset"}))
        out_flags |= kHiddenPropertyFlag;
    return true;
}

bool ZAudioSource::GetPropertyRange(const ROString& in_name, za::Variant& out_min, za::Variant& out_max) const
{
    const bool bDeclared = Base::GetPropertyRange(in_name, out_min, out_max);
    if (GetStateFlags() & IPropertySet::State_Loading)
        return bDeclared;
    const bool bTimes = SourcePropertyIsOneOf(in_name, {"TrimBegin", "TrimEnd", "LoopBegin", "LoopEnd", "FadeInDuration",
                                          "FadeOutDuration"});
    if (!bTimes && !(in_name == SourceCrossfadeDuration()))
        return bDeclared;
    za::Variant minimum;
    if (!GetDeclaredDefaultValue(PropertyDescriptor(GUID{}, in_name), minimum))
        return bDeclared;
    // The duration is read on demand; the range is asked of a const object.
    const double duration = const_cast<ZAudioSource*>(this)->GetFileDuration();
    out_min = minimum;
    out_max = za::Variant(bTimes ? duration : duration * 0.5 * 1000.0);
    return true;
}

// ---- trims and loops ----

ZAudioSource::Bounds ZAudioSource::GetTrimRegion(const GUID& in_platform)
{
    Bounds trim;
    AudioSourcesHelpers::GetTrimValues(this, in_platform, trim.m_begin, trim.m_end);
    return trim;
}

ZAudioSource::Bounds ZAudioSource::GetLoopValues(const GUID& in_platform, bool in_bStored)
{
    const Bounds trim = GetTrimRegion(in_platform);
    za::Variant overridden;
    const bool bOverride = in_bStored ||
                           (GetValue(PropertyDescriptor(in_platform, PropNames::OverrideWavLoop), overridden) &&
                            za::VariantChangeType(overridden, za::VT_BOOL) && overridden.m_value.boolVal != 0);
    Bounds loop = bOverride ? Bounds{GetDouble(in_platform, PropNames::LoopBegin), GetDouble(in_platform, PropNames::LoopEnd)}
                            : Bounds{GetFileLoopStart(), GetFileLoopEnd()};
    // The trims may cross for a moment while one of them is being set: the begin wins then.
    auto inside = [&](double in_value) { return std::max(std::min(in_value, trim.m_end), trim.m_begin); };
    loop.m_begin = loop.m_begin < 0.0 ? trim.m_begin : inside(loop.m_begin);
    loop.m_end = loop.m_end < 0.0 ? trim.m_end : inside(loop.m_end);
    return loop;
}

double ZAudioSource::GetTrimmedDuration()
{
    const double duration = GetFileDuration();
    const GUID platform = IProjectManager::m_pInstance ? IProjectManager::m_pInstance->CurrentPlatformGUID() : GUID{};
    double begin = GetDouble(platform, PropNames::TrimBegin);
    double end = GetDouble(platform, PropNames::TrimEnd);
    begin = std::min(std::max(begin, 0.0), duration);
    if (end < 0.0)
        end = duration;
    return end > duration ? duration - begin : std::max(end, 0.0) - begin;
}

// ---- conversion updates ----

void ZAudioSource::UpdateIfDirty(const PropertyDescriptor& in_key)
{
    if (m_bBatchUpdate || !m_bConversionDirty)
        return;
    CSmartPtr<IZObject> settings;
    if (IZConversion* pConversion = ConversionHelpers::GetEffectiveConversion(this, in_key.platform, settings))
        pConversion->NotifySourcesModified(in_key, CStdStr<wchar_t>(), {this});
    m_bConversionDirty = false;
}

void ZAudioSource::EndBatchUpdate(const GUID& in_platform)
{
    m_bBatchUpdate = false;
    UpdateIfDirty(PropertyDescriptor(in_platform, ROString()));
}

void ZAudioSource::PostSourceNote(const ROString& in_name)
{
    AudioSourceNotify::FireAudioSourceNotification(in_name, this);
}

// ---- play cursor ----

IZObject* ZAudioSource::GetOwningSound() const
{
    IZObject* pParent = GetParent();
    if (pParent && pParent->GetType() == ZObjectType_SourcePlugin)
        pParent = pParent->GetParent();
    return pParent && pParent->GetType() == ZObjectType_Sound ? pParent : nullptr;
}

void ZAudioSource::SetPlayCursor(double in_positionMs, bool in_bClampToTrim)
{
    if (m_duration == k_notRead)
        return;
    double position = in_positionMs;
    if (in_bClampToTrim)
    {
        const GUID platform =
            IProjectManager::m_pInstance ? IProjectManager::m_pInstance->CurrentPlatformGUID() : GUID{};
        const Bounds trim = GetTrimRegion(platform);
        position = position < trim.m_begin * 1000.0 ? 0.0 : std::min(position, trim.m_end * 1000.0);
    }
    m_playCursor = position;
    NotifyPlayCursor(position);
}

void ZAudioSource::NotifyPlayCursor(double in_positionMs)
{
    IZObject* pSound = GetOwningSound();
    if (!pSound)
        return;
    if (!ZObjNotify::CanNotify(this))
        return;
    const std::uint32_t pair[2] = {pSound->GetShortId(true),
                                   static_cast<std::uint32_t>(static_cast<std::int32_t>(in_positionMs))};
    AudioSourceNotify::SourcePositionNotifyParam payload(AudioSourceNotify::rosAudioSourceCursorPlayPosChanged, this);
    payload.m_count = 1;
    payload.m_pPairs = pair;
    INotifyMgr::m_pInstance->Notify(AudioSourceNotify::rosAudioSource, &payload);
}

// ---- managed file ----

CStdStr<wchar_t> ZAudioSource::GetOriginalRelativePath() const
{
    return AudioFilesFinder::GetOriginalRelativePath(m_languageId) + m_path;
}

CStdStr<wchar_t> ZAudioSource::GetConvertedFilePath(const GUID& in_platform, std::uint32_t in_fileType,
                                                    std::uint32_t in_pathType) const
{
    if (!AudioFilesManager::m_pInstance)
        return {};
    return AudioFilesManager::m_pInstance->GetConvertedFilePath(
        this, in_platform, static_cast<AudioFilesFinder::AudioFileType>(in_fileType),
        static_cast<IManagedFile::ConvertedFilePathType>(in_pathType));
}

std::uint32_t ZAudioSource::GetConversionPluginId(const GUID& in_platform) const
{
    CSmartPtr<IZObject> settings;
    const IZConversion* pConversion = ConversionHelpers::GetEffectiveConversion(this, in_platform, settings);
    const std::uint32_t id = pConversion ? pConversion->GetConversionPluginId(in_platform) : 0xFFFFFFFFu;
    return id == 0xFFFFFFFFu ? 0 : id;
}

void ZAudioSource::GetConversionHash(const GUID& in_platform, std::uint32_t& io_hash) const
{
    CSmartPtr<IZObject> settings;
    IZConversion* pConversion = ConversionHelpers::GetEffectiveConversion(this, in_platform, settings);
    std::uint32_t hash = 0;
    auto* pSelf = const_cast<ZAudioSource*>(this);
    if (pConversion && pConversion->GetConversionHash(*this, in_platform, pSelf, hash))
        io_hash = hash;
}

std::uint32_t ZAudioSource::GetMediaId(const GUID& in_platform) const
{
    return HasFileUsage() ? MediaIdManager::GetMediaId(m_fileUsage, in_platform) : 0;
}

bool ZAudioSource::SetMediaId(const GUID& in_platform, std::uint32_t in_mediaId)
{
    MediaIdManager* pMediaIds = MediaIdManager::Get();
    return HasFileUsage() && pMediaIds && pMediaIds->SetMediaId(m_fileUsage, in_platform, in_mediaId);
}

void ZAudioSource::InvalidateMediaIds()
{
    MediaIdInvalidation::InvalidateObjectsMediaIDs({this});
}

void ZAudioSource::OnCurveModified(IZCurve* in_pCurve)
{
    Base::OnCurveModified(in_pCurve);
    const CurveMap& curves = Base::GetCurves(false);
    const auto it = curves.find(PropNames::HdrEnvelope);
    if (it != curves.end() && it->second.Get() == in_pCurve)
        InvalidateMediaIds();
}
