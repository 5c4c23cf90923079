#include "core/audiofiles/AudioSourceWalks.h"

#include <algorithm>

#include "base/data/Variant.h"
#include "core/audiofiles/AudioFileLanguages.h"
#include "core/audiofiles/AudioFilesManager.h"
#include "core/audiofiles/AudioSourceTiming.h"
#include "core/editing/events/EventHelpers.h"
#include "core/objectmodel/IManagedFile.h"
#include "core/objectmodel/IObjectReference.h"
#include "core/objects/media/IAudioSource.h"
#include "core/objects/media/IZSound.h"
#include "core/objects/music/IZMusicTrack.h"
#include "core/project/IProjectManager.h"
#include "core/project/ProjectPlatforms.h"
#include "core/repository/IDataManager.h"
#include "core/services/constants/PropNames.h"
#include "core/services/constants/RefNames.h"
#include "core/services/globals/EventActionTables.h"

namespace
{
using AudioFileLanguages::k_uSfxId;

bool IsAudioOrPluginMedia(const IZObject* in_pObject)
{
    return in_pObject && (in_pObject->GetType() == ZObjectType_AudioFileSource ||
                          in_pObject->GetType() == ZObjectType_PluginMediaSource);
}

bool IsPluginObject(const IZObject* in_pObject)
{
    return in_pObject &&
           (in_pObject->GetType() == ZObjectType_SourcePlugin || in_pObject->GetType() == ZObjectType_Effect);
}

std::uint32_t LanguageOf(const IZObject* in_pSource)
{
    const auto* pSource = dynamic_cast<const IAudioSourceBase*>(in_pSource);
    return pSource ? pSource->GetLanguageID() : 0;
}

bool Contains(const std::vector<std::uint32_t>& in_languages, std::uint32_t in_language)
{
    return std::find(in_languages.begin(), in_languages.end(), in_language) != in_languages.end();
}

void AppendOnce(std::vector<GUID>& io_sources, const GUID& in_source)
{
    if (std::find(io_sources.begin(), io_sources.end(), in_source) == io_sources.end())
        io_sources.push_back(in_source);
}

// The plug-in media's converted file for the authoring playback platform is up to date.
bool IsPluginMediaConverted(const IZObject* in_pMedia)
{
    const auto* pFile = dynamic_cast<const IManagedFile*>(in_pMedia);
    AudioFilesManager* pFiles = AudioFilesManager::m_pInstance;
    return pFile && pFiles && pFiles->IsConvertedFileValid(pFile, Platforms::GetAuthoringPlaybackPlatform());
}

CSmartPtr<IZObject> ObjectOf(const GUID& in_guid)
{
    CSmartPtr<IZObject> object;
    if (IDataManager* pData = IDataManager::Get())
        object.Attach(pData->GetObject(in_guid));
    return object;
}

std::uint32_t CollectSoundSources(IZSound& in_sound, const std::vector<std::uint32_t>& in_languages,
                                  std::uint32_t in_flags, std::vector<GUID>& io_sources)
{
    using namespace AudioSourcesHelpers;
    const bool bVoice = in_sound.IsVoice();
    const std::uint32_t kind = bVoice ? kFoundVoice : kFoundSfx;
    std::uint32_t result = 0;
    for (const std::uint32_t language : in_languages)
    {
        if (bVoice == (language == k_uSfxId))
            continue;
        std::vector<GUID> ids;
        in_sound.GetSourceIDs(language, ids);
        if (ids.size() >= 2)
            result |= kFoundSeveralInLanguage;
        if (in_flags & kWalkActiveSourcesOnly)
        {
            std::vector<const IZSound::IActiveSourceItem*> items;
            in_sound.GetActiveSourceItems(items);
            // A source active on several platforms is one source.
            std::vector<GUID> found;
            for (const IZSound::IActiveSourceItem* pItem : items)
            {
                const IZObject* pSource = pItem->GetSource();
                if (!pSource || pSource->GetType() != ZObjectType_AudioFileSource || LanguageOf(pSource) != language)
                    continue;
                result |= kind;
                AppendOnce(found, pSource->GetGuid());
            }
            io_sources.insert(io_sources.end(), found.begin(), found.end());
        }
        else
        {
            for (const GUID& id : ids)
                if (IsAudioSourceObject(id))
                {
                    result |= kind;
                    io_sources.push_back(id);
                }
        }
        if ((in_flags & kWalkStopAtFirst) && (result & (kFoundVoice | kFoundSfx)))
            break;
    }
    return result;
}
} // namespace

std::uint32_t AudioSourcesHelpers::GetSpecificDescendantAudioSources(IZObject* in_pObject,
                                                                     const std::vector<std::uint32_t>& in_languages,
                                                                     std::uint32_t in_flags,
                                                                     std::vector<GUID>& io_sources,
                                                                     GuidSet* io_pVisited)
{
    if (!in_pObject)
        return 0;
    if (io_pVisited)
        io_pVisited->insert(in_pObject->GetGuid());
    const ZObjectType type = in_pObject->GetType();
    if (type == ZObjectType_AudioFileSource)
    {
        IZObject* pParent = in_pObject->GetParent();
        const std::uint32_t language = LanguageOf(in_pObject);
        if (!Contains(in_languages, language))
        {
            if (IsPluginObject(pParent))
                io_sources.push_back(in_pObject->GetGuid());
            return 0;
        }
        std::uint32_t result = 0;
        if (auto* pSound = dynamic_cast<IZSound*>(pParent))
        {
            if (pSound->GetSourceCount(language) >= 2)
                result = kFoundSeveralInLanguage;
            if (in_flags & kWalkActiveSourcesOnly)
            {
                std::vector<const IZSound::IActiveSourceItem*> items;
                pSound->GetActiveSourceItems(items);
                const bool bActive = std::any_of(items.begin(), items.end(), [&](const IZSound::IActiveSourceItem* pItem) {
                    return pItem->GetSource() == in_pObject;
                });
                if (!bActive)
                    return result;
            }
        }
        result |= language == AudioFileLanguages::k_uSfxId ? kFoundSfx : kFoundVoice;
        io_sources.push_back(in_pObject->GetGuid());
        return result;
    }
    if (type == ZObjectType_PluginMediaSource)
    {
        if ((in_flags & kWalkSkipValidPluginMedia) && IsPluginMediaConverted(in_pObject))
            return 0;
        io_sources.push_back(in_pObject->GetGuid());
        return kFoundPluginMedia;
    }
    return CollectDescendantSources(in_pObject, in_languages, in_flags, io_sources, io_pVisited);
}

std::uint32_t AudioSourcesHelpers::CollectDescendantSources(IZObject* in_pObject,
                                                            const std::vector<std::uint32_t>& in_languages,
                                                            std::uint32_t in_flags, std::vector<GUID>& io_sources,
                                                            GuidSet* io_pVisited)
{
    if (!in_pObject)
        return 0;
    const ZObjectType type = in_pObject->GetType();
    if (auto* pSound = type == ZObjectType_Sound ? dynamic_cast<IZSound*>(in_pObject) : nullptr)
        return CollectSoundSources(*pSound, in_languages, in_flags, io_sources);

    std::vector<CSmartPtr<IZObject>> children;
    in_pObject->GetChildren(children);
    std::uint32_t result = 0;
    if (auto* pTrack = type == ZObjectType_MusicTrack ? dynamic_cast<IZMusicTrack*>(in_pObject) : nullptr)
    {
        // What the clips play, whatever its language.
        std::vector<GUID> played;
        pTrack->GetSourceIds(played);
        for (const GUID& id : played)
        {
            const CSmartPtr<IZObject> source = ObjectOf(id);
            if (IsAudioOrPluginMedia(source.Get()))
            {
                result |= kFoundSfx;
                io_sources.push_back(id);
            }
            else if (source && source->GetType() == ZObjectType_MidiFileSource)
            {
                result |= kFoundMidi;
                io_sources.push_back(id);
            }
        }
        return result;
    }
    if (type == ZObjectType_SourcePlugin || type == ZObjectType_Effect)
    {
        for (const CSmartPtr<IZObject>& child : children)
        {
            if (!IsAudioOrPluginMedia(child.Get()))
                continue;
            if ((in_flags & kWalkSkipValidPluginMedia) && child->GetType() == ZObjectType_PluginMediaSource &&
                IsPluginMediaConverted(child.Get()))
                continue;
            result |= kFoundPluginMedia;
            io_sources.push_back(child->GetGuid());
        }
        return result;
    }
    for (const CSmartPtr<IZObject>& child : children)
    {
        if (io_pVisited && !io_pVisited->insert(child->GetGuid()).second)
            continue;
        if ((in_flags & kWalkStopAtFirst) && (result & (kFoundVoice | kFoundSfx)))
            break;
        result |= CollectDescendantSources(child.Get(), in_languages, in_flags, io_sources, io_pVisited);
    }
    return result;
}

std::uint32_t AudioSourcesHelpers::AnySpecificDescendantAudioSources(IZObject* in_pObject)
{
    if (!in_pObject)
        return 0;
    std::vector<std::uint32_t> languages;
    GetLanguagesList(languages, true);
    std::vector<GUID> sources;
    return GetSpecificDescendantAudioSources(in_pObject, languages, kWalkActiveSourcesOnly | kWalkStopAtFirst, sources);
}

bool AudioSourcesHelpers::IsAudioSourceObject(const GUID& in_object)
{
    return IsAudioOrPluginMedia(ObjectOf(in_object).Get());
}

bool AudioSourcesHelpers::IsAllAudioSources(const std::vector<GUID>& in_objects)
{
    return std::all_of(in_objects.begin(), in_objects.end(), [](const GUID& in_id) { return IsAudioSourceObject(in_id); });
}

void AudioSourcesHelpers::GetPlatformsList(std::vector<GUID>& out_platforms, bool in_bCurrentOnly)
{
    out_platforms.clear();
    if (in_bCurrentOnly)
        out_platforms.push_back(IProjectManager::m_pInstance ? IProjectManager::m_pInstance->CurrentPlatformGUID() : GUID{});
    else
        Platforms::GetPlatformList(out_platforms);
}

void AudioSourcesHelpers::GetLanguagesList(std::vector<std::uint32_t>& out_languages, bool in_bCurrentOnly)
{
    out_languages.clear();
    IProjectManager* pProjects = IProjectManager::m_pInstance;
    if (in_bCurrentOnly)
        out_languages.push_back(pProjects ? pProjects->CurrentLanguageID() : 0);
    else if (IZProject* pProject = pProjects ? pProjects->GetProject() : nullptr)
    {
        // The project's list leaves the internal languages out.
        pProject->GetLanguageIDs(out_languages);
        std::erase_if(out_languages, [](std::uint32_t in_id) {
            return in_id == AudioFileLanguages::k_uSfxId || in_id == AudioFileLanguages::k_uExternalId ||
                   in_id == AudioFileLanguages::k_uMixedId;
        });
    }
    out_languages.push_back(AudioFileLanguages::k_uSfxId);
}

void AudioSourcesHelpers::GetMaxDurationSource(IZObject* in_pObject, GUID& out_source, double& io_maxDuration,
                                               const GUID& in_platform, std::uint32_t in_language)
{
    if (!in_pObject)
        return;
    switch (in_pObject->GetType())
    {
    case ZObjectType_AudioFileSource:
        if (auto* pSource = dynamic_cast<IAudioSource*>(in_pObject))
        {
            const double duration = GetTrimmedDuration(in_platform, pSource);
            if (duration > io_maxDuration)
            {
                io_maxDuration = duration;
                out_source = in_pObject->GetGuid();
            }
        }
        return;
    case ZObjectType_Sound:
        if (auto* pSound = dynamic_cast<IZSound*>(in_pObject))
        {
            const std::uint32_t language = pSound->IsVoice() ? in_language : AudioFileLanguages::k_uSfxId;
            if (const CSmartPtr<IZObject> active = pSound->GetActiveSource(language, in_platform))
                GetMaxDurationSource(active.Get(), out_source, io_maxDuration, in_platform, language);
        }
        return;
    case ZObjectType_Action:
    {
        za::Variant value;
        std::int32_t stored = 0;
        if (in_pObject->GetValue(PropertyDescriptor(GUID{}, PropNames::ActionType), value) &&
            za::VariantChangeType(value, za::VT_I4))
            stored = value.m_value.i4;
        if (EventHelpers::ToActionTypeScope(stored).first != ZEventActionEnum::Play)
            return;
        CSmartPtr<IObjectReference> reference;
        in_pObject->GetReference(reference, PropertyDescriptor(GUID{}, RefNames::Target));
        CSmartPtr<IZObject> target;
        if (reference)
            reference->GetTarget(target);
        if (target)
            GetMaxDurationSource(target.Get(), out_source, io_maxDuration, in_platform, in_language);
        return;
    }
    case ZObjectType_SourcePlugin:
    case ZObjectType_PluginMediaSource:
        return;
    default:
    {
        std::vector<CSmartPtr<IZObject>> children;
        in_pObject->GetChildren(children);
        for (const CSmartPtr<IZObject>& child : children)
            GetMaxDurationSource(child.Get(), out_source, io_maxDuration, in_platform, in_language);
        return;
    }
    }
}
