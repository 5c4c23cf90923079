#pragma once
// Adapts one data-model object to the preset dialogs: lists the presets of its class (from the
// preset manager), applies one to it as one undo step ("Apply Preset"), saves it as a new
// preset and deletes presets; saving and deleting are not undoable. Entry handles are the
// preset objects, each holding one reference until ReleaseList (or Delete). Main thread only.
#include "core/repository/helpers/IPresetPersister.h"

class IZObject;

class ZObjectPresetPersister : public IPresetPersister
{
public:
    // The object is not counted: the dialog's caller keeps it alive.
    explicit ZObjectPresetPersister(IZObject* in_pObject) : m_pObject(in_pObject) {}
    ZObjectPresetPersister(const ZObjectPresetPersister&) = default;
    ZObjectPresetPersister& operator=(const ZObjectPresetPersister&) = default;
    ~ZObjectPresetPersister() override {}

    // Nothing without a preset manager.
    void GetCurrentList(std::vector<PresetData>& io_list) override;
    void ReleaseList(std::vector<PresetData>& io_list) override;
    void Delete(const CStdStr<wchar_t>& in_name, std::uint64_t in_handle) override;
    // The handle keeps its reference.
    void Load(const CStdStr<wchar_t>& in_name, std::uint64_t in_handle) override;
    // Nothing without a repository.
    void Save(const CStdStr<wchar_t>& in_name, const CStdStr<wchar_t>& in_notes) override;
    // Always true.
    bool ValidateSaveName(const CStdStr<wchar_t>& in_name) override;
    // The display name of the object's type.
    CStdStr<wchar_t> GetWindowSecondaryName() override;
    // The object's name.
    CStdStr<wchar_t> GetDefaultSaveName() override;
    // 260.
    std::uint32_t GetSaveNameMaxLenght() override;

private:
    IZObject* m_pObject;
};
