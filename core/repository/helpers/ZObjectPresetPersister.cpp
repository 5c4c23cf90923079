#include "core/repository/helpers/ZObjectPresetPersister.h"

#include "base/strings/DisplayText.h"
#include "core/objectmodel/IZObject.h"
#include "core/project/IProjectManager.h"
#include "core/repository/IDataManager.h"
#include "core/repository/helpers/ZObjectTypeNames.h"
#include "core/repository/undo/IUndoMgr.h"
#include "core/services/IPresetManager.h"

namespace
{
IZObject* FromHandle(std::uint64_t in_handle)
{
    return reinterpret_cast<IZObject*>(static_cast<std::uintptr_t>(in_handle));
}

std::uint64_t ToHandle(IZObject* in_pObject)
{
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(in_pObject));
}

// Saving and deleting presets are not edits of the project: nothing is recorded meanwhile.
class SuspendedUndo
{
public:
    SuspendedUndo()
    {
        if (IUndoMgr::m_instance)
            IUndoMgr::m_instance->SuspendRecording(false);
    }
    ~SuspendedUndo()
    {
        if (IUndoMgr::m_instance)
            IUndoMgr::m_instance->SuspendRecording(true);
    }
    SuspendedUndo(const SuspendedUndo&) = delete;
    SuspendedUndo& operator=(const SuspendedUndo&) = delete;
};
} // namespace

void ZObjectPresetPersister::GetCurrentList(std::vector<PresetData>& io_list)
{
    IPresetManager* pPresets = IPresetManager::m_pInstance;
    if (!m_pObject || !pPresets)
        return;
    // Plug-in objects share presets with the objects of their own plug-in only.
    const ZObjectType type = m_pObject->GetType();
    const std::uint32_t presetClass = (type == ZObjectType_SourcePlugin || type == ZObjectType_Effect)
                                          ? m_pObject->GetClassId()
                                          : m_pObject->GetClassInfo().classId;
    std::vector<CSmartPtr<IZObject>> presets;
    pPresets->GetPresets(presetClass, presets);
    if (io_list.capacity() < presets.size())
        io_list.reserve(presets.size());
    for (const CSmartPtr<IZObject>& preset : presets)
    {
        preset->AddRef();
        io_list.push_back({preset->GetName(), preset->GetNotes(), ToHandle(preset.Get())});
    }
}

void ZObjectPresetPersister::ReleaseList(std::vector<PresetData>& io_list)
{
    for (const PresetData& entry : io_list)
        if (IZObject* pPreset = FromHandle(entry.handle))
            pPreset->Release();
}

void ZObjectPresetPersister::Delete(const CStdStr<wchar_t>&, std::uint64_t in_handle)
{
    CSmartPtr<IZObject> preset;
    preset.Attach(FromHandle(in_handle));
    if (!preset)
        return;
    SuspendedUndo suspended;
    preset->SetPresetMember(false);
    preset->Delete();
}

void ZObjectPresetPersister::Load(const CStdStr<wchar_t>&, std::uint64_t in_handle)
{
    IZObject* pPreset = FromHandle(in_handle);
    if (!m_pObject || !pPreset)
        return;
    IUndoMgr* pUndo = IUndoMgr::m_instance;
    const bool bGroup = pUndo && pUndo->OpenGroup(nullptr);
    pPreset->CopyPropertiesTo(m_pObject);
    if (bGroup && !pUndo->CloseGroup(StringHelp::Localize(L"Apply Preset"), true))
        pUndo->CancelGroup();
}

void ZObjectPresetPersister::Save(const CStdStr<wchar_t>& in_name, const CStdStr<wchar_t>& in_notes)
{
    IDataManager* pRepository = IDataManager::Get();
    if (!m_pObject || !pRepository)
        return;
    SuspendedUndo suspended;
    CSmartPtr<IZObject> preset;
    preset.Attach(pRepository->CopyObject(m_pObject, 0, false, GUID{}, 0, 0, true));
    if (!preset)
        return;
    m_pObject->CopyOverrides(ROString(), preset.Get());
    preset->SetName(in_name);
    preset->SetNotes(in_notes);
    if (IProjectManager::m_pInstance)
        IProjectManager::m_pInstance->AddToDefaultWorkUnit(preset.Get());
}

bool ZObjectPresetPersister::ValidateSaveName(const CStdStr<wchar_t>&)
{
    return true;
}

CStdStr<wchar_t> ZObjectPresetPersister::GetWindowSecondaryName()
{
    return m_pObject ? ZObjectHelpers::GetObjectTypeName(m_pObject->GetType(), false) : CStdStr<wchar_t>();
}

CStdStr<wchar_t> ZObjectPresetPersister::GetDefaultSaveName()
{
    return m_pObject ? m_pObject->GetName() : CStdStr<wchar_t>();
}

std::uint32_t ZObjectPresetPersister::GetSaveNameMaxLenght()
{
    return 260;
}
