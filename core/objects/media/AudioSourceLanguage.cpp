#include "core/objects/media/AudioSourceLanguage.h"

#include "core/audiofiles/AudioFileLanguages.h"
#include "core/objectmodel/MixinUndo.h"
#include "core/objectmodel/ZObjNotify.h"
#include "core/objects/media/IAudioSourceBase.h"
#include "core/project/IZProject.h"
#include "core/project/IProjectManager.h"
#include "core/repository/IDataManager.h"
#include "core/repository/undo/SourceUndo.h"
#include "core/services/loadlog/LoadLogEntries.h"

namespace
{
IZProject* SourceLanguageProject()
{
    return IProjectManager::m_pInstance ? IProjectManager::m_pInstance->GetProject() : nullptr;
}

// A loaded source names a language the project lacks: the language is added, so that the
// source keeps it. 0 when no language could be added.
std::uint32_t AddLoadedLanguage(IAudioSourceBase& io_source, const CStdStr<wchar_t>& in_name)
{
    using namespace LoadLogEntries;
    if (!AudioFileLanguages::IsSafeLanguageName(in_name))
    {
        Add("SourceLanguageNameRefused",
            {Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(&io_source, false), Text(in_name),
             Text(io_source.GetLanguageName())});
        return 0;
    }
    IZProject* pProject = SourceLanguageProject();
    IDataManager* pRepository = IDataManager::Get();
    if (!pProject || !pRepository)
        return 0;
    CSmartPtr<IZObject> language;
    language.Attach(pRepository->CreateObject(ZObjectType_Language, 0, GUID{}, 0));
    if (!language)
        return 0;
    language->SetName(in_name);
    if (!pProject->AddLanguage(language.Get()))
    {
        language->Delete();
        return 0;
    }
    const std::uint32_t id = language->GetShortId(true);
    Add("SourceUsingLanguageNotInProject",
        {Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(pProject, false),
         Text(AudioFileLanguages::GetLanguageName(id)),
         Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(&io_source, false)});
    return id;
}
} // namespace

std::uint32_t AudioSourceLanguage::IdForName(IAudioSourceBase& io_source, const CStdStr<wchar_t>& in_name)
{
    const std::uint32_t known = AudioFileLanguages::GetLanguageID(in_name);
    if (known != 0)
        return known;
    if (io_source.GetStateFlags() & IPropertySet::State_Loading)
        return AddLoadedLanguage(io_source, in_name);
    return 0;
}

void AudioSourceLanguage::Changed(IAudioSourceBase& io_source, std::uint32_t in_previous, bool in_bRenamed)
{
    io_source.MarkModified();
    if (io_source.IsUndoEnabled())
        MixinUndo::Record(new SourceLanguageUndo<IAudioSourceBase>(&io_source, in_previous));
    if (IZObject* pParent = io_source.GetParent())
    {
        if (in_bRenamed)
            ZObjNotify::FireSourceLanguageRenamed(pParent, io_source.GetGuid(), in_previous, io_source.GetLanguageID());
        else
            ZObjNotify::FireSourceLanguageChanged(pParent, io_source.GetGuid(), in_previous, io_source.GetLanguageID());
    }
}
