#pragma once
// What the preset dialogs ask of the thing whose presets they show: the presets that fit, and
// loading, saving and deleting one.
#include <cstdint>
#include <vector>

#include "base/strings/StdStr.h"

class IPresetPersister
{
public:
    struct PresetData
    {
        CStdStr<wchar_t> name;
        CStdStr<wchar_t> notes;
        // The persister's own handle of the preset.
        std::uint64_t handle = 0;
    };

    virtual ~IPresetPersister() = default;
    // Appends one entry per preset that fits.
    virtual void GetCurrentList(std::vector<PresetData>& io_list) = 0;
    // Releases what the entries hold; the list itself stays the caller's.
    virtual void ReleaseList(std::vector<PresetData>& io_list) = 0;
    // Deletes the preset; the entry's handle is consumed.
    virtual void Delete(const CStdStr<wchar_t>& in_name, std::uint64_t in_handle) = 0;
    virtual void Load(const CStdStr<wchar_t>& in_name, std::uint64_t in_handle) = 0;
    virtual void Save(const CStdStr<wchar_t>& in_name, const CStdStr<wchar_t>& in_notes) = 0;
    virtual bool ValidateSaveName(const CStdStr<wchar_t>& in_name) = 0;
    // Shown in the dialog's title.
    virtual CStdStr<wchar_t> GetWindowSecondaryName() = 0;
    virtual CStdStr<wchar_t> GetDefaultSaveName() = 0;
    virtual std::uint32_t GetSaveNameMaxLenght() = 0;
};
