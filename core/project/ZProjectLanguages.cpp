// The project's languages: their order, their folders among the original audio files, the
// sources recorded in them and the default language of each platform.
#include <algorithm>

#include "core/audiofiles/AudioFileLanguages.h"
#include "core/audiofiles/IAudioFilesFinder.h"
#include "core/objects/media/IAudioSourceBase.h"
#include "core/project/ZProject.h"
#include "core/repository/IDataManager.h"
#include "core/repository/helpers/ObjectNameRules.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/repository/undo/AutoComplexUndo.h"
#include "core/repository/undo/IUndoMgr.h"
#include "core/repository/undo/ReorderProjectLanguagesUndo.h"
#include "core/services/IServiceProvider.h"
#include "core/services/ServiceIds.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
struct InternalLanguage
{
    const wchar_t* name;
    std::uint32_t id;
};
constexpr InternalLanguage kInternalLanguages[] = {
    {L"SFX", 393239870u},
    {L"External", 1442075084u},
    {L"Mixed", 3133553498u},
};

bool IsInternalLanguage(std::uint32_t in_id)
{
    return std::any_of(std::begin(kInternalLanguages), std::end(kInternalLanguages),
                       [in_id](const InternalLanguage& in_language) { return in_language.id == in_id; });
}

const ROString& DefaultLanguageName()
{
    static const ROString s_name("DefaultLanguage");
    return s_name;
}
const ROString& UseDefaultLanguageName()
{
    static const ROString s_name("UseDefaultLanguage");
    return s_name;
}
const ROString& VolumeOffsetName()
{
    static const ROString s_name("VolumeOffset");
    return s_name;
}

std::uint32_t LanguageId(IZObject* in_pLanguage)
{
    return in_pLanguage->GetShortId(true);
}

IAudioFilesFinder* Finder()
{
    return za::FindService<IAudioFilesFinder>(ServiceId::AudioFilesManager);
}

// The sources of the types in the language, counted, so that changing them cannot disturb the walk.
std::vector<CSmartPtr<IZObject>> SourcesIn(std::uint32_t in_languageId, std::initializer_list<ZObjectType> in_types)
{
    std::vector<CSmartPtr<IZObject>> sources;
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository)
        return sources;
    for (ZObjectType type : in_types)
        pRepository->ForEachObjectOfType(type, [&](IZObject* in_pObject) {
            const auto* pSource = dynamic_cast<const IAudioSourceBase*>(in_pObject);
            if (pSource && pSource->GetLanguageID() == in_languageId)
                sources.emplace_back(in_pObject);
        });
    return sources;
}
} // namespace

IZObject* ZProject::FindLanguage(std::uint32_t in_languageId) const
{
    for (const CSmartPtr<IZObject>& language : m_languages)
        if (LanguageId(language.Get()) == in_languageId)
            return language.Get();
    return nullptr;
}

void ZProject::NotifyLanguage(const char* in_szEvent, std::uint32_t in_first, std::uint32_t in_second)
{
    INotifyMgr* pNotify = INotifyMgr::m_pInstance;
    if (!pNotify)
        return;
    NotifyHelper::LanguageParam param{ROString(in_szEvent)};
    param.m_firstLanguageId = in_first;
    param.m_secondLanguageId = in_second;
    pNotify->Notify(NotifyHelper::rosProjectSettings, &param);
}

bool ZProject::AddLanguage(IZObject* in_pLanguage)
{
    if (!in_pLanguage)
        return true;
    if (in_pLanguage->GetType() != ZObjectType_Language)
        return false;
    const CStdStr<wchar_t> name = in_pLanguage->GetName();
    if (!IsLoading())
    {
        if (!AudioFileLanguages::IsSafeLanguageName(name))
            return false;
        IAudioFilesFinder* pFinder = Finder();
        if (pFinder && !pFinder->AddLanguageFolder(name))
            return false;
    }
    const auto at = std::find_if(m_languages.begin(), m_languages.end(), [&](const CSmartPtr<IZObject>& in_existing) {
        const CStdStr<wchar_t>& existing = in_existing->GetName();
        return std::lexicographical_compare(name.begin(), name.end(), existing.begin(), existing.end(),
                                            [](wchar_t l, wchar_t r) { return za::AsciiLower(l) < za::AsciiLower(r); });
    });
    m_languages.insert(at, CSmartPtr<IZObject>(in_pLanguage));
    MarkModified();
    NotifyLanguage("LanguageAdded", LanguageId(in_pLanguage), 0);
    return true;
}

bool ZProject::MoveSources(std::uint32_t in_from, std::uint32_t in_to)
{
    bool bAll = true;
    for (const CSmartPtr<IZObject>& source :
         SourcesIn(in_from, {ZObjectType_AudioFileSource, ZObjectType_SourcePlugin, ZObjectType_ExternalSource}))
        bAll = dynamic_cast<IAudioSourceBase*>(source.Get())->RenameLanguageID(in_to) && bAll;
    return bAll;
}

bool ZProject::RenameLanguage(std::uint32_t in_languageId, const CStdStr<wchar_t>& in_name)
{
    if (in_languageId == 0 || IsInternalLanguage(in_languageId) || !AudioFileLanguages::IsSafeLanguageName(in_name))
        return false;
    IAudioFilesFinder* pFinder = Finder();
    IZObject* pLanguage = FindLanguage(in_languageId);
    if (!pLanguage)
        return !pFinder || pFinder->RenameLanguageFolder(in_languageId, GetLanguageName(in_languageId), in_name);
    if (NameRules().ValidateObjectName(pLanguage, in_name) != ObjectName::Valid)
        return false;

    const CSmartPtr<IZObject> language(pLanguage);
    const CStdStr<wchar_t> oldName = language->GetName();
    const bool bWasDefault = GetDefaultLanguage() == in_languageId;
    AutoComplexUndo group(L"Rename Language");
    group.Open(nullptr);
    language->SetName(in_name);
    language->UpdateShortId(true);
    const std::uint32_t newId = LanguageId(language.Get());
    if (bWasDefault)
        SetDefaultLanguage(newId, false);
    const bool bSources = MoveSources(in_languageId, newId);

    // The folder goes last: a refused folder puts the language and its sources back, so the
    // project never names a folder that is not there.
    if (pFinder && !pFinder->RenameLanguageFolder(in_languageId, oldName, in_name))
    {
        MoveSources(newId, in_languageId);
        language->SetName(oldName);
        language->UpdateShortId(true);
        if (bWasDefault)
            SetDefaultLanguage(in_languageId, false);
        group.Cancel();
        return false;
    }
    group.Close(nullptr);
    MarkModified();
    NotifyLanguage("LanguageRenamed", in_languageId, newId);
    return bSources;
}

bool ZProject::RemoveLanguage(std::uint32_t in_languageId)
{
    if (in_languageId == 0 || IsInternalLanguage(in_languageId))
        return false;
    const bool bWasDefault = GetDefaultLanguage() == in_languageId;
    const CSmartPtr<IZObject> language(FindLanguage(in_languageId));
    {
        // The sources go first, as one step: the original audio folder is only touched once
        // nothing in the project uses it any more.
        AutoComplexUndo group(L"Delete Sources");
        group.Open(nullptr);
        bool bAll = true;
        for (const CSmartPtr<IZObject>& source :
             SourcesIn(in_languageId, {ZObjectType_AudioFileSource, ZObjectType_SourcePlugin}))
            bAll = source->Delete() && bAll;
        if (!bAll)
            return false;
    }
    IAudioFilesFinder* pFinder = Finder();
    if (pFinder && !pFinder->RemoveLanguageFolder(in_languageId, GetLanguageName(in_languageId)))
        return false;
    if (language)
    {
        m_languages.erase(std::find(m_languages.begin(), m_languages.end(), language));
        language->Delete();
        if (bWasDefault)
            SetDefaultLanguage(m_languages.empty() ? 0 : LanguageId(m_languages.front().Get()), false);
    }
    MarkModified();
    NotifyLanguage("LanguageRemoved", in_languageId, 0);
    return true;
}

bool ZProject::GetLanguageIDs(std::vector<std::uint32_t>& out_ids) const
{
    for (const CSmartPtr<IZObject>& language : m_languages)
    {
        const std::uint32_t id = LanguageId(language.Get());
        if (!IsInternalLanguage(id))
            out_ids.push_back(id);
    }
    return !out_ids.empty();
}

void ZProject::ReorderLanguages(const std::vector<std::uint32_t>& in_ids)
{
    std::unique_ptr<IUndoEvent> undo;
    if (IsUndoEnabled())
    {
        std::vector<std::uint32_t> previous;
        GetLanguageIDs(previous);
        undo = std::make_unique<ReorderProjectLanguagesUndo<IZProject>>(this, previous);
    }
    LanguageList reordered;
    for (const CSmartPtr<IZObject>& language : m_languages)
        if (IsInternalLanguage(LanguageId(language.Get())))
            reordered.push_back(language);
    if (IDataManager* pRepository = IDataManager::Get())
        for (std::uint32_t id : in_ids)
            if (IZObject* pLanguage = pRepository->GetObjectByTypeAndShortID(ZObjectType_Language, id))
                reordered.emplace_back(pLanguage);
    m_languages = std::move(reordered);
    MarkModified();
    if (undo && IUndoMgr::m_instance)
        IUndoMgr::m_instance->AddEvent(undo.release());
    static const ROString s_event("LanguageReordered");
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
    {
        NotifyData param(s_event);
        pNotify->Notify(NotifyHelper::rosProjectSettings, &param);
    }
}

void ZProject::SetUseDefaultLanguage(bool in_bUse)
{
    if (in_bUse == GetUseDefaultLanguage())
        return;
    PushStateFlags(IPropertySet::State_NotificationsOff | IPropertySet::State_ModificationTrackingOff);
    SetValue(PropertyDescriptor(CurrentPlatform(), UseDefaultLanguageName()), za::Variant(in_bUse));
    PopStateFlags(IPropertySet::State_NotificationsOff | IPropertySet::State_ModificationTrackingOff);
    MarkModified();
    static const ROString s_event("DefaultLanguageChanged");
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
    {
        NotifyData param(s_event);
        pNotify->Notify(NotifyHelper::rosProjectSettings, &param);
    }
}

bool ZProject::GetUseDefaultLanguage() const
{
    za::Variant value;
    if (!GetValue(PropertyDescriptor(CurrentPlatform(), UseDefaultLanguageName()), value) ||
        !za::VariantChangeType(value, za::VT_BOOL))
        return false;
    return value.m_value.boolVal != 0;
}

void ZProject::SetDefaultLanguage(std::uint32_t in_languageId, bool in_bNotify)
{
    if (in_languageId == GetDefaultLanguage())
        return;
    const CStdStr<wchar_t> name = GetLanguageName(in_languageId);
    PushStateFlags(IPropertySet::State_NotificationsOff | IPropertySet::State_ModificationTrackingOff);
    SetValue(PropertyDescriptor(CurrentPlatform(), DefaultLanguageName()), za::Variant(name.c_str()));
    PopStateFlags(IPropertySet::State_NotificationsOff | IPropertySet::State_ModificationTrackingOff);
    MarkModified();
    static const ROString s_event("DefaultLanguageChanged");
    INotifyMgr* pNotify = INotifyMgr::m_pInstance;
    if (in_bNotify && pNotify)
    {
        NotifyData param(s_event);
        pNotify->Notify(NotifyHelper::rosProjectSettings, &param);
    }
}

std::uint32_t ZProject::GetDefaultLanguage() const
{
    za::Variant value;
    if (!GetValue(PropertyDescriptor(CurrentPlatform(), DefaultLanguageName()), value) ||
        !za::VariantChangeType(value, za::VT_BSTR))
        return 0;
    return GetLanguageID(CStdStr<wchar_t>(value.Text()));
}

void ZProject::SetLanguageVolumeOffset(std::uint32_t in_languageId, double in_offset)
{
    if (IZObject* pLanguage = FindLanguage(in_languageId))
        pLanguage->SetValue(PropertyDescriptor(GUID{}, VolumeOffsetName()), za::Variant(in_offset));
}

double ZProject::GetLanguageVolumeOffset(std::uint32_t in_languageId) const
{
    za::Variant value;
    const IZObject* pLanguage = FindLanguage(in_languageId);
    if (!pLanguage || !pLanguage->GetValue(PropertyDescriptor(GUID{}, VolumeOffsetName()), value) ||
        !za::VariantChangeType(value, za::VT_R8))
        return 0.0;
    return value.m_value.r8;
}

std::uint32_t ZProject::GetLanguageID(const CStdStr<wchar_t>& in_name) const
{
    for (const CSmartPtr<IZObject>& language : m_languages)
        if (za::EqualsNoAsciiCase(std::wstring_view(language->GetName().c_str(), language->GetName().size()),
                                  std::wstring_view(in_name.c_str(), in_name.size())))
            return LanguageId(language.Get());
    for (const InternalLanguage& internal : kInternalLanguages)
        if (za::EqualsNoAsciiCase(std::wstring_view(internal.name), std::wstring_view(in_name.c_str(), in_name.size())))
            return internal.id;
    return 0;
}

CStdStr<wchar_t> ZProject::GetLanguageName(std::uint32_t in_languageId) const
{
    if (const IZObject* pLanguage = FindLanguage(in_languageId))
        return pLanguage->GetName();
    for (const InternalLanguage& internal : kInternalLanguages)
        if (internal.id == in_languageId)
            return internal.name;
    return {};
}
