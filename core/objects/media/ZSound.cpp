#include "core/objects/media/ZSound.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "core/audiofiles/AudioFileLanguages.h"
#include "core/audiofiles/ConversionHelpers.h"
#include "core/objectmodel/IZConversion.h"
#include "core/objectmodel/MixinUndo.h"
#include "core/objectmodel/Platforms.h"
#include "core/objectmodel/ZObjNotify.h"
#include "core/objects/containers/node/HeldValueSet.h"
#include "core/objects/media/IAudioSource.h"
#include "core/project/IProjectManager.h"
#include "core/project/IZProject.h"
#include "core/repository/IDataManager.h"
#include "core/repository/IGlobalPropMgr.h"
#include "core/repository/helpers/ZObjectPropertyAccess.h"
#include "core/repository/undo/ComplexUndoEvent.h"
#include "core/repository/undo/SoundUndo.h"
#include "core/services/constants/PropNames.h"
#include "core/services/globals/GlobalNames.h"
#include "core/services/loadlog/LoadLogEntries.h"
#include "core/services/notifications/NotifyChannels.h"

namespace
{
// The class of "Sound" in the object definitions.
const std::uint32_t kSoundClassId = 0x010010u;

constexpr float kSoundLargestFloat = 3.4028235e38f;
constexpr float kSoundSmallestFloat = 1.1754944e-38f;
constexpr double kSoundPitchLimit = 2400.0;

std::array<std::uint8_t, 16> StoredGuidBytes(const GUID& in_guid)
{
    std::array<std::uint8_t, 16> bytes{};
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<std::uint8_t>(in_guid.Data1 >> (8 * i));
    for (int i = 0; i < 2; ++i)
    {
        bytes[4 + i] = static_cast<std::uint8_t>(in_guid.Data2 >> (8 * i));
        bytes[6 + i] = static_cast<std::uint8_t>(in_guid.Data3 >> (8 * i));
    }
    std::memcpy(bytes.data() + 8, in_guid.Data4, 8);
    return bytes;
}

bool IsSoundSource(const IZObject* in_pObject)
{
    return dynamic_cast<const IAudioSourceBase*>(in_pObject) != nullptr;
}

std::uint32_t SoundSourceLanguage(const IZObject* in_pSource)
{
    return ZObjectHelpers::GetLanguage(in_pSource);
}

bool ReadSoundReal(const IPropertySet& in_set, const GUID& in_platform, const ROString& in_name, double& out_value)
{
    za::Variant value;
    if (!in_set.GetValue(PropertyDescriptor(in_platform, in_name), value) || !za::VariantChangeType(value, za::VT_R8))
        return false;
    out_value = value.m_value.r8;
    return true;
}

bool ReadSoundBool(const IPropertySet& in_set, const GUID& in_platform, const ROString& in_name)
{
    double value = 0.0;
    return ReadSoundReal(in_set, in_platform, in_name, value) && value != 0.0;
}

const IZProject* SoundProject()
{
    return IProjectManager::m_pInstance ? IProjectManager::m_pInstance->GetProject() : nullptr;
}

bool ProjectUsesDefaultLanguage()
{
    const IZProject* pProject = SoundProject();
    return pProject && ReadSoundBool(*pProject, GUID{}, PropNames::UseDefaultLanguage);
}

// The project's "DefaultLanguage" as a language id; 0 when there is none.
std::uint32_t ProjectDefaultLanguage()
{
    const IZProject* pProject = SoundProject();
    za::Variant value;
    if (!pProject || !pProject->GetValue(PropertyDescriptor(GUID{}, PropNames::DefaultLanguage), value) ||
        !za::VariantChangeType(value, za::VT_BSTR))
        return 0;
    return AudioFileLanguages::GetLanguageID(CStdStr<wchar_t>(value.Text()));
}

// The loop region of a file source in seconds: the edited bounds when "OverrideWavLoop" is set,
// else the file's own loop; unset bounds stand for the trimmed region's, others stay inside it.
// A file without a loop region of its own loops whole, as the sound engine plays it.
double FileSourceLoopLength(IZObject& io_source, const GUID& in_platform, double in_trimBegin, double in_trimEnd)
{
    double begin = -1.0;
    double end = -1.0;
    if (ReadSoundBool(io_source, in_platform, PropNames::OverrideWavLoop))
    {
        ReadSoundReal(io_source, in_platform, PropNames::LoopBegin, begin);
        ReadSoundReal(io_source, in_platform, PropNames::LoopEnd, end);
    }
    else if (auto* pFile = dynamic_cast<IAudioSource*>(&io_source))
    {
        begin = pFile->GetFileLoopStart();
        end = pFile->GetFileLoopEnd();
        if (!(end > begin))
            begin = end = -1.0;
    }
    begin = begin < 0.0 ? in_trimBegin : std::clamp(begin, in_trimBegin, in_trimEnd);
    end = end < 0.0 ? in_trimEnd : std::clamp(end, in_trimBegin, in_trimEnd);
    double crossfadeMs = 0.0;
    ReadSoundReal(io_source, in_platform, PropNames::CrossfadeDuration, crossfadeMs);
    return end - begin - crossfadeMs / 1000.0 / 2.0;
}

// The loop count and its randomizer's range, each bound rounded half away from zero.
void SoundLoopCounts(const IZObject& in_sound, const GUID& in_platform, double& out_count, double& out_low,
                     double& out_high)
{
    out_count = 0.0;
    ReadSoundReal(in_sound, in_platform, PropNames::LoopCount, out_count);
    float low = 0.0f;
    float high = 0.0f;
    ZObjectHelpers::GetClampedModifier(&in_sound, PropertyDescriptor(in_platform, PropNames::LoopCount),
                                       static_cast<float>(out_count), low, high);
    out_low = std::round(static_cast<double>(low));
    out_high = std::round(static_cast<double>(high));
}
} // namespace

bool IZSound::GuidBytesLess(const GUID& in_left, const GUID& in_right)
{
    return StoredGuidBytes(in_left) < StoredGuidBytes(in_right);
}

ZSound::ZSound(std::uint32_t in_creationFlags) : Base(&kSoundClassId, in_creationFlags)
{
}

ZSound::~ZSound()
{
    m_activeSources.clear();
    m_exclusions.clear();
}

// ---- Active-source entries -------------------------------------------------------------------

const ZSound::ActiveSourceItem* ZSound::FindActiveSource(std::uint32_t in_language, const GUID& in_platform) const
{
    for (const ActiveSourceItem& item : m_activeSources)
        if (item.GetPlatformID() == in_platform && SoundSourceLanguage(item.GetSource()) == in_language)
            return &item;
    return nullptr;
}

void ZSound::EraseActiveSource(const ActiveSourceItem* in_pItem)
{
    m_activeSources.erase(m_activeSources.begin() + (in_pItem - m_activeSources.data()));
}

void ZSound::InsertActiveSource(IZObject* in_pSource, const GUID& in_platform)
{
    const auto less = [](const ActiveSourceItem& in_left, const ActiveSourceItem& in_right)
    {
        const GUID& left = in_left.GetSource()->GetGuid();
        const GUID& right = in_right.GetSource()->GetGuid();
        if (!(left == right))
            return GuidBytesLess(left, right);
        return GuidBytesLess(in_left.GetPlatformID(), in_right.GetPlatformID());
    };
    const ActiveSourceItem item(in_pSource, in_platform);
    m_activeSources.insert(std::upper_bound(m_activeSources.begin(), m_activeSources.end(), item, less), item);
}

void ZSound::GetActiveSourcePlatforms(std::uint32_t in_language, std::vector<GUID>& io_platforms) const
{
    for (const ActiveSourceItem& item : m_activeSources)
        if (SoundSourceLanguage(item.GetSource()) == in_language)
            io_platforms.push_back(item.GetPlatformID());
}

IZObject* ZSound::FirstSourceOf(std::uint32_t in_language) const
{
    for (IZObject* pChild : GetChildList())
        if (IsSoundSource(pChild) && SoundSourceLanguage(pChild) == in_language)
            return pChild;
    return nullptr;
}

std::vector<std::uint32_t> ZSound::ChildLanguages() const
{
    std::vector<std::uint32_t> languages;
    for (IZObject* pChild : GetChildList())
        if (IsSoundSource(pChild))
            languages.push_back(SoundSourceLanguage(pChild));
    std::sort(languages.begin(), languages.end());
    languages.erase(std::unique(languages.begin(), languages.end()), languages.end());
    return languages;
}

bool ZSound::EnsureActiveSources(std::uint32_t in_language, const std::vector<GUID>& in_platforms)
{
    std::vector<GUID> platforms = in_platforms;
    if (platforms.empty())
        platforms.push_back(GUID{});
    bool bAdded = false;
    for (const GUID& platform : platforms)
    {
        if (FindActiveSource(in_language, platform))
            continue;
        IZObject* pSource = FirstSourceOf(in_language);
        if (!pSource)
            continue;
        InsertActiveSource(pSource, platform);
        MarkModified();
        ZObjNotify::FireActiveSourceChanged(this, pSource->GetGuid(), in_language);
        bAdded = true;
    }
    return bAdded;
}

bool ZSound::StoreActiveSource(IZObject* in_pSource, const GUID& in_platform)
{
    if (!in_pSource || !IsSoundSource(in_pSource) || !(in_pSource->GetParentGuid() == GetGuid()))
        return false;
    const std::uint32_t language = SoundSourceLanguage(in_pSource);
    if (const ActiveSourceItem* pCurrent = FindActiveSource(language, in_platform))
    {
        if (pCurrent->GetSource() == in_pSource)
            return true;
        EraseActiveSource(pCurrent);
    }
    InsertActiveSource(in_pSource, in_platform);
    MarkModified();
    return true;
}

bool ZSound::RemoveActiveSourcesOf(IZObject* in_pSource)
{
    if (!in_pSource)
        return false;
    const std::uint32_t language = SoundSourceLanguage(in_pSource);
    bool bErased = false;
    for (std::size_t i = 0; i < m_activeSources.size();)
    {
        if (m_activeSources[i].GetSource() != in_pSource)
        {
            ++i;
            continue;
        }
        if (IsUndoEnabled())
            MixinUndo::Record(new ActiveSourceUndo<ZSound>(this, in_pSource->GetGuid(), language,
                                                           m_activeSources[i].GetPlatformID()));
        m_activeSources.erase(m_activeSources.begin() + static_cast<std::ptrdiff_t>(i));
        bErased = true;
    }
    if (bErased)
        MarkModified();
    return bErased;
}

bool ZSound::SetActiveSource(IZObject* in_pSource, const GUID& in_platform)
{
    if (IsLoading())
        return StoreActiveSource(in_pSource, in_platform);
    if (!in_pSource || !IsSoundSource(in_pSource))
        return false;
    const CSmartPtr<IZObject> hold(this);
    const std::uint32_t language = SoundSourceLanguage(in_pSource);
    const CSmartPtr<IZObject> previous = GetActiveSource(language, in_platform);
    const GUID target = IsActiveSourceLinked(language, in_platform) ? GUID{} : in_platform;
    // A refused source changes nothing: there is nothing to undo or to announce.
    if (!StoreActiveSource(in_pSource, target))
        return false;
    if (previous.Get() == in_pSource)
        return true;
    if (IsUndoEnabled())
        MixinUndo::Record(
            new ActiveSourceUndo<ZSound>(this, previous ? previous->GetGuid() : GUID{}, language, target));
    ZObjNotify::FireActiveSourceChanged(this, in_pSource->GetGuid(), language);
    return true;
}

bool ZSound::SetActiveSourceByID(const GUID& in_source, const CStdStr<wchar_t>& in_sourceText,
                                 const GUID& in_platform)
{
    using namespace LoadLogEntries;
    CSmartPtr<IZObject> source;
    if (IDataManager* pRepository = IDataManager::Get())
        source.Attach(pRepository->GetObject(in_source));
    if (!source || !IsSoundSource(source.Get()))
    {
        if (IsLoading())
            Add("SoundActiveSourceNotFound",
                {Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(this, true), Text(in_sourceText)});
        return false;
    }
    if (IsLoading())
    {
        if (const ActiveSourceItem* pCurrent = FindActiveSource(SoundSourceLanguage(source.Get()), in_platform))
            Add("DuplicateFeedbackActiveSource",
                {Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(this, true),
                 Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(pCurrent->GetSource(), false),
                 Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(source.Get(), false)});
    }
    return SetActiveSource(source.Get(), in_platform);
}

CSmartPtr<IZObject> ZSound::GetActiveSource(std::uint32_t in_language, const GUID& in_platform) const
{
    const ActiveSourceItem* pItem = FindActiveSource(in_language, in_platform);
    if (!pItem)
        pItem = FindActiveSource(in_language, GUID{});
    return pItem ? CSmartPtr<IZObject>(pItem->GetSource()) : CSmartPtr<IZObject>();
}

bool ZSound::GetActiveSourceItems(std::vector<const IActiveSourceItem*>& io_items) const
{
    for (const ActiveSourceItem& item : m_activeSources)
        io_items.push_back(&item);
    return !io_items.empty();
}

CSmartPtr<IZObject> ZSound::GetCurrentActiveSource(const GUID& in_platform, bool in_bAllowFallback,
                                                   bool* out_pUsedFallback) const
{
    std::uint32_t language = AudioFileLanguages::k_uSfxId;
    if (IsVoice())
        language = IProjectManager::m_pInstance ? IProjectManager::m_pInstance->CurrentLanguageID() : 0;
    return GetActiveSourceForLanguage(language, in_platform, in_bAllowFallback, out_pUsedFallback);
}

CSmartPtr<IZObject> ZSound::GetActiveSourceForLanguage(std::uint32_t in_language, const GUID& in_platform,
                                                       bool in_bAllowFallback, bool* out_pUsedFallback) const
{
    CSmartPtr<IZObject> result = GetActiveSource(in_language, in_platform);
    if (result || !IsVoice() || !in_bAllowFallback || !ProjectUsesDefaultLanguage())
        return result;
    const std::uint32_t fallback = ProjectDefaultLanguage();
    if (fallback == in_language)
        return result;
    result = GetActiveSource(fallback, in_platform);
    if (result && out_pUsedFallback)
        *out_pUsedFallback = true;
    return result;
}

bool ZSound::IsActiveSourceLinked(std::uint32_t in_language, const GUID& in_platform) const
{
    return FindActiveSource(in_language, in_platform) == nullptr;
}

bool ZSound::HasUnlinkedActiveSource(std::uint32_t in_language) const
{
    return std::any_of(m_activeSources.begin(), m_activeSources.end(), [&](const ActiveSourceItem& in_item) {
        return !(in_item.GetPlatformID() == GUID{}) && SoundSourceLanguage(in_item.GetSource()) == in_language;
    });
}

bool ZSound::SetActiveSourceLinked(std::uint32_t in_language, bool in_bLinked, const GUID& in_platform)
{
    const ActiveSourceItem* pOwn = FindActiveSource(in_language, in_platform);
    const ActiveSourceItem* pShared = FindActiveSource(in_language, GUID{});
    if (in_bLinked == (pOwn == nullptr))
        return false;
    IZObject* pOwnSource = pOwn ? pOwn->GetSource() : nullptr;
    IZObject* pSharedSource = pShared ? pShared->GetSource() : nullptr;
    // Without a linked entry there is nothing to copy: the platform stays as it is.
    if (!in_bLinked && !pSharedSource)
        return false;
    const CSmartPtr<IZObject> hold(this);
    GUID kept{};
    if (in_bLinked)
    {
        bool bNoneLinked = true;
        for (const GUID& platform : Platforms::GetPlatformList())
            if (IsActiveSourceLinked(in_language, platform))
            {
                bNoneLinked = false;
                break;
            }
        EraseActiveSource(pOwn);
        if (bNoneLinked)
            StoreActiveSource(pOwnSource, GUID{});
        else if (pSharedSource && pSharedSource != pOwnSource)
            ZObjNotify::FireActiveSourceChanged(this, pSharedSource->GetGuid(), in_language);
        kept = pOwnSource->GetGuid();
    }
    else
    {
        StoreActiveSource(pSharedSource, in_platform);
        kept = pSharedSource->GetGuid();
    }
    if (IsUndoEnabled())
        MixinUndo::Record(new ActiveSourceUseLinkUndo<ZSound>(this, !in_bLinked, in_language, in_platform, kept));
    ZObjNotify::FireActiveSourceUseLinkChanged(this, in_language);
    MarkModified();
    return true;
}

// ---- Sources and languages -------------------------------------------------------------------

void ZSound::GetSources(std::uint32_t in_language, std::vector<CSmartPtr<IZObject>>& out_sources) const
{
    out_sources.clear();
    for (IZObject* pChild : GetChildList())
        if (IsSoundSource(pChild) && SoundSourceLanguage(pChild) == in_language)
            out_sources.emplace_back(pChild);
}

void ZSound::GetSourceIDs(std::uint32_t in_language, std::vector<GUID>& out_ids) const
{
    std::vector<CSmartPtr<IZObject>> sources;
    GetSources(in_language, sources);
    out_ids.clear();
    for (const CSmartPtr<IZObject>& source : sources)
        out_ids.push_back(source->GetGuid());
}

std::uint32_t ZSound::GetSourceCount(std::uint32_t in_language) const
{
    std::vector<GUID> ids;
    GetSourceIDs(in_language, ids);
    return static_cast<std::uint32_t>(ids.size());
}

bool ZSound::IsLanguageIncluded(std::uint32_t in_language, const GUID& in_platform) const
{
    return std::none_of(m_exclusions.begin(), m_exclusions.end(), [&](const ExclusionItem& in_item) {
        return in_item.GetLanguageID() == in_language && in_item.GetPlatformID() == in_platform;
    });
}

void ZSound::SetLanguageIncluded(std::uint32_t in_language, const GUID& in_platform, bool in_bIncluded)
{
    const auto found = std::find_if(m_exclusions.begin(), m_exclusions.end(), [&](const ExclusionItem& in_item) {
        return in_item.GetLanguageID() == in_language && in_item.GetPlatformID() == in_platform;
    });
    if (in_bIncluded == (found == m_exclusions.end()))
        return;
    if (in_bIncluded)
    {
        m_exclusions.erase(found);
    }
    else
    {
        const auto less = [](const ExclusionItem& in_left, const ExclusionItem& in_right)
        {
            if (in_left.GetLanguageID() != in_right.GetLanguageID())
                return in_left.GetLanguageID() > in_right.GetLanguageID();
            return GuidBytesLess(in_left.GetPlatformID(), in_right.GetPlatformID());
        };
        const ExclusionItem item(in_language, in_platform);
        m_exclusions.insert(std::upper_bound(m_exclusions.begin(), m_exclusions.end(), item, less), item);
    }
    const CSmartPtr<IZObject> hold(this);
    if (IsUndoEnabled())
        MixinUndo::Record(new ExclusionUndo<ZSound>(this, !in_bIncluded, in_language, in_platform));
    MarkModified();
    ZObjNotify::FireObjectNotification(ZObjNotify::rosLanguageInclusionChanged, this);
}

void ZSound::GetExclusionItems(ExclusionList& io_items) const
{
    for (const ExclusionItem& item : m_exclusions)
        io_items.emplace(&item.GetPlatformID(), item.GetLanguageID());
}

bool ZSound::IsIncludedDefault(const GUID& in_platform, std::uint32_t in_language, bool in_bWithAncestors) const
{
    if (!IsIncluded(in_platform, in_bWithAncestors))
        return false;
    return !IsVoice() || IsLanguageIncluded(in_language, in_platform);
}

void ZSound::SetIsVoice(bool in_bVoice)
{
    SetValue(PropertyDescriptor(GUID{}, PropNames::IsVoice), za::Variant(in_bVoice));
}

bool ZSound::IsVoice() const
{
    return ReadSoundBool(*this, GUID{}, PropNames::IsVoice);
}

// ---- Object operations -----------------------------------------------------------------------

void ZSound::ResetToDeclaredDefaults()
{
    Base::ResetToDeclaredDefaults();
    const GUID platform = IProjectManager::m_pInstance ? GUID(IProjectManager::m_pInstance->CurrentPlatformGUID()) : GUID{};
    const PropertyDescriptor volume(platform, PropNames::Volume);
    PushStateFlags(IPropertySet::State_NotificationsOff | IPropertySet::State_UndoOff);
    za::Variant value;
    if (GetDeclaredDefaultValue(volume, value))
        SetValue(volume, value);
    PopStateFlags(IPropertySet::State_NotificationsOff | IPropertySet::State_UndoOff);
}

bool ZSound::SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value)
{
    const CSmartPtr<IZObject> hold(this);
    MixinUndo::ScopedGroup group(IsUndoEnabled(), &MixinUndo::NewGroup<ComplexUndoWithFirstEventName>);
    const bool bSet = HeldValueSet::SetBelow<Base>(*this, in_desc, in_value);
    if (bSet && !IsLoading() && in_desc.name == PropNames::IsLoopingEnabled)
        NotifySourcesConversionChanged(in_desc, nullptr);
    if (bSet && !IsLoading() && in_desc.name == PropNames::IsVoice)
        ZObjNotify::FireObjectNotification(ZObjNotify::rosObjectSubTypeChanged, this);
    return bSet;
}

void ZSound::CopyPlatformSettings(const GUID& in_from, const GUID& in_to)
{
    const CSmartPtr<IZObject> hold(this);
    Base::CopyPlatformSettings(in_from, in_to);
    std::vector<std::uint32_t> languages;
    for (const ActiveSourceItem& item : m_activeSources)
        if (item.GetPlatformID() == in_from || item.GetPlatformID() == in_to)
            languages.push_back(SoundSourceLanguage(item.GetSource()));
    std::sort(languages.begin(), languages.end());
    languages.erase(std::unique(languages.begin(), languages.end()), languages.end());
    for (const std::uint32_t language : languages)
    {
        const ActiveSourceItem* pFrom = FindActiveSource(language, in_from);
        if (!pFrom)
        {
            SetActiveSourceLinked(language, true, in_to);
            continue;
        }
        const CSmartPtr<IZObject> source(pFrom->GetSource());
        if (IsActiveSourceLinked(language, in_to))
            SetActiveSourceLinked(language, false, in_to);
        SetActiveSource(source.Get(), in_to);
    }
}

void ZSound::NotifySourcesConversionChanged(const PropertyDescriptor& in_key, IZObject* in_pSource)
{
    GlobalProps::AddToInt32(GlobalPropNames::LockUIUpdate, 1);
    std::vector<CSmartPtr<IZObject>> sources;
    if (in_pSource)
        sources.emplace_back(in_pSource);
    else
        GetChildren(sources);
    for (const CSmartPtr<IZObject>& source : sources)
    {
        if (source->GetType() != ZObjectType_AudioFileSource)
            continue;
        CSmartPtr<IZObject> settings;
        if (IZConversion* pConversion = ConversionHelpers::GetEffectiveConversion(source.Get(), GUID{}, settings))
            pConversion->NotifySourcesModified(in_key, CStdStr<wchar_t>(), {source.Get()});
    }
    GlobalProps::AddToInt32(GlobalPropNames::LockUIUpdate, -1);
}

bool ZSound::AddChild(IZObject* in_pChild)
{
    const CSmartPtr<IZObject> hold(this);
    const bool bResult = Base::AddChild(in_pChild);
    if (!IsLoading() && IsSoundSource(in_pChild))
    {
        const std::uint32_t language = SoundSourceLanguage(in_pChild);
        std::vector<GUID> platforms;
        GetActiveSourcePlatforms(language, platforms);
        EnsureActiveSources(language, platforms);
        const GUID platform =
            IProjectManager::m_pInstance ? GUID(IProjectManager::m_pInstance->CurrentPlatformGUID()) : GUID{};
        NotifySourcesConversionChanged(PropertyDescriptor(platform, ROString()), in_pChild);
    }
    return bResult;
}

bool ZSound::RemoveChild(IZObject* in_pChild)
{
    if (!in_pChild || !IsSoundSource(in_pChild))
        return Base::RemoveChild(in_pChild);
    const CSmartPtr<IZObject> hold(this);
    const CSmartPtr<IZObject> child(in_pChild);
    MixinUndo::ScopedGroup group(IsUndoEnabled(), new ComplexUndoWithLastEventName());
    const std::uint32_t language = SoundSourceLanguage(in_pChild);
    std::vector<GUID> platforms;
    GetActiveSourcePlatforms(language, platforms);

    std::vector<CSmartPtr<IZObject>> sources;
    GetSources(language, sources);
    if (sources.size() == 2 && (sources[0].Get() == in_pChild || sources[1].Get() == in_pChild))
    {
        const CSmartPtr<IZObject>& other = sources[0].Get() == in_pChild ? sources[1] : sources[0];
        SetActiveSource(other.Get(), GUID{});
        for (const GUID& platform : platforms)
            if (!(platform == GUID{}))
                SetActiveSourceLinked(language, true, platform);
    }
    const bool bHadEntries = RemoveActiveSourcesOf(in_pChild);
    const bool bResult = Base::RemoveChild(in_pChild);
    if (bHadEntries && !EnsureActiveSources(language, platforms))
        ZObjNotify::FireActiveSourceChanged(this, child->GetGuid(), language);
    return bResult;
}

void ZSound::OnLoaded()
{
    Base::OnLoaded();
    const CSmartPtr<IZObject> hold(this);
    for (const std::uint32_t language : ChildLanguages())
    {
        if (FindActiveSource(language, GUID{}))
            continue;
        if (!EnsureActiveSources(language, {GUID{}}))
            continue;
        using namespace LoadLogEntries;
        Add("MissingSoundActiveSource",
            {Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(this, true),
             Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(FindActiveSource(language, GUID{})->GetSource(), false)});
    }
}

bool ZSound::CopyTo(IZObject* in_pTarget, bool in_bWithChildren)
{
    auto* pTarget = dynamic_cast<ZSound*>(in_pTarget);
    if (!pTarget)
        return false;
    pTarget->SetIsVoice(IsVoice());
    if (!Base::CopyTo(in_pTarget, in_bWithChildren))
    {
        pTarget->PushStateFlags(IPropertySet::State_UndoOff);
        pTarget->PopStateFlags(IPropertySet::State_UndoOff);
        return false;
    }
    pTarget->PushStateFlags(IPropertySet::State_UndoOff);
    if (in_bWithChildren && !m_activeSources.empty())
    {
        const std::vector<IZObject*> mine = GetChildList();
        const std::vector<IZObject*> theirs = pTarget->GetChildList();
        const std::vector<ActiveSourceItem> entries = m_activeSources;
        for (std::size_t i = 0; i < mine.size() && i < theirs.size(); ++i)
        {
            for (const ActiveSourceItem& entry : entries)
            {
                if (entry.GetSource() != mine[i])
                    continue;
                const std::uint32_t language = SoundSourceLanguage(mine[i]);
                const GUID& platform = entry.GetPlatformID();
                pTarget->SetActiveSourceLinked(language, IsActiveSourceLinked(language, platform), platform);
                pTarget->SetActiveSource(theirs[i], platform);
            }
        }
    }
    pTarget->PopStateFlags(IPropertySet::State_UndoOff);
    return true;
}

bool ZSound::CopyPropertiesTo(IZObject* in_pTarget)
{
    if (!Base::CopyPropertiesTo(in_pTarget))
        return false;
    for (const ROString* pName : {&PropNames::IsLoopingEnabled, &PropNames::IsLoopingInfinite, &PropNames::LoopCount,
                                  &PropNames::IsStreamingEnabled, &PropNames::IsZeroLantency,
                                  &PropNames::IsNonCachable, &PropNames::PreFetchLength})
        if (!in_pTarget || !CopyValueTo(*pName, in_pTarget))
            return false;
    return true;
}

void ZSound::GetDuration(const GUID& in_platform, std::int32_t in_language, std::int32_t& out_kind, float& out_min,
                         float& out_max)
{
    const bool bLooping = ReadSoundBool(*this, in_platform, PropNames::IsLoopingEnabled);
    if (bLooping && ReadSoundBool(*this, in_platform, PropNames::IsLoopingInfinite))
    {
        out_kind = 2;
        out_min = out_max = kSoundLargestFloat;
        return;
    }
    const std::uint32_t language = IsVoice() ? static_cast<std::uint32_t>(in_language) : AudioFileLanguages::k_uSfxId;
    const CSmartPtr<IZObject> source =
        GetActiveSourceForLanguage(language, in_platform, ProjectUsesDefaultLanguage(), nullptr);
    auto* pSource = dynamic_cast<IAudioSourceBase*>(source.Get());
    if (!pSource)
    {
        out_min = out_max = 0.0f;
        return;
    }
    if (source->GetType() == ZObjectType_ExternalSource)
    {
        out_kind = 1;
        out_min = 0.0f;
        out_max = kSoundLargestFloat;
        return;
    }

    double delayMin = 0.0;
    double delayMax = 0.0;
    double delay = 0.0;
    const PropertyDescriptor delayKey(in_platform, PropNames::InitialDelay);
    if (ReadSoundReal(*this, in_platform, PropNames::InitialDelay, delay))
    {
        float low = 0.0f;
        float high = 0.0f;
        ZObjectHelpers::GetModifier(this, delayKey, low, high);
        delayMin = delay + low;
        delayMax = delay + high;
    }

    double pitch = 0.0;
    double pitchLow = 0.0;
    double pitchHigh = 0.0;
    for (const IZObject* pNode = this; pNode; pNode = pNode->GetParent())
    {
        double value = 0.0;
        if (!ReadSoundReal(*pNode, in_platform, PropNames::Pitch, value))
            continue;
        float low = 0.0f;
        float high = 0.0f;
        ZObjectHelpers::GetModifier(pNode, PropertyDescriptor(in_platform, PropNames::Pitch), low, high);
        pitch += value;
        pitchLow += low;
        pitchHigh += high;
    }
    const double fastest = std::clamp(pitch + pitchHigh, -kSoundPitchLimit, kSoundPitchLimit);
    const double slowest = std::clamp(pitch + pitchLow, -kSoundPitchLimit, kSoundPitchLimit);
    const double minFactor = 1.0 / std::pow(2.0, fastest / 1200.0);
    const double maxFactor = 1.0 / std::pow(2.0, slowest / 1200.0);

    double minimum = 0.0;
    double maximum = 0.0;
    if (source->GetType() == ZObjectType_AudioFileSource)
    {
        double length = 0.0;
        double ignored = 0.0;
        pSource->GetDurationRange(length, ignored);
        double begin = 0.0;
        double end = -1.0;
        ReadSoundReal(*source, in_platform, PropNames::TrimBegin, begin);
        ReadSoundReal(*source, in_platform, PropNames::TrimEnd, end);
        begin = std::clamp(begin, 0.0, std::max(length, 0.0));
        end = end < 0.0 ? length : std::clamp(end, 0.0, std::max(length, 0.0));
        minimum = maximum = end - begin;
        if (bLooping)
        {
            const double loop = FileSourceLoopLength(*source, in_platform, begin, end);
            double count = 0.0;
            double low = 0.0;
            double high = 0.0;
            SoundLoopCounts(*this, in_platform, count, low, high);
            minimum += (count + low - 1.0) * loop;
            maximum += (count + high - 1.0) * loop;
        }
    }
    else
    {
        if (!pSource->GetDurationRange(minimum, maximum))
        {
            minimum = 0.0;
            maximum = kSoundLargestFloat;
            out_kind = 1;
        }
        if (bLooping)
        {
            double count = 0.0;
            double low = 0.0;
            double high = 0.0;
            SoundLoopCounts(*this, in_platform, count, low, high);
            minimum *= count + low;
            maximum *= count + high;
        }
    }

    const auto finish = [](double in_value, double in_factor, double in_delay)
    {
        if (!(in_value > 0.0))
            return static_cast<float>(in_value);
        const double value = in_value * in_factor + in_delay;
        return static_cast<float>(std::clamp(value, static_cast<double>(kSoundSmallestFloat),
                                             static_cast<double>(kSoundLargestFloat)));
    };
    out_min = finish(minimum, minFactor, delayMin);
    out_max = finish(maximum, maxFactor, delayMax);
}
